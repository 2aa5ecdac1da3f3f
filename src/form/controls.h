// Controls of the windows as plain state: what the Qt window shows and what
// the handlers read and change.
#pragma once

#include <string>
#include <vector>

#include "services.h"
#include "translate.h"

namespace hl::form {

struct Control {
    // The designed caption, shown in the user's language.
    explicit Control(const char* n, ShownText caption = "") : name(n), text(caption) {}
    const char* name;
    std::string text;  // a caption or a box's text
    bool enabled = true;
    bool visible = true;
    bool locked = false;
    Colour back = kDesigned;
    Colour fore = kDesigned;
    int maxLength = 0;  // 0: no limit
};

struct OptionButton : Control {
    using Control::Control;
    bool value = false;
};

struct ListBox : Control {
    using Control::Control;
    std::vector<std::string> items;
    std::vector<std::string> tips;  // each item's tool tip, when given
};

struct MenuItem {
    MenuItem(const char* n, ShownText c) : name(n), caption(c) {}
    const char* name;
    std::string caption;
    bool enabled = true;
    bool checked = false;
    // The desktop's keys for the item, in portable form ("Ctrl+O"); the
    // first is the one the menu shows.
    std::vector<std::string> shortcuts;
};

}  // namespace hl::form
