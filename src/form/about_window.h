// The About box as plain state: the program's name and version, the two logo
// pictures that take turns, and the maker's links.
#pragma once

#include "controls.h"

namespace hl::form {

struct AboutWindow {
    bool loaded = false;
    int raiseRequests = 0;
    std::string caption = translated(QT_TRANSLATE_NOOP("Hourleaf", "About Hourleaf Calculator"));
    Control website{"Label9"};  // the web site
    Control supportEmail{"Label4"};  // the support e-mail
    Control logoWord{"Label1"};  // the logo word
    Control firstLogo{"Image5"};
    Control secondLogo{"Image6"};
    Control exitButton{"Command1", QT_TRANSLATE_NOOP("Hourleaf", "Exit")};
    Control programVersion{"LblVersion"};
    bool timerRunning = false;
    static constexpr int timerIntervalMs = 100;
};

}  // namespace hl::form
