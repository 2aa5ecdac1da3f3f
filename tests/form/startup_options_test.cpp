// Start-up, the options panel, the break boxes, the Sounds menu and the end of
// the program, on the model with recording fakes.
#include <gtest/gtest.h>

#include "form/key_codes.h"
#include "form/texts.h"
#include "support/fake_services.h"

namespace {

using hl::prefs::Cue;
using hl::test::FormFixture;
namespace form = hl::form;

TEST(Startup, FirstStartOnAnEmptyStore) {
    FormFixture f;
    f.form.load();
    auto& w = f.form;
    // The form's line break is these two characters in this order, and the message texts checked
    // later in this file are built from it, such as "\n\r\n\r" between two sentences.
    EXPECT_EQ(w.lineBreak, std::string("\n\r"));
    EXPECT_EQ(w.clockFormatText, "12");
    EXPECT_TRUE(w.options.twelveHourOption.value);
    EXPECT_EQ(w.punch.clockLabel.text, "   12 Hour");
    // With an empty store the rounding code defaults to "1", which selects the minute option; the
    // caption's blue back colour marks a known choice, while the orange one in the next-but-one
    // test marks none.
    EXPECT_EQ(w.roundingText, "1");
    EXPECT_TRUE(w.options.roundMinuteOption.value);
    EXPECT_EQ(w.options.roundingChoice, hl::Rounding::Minute);
    EXPECT_EQ(w.total.roundingCaption.text, "Elapsed Hours will be rounded to nearest Minute");
    EXPECT_EQ(w.total.roundingCaption.back, form::rgb(128, 128, 255));
    // Both break boxes default to zero minutes, so the addition label reads 0.00 hours.
    EXPECT_EQ(w.options.breakAdditionBox.text, "0");
    EXPECT_EQ(w.options.breakDeductionBox.text, "0");
    EXPECT_EQ(w.options.breakAdditionHours.text, "0.00 Hours");
    // The report font code "1" means the small font, and "2" means the large one, as the next test
    // shows with Reports stored as "2".
    EXPECT_EQ(w.reportFontText, "1");
    EXPECT_TRUE(w.command(hl::form::CommandId::SmallFont).checked);
    EXPECT_FALSE(w.command(hl::form::CommandId::LargeFont).checked);
    // The sounds code "1" means on; it is "1" here because the fake sound device is present by
    // default.
    EXPECT_EQ(w.soundsText, "1");
    EXPECT_TRUE(w.command(hl::form::CommandId::SoundsOn).checked);
    EXPECT_FALSE(w.command(hl::form::CommandId::SoundsOff).checked);
    // The instruction's two sentences are apart already.
    EXPECT_NE(w.options.clockInstructions.text.find(w.lineBreak + w.lineBreak), std::string::npos);
    // The no-card state.
    EXPECT_EQ(w.width(), form::kNarrowWidth);
    // With no card, the window is narrow and every punch, total and saved-list control is
    // disabled, so the only way forward is the start button, which holds the focus.
    EXPECT_EQ(w.height(), form::kNarrowHeight);
    for (const form::Control* c : std::initializer_list<const form::Control*>{
             &w.punch.inBox, &w.punch.outBox, &w.punch.frame, &w.total.frame, &w.total.hoursBox,
             &w.total.hoursLabel, &w.saved.listHeading, &w.punch.inLabel, &w.punch.outLabel,
             static_cast<const form::Control*>(&w.saved.list)})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_FALSE(w.employee.frame.visible);
    EXPECT_FALSE(w.startPanel.frame.visible);
    EXPECT_TRUE(w.startPanel.startButton.enabled);
    EXPECT_TRUE(w.sheet.enabled);
    EXPECT_EQ(w.focused, &w.startPanel.startButton);
    EXPECT_TRUE(f.dialogs.shown.empty());
}

// Keys stored in other letter cases ("roundtotals", "BREAKADD") are still picked up by load.
TEST(Startup, StoredChoicesAreShown) {
    FormFixture f;
    f.settings.save("roundtotals", "41");
    f.settings.save("clockformat", "0");
    f.settings.save("BREAKADD", "15");
    f.settings.save("breakdeduct", "-20");
    f.settings.save("Reports", "2");
    f.form.load();
    auto& w = f.form;
    EXPECT_TRUE(w.options.roundTotalQuarterOption.value);
    EXPECT_EQ(w.options.roundingChoice, hl::Rounding::TotalQuarter);
    // "41" selects total-only quarter rounding. Break minutes become hours by dividing by 60: 15
    // gives 0.25, and -20 gives -0.333, shown as "-0.33".
    EXPECT_EQ(w.total.roundingCaption.text,
              "Total Hours ONLY will be rounded to nearest Quarter Hour ");
    EXPECT_TRUE(w.options.decimalOption.value);
    // Clock format "0" is the decimal clock, so the punch label reads "   Decimal".
    EXPECT_EQ(w.clockFormatText, "0");
    EXPECT_EQ(w.punch.clockLabel.text, "   Decimal");
    EXPECT_EQ(w.options.breakAdditionHours.text, "0.25 Hours");
    EXPECT_EQ(w.options.breakDeductionHours.text, "-0.33 Hours");
    EXPECT_TRUE(w.command(hl::form::CommandId::LargeFont).checked);
    EXPECT_FALSE(w.command(hl::form::CommandId::SmallFont).checked);
}

// Stored codes outside the known set select no option, and the raw text is kept as it is, so
// clockFormatText stays "x".
TEST(Startup, UnexpectedStoredValuesSelectNothing) {
    FormFixture f;
    f.settings.save("RoundTotals", "7");
    f.settings.save("clockformat", "x");
    f.form.load();
    auto& w = f.form;
    EXPECT_FALSE(w.options.roundMinuteOption.value || w.options.roundRowQuarterOption.value ||
                 w.options.roundTotalQuarterOption.value);
    EXPECT_EQ(w.total.roundingCaption.text, "");
    // With no rounding choice, the caption is empty and has the orange back colour instead of the
    // blue one.
    EXPECT_EQ(w.total.roundingCaption.back, form::rgb(255, 192, 128));
    EXPECT_FALSE(w.options.twelveHourOption.value || w.options.twentyFourHourOption.value ||
                 w.options.decimalOption.value);
    EXPECT_EQ(w.clockFormatText, "x");
    // Enter in the IN box does nothing with such a clock format.
    w.punch.inBox.enabled = true;
    w.punch.inBox.text = "8";
    w.punchInKeyDown(hl::form::keys::kEnter);
    // With an unknown clock format, Enter writes nothing to the first IN cell (row 3, column 1)
    // and shows no message.
    EXPECT_EQ(w.sheet.cellText(3, 1), "");
    EXPECT_TRUE(f.dialogs.shown.empty());
}

// Each row gives the stored noise code and whether a sound device exists. A stored "2" (read as a
// number) skips the device check. Anything else checks the device once, and a missing device turns
// sounds off as "2". Only a stored 1 with no device also shows a message, so an empty store fails
// quietly.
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
        // When the check is deferred until the window is on screen, load itself neither checks the
        // device nor shows a message. The explicit checkSoundDevice call must then give the same
        // outcome as the immediate check.
        f.form.soundCheckAfterShow = afterShow;
        f.form.load();
        SCOPED_TRACE(std::string("stored '") + c.stored + "' device " + (c.device ? "yes" : "no") +
                     (afterShow ? " after show" : ""));
        if (afterShow) {
            EXPECT_EQ(f.sounds.deviceChecks, 0);
            EXPECT_TRUE(f.dialogs.shown.empty());
            f.form.checkSoundDevice();
        }
        EXPECT_EQ(f.sounds.deviceChecks, c.deviceChecks);
        EXPECT_EQ(f.form.soundsText, c.noise);
        EXPECT_EQ(f.form.command(hl::form::CommandId::SoundsOn).checked, c.onChecked);
        // Exactly one of the two Sounds menu items is checked, whichever case is run.
        EXPECT_NE(f.form.command(hl::form::CommandId::SoundsOff).checked, c.onChecked);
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

// "2.0" reads as 2, so sounds are off: opening and closing the panel plays no cue, and unload
// writes back the stored text unchanged rather than "2".
TEST(SoundCheck, SoundsStoredOffAsAnyNumberTwoPlayNoPanelCues) {
    FormFixture f;
    f.settings.save("noise", "2.0");
    f.form.load();
    f.form.optionsClicked();
    f.form.closeOptionsClicked();
    EXPECT_TRUE(f.sounds.played.empty());
    f.form.unload();
    EXPECT_EQ(f.settings.get("noise"), "2.0");
}

// The menu clicks change only the code and the check marks; the settings are written at the end of
// the program instead.
TEST(SoundsMenu, OnThenOffLeavesOnlyOffChecked) {
    FormFixture f;
    f.form.load();
    f.form.soundsOnClicked();
    f.form.soundsOffClicked();
    EXPECT_EQ(f.form.soundsText, "2");
    EXPECT_TRUE(f.form.command(hl::form::CommandId::SoundsOff).checked);
    EXPECT_FALSE(f.form.command(hl::form::CommandId::SoundsOn).checked);
    // Nothing is saved at the click.
    EXPECT_TRUE(f.settings.saves.empty());
}

// Indexes 0, 1, 2, 5, 8, 12, 14 and 99 run no command: nothing is shown, played, started or
// closed, and the window stays narrow. Button 12 still has a width although it has no command.
TEST(Toolbar, IndexesWithoutACommandDoNothing) {
    FormFixture f;
    f.form.load();
    for (int i : {0, 1, 2, 5, 8, 12, 14, 99}) f.form.toolButtonClicked(i);
    EXPECT_EQ(f.form.width(), form::kNarrowWidth);
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_TRUE(f.sounds.played.empty());
    EXPECT_EQ(f.desktop.calculatorStarted, 0);
    EXPECT_FALSE(f.form.closeRequested);
    EXPECT_EQ(f.form.toolbar.buttons[3].tip, "Open Hourleaf");
    EXPECT_EQ(f.form.toolbar.buttons[13].tip, "Exit");
    EXPECT_EQ(f.form.toolbar.buttons[12].widthTwips, 950);
}

// Index 10 starts the calculator. When the desktop reports that it could not start, one message
// naming the calculator explains why.
TEST(Toolbar, CalculatorStartsOrSaysWhyNot) {
    FormFixture f;
    f.form.load();
    f.form.toolButtonClicked(10);
    EXPECT_EQ(f.desktop.calculatorStarted, 1);
    EXPECT_TRUE(f.dialogs.shown.empty());
    f.desktop.calculatorStarts = false;
    f.form.toolButtonClicked(10);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_NE(f.dialogs.last().find("calculator"), std::string::npos);
}

// Opening the panel widens the window and plays its cue but saves nothing; saving is left to the
// close.
TEST(OptionsPanel, OpensAndClosesSavingTheFourChoices) {
    FormFixture f;
    f.form.load();
    f.form.optionsClicked();
    EXPECT_TRUE(f.form.optionsOpen());
    EXPECT_EQ(f.form.width(), form::kWideWidth);
    EXPECT_EQ(f.form.height(), form::kWideHeight);
    EXPECT_EQ(f.sounds.count(Cue::OptionsOpen), 1);
    EXPECT_TRUE(f.settings.saves.empty());
    f.form.keypadPictureClicked();
    f.form.keyboardLinkClicked();
    // The handler reads the option's value, so the test selects 24-hour itself before the click,
    // as a real radio button would.
    f.form.options.twentyFourHourOption.value = true;
    f.form.options.twelveHourOption.value = false;
    f.form.twentyFourHourClicked();
    f.form.roundTotalQuarterClicked();
    // Total-only quarter rounding is stored as the code "41", the same code the stored-choices
    // test reads back.
    EXPECT_EQ(f.form.roundingText, "41");
    // Index 9 opens the panel on its first press, so this second press closes it.
    f.form.toolButtonClicked(9);  // the second choice closes, as Close Options does
    EXPECT_FALSE(f.form.optionsOpen());
    EXPECT_EQ(f.form.width(), form::kNarrowWidth);
    EXPECT_EQ(f.sounds.count(Cue::OptionsClose), 1);
    // Closing hides both help pop-ups, whatever the two clicks above showed, and returns the focus
    // to the start button.
    EXPECT_FALSE(f.form.options.keypadHelp.visible);
    EXPECT_FALSE(f.form.options.keyboardHelp.visible);
    EXPECT_EQ(f.form.focused, &f.form.startPanel.startButton);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"RoundTotals", "41"}, {"breakdeduct", "0"}, {"breakadd", "0"}, {"clockformat", "24"}};
    // The close saves the four panel choices in this order, all in a single write of the store.
    EXPECT_EQ(f.settings.saves, expected);
    EXPECT_EQ(f.settings.writes, 1);  // one write of the store for all four
}

TEST(OptionsPanel, RefusedWhileACardIsInUse) {
    FormFixture f;
    f.form.load();
    f.form.soundsOffClicked();
    // Any text in a header cell, here row 0 column 3, makes the card count as in use.
    f.form.sheet.setCellText(0, 3, "December,13,2026");
    f.form.optionsClicked();
    EXPECT_EQ(f.form.width(), form::kNarrowWidth);
    // The refusal's warning plays even with sounds turned off; the panel's open cue, by contrast,
    // is silent.
    EXPECT_EQ(f.sounds.count(Cue::Warning), 1);  // the warning plays with sounds off
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.last(), "You cannot change Options when a Hourleaf is in use.\n\r\n\rErase "
                                "the Hourleaf first to change the Options.");
    EXPECT_EQ(f.dialogs.shown[0].icon, form::Icon::Exclamation);
    f.form.sheet.clearHeaderValues();
    f.form.optionsClicked();
    // After the header values are cleared, the same click opens the panel.
    EXPECT_EQ(f.form.width(), form::kWideWidth);
    EXPECT_EQ(f.sounds.count(Cue::OptionsOpen), 0);  // sounds are off
}

TEST(OptionsPanel, TwentyFourHourColours) {
    FormFixture f;
    f.form.load();
    auto& w = f.form;
    w.options.twentyFourHourOption.value = true;
    w.options.twelveHourOption.value = false;
    w.twentyFourHourClicked();
    // Choosing 24-hour colours its option, label, help link, instructions and the punch clock
    // label cyan, and resets the other two choices to the system button colour.
    const auto cyan = form::rgb(128, 255, 255);
    EXPECT_EQ(w.clockFormatText, "24");
    for (const form::Control* c : std::initializer_list<const form::Control*>{
             static_cast<const form::Control*>(&w.options.twentyFourHourOption),
             &w.options.twentyFourHourLabel, &w.options.keypadHelpLink,
             &w.options.clockInstructions, &w.punch.clockLabel})
        EXPECT_EQ(c->back, cyan) << c->name;
    for (const form::Control* c : std::initializer_list<const form::Control*>{
             static_cast<const form::Control*>(&w.options.twelveHourOption),
             &w.options.twelveHourLabel,
             static_cast<const form::Control*>(&w.options.decimalOption), &w.options.decimalLabel})
        EXPECT_EQ(c->back, form::kSysButtonFace) << c->name;
    EXPECT_EQ(w.punch.clockLabel.text, "   24 Hour");
    // A click on an option that is not selected changes nothing.
    w.decimalClicked();
    EXPECT_EQ(w.clockFormatText, "24");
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
        f.form.load();
        auto& w = f.form;
        form::Control& box = c.addition ? w.options.breakAdditionBox : w.options.breakDeductionBox;
        form::Control& label =
            c.addition ? w.options.breakAdditionHours : w.options.breakDeductionHours;
        // The stored text is captured before validation so a refusal can be shown to leave it as
        // it was.
        const std::string before = c.addition ? w.breakAdditionText : w.breakDeductionText;
        box.text = c.typed;
        // Enter is consumed: the key handler returns 0 for it.
        EXPECT_EQ(c.addition ? w.breakAdditionKeyPress('\r') : w.breakDeductionKeyPress('\r'), 0);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(box.text, c.box);
        if (!c.refused) {
            EXPECT_EQ(label.text, c.label);
        }
        if (c.refused) {
            EXPECT_EQ(label.text, c.addition ? "0.00 Hours" : "0.00 Hours");
            EXPECT_EQ(c.addition ? w.breakAdditionText : w.breakDeductionText, before);
            EXPECT_EQ(f.sounds.count(Cue::Warning), 1);
            EXPECT_EQ(f.dialogs.last(),
                      c.addition ? "Please enter a positive number from 1 to 60 minutes.\n\r\n\rYou "
                                   "can place a \"0\" zero to cancel this option"
                                 : "Please enter a negative number from 1 to 60 minutes.\n\r\n\rYou "
                                   "can place a \"0\" zero to cancel this option.");
            EXPECT_EQ(w.focused, &box);
        } else {
            EXPECT_EQ(c.addition ? w.breakAdditionText : w.breakDeductionText, c.box);
        }
    }
}

// With the panel open, Enter moves the focus to the Close button, and validation runs as the box
// loses the focus: 30 minutes gives 0.50 hours.
TEST(BreakBoxes, EnterWithThePanelOpenMovesTheFocusAndValidatesOnLeaving) {
    FormFixture f;
    f.form.load();
    f.form.optionsClicked();
    f.form.setFocus(&f.form.options.breakAdditionBox);
    f.form.options.breakAdditionBox.text = "30";
    f.form.breakAdditionKeyPress('\r');
    EXPECT_EQ(f.form.focused, &f.form.options.closeButton);
    EXPECT_EQ(f.form.options.breakAdditionHours.text, "0.50 Hours");
    EXPECT_EQ(f.form.breakAdditionText, "30");
    // Other keys pass.
    EXPECT_EQ(f.form.breakAdditionKeyPress('5'), '5');
}

// Unload writes all 22 settings in this fixed order with one write of the store, and quits help
// exactly once.
TEST(EndOfProgram, SettingsWrittenInOrderAndReadBack) {
    FormFixture first;
    first.form.load();
    first.form.soundsOffClicked();
    first.form.largeFontClicked();
    first.form.unload();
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
    // Sounds off is written as "2" and the large font as Reports "2". The lowercase key "reports"
    // still finds the value written as "Reports".
    EXPECT_EQ(first.settings.get("noise"), "2");
    EXPECT_EQ(first.settings.get("reports"), "2");
    EXPECT_EQ(first.settings.get("gridlines"), "");

    // A second run loaded from the first run's values comes back with sounds off and the large
    // font checked.
    FormFixture second;
    second.settings.values = first.settings.values;
    second.form.load();
    EXPECT_EQ(second.form.soundsText, "2");
    EXPECT_TRUE(second.form.command(hl::form::CommandId::SoundsOff).checked);
    EXPECT_TRUE(second.form.command(hl::form::CommandId::LargeFont).checked);
}

// Each help link or picture opens its pop-up, and a click on the pop-up closes it. Moving over the
// total hours box shows the wage tip, and moving over its frame hides it again.
TEST(PopUps, OpenAndClose) {
    FormFixture f;
    f.form.load();
    auto& w = f.form;
    w.keypadLinkClicked();
    EXPECT_TRUE(w.options.keypadHelp.visible);
    w.keypadHelpClicked();
    EXPECT_FALSE(w.options.keypadHelp.visible);
    w.keyboardPictureClicked();
    EXPECT_TRUE(w.options.keyboardHelp.visible);
    w.keyboardHelpClicked();
    EXPECT_FALSE(w.options.keyboardHelp.visible);
    w.totalHoursMouseMoved();
    EXPECT_TRUE(w.total.wageTip.visible);
    w.totalFrameMouseMoved();
    EXPECT_FALSE(w.total.wageTip.visible);
    // The keyboard help names the keys as they work.
    EXPECT_NE(w.options.keyboardHelp.text.find("Break Addition to the Hourleaf."),
              std::string::npos);
    // The help texts break their lines with "\r\n", not with the form's lineBreak.
    EXPECT_NE(
        w.options.keyboardHelp.text.find("The Delete key will enter your Break \r\nDeduction"),
        std::string::npos);
    EXPECT_EQ(w.options.keypadHelp.text.substr(0, 22), "Certain Keys on the \r\n");
}

}  // namespace
