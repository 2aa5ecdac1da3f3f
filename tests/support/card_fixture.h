// A card started through the start panel, waiting for its first IN, and the
// typing a clerk does on it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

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
        form.Form_Load();
        form.cmdstart_Click();
        form.txtempl.text = "Crew 12";
        form.txtempl_KeyPress('\r');
        form.CmdStartOK_Click();
        EXPECT_TRUE(form.Grid1.isCardStarted());
        EXPECT_EQ(form.focused, &form.txtin);
        dialogs.shown.clear();
        sounds.played.clear();
    }
    void in(const std::string& typed) {
        form.txtin.text = typed;
        form.txtin_KeyDown(13);
    }
    void out(const std::string& typed) {
        form.txtout.text = typed;
        form.txtout_KeyDown(13);
    }
    void pair(const std::string& i, const std::string& o) {
        in(i);
        out(o);
    }
};

}  // namespace hl::test
