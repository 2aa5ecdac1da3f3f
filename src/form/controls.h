// Controls of the windows as plain state: what the Qt window shows and what
// the handlers read and change.
#pragma once

#include <string>
#include <vector>

#include "services.h"
#include "translate.h"

namespace hl::form {

// The main window's controls are listed by where they are declared: each
// control made while a ControlList is open enrols in it, so no hand-kept list
// can leave one out. A copy (an undo step's) is not enrolled.
class ControlList {
  public:
    ControlList() { current() = &m_items; }
    // A form whose making failed halfway leaves no list open behind it.
    ~ControlList() {
        if (current() == &m_items) current() = nullptr;
    }
    ControlList(const ControlList&) = delete;
    ControlList& operator=(const ControlList&) = delete;
    const std::vector<struct Control*>& items() const { return m_items; }
    // Ends the enrolment; declared after the last control listed.
    struct End {
        End() { current() = nullptr; }
    };
    static void enrol(struct Control* c) {
        if (current()) current()->push_back(c);
    }

  private:
    static std::vector<struct Control*>*& current() {
        thread_local std::vector<struct Control*>* open = nullptr;
        return open;
    }
    std::vector<struct Control*> m_items;
};

struct Control {
    // The designed caption, shown in the user's language.
    explicit Control(const char* n, ShownText caption = "") : name(n), text(caption) {
        ControlList::enrol(this);
    }
    Control(const Control&) = default;
    Control& operator=(const Control&) = default;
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
