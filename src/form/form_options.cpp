// The options panel: opening and closing, clock format, rounding, break boxes.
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

void MainForm::closeOptionsClicked() {
    if (soundSwitch() != 2) m_svc.sounds.play(prefs::Cue::OptionsClose);
    options.open = false;
    options.keypadHelp.visible = false;
    options.keyboardHelp.visible = false;
    setFocus(&startPanel.startButton);
    saveSettings(prefs::kOptionsCloseWriteOrder);
}

void MainForm::saveSettings(std::span<const prefs::Setting> keys) {
    std::vector<prefs::SettingText> texts;
    texts.reserve(keys.size());
    for (prefs::Setting key : keys) texts.push_back({prefs::settingKey(key).written, setting(key)});
    m_svc.settings.saveAll(texts);
}

void MainForm::selectClockOption(OptionButton& opt) {
    for (OptionButton* o :
         {&options.twelveHourOption, &options.twentyFourHourOption, &options.decimalOption})
        o->value = o == &opt;
    if (&opt == &options.twelveHourOption) twelveHourClicked();
    if (&opt == &options.twentyFourHourOption) twentyFourHourClicked();
    if (&opt == &options.decimalOption) decimalClicked();
}

void MainForm::clockFormatClick(OptionButton& opt, int value, Colour colour, const char* caption,
                                const std::string& instructions) {
    if (!opt.value) return;
    clockFormatText = std::to_string(value);
    const std::pair<OptionButton*, Control*> rows[] = {
        {&options.twelveHourOption, &options.twelveHourLabel},
        {&options.twentyFourHourOption, &options.twentyFourHourLabel},
        {&options.decimalOption, &options.decimalLabel}};
    for (auto [o, l] : rows) {
        const Colour c = o == &opt ? colour : kSysButtonFace;
        o->back = c;
        l->back = c;
    }
    options.keypadHelpLink.back = colour;
    options.clockInstructions.text = instructions;
    options.clockInstructions.back = colour;
    punch.clockLabel.text = translated(caption);
    punch.clockLabel.back = colour;
}

void MainForm::twelveHourClicked() {
    clockFormatClick(
        options.twelveHourOption, 12, rgb(255, 255, 128),
        QT_TRANSLATE_NOOP("Hourleaf", "   12 Hour"),
        std::string(texts::kTwelveHourHelp1) + lineBreak + lineBreak + texts::kTwelveHourHelp2);
}

void MainForm::twentyFourHourClicked() {
    clockFormatClick(options.twentyFourHourOption, 24, rgb(128, 255, 255),
                     QT_TRANSLATE_NOOP("Hourleaf", "   24 Hour"),
                     std::string(texts::kTwentyFourHourHelp1) + lineBreak + lineBreak +
                         texts::kTwentyFourHourHelp2);
}

void MainForm::decimalClicked() {
    clockFormatClick(
        options.decimalOption, 0, rgb(255, 128, 255), QT_TRANSLATE_NOOP("Hourleaf", "   Decimal"),
        std::string(texts::kDecimalHelp1) + lineBreak + lineBreak + texts::kDecimalHelp2);
}

void MainForm::showRoundingOption(int n) {
    struct Row {
        OptionButton* opt;
        Control* label;
        const char* value;
        Colour colour;
        ShownText caption;
    };
    const Row rows[] = {{&options.roundMinuteOption, &options.roundMinuteLabel, "1",
                         rgb(128, 128, 255), texts::kRoundMinuteCaption},
                        {&options.roundRowQuarterOption, &options.roundRowQuarterLabel, "4",
                         rgb(128, 255, 128), texts::kRoundRowQuarterCaption},
                        {&options.roundTotalQuarterOption, &options.roundTotalQuarterLabel, "41",
                         rgb(255, 128, 128), texts::kRoundTotalQuarterCaption}};
    for (int i = 0; i < 3; ++i) {
        const Colour c = i + 1 == n ? rows[i].colour : kSysButtonFace;
        rows[i].opt->back = c;
        rows[i].label->back = c;
    }
    const Row& r = rows[n - 1];
    total.roundingCaption.back = r.colour;
    total.roundingCaption.text = r.caption;
    roundingText = r.value;
}

void MainForm::roundingClick(int n, OptionButton& opt) {
    if (options.cancellingCheck) {
        options.cancellingCheck = false;
        return;
    }
    // What the store holds now: a lock removed by hand (the unreadable
    // password's advice) is gone at once.
    readPassword();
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

void MainForm::roundMinuteClicked() { roundingClick(1, options.roundMinuteOption); }
void MainForm::roundRowQuarterClicked() { roundingClick(2, options.roundRowQuarterOption); }
void MainForm::roundTotalQuarterClicked() { roundingClick(3, options.roundTotalQuarterOption); }

char MainForm::breakAdditionKeyPress(char key) {
    if (key != '\r') return key;
    if (!optionsOpen())
        breakAdditionLostFocus();
    else
        setFocus(&options.closeButton);  // the box validates as it loses the focus
    return 0;
}

char MainForm::breakDeductionKeyPress(char key) {
    if (key != '\r') return key;
    if (!optionsOpen())
        breakDeductionLostFocus();
    else
        setFocus(&options.closeButton);
    return 0;
}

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

void MainForm::setFocus(Control* c) {
    Control* was = focused;
    focused = c;
    if (was == c) return;
    if (was == &options.breakAdditionBox) breakAdditionLostFocus();
    if (was == &options.breakDeductionBox) breakDeductionLostFocus();
}

}  // namespace hl::form
