// Start-up, the options panel, the break boxes, the Sounds menu and the end of
// the program, on the model with recording fakes.
#include <gtest/gtest.h>

#include "form/texts.h"
#include "support/fake_services.h"

namespace {

using hl::prefs::Cue;
using hl::test::FormFixture;
namespace form = hl::form;

TEST(Startup, FirstStartOnAnEmptyStore) {
    FormFixture f;
    f.form.Form_Load();
    auto& w = f.form;
    EXPECT_EQ(w.cr, std::string("\n\r"));
    EXPECT_EQ(w.clockfrmat, "12");
    EXPECT_TRUE(w.Opt12H.value);
    EXPECT_EQ(w.LblClock.text, "   12 Hour");
    EXPECT_EQ(w.Totrnd, "1");
    EXPECT_TRUE(w.Optrnd1.value);
    EXPECT_EQ(w.previousrndopts, 1);
    EXPECT_EQ(w.LblRound.text, "Elapsed Hours will be rounded to nearest Minute");
    EXPECT_EQ(w.LblRound.back, form::rgb(128, 128, 255));
    EXPECT_EQ(w.txtBradd.text, "0");
    EXPECT_EQ(w.Txtbrded.text, "0");
    EXPECT_EQ(w.LblBradd.text, "0.00 Hours");
    EXPECT_EQ(w.repfont, "1");
    EXPECT_TRUE(w.mnuRepSmFont.checked);
    EXPECT_FALSE(w.mnuRepLrgFont.checked);
    EXPECT_EQ(w.noise, "1");
    EXPECT_TRUE(w.mnuSoundsOn.checked);
    EXPECT_FALSE(w.mnuSoundsOff.checked);
    // The instruction's two sentences are apart already.
    EXPECT_NE(w.LblEntryinst.text.find(w.cr + w.cr), std::string::npos);
    // The no-card state.
    EXPECT_EQ(w.width, form::kNarrowWidth);
    EXPECT_EQ(w.height, form::kNarrowHeight);
    for (const form::Control* c : std::initializer_list<const form::Control*>{&w.txtin, &w.txtout, &w.frameEntry, &w.frametot, &w.txtGrandtot,
                                   &w.lbltotHours, &w.lblListinst, &w.lblIN, &w.lblOUT,
                                   static_cast<const form::Control*>(&w.List1)})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_FALSE(w.frameempl.visible);
    EXPECT_FALSE(w.framestart.visible);
    EXPECT_TRUE(w.cmdstart.enabled);
    EXPECT_TRUE(w.Grid1.Enabled);
    EXPECT_EQ(w.focused, &w.cmdstart);
    EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(Startup, StoredChoicesAreShown) {
    FormFixture f;
    f.settings.save("roundtotals", "41");
    f.settings.save("clockformat", "0");
    f.settings.save("BREAKADD", "15");
    f.settings.save("breakdeduct", "-20");
    f.settings.save("Reports", "2");
    f.form.Form_Load();
    auto& w = f.form;
    EXPECT_TRUE(w.OptrndT4.value);
    EXPECT_EQ(w.previousrndopts, 3);
    EXPECT_EQ(w.LblRound.text, "Total Hours ONLY will be rounded to nearest Quarter Hour ");
    EXPECT_TRUE(w.OptDec.value);
    EXPECT_EQ(w.clockfrmat, "0");
    EXPECT_EQ(w.LblClock.text, "   Decimal");
    EXPECT_EQ(w.LblBradd.text, "0.25 Hours");
    EXPECT_EQ(w.LblBrded.text, "-0.33 Hours");
    EXPECT_TRUE(w.mnuRepLrgFont.checked);
    EXPECT_FALSE(w.mnuRepSmFont.checked);
}

TEST(Startup, UnexpectedStoredValuesSelectNothing) {
    FormFixture f;
    f.settings.save("RoundTotals", "7");
    f.settings.save("clockformat", "x");
    f.form.Form_Load();
    auto& w = f.form;
    EXPECT_FALSE(w.Optrnd1.value || w.Optrnd4.value || w.OptrndT4.value);
    EXPECT_EQ(w.LblRound.text, "");
    EXPECT_EQ(w.LblRound.back, form::rgb(255, 192, 128));
    EXPECT_FALSE(w.Opt12H.value || w.Opt24H.value || w.OptDec.value);
    EXPECT_EQ(w.clockfrmat, "x");
    // Enter in the IN box does nothing with such a clock format.
    w.txtin.enabled = true;
    w.txtin.text = "8";
    w.txtin_KeyDown(13);
    EXPECT_EQ(w.Grid1.TextMatrix(3, 1), "");
    EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(SoundCheck, DeviceAndStoredSetting) {
    const struct {
        const char* stored;
        bool device;
        const char* noise;
        bool onChecked;
        bool message;
        int deviceChecks;
    } cases[] = {
        {"", true, "1", true, false, 1},    {"", false, "2", false, false, 1},
        {"1", true, "1", true, false, 1},   {"1", false, "2", false, true, 1},
        {"2", true, "2", false, false, 0},  {"2", false, "2", false, false, 0},
        // Read as numbers: "02" is off, and stays as stored; "1.0" is on.
        {"02", true, "02", false, false, 0}, {"1.0", false, "2", false, true, 1},
    };
    // The window defers the check until it is on screen; the outcome is the same.
    for (const bool afterShow : {false, true})
    for (const auto& c : cases) {
        FormFixture f;
        f.settings.save("noise", c.stored);
        f.sounds.device = c.device;
        f.form.soundCheckAfterShow = afterShow;
        f.form.Form_Load();
        SCOPED_TRACE(std::string("stored '") + c.stored + "' device " + (c.device ? "yes" : "no") +
                     (afterShow ? " after show" : ""));
        if (afterShow) {
            EXPECT_EQ(f.sounds.deviceChecks, 0);
            EXPECT_TRUE(f.dialogs.shown.empty());
            f.form.checkSoundDevice();
        }
        EXPECT_EQ(f.sounds.deviceChecks, c.deviceChecks);
        EXPECT_EQ(f.form.noise, c.noise);
        EXPECT_EQ(f.form.mnuSoundsOn.checked, c.onChecked);
        EXPECT_NE(f.form.mnuSoundsOff.checked, c.onChecked);
        ASSERT_EQ(f.dialogs.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            const auto& m = f.dialogs.shown[0];
            EXPECT_EQ(m.title, "Sound Test");
            EXPECT_EQ(m.icon, form::Icon::Information);
            EXPECT_EQ(m.text, "Your system cannot play Sound Files.\n\rMake sure you set the Sound "
                              "Settings to \"NO\".");
        }
    }
}

TEST(SoundCheck, SoundsStoredOffAsAnyNumberTwoPlayNoPanelCues) {
    FormFixture f;
    f.settings.save("noise", "2.0");
    f.form.Form_Load();
    f.form.mnuOpt_Click();
    f.form.CmdCloseOptions_Click();
    EXPECT_TRUE(f.sounds.played.empty());
    f.form.Form_Unload();
    EXPECT_EQ(f.settings.get("noise"), "2.0");
}

TEST(SoundsMenu, OnThenOffLeavesOnlyOffChecked) {
    FormFixture f;
    f.form.Form_Load();
    f.form.mnuSoundsOn_Click();
    f.form.mnuSoundsOff_Click();
    EXPECT_EQ(f.form.noise, "2");
    EXPECT_TRUE(f.form.mnuSoundsOff.checked);
    EXPECT_FALSE(f.form.mnuSoundsOn.checked);
    // Nothing is saved at the click.
    EXPECT_TRUE(f.settings.saves.empty());
}

TEST(Toolbar, IndexesWithoutACommandDoNothing) {
    FormFixture f;
    f.form.Form_Load();
    for (int i : {0, 1, 2, 5, 8, 12, 14, 99}) f.form.Toolbar1_ButtonClick(i);
    EXPECT_EQ(f.form.width, form::kNarrowWidth);
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_TRUE(f.sounds.played.empty());
    EXPECT_EQ(f.desktop.calculatorStarted, 0);
    EXPECT_FALSE(f.form.closeRequested);
    EXPECT_EQ(f.form.Toolbar1[3].tip, "Open Hourleaf");
    EXPECT_EQ(f.form.Toolbar1[13].tip, "Exit");
    EXPECT_EQ(f.form.Toolbar1[12].widthTwips, 950);
}

TEST(Toolbar, CalculatorStartsOrSaysWhyNot) {
    FormFixture f;
    f.form.Form_Load();
    f.form.Toolbar1_ButtonClick(10);
    EXPECT_EQ(f.desktop.calculatorStarted, 1);
    EXPECT_TRUE(f.dialogs.shown.empty());
    f.desktop.calculatorStarts = false;
    f.form.Toolbar1_ButtonClick(10);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_NE(f.dialogs.last().find("calculator"), std::string::npos);
}

TEST(OptionsPanel, OpensAndClosesSavingTheFourChoices) {
    FormFixture f;
    f.form.Form_Load();
    f.form.mnuOpt_Click();
    EXPECT_EQ(f.form.width, form::kWideWidth);
    EXPECT_EQ(f.form.height, form::kWideHeight);
    EXPECT_EQ(f.sounds.count(Cue::OptionsOpen), 1);
    EXPECT_TRUE(f.settings.saves.empty());
    f.form.Image1_Click();
    f.form.Label9_Click();
    f.form.Opt24H.value = true;
    f.form.Opt12H.value = false;
    f.form.Opt24H_Click();
    f.form.OptrndT4_Click();
    EXPECT_EQ(f.form.Totrnd, "41");
    f.form.Toolbar1_ButtonClick(9);  // the second choice closes, as Close Options does
    EXPECT_EQ(f.form.width, form::kNarrowWidth);
    EXPECT_EQ(f.sounds.count(Cue::OptionsClose), 1);
    EXPECT_FALSE(f.form.Txtkeypad.visible);
    EXPECT_FALSE(f.form.Txtkeyboard.visible);
    EXPECT_EQ(f.form.focused, &f.form.cmdstart);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"RoundTotals", "41"}, {"breakdeduct", "0"}, {"breakadd", "0"}, {"clockformat", "24"}};
    EXPECT_EQ(f.settings.saves, expected);
    EXPECT_EQ(f.settings.writes, 1);  // one write of the store for all four
}

TEST(OptionsPanel, RefusedWhileACardIsInUse) {
    FormFixture f;
    f.form.Form_Load();
    f.form.mnuSoundsOff_Click();
    f.form.Grid1.setTextMatrix(0, 3, "December,13,2026");
    f.form.mnuOpt_Click();
    EXPECT_EQ(f.form.width, form::kNarrowWidth);
    EXPECT_EQ(f.sounds.count(Cue::Warning), 1);  // the warning plays with sounds off
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.last(), "You cannot change Options when a Hourleaf is in use.\n\r\n\rErase "
                                "the Hourleaf first to change the Options.");
    EXPECT_EQ(f.dialogs.shown[0].icon, form::Icon::Exclamation);
    f.form.Grid1.clearHeaderValues();
    f.form.mnuOpt_Click();
    EXPECT_EQ(f.form.width, form::kWideWidth);
    EXPECT_EQ(f.sounds.count(Cue::OptionsOpen), 0);  // sounds are off
}

TEST(OptionsPanel, TwentyFourHourColours) {
    FormFixture f;
    f.form.Form_Load();
    auto& w = f.form;
    w.Opt24H.value = true;
    w.Opt12H.value = false;
    w.Opt24H_Click();
    const auto cyan = form::rgb(128, 255, 255);
    EXPECT_EQ(w.clockfrmat, "24");
    for (const form::Control* c : std::initializer_list<const form::Control*>{static_cast<const form::Control*>(&w.Opt24H), &w.Lbl24H,
                                   &w.Lblkeypad, &w.LblEntryinst, &w.LblClock})
        EXPECT_EQ(c->back, cyan) << c->name;
    for (const form::Control* c : std::initializer_list<const form::Control*>{static_cast<const form::Control*>(&w.Opt12H), &w.Lbl12H,
                                   static_cast<const form::Control*>(&w.OptDec), &w.LblDec})
        EXPECT_EQ(c->back, form::kSysButtonFace) << c->name;
    EXPECT_EQ(w.LblClock.text, "   24 Hour");
    // A click on an option that is not selected changes nothing.
    w.OptDec_Click();
    EXPECT_EQ(w.clockfrmat, "24");
}

TEST(BreakBoxes, ValidationAndLabels) {
    const struct {
        bool addition;
        const char* typed;
        const char* box;    // after validation ("" when refused)
        const char* label;  // unchanged "" when refused
        bool refused;
    } cases[] = {
        {true, "15", "15", "0.25 Hours", false},   {true, "10", "10", "0.17 Hours", false},
        {true, "45", "45", "0.75 Hours", false},   {true, "60", "60", "1.00 Hours", false},
        {true, "7.5", "8", "0.13 Hours", false},   {true, "61", "", "0.00 Hours", true},
        {true, "-5", "", "0.00 Hours", true},      {false, "-15", "-15", "-0.25 Hours", false},
        {false, "-20", "-20", "-0.33 Hours", false}, {false, "-61", "", "0.00 Hours", true},
        {false, "15", "", "0.00 Hours", true},     {true, "", "0", "0.00 Hours", false},
    };
    for (const auto& c : cases) {
        FormFixture f;
        f.form.Form_Load();
        auto& w = f.form;
        form::Control& box = c.addition ? w.txtBradd : w.Txtbrded;
        form::Control& label = c.addition ? w.LblBradd : w.LblBrded;
        const std::string before = c.addition ? w.breakadd : w.breakdeduct;
        box.text = c.typed;
        EXPECT_EQ(c.addition ? w.txtBradd_KeyPress('\r') : w.Txtbrded_KeyPress('\r'), 0);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(box.text, c.box);
        if (!c.refused) {
            EXPECT_EQ(label.text, c.label);
        }
        if (c.refused) {
            EXPECT_EQ(label.text, c.addition ? "0.00 Hours" : "0.00 Hours");
            EXPECT_EQ(c.addition ? w.breakadd : w.breakdeduct, before);
            EXPECT_EQ(f.sounds.count(Cue::Warning), 1);
            EXPECT_EQ(f.dialogs.last(),
                      c.addition ? "Please enter a positive number from 1 to 60 minutes.\n\r\n\rYou "
                                   "can place a \"0\" zero to cancel this option"
                                 : "Please enter a negative number from 1 to 60 minutes.\n\r\n\rYou "
                                   "can place a \"0\" zero to cancel this option.");
            EXPECT_EQ(w.focused, &box);
        } else {
            EXPECT_EQ(c.addition ? w.breakadd : w.breakdeduct, c.box);
        }
    }
}

TEST(BreakBoxes, EnterWithThePanelOpenMovesTheFocusAndValidatesOnLeaving) {
    FormFixture f;
    f.form.Form_Load();
    f.form.mnuOpt_Click();
    f.form.setFocus(&f.form.txtBradd);
    f.form.txtBradd.text = "30";
    f.form.txtBradd_KeyPress('\r');
    EXPECT_EQ(f.form.focused, &f.form.CmdCloseOptions);
    EXPECT_EQ(f.form.LblBradd.text, "0.50 Hours");
    EXPECT_EQ(f.form.breakadd, "30");
    // Other keys pass.
    EXPECT_EQ(f.form.txtBradd_KeyPress('5'), '5');
}

TEST(EndOfProgram, SettingsWrittenInOrderAndReadBack) {
    FormFixture first;
    first.form.Form_Load();
    first.form.mnuSoundsOff_Click();
    first.form.mnuRepLrgFont_Click();
    first.form.Form_Unload();
    EXPECT_EQ(first.help.quits, 1);
    EXPECT_EQ(first.settings.writes, 1);  // one write of the store for all of them
    ASSERT_EQ(first.settings.saves.size(), 22u);
    const char* order[] = {"RoundTotals", "breakdeduct", "breakadd", "clockformat", "noise",
                           "Reports", "EmpText", "Empback", "GridText", "Gridback",
                           "Gridfixedback", "Gridfixedtext", "Gridlines", "FixedGridlines",
                           "TimeInText", "TimeInback", "TimeOutText", "TimeOutback",
                           "TotHoursText", "TotHoursback", "Listback", "ListText"};
    for (size_t i = 0; i < 22; ++i) EXPECT_EQ(first.settings.saves[i].first, order[i]);
    EXPECT_EQ(first.settings.get("RoundTotals"), "1");
    EXPECT_EQ(first.settings.get("clockformat"), "12");
    EXPECT_EQ(first.settings.get("noise"), "2");
    EXPECT_EQ(first.settings.get("reports"), "2");
    EXPECT_EQ(first.settings.get("gridlines"), "");

    FormFixture second;
    second.settings.values = first.settings.values;
    second.form.Form_Load();
    EXPECT_EQ(second.form.noise, "2");
    EXPECT_TRUE(second.form.mnuSoundsOff.checked);
    EXPECT_TRUE(second.form.mnuRepLrgFont.checked);
}

TEST(PopUps, OpenAndClose) {
    FormFixture f;
    f.form.Form_Load();
    auto& w = f.form;
    w.Lblkeypad_Click();
    EXPECT_TRUE(w.Txtkeypad.visible);
    w.Txtkeypad_Click();
    EXPECT_FALSE(w.Txtkeypad.visible);
    w.Image2_Click();
    EXPECT_TRUE(w.Txtkeyboard.visible);
    w.Txtkeyboard_Click();
    EXPECT_FALSE(w.Txtkeyboard.visible);
    w.txtGrandtot_MouseMove();
    EXPECT_TRUE(w.txtgttip.visible);
    w.frametot_MouseMove();
    EXPECT_FALSE(w.txtgttip.visible);
    // The keyboard help names the keys as they work.
    EXPECT_NE(w.Txtkeyboard.text.find("Break Addition to the Hourleaf."), std::string::npos);
    EXPECT_NE(w.Txtkeyboard.text.find("The Delete key will enter your Break \r\nDeduction"),
              std::string::npos);
    EXPECT_EQ(w.Txtkeypad.text.substr(0, 22), "Certain Keys on the \r\n");
}

}  // namespace
