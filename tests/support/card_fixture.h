// A card started through the start panel, waiting for its first IN, and the
// typing a clerk does on it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "form/key_codes.h"
#include "support/fake_services.h"

namespace hl::test {

// The lines of a message joined as the program joins them (LF CR).
inline std::string joined(std::initializer_list<const char*> lines) {
    std::string out;
    bool first = true;
    for (const char* l : lines) {
        if (!first) out += "\n\r";
        out += l;
        first = false;
    }
    return out;
}

struct StartedCard : FormFixture {
    explicit StartedCard(const char* clock, const char* rounding = "1", const char* add = "15",
                         const char* deduct = "-15") {
        settings.save("clockformat", clock);
        settings.save("RoundTotals", rounding);
        settings.save("breakadd", add);
        settings.save("breakdeduct", deduct);
        form.load();
        form.startClicked();
        form.startPanel.employeeBox.text = "Crew 12";
        form.employeeKeyPress('\r');
        form.startOkClicked();
        EXPECT_TRUE(form.sheet.isCardStarted());
        EXPECT_EQ(form.focused, &form.punch.inBox);
        dialogs.shown.clear();
        sounds.played.clear();
    }
    void in(const std::string& typed) {
        form.punch.inBox.text = typed;
        form.punchInKeyDown(hl::form::keys::kEnter);
    }
    void out(const std::string& typed) {
        form.punch.outBox.text = typed;
        form.punchOutKeyDown(hl::form::keys::kEnter);
    }
    void pair(const std::string& i, const std::string& o) {
        in(i);
        out(o);
    }
};

}  // namespace hl::test
