// The About box as plain state: the program's name and version, the two logo
// pictures that take turns, and the maker's links.
#pragma once

#include "controls.h"

namespace hl::form {

struct AboutWindow {
    bool loaded = false;
    int raiseRequests = 0;
    std::string caption = translated(QT_TRANSLATE_NOOP("Hourleaf", "About Hourleaf Calculator"));
    Control Label9{"Label9"};  // the web site
    Control Label4{"Label4"};  // the support e-mail
    Control Label1{"Label1"};  // the logo word
    Control Image5{"Image5"};
    Control Image6{"Image6"};
    Control Command1{"Command1", QT_TRANSLATE_NOOP("Hourleaf", "Exit")};
    Control LblVersion{"LblVersion"};
    bool timerRunning = false;
    static constexpr int timerIntervalMs = 100;
};

}  // namespace hl::form
