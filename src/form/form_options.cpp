// The options panel: opening and closing, clock format, rounding, break boxes.
#include "choices.h"
#include "key_codes.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

void MainForm::optionsClicked() {
    if (optionsOpen()) {
        closeOptionsClicked();
        return;
    }
    if (sheet.isCardStarted()) {
        warn(std::string(texts::kOptionsInUse1) + lineBreak + lineBreak + texts::kOptionsInUse2);
        return;
    }
    if (soundSwitch() != 2) m_svc.sounds.play(prefs::Cue::OptionsOpen);
    options.open = true;
}

// Closing hides both help pop-ups before writing the settings. Moving the focus to the start
// button comes first: if a break box still held the focus, setFocus validates that box, so its
// value is checked before saveSettings stores it.
void MainForm::closeOptionsClicked() {
    if (soundSwitch() != 2) m_svc.sounds.play(prefs::Cue::OptionsClose);
    options.open = false;
    options.keypadHelp.visible = false;
    options.keyboardHelp.visible = false;
    setFocus(&startPanel.startButton);
    saveSettings(prefs::kOptionsCloseWriteOrder);
}

// Pairs each key's written name with its current value, keeping the order of the span, and hands
// the whole list to the store in one saveAll call.
void MainForm::saveSettings(std::span<const prefs::Setting> keys) {
    std::vector<prefs::SettingText> texts;
    texts.reserve(keys.size());
    for (prefs::Setting key : keys) texts.push_back({prefs::settingKey(key).written, setting(key)});
    m_svc.settings.saveAll(texts);
}

// Makes the three clock buttons exclusive, selecting only opt, and then runs the matching click
// handler. That handler applies the format only because opt's value is now set.
void MainForm::selectClockOption(OptionButton& opt) {
    for (OptionButton* o :
         {&options.twelveHourOption, &options.twentyFourHourOption, &options.decimalOption})
        o->value = o == &opt;
    if (&opt == &options.twelveHourOption) twelveHourClicked();
    if (&opt == &options.twentyFourHourOption) twentyFourHourClicked();
    if (&opt == &options.decimalOption) decimalClicked();
}

// Returns at once unless the button for this format is selected. Otherwise it records the stored
// text for the format. The chosen row's button and label take the choice colour, and the other two
// rows get kSysButtonFace. The same colour, help text and caption then go to the keypad link, the
// instructions and the punch clock label.
void MainForm::clockFormatClick(ClockFormat format) {
    const std::pair<OptionButton*, Control*> rows[] = {
        {&options.twelveHourOption, &options.twelveHourLabel},
        {&options.twentyFourHourOption, &options.twentyFourHourLabel},
        {&options.decimalOption, &options.decimalLabel}};
    const std::size_t index = optionIndex(format);
    if (!rows[index].first->value) return;
    const ClockChoice& choice = choiceOf(format);
    clockFormatText = prefs::storedText(format);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Colour c = i == index ? choice.colour : kSysButtonFace;
        rows[i].first->back = c;
        rows[i].second->back = c;
    }
    options.keypadHelpLink.back = choice.colour;
    options.clockInstructions.text =
        std::string(choice.help1) + lineBreak + lineBreak + choice.help2;
    options.clockInstructions.back = choice.colour;
    punch.clockLabel.text = choice.caption;
    punch.clockLabel.back = choice.colour;
}

void MainForm::twelveHourClicked() { clockFormatClick(ClockFormat::Twelve); }
void MainForm::twentyFourHourClicked() { clockFormatClick(ClockFormat::TwentyFour); }
void MainForm::decimalClicked() { clockFormatClick(ClockFormat::Decimal); }

// Colours the rows the same way clockFormatClick does, but it does not look at the buttons'
// values. It sets neither the buttons nor roundingChoice; callers do that themselves.
void MainForm::showRoundingOption(Rounding rounding) {
    const std::pair<OptionButton*, Control*> rows[] = {
        {&options.roundMinuteOption, &options.roundMinuteLabel},
        {&options.roundRowQuarterOption, &options.roundRowQuarterLabel},
        {&options.roundTotalQuarterOption, &options.roundTotalQuarterLabel}};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Colour c = i == optionIndex(rounding) ? choiceOf(rounding).colour : kSysButtonFace;
        rows[i].first->back = c;
        rows[i].second->back = c;
    }
    showRoundingCaption(rounding);
    roundingText = prefs::storedText(rounding);
}

void MainForm::showRoundingCaption(Rounding rounding) {
    total.roundingCaption.back = choiceOf(rounding).colour;
    total.roundingCaption.text = choiceOf(rounding).caption;
}

// passwordCheckCancelled sets cancellingCheck before it reselects the old button. The click that
// reselection runs lands here, and it only clears the flag.
void MainForm::roundingClick(Rounding n, OptionButton& opt) {
    if (options.cancellingCheck) {
        options.cancellingCheck = false;
        return;
    }
    // What the store holds now: a lock removed by hand (the unreadable
    // password's advice) is gone at once.
    readPassword();
    // With any stored hash, the change goes through the password check window instead. The buttons
    // and roundingChoice are then handled there.
    if (!passwordHash.empty()) {
        openPasswordCheck(n);
        return;
    }
    for (OptionButton* o : {&options.roundMinuteOption, &options.roundRowQuarterOption,
                            &options.roundTotalQuarterOption})
        o->value = o == &opt;
    showRoundingOption(n);
    options.roundingChoice = n;
}

void MainForm::roundMinuteClicked() { roundingClick(Rounding::Minute, options.roundMinuteOption); }
void MainForm::roundRowQuarterClicked() {
    roundingClick(Rounding::RowQuarter, options.roundRowQuarterOption);
}
void MainForm::roundTotalQuarterClicked() {
    roundingClick(Rounding::TotalQuarter, options.roundTotalQuarterOption);
}

// Enter is swallowed by returning 0, and every other key passes through unchanged. With the panel
// closed, the box is validated directly. With the panel open, moving the focus to the close button
// makes setFocus run the same validation.
char MainForm::breakAdditionKeyPress(char key) {
    if (key != keys::kEnterChar) return key;
    if (!optionsOpen())
        breakAdditionLostFocus();
    else
        setFocus(&options.closeButton);  // the box validates as it loses the focus
    return 0;
}

char MainForm::breakDeductionKeyPress(char key) {
    if (key != keys::kEnterChar) return key;
    if (!optionsOpen())
        breakDeductionLostFocus();
    else
        setFocus(&options.closeButton);
    return 0;
}

// The flag picks the box: true validates the addition box and false the deduction box.
void MainForm::breakAdditionLostFocus() { validateBreakBox(true); }
void MainForm::breakDeductionLostFocus() { validateBreakBox(false); }

// The keypad and keyboard help: a picture and a caption open each pop-up, a
// click on the pop-up closes it.
void MainForm::keypadPictureClicked() { options.keypadHelp.visible = true; }
void MainForm::keypadLinkClicked() { options.keypadHelp.visible = true; }
void MainForm::keypadHelpClicked() { options.keypadHelp.visible = false; }
void MainForm::keyboardPictureClicked() { options.keyboardHelp.visible = true; }
void MainForm::keyboardLinkClicked() { options.keyboardHelp.visible = true; }
void MainForm::keyboardHelpClicked() { options.keyboardHelp.visible = false; }

}  // namespace hl::form

namespace hl::form {

// focused is updated before anything else, so validation runs with the new control already
// focused. Refocusing the same control does nothing. Leaving either break box validates that box.
void MainForm::setFocus(Control* c) {
    Control* was = focused;
    focused = c;
    if (was == c) return;
    if (was == &options.breakAdditionBox) breakAdditionLostFocus();
    if (was == &options.breakDeductionBox) breakDeductionLostFocus();
}

}  // namespace hl::form
