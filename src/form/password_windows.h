// The two small password windows as plain state: setting or changing the
// password, and checking it before the rounding choice changes.
#pragma once

#include "controls.h"

namespace hl::form {

struct PasswordSetWindow {
    bool loaded = false;
    int raiseRequests = 0;  // asks the window to come to the front
    Control* focused = nullptr;
    Control prompt{"Label1", QT_TRANSLATE_NOOP("Hourleaf", "Please enter a Password")};
    Control passwordBox{"Txtpassword"};
    Control blankHint{"Label3",
                      QT_TRANSLATE_NOOP("Hourleaf", "Leave as Blank to disable password")};
    Control confirmPrompt{"Label2",
                          QT_TRANSLATE_NOOP("Hourleaf", "Confirm your Password and enter")};
    Control confirmBox{"TxtPassconfirm"};
    Control cancelButton{"Command1", QT_TRANSLATE_NOOP("Hourleaf", "Cancel")};
    PasswordSetWindow() { passwordBox.maxLength = confirmBox.maxLength = 15; }
};

struct PasswordCheckWindow {
    bool loaded = false;
    int raiseRequests = 0;
    Control* focused = nullptr;
    Control prompt{
        "Label1",
        QT_TRANSLATE_NOOP("Hourleaf",
                          "Please enter the password to allow changes to the Rounding Setting.")};
    Control passwordBox{"TxtPasswordCk"};
    Control cancelButton{"Command1", QT_TRANSLATE_NOOP("Hourleaf", "Cancel")};
    PasswordCheckWindow() { passwordBox.maxLength = 15; }
};

}  // namespace hl::form
