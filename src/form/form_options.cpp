// The options panel: opening and closing, clock format, rounding, break boxes.
#include "main_form.h"
#include "prefs/cues.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

void MainForm::optionsClicked() {
    if (width == kWideWidth) {
        closeOptionsClicked();
        return;
    }
    if (sheet.isCardStarted()) {
        warn(std::string(texts::kOptionsInUse1) + lineBreak + lineBreak + texts::kOptionsInUse2);
        return;
    }
    if (soundSwitch() != 2) m_svc.sounds.play(prefs::Cue::OptionsOpen);
    width = kWideWidth;
    height = kWideHeight;
    centreWindow();
}

void MainForm::closeOptionsClicked() {
    if (soundSwitch() != 2) m_svc.sounds.play(prefs::Cue::OptionsClose);
    width = kNarrowWidth;
    height = kNarrowHeight;
    centreWindow();
    keypadHelp.visible = false;
    keyboardHelp.visible = false;
    setFocus(&startButton);
    saveSettings(prefs::kOptionsCloseWriteOrder);
}

void MainForm::saveSettings(std::span<const prefs::Setting> keys) {
    std::vector<prefs::SettingText> texts;
    texts.reserve(keys.size());
    for (prefs::Setting key : keys) texts.push_back({prefs::settingKey(key).written, setting(key)});
    m_svc.settings.saveAll(texts);
}

void MainForm::selectClockOption(OptionButton& opt) {
    for (OptionButton* o : {&twelveHourOption, &twentyFourHourOption, &decimalOption})
        o->value = o == &opt;
    if (&opt == &twelveHourOption) twelveHourClicked();
    if (&opt == &twentyFourHourOption) twentyFourHourClicked();
    if (&opt == &decimalOption) decimalClicked();
}

void MainForm::clockFormatClick(OptionButton& opt, int value, Colour colour, const char* caption,
                             const std::string& instructions) {
    if (!opt.value) return;
    clockFormatText = std::to_string(value);
    const std::pair<OptionButton*, Control*> rows[] = {
        {&twelveHourOption, &twelveHourLabel},
        {&twentyFourHourOption, &twentyFourHourLabel},
        {&decimalOption, &decimalLabel}};
    for (auto [o, l] : rows) {
        const Colour c = o == &opt ? colour : kSysButtonFace;
        o->back = c;
        l->back = c;
    }
    keypadHelpLink.back = colour;
    clockInstructions.text = instructions;
    clockInstructions.back = colour;
    clockFormatLabel.text = translated(caption);
    clockFormatLabel.back = colour;
}

void MainForm::twelveHourClicked() {
    clockFormatClick(
        twelveHourOption, 12, rgb(255, 255, 128), QT_TRANSLATE_NOOP("Hourleaf", "   12 Hour"),
        std::string(texts::kTwelveHourHelp1) + lineBreak + lineBreak + texts::kTwelveHourHelp2);
}

void MainForm::twentyFourHourClicked() {
    clockFormatClick(twentyFourHourOption, 24, rgb(128, 255, 255),
                     QT_TRANSLATE_NOOP("Hourleaf", "   24 Hour"),
                     std::string(texts::kTwentyFourHourHelp1) + lineBreak + lineBreak +
                         texts::kTwentyFourHourHelp2);
}

void MainForm::decimalClicked() {
    clockFormatClick(
        decimalOption, 0, rgb(255, 128, 255), QT_TRANSLATE_NOOP("Hourleaf", "   Decimal"),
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
    const Row rows[] = {{&roundMinuteOption, &roundMinuteLabel, "1", rgb(128, 128, 255),
                         texts::kRoundMinuteCaption},
                        {&roundRowQuarterOption, &roundRowQuarterLabel, "4", rgb(128, 255, 128),
                         texts::kRoundRowQuarterCaption},
                        {&roundTotalQuarterOption, &roundTotalQuarterLabel, "41",
                         rgb(255, 128, 128), texts::kRoundTotalQuarterCaption}};
    for (int i = 0; i < 3; ++i) {
        const Colour c = i + 1 == n ? rows[i].colour : kSysButtonFace;
        rows[i].opt->back = c;
        rows[i].label->back = c;
    }
    const Row& r = rows[n - 1];
    roundingCaption.back = r.colour;
    roundingCaption.text = r.caption;
    roundingText = r.value;
}

void MainForm::roundingClick(int n, OptionButton& opt) {
    if (cancellingCheck == 1) {
        cancellingCheck = 0;
        return;
    }
    // What the store holds now: a lock removed by hand (the unreadable
    // password's advice) is gone at once.
    readPassword();
    if (!passwordHash.empty()) {
        openPasswordCheck(n);
        return;
    }
    for (OptionButton* o : {&roundMinuteOption, &roundRowQuarterOption, &roundTotalQuarterOption})
        o->value = o == &opt;
    showRoundingOption(n);
    roundingChoice = n;
}

void MainForm::roundMinuteClicked() { roundingClick(1, roundMinuteOption); }
void MainForm::roundRowQuarterClicked() { roundingClick(2, roundRowQuarterOption); }
void MainForm::roundTotalQuarterClicked() { roundingClick(3, roundTotalQuarterOption); }

char MainForm::breakAdditionKeyPress(char key) {
    if (key != '\r') return key;
    if (width < 9000)
        breakAdditionLostFocus();
    else
        setFocus(&closeOptionsButton);  // the box validates as it loses the focus
    return 0;
}

char MainForm::breakDeductionKeyPress(char key) {
    if (key != '\r') return key;
    if (width < 9000)
        breakDeductionLostFocus();
    else
        setFocus(&closeOptionsButton);
    return 0;
}

void MainForm::breakAdditionLostFocus() { validateBreakBox(true); }
void MainForm::breakDeductionLostFocus() { validateBreakBox(false); }

}  // namespace hl::form

namespace hl::form {

void MainForm::setFocus(Control* c) {
    Control* was = focused;
    focused = c;
    if (was == c) return;
    if (was == &breakAdditionBox) breakAdditionLostFocus();
    if (was == &breakDeductionBox) breakDeductionLostFocus();
}

}  // namespace hl::form
