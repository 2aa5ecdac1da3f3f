// Punch entry through the IN and OUT boxes: accepted texts, refusals with
// their messages and cues, and the states of the controls.
#include <gtest/gtest.h>

#include "engine/sheet.h"
#include "form/key_codes.h"
#include "support/card_fixture.h"

namespace {

namespace keys = hl::form::keys;

using hl::prefs::Cue;
namespace form = hl::form;

using form::keys::kEnter;

using Card = hl::test::StartedCard;
using hl::test::joined;

// The IN and OUT key handlers translate keypad keys: '+' gives ':', '/' gives 'a' and '*' gives
// 'p'. Enter is swallowed (0) and other keys pass through. So typing 8 + 3 0 * leaves "8:30p" in
// the box.
TEST(PunchEntry, KeyPressTranslationsAndTyping) {
    Card c("12");
    std::string box;
    for (char k : {'8', '+', '3', '0', '*'})
        if (char t = c.form.punchInKeyPress(k)) box += t;
    EXPECT_EQ(box, "8:30p");
    EXPECT_EQ(c.form.punchOutKeyPress('/'), 'a');
    EXPECT_EQ(c.form.punchOutKeyPress('\r'), 0);
    EXPECT_EQ(c.form.punchOutKeyPress('A'), 'A');
}

// Card("24") is a started card on the 24-hour clock. Until the OUT is accepted, the grid, tool
// buttons 3, 4, 6 and 7 and the file commands are off. The OUT "1630" gives 16.5 − 8 = 8.50 hours,
// stored behind 13 spaces and copied to the total.
TEST(PunchEntry, TwentyFourHourPairComputesTheRowAndTotal) {
    Card c("24");
    auto& w = c.form;
    c.in("8");
    EXPECT_EQ(w.sheet.cellText(3, 1), "08:00");
    EXPECT_EQ(w.punch.acceptedIn, "08:00");
    EXPECT_FALSE(w.punch.inBox.enabled);
    EXPECT_TRUE(w.punch.outBox.enabled);
    EXPECT_EQ(w.focused, &w.punch.outBox);
    EXPECT_FALSE(w.punch.inLabel.enabled);
    EXPECT_TRUE(w.punch.outLabel.enabled);
    EXPECT_FALSE(w.sheet.enabled);
    for (int i : {3, 4, 6, 7}) EXPECT_FALSE(w.toolButtonEnabled(i)) << i;
    for (const form::MenuItem* m :
         {&w.command(hl::form::CommandId::OpenCard), &w.command(hl::form::CommandId::SaveCard),
          &w.command(hl::form::CommandId::EraseCard), &w.command(hl::form::CommandId::PrintCard)})
        EXPECT_FALSE(m->enabled) << m->name;
    c.out("1630");
    EXPECT_EQ(w.sheet.cellText(3, 2), "16:30");
    EXPECT_EQ(w.sheet.cellText(3, 3), std::string(13, ' ') + "8.50");
    EXPECT_EQ(w.total.hoursBox.text, "8.50");
    EXPECT_TRUE(w.sheet.enabled);
    EXPECT_TRUE(w.punch.inBox.enabled);
    EXPECT_FALSE(w.punch.outBox.enabled);
    EXPECT_EQ(w.focused, &w.punch.inBox);
    for (int i : {3, 4, 6, 7}) EXPECT_TRUE(w.toolButtonEnabled(i)) << i;
    EXPECT_TRUE(w.command(hl::form::CommandId::PrintCard).enabled);
    // A successful pair shows no dialog and plays no sound.
    EXPECT_TRUE(c.dialogs.shown.empty());
    EXPECT_TRUE(c.sounds.played.empty());
}

// clock is the stored entry format: "12", "24", or "0" for decimal. atOut sends the typed text to
// the OUT box after a valid IN. cue says whether the warning sound is expected.
struct Refusal {
    const char* clock;
    bool atOut;
    const char* typed;
    std::string text;
    std::string title;
    bool cue;
};

class PunchRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(PunchRefusals, MessageCueAndState) {
    const auto& r = GetParam();
    Card c(r.clock);
    auto& w = c.form;
    // The IN that opens the OUT box has to suit its clock: "8.00" for decimal, "8a" for 12-hour
    // and "8" for 24-hour.
    if (r.atOut) c.in(std::string(r.clock) == "0" ? "8.00" : std::string(r.clock) == "12" ? "8a" : "8");
    const auto cellsBefore = w.sheet.dump();
    r.atOut ? c.out(r.typed) : c.in(r.typed);
    ASSERT_EQ(c.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.dialogs.last(), r.text);
    EXPECT_EQ(c.dialogs.shown[0].title, r.title);
    EXPECT_EQ(c.dialogs.shown[0].icon, form::Icon::Exclamation);
    EXPECT_EQ(c.sounds.count(Cue::Warning), r.cue ? 1 : 0);
    // A refusal writes nothing to the sheet. It clears and refocuses the box that was used, and
    // leaves the other box and the grid off.
    EXPECT_EQ(w.sheet.dump(), cellsBefore);
    form::Control& box = r.atOut ? w.punch.outBox : w.punch.inBox;
    form::Control& other = r.atOut ? w.punch.inBox : w.punch.outBox;
    EXPECT_TRUE(box.enabled);
    EXPECT_EQ(box.text, "");
    EXPECT_EQ(w.focused, &box);
    EXPECT_FALSE(other.enabled);
    EXPECT_FALSE(w.sheet.enabled);
}

const std::string notValidEntry = "********** Not a Valid Entry **********";
const std::string needAmPmIn =
    joined({"You must place \"a\" for AM or \"p\" for PM to Enter a time.",
            "Use the slash ( / ) on the keypad to enter \"a\" for AM",
            "or the asterisk ( * ) on the keypad to enter a \"p\" for PM.", "",
            "There is no need for \"a\" or \"p\" in 24 Hour Format.",
            " You can change to 24 Hour format through the Options menu."});
const std::string needAmPmOut = joined({"You must place \"a\" for AM or \"p\" for PM to Enter.",
                                  " Use the slash ( / ) on the keypad to enter \"a\" for AM",
                                  "or the asterisk ( * ) on the keypad to enter a \"p\" for PM.", "",
                                  "There is no need for \"a\" or \"p\" in 24 Hour Format.",
                                  " You can change to 24 Hour format through Time Format menu."});
const std::string noAmPmIn24Hour = joined(
    {"Please do not use \"a\" for AM or", "\"p\" for PM with 24 Hour format.", "",
     "If you want to use AM or PM with your entries,", "then change the entry format to 12 Hour."});
const std::string notTwelveHourTime = joined({" This is not a proper 12 Hour clock format.",
                               " Redo the entry or change the Format settings to",
                               " 24 Hour and redo the Hourleaf."});
const std::string App = "Hourleaf Calculator";

// Two expectations differ by box. A 12-hour IN without a/p gets its own titled dialog, while the
// OUT box gets different wording under the application title. The two decimal refusals at OUT
// ("8..5" and ".") show their message without the warning cue.
INSTANTIATE_TEST_SUITE_P(
    Messages, PunchRefusals,
    ::testing::Values(
        Refusal{"12", false, "", notValidEntry, App, true},
        Refusal{"12", false, "8", needAmPmIn, "12 Hour Clock Format", true},
        Refusal{"12", true, "8:30am", needAmPmOut, App, true},
        Refusal{"12", false, "8:60a", notTwelveHourTime, App, true},
        Refusal{"12", false, "24:00p", notTwelveHourTime, App, true},
        Refusal{"12", false, "8pa", notTwelveHourTime, App, true},
        Refusal{"24", false, "8a", noAmPmIn24Hour, App, true},
        Refusal{"24", true, "1230p", noAmPmIn24Hour, App, true},
        Refusal{"24", false, "24:00", notValidEntry, App, true},
        Refusal{"24", false, "8x", notTwelveHourTime, App, true},
        Refusal{"24", true, "8a30", notTwelveHourTime, App, true},
        Refusal{"24", false, "08:30:", notValidEntry, App, true},
        Refusal{"0", false, "0", notValidEntry, App, true},
        Refusal{"0", false, "8", " You must use a decimal point for Decimal Entry", App, true},
        Refusal{"0", true, "830", " You must use a decimal point for Decimal Entry", App, true},
        Refusal{"0", false, "24.5", " This is not a valid time for decimal entry", App, true},
        Refusal{"0", true, "8..5", " This is not a valid time for decimal entry", App, false},
        Refusal{"0", false, ".", "Not a Valid Time for Decimal Entry", App, true},
        Refusal{"0", true, ".", "Not a Valid Time for Decimal Entry", App, false}));

// Accepted texts are normalised on the way into the sheet. 12-hour "12:3p" becomes "12:30p".
// 24-hour "12345" becomes "12:45" and ":30" becomes "00:30". Decimal "8.5a" becomes "  08.50", and
// "24." becomes "  24.00".
TEST(PunchEntry, AcceptedTextsThroughTheHandlers) {
    const struct {
        const char* clock;
        const char* in;
        const char* out;
        const char* storedIn;
        const char* storedOut;
    } cases[] = {
        {"12", "8a", "5p", "08:00a", "05:00p"},      {"12", "830a", "12:3p", "08:30a", "12:30p"},
        {"24", "0", "12345", "00:00", "12:45"},      {"24", "17.30", ":30", "17:30", "00:30"},
        {"0", "8.5", ".5", "  08.50", "  00.50"},    {"0", "8.5a", "24.", "  08.50", "  24.00"},
    };
    for (const auto& k : cases) {
        Card c(k.clock);
        c.in(k.in);
        c.out(k.out);
        EXPECT_EQ(c.form.sheet.cellText(3, 1), k.storedIn) << k.in;
        EXPECT_EQ(c.form.sheet.cellText(3, 2), k.storedOut) << k.out;
        EXPECT_TRUE(c.dialogs.shown.empty()) << c.dialogs.last();
    }
}

// Only an accepted OUT turns the grid back on. A refused IN, and then an accepted IN, both leave
// it off.
TEST(PunchEntry, RefusedInKeepsTheGridDisabledUntilAnAcceptedOut) {
    Card c("24");
    auto& w = c.form;
    c.in("8x");
    EXPECT_FALSE(w.sheet.enabled);
    EXPECT_FALSE(w.punch.outBox.enabled);
    c.in("8");
    EXPECT_FALSE(w.sheet.enabled);
    c.out("9");
    EXPECT_TRUE(w.sheet.enabled);
}

// Key codes 45 and 46 (Insert and Delete, as the test's name calls them) are refused in the OUT
// box. The refusal sends the user to the IN entry.
TEST(PunchEntry, InsertOrDeleteInTheOutBoxWritesNothing) {
    for (int key : {45, 46}) {
        Card c("24");
        c.in("8");
        const auto before = c.form.sheet.dump();
        c.form.punchOutKeyDown(key);
        EXPECT_EQ(c.form.sheet.dump(), before);
        EXPECT_EQ(c.dialogs.last(),
                  joined({"You cannot enter a Break time with the OUT Entry button.", "",
                          "Please enter the Break time during the IN Entry."}));
        EXPECT_EQ(c.sounds.count(Cue::Warning), 1);
        EXPECT_EQ(c.form.focused, &c.form.punch.outBox);
    }
}

// Rows 3 to 101 hold 99 one-hour rows, so the next pair lands in row 102, the last one. The IN
// scrolls the grid's top row to 93. The OUT brings the total to 99 + 1 = 100.00. The closing
// message plays no cue, and the punch controls stay off while the tool buttons come back on.
TEST(PunchEntry, TheLastRowEndsTheCard) {
    for (const char* clock : {"24", "0"}) {
        Card c(clock);
        auto& w = c.form;
        const bool dec = std::string(clock) == "0";
        for (int r = 3; r <= 101; ++r) {
            w.sheet.setCellText(r, 1, dec ? "  08.00" : "08:00");
            w.sheet.setCellText(r, 2, dec ? "  09.00" : "09:00");
            w.sheet.setCellText(r, 3, std::string(13, ' ') + "1.00");
        }
        c.in(dec ? "8.0" : "8");
        EXPECT_EQ(w.sheet.topRow, 93);
        c.out(dec ? "9.0" : "9");
        EXPECT_EQ(w.sheet.cellText(102, 2), dec ? "  09.00" : "09:00");
        EXPECT_EQ(w.total.hoursBox.text, "100.00");
        ASSERT_EQ(c.dialogs.shown.size(), 1u);
        EXPECT_EQ(c.dialogs.last(), "This is the last entry for the hourleaf");
        EXPECT_EQ(c.sounds.count(Cue::Warning), 0);
        for (const form::Control* x :
             {&w.punch.inBox, &w.punch.outBox, &w.punch.inLabel, &w.punch.outLabel})
            EXPECT_FALSE(x->enabled) << x->name;
        for (int i : {3, 4, 6, 7}) EXPECT_TRUE(w.toolButtonEnabled(i));
    }
}

// With every row from 3 to 102 taken, the IN is refused with the same last-entry text. Unlike the
// full-card case, this one plays the warning.
TEST(PunchEntry, NoFreeRowRefusesThePunch) {
    Card c("24");
    auto& w = c.form;
    for (int r = 3; r <= 102; ++r) {
        w.sheet.setCellText(r, 1, "Break");
        w.sheet.setCellText(r, 2, "  Add");
    }
    const auto before = w.sheet.dump();
    c.in("8");
    EXPECT_EQ(w.sheet.dump(), before);
    EXPECT_EQ(c.dialogs.last(), "This is the last entry for the hourleaf");
    EXPECT_EQ(c.sounds.count(Cue::Warning), 1);
    EXPECT_FALSE(w.punch.inBox.enabled);
    EXPECT_FALSE(w.punch.outBox.enabled);
}

// While a saved card is being viewed, Enter in the IN box writes nothing. The message shows no
// icon but still plays the warning, and all punch controls go off.
TEST(PunchEntry, SavedCardViewRefusesAnyKey) {
    Card c("24");
    auto& w = c.form;
    w.saved.viewing = true;
    w.punch.inBox.text = "8";
    w.punchInKeyDown(keys::kEnter);
    EXPECT_EQ(c.dialogs.last(),
              "You cannot edit a previously saved file....See the help file for more details.");
    EXPECT_EQ(c.dialogs.shown[0].icon, form::Icon::None);
    EXPECT_EQ(c.sounds.count(Cue::Warning), 1);
    EXPECT_EQ(w.sheet.cellText(3, 1), "");
    for (const form::Control* x :
         {&w.punch.inBox, &w.punch.outBox, &w.punch.inLabel, &w.punch.outLabel})
        EXPECT_FALSE(x->enabled);
}

}  // namespace
