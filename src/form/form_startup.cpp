// Start-up, the toolbar, the small pop-ups and the end of the program.
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "choices.h"
#include "key_codes.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "prefs/program_folders.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

namespace {
// The pop-ups' texts: every line ends with CR LF. Lines of blanks pad the
// layout; the others are translated one by one.
std::string popup(std::initializer_list<ShownText> lines) {
    std::string out;
    for (const ShownText& l : lines) out += std::string(l) + "\r\n";
    return out;
}
}  // namespace

MainForm::MainForm(Services services)
    : m_dialogWatch(services.dialogs), m_svc{m_dialogWatch,      services.sounds,
                                             services.settings,  services.desktop,
                                             services.help,      services.clock,
                                             services.passwords, services.printer,
                                             services.recovery} {
    initCommands();
    makeSummaryWindows();
    updateCommandState();
    options.keypadHelp.text = popup(texts::kKeypadHelp);
    options.keyboardHelp.text = popup(texts::kKeyboardHelp);
    total.wageTip.text = popup(texts::kWageTip);
    startPanel.instructions.text = texts::kNameInstructions;
    options.frame.text = texts::kOptionsCaption;
    for (Control* c : {&total.wageTip, &options.keypadHelp, &options.keyboardHelp, &editor.rowBox,
                       &total.hoursBox})
        c->locked = true;
    for (Control* c : {&total.wageTip, &options.keypadHelp, &options.keyboardHelp,
                       &editor.breakHint, &editor.deleteButton, &editor.editButton,
                       &editor.insertButton, &editor.rowBox, &employee.frame, &saved.notice,
                       &saved.filePath, &startPanel.frame, &total.savedRoundingNote})
        c->visible = false;
    punch.inBox.maxLength = punch.outBox.maxLength = 6;
    startPanel.employeeBox.maxLength = 20;
    saved.notice.fore = rgb(255, 0, 0);
    for (Control* c : {&total.wageTip, &options.keypadHelp, &options.keyboardHelp})
        c->back = rgb(255, 255, 192);
    editor.breakHint.back = rgb(255, 255, 0);
    punch.clockHeading.back = kSysButtonFace;
    gridShadow.back = kSys3DDarkShadow;
    options.padlockSquare.back = rgb(255, 0, 0);
    total.roundingCaption.back = rgb(255, 192, 128);
    options.twelveHourLabel.back = choiceOf(ClockFormat::Twelve).colour;
    options.twentyFourHourLabel.back = choiceOf(ClockFormat::TwentyFour).colour;
    options.decimalLabel.back = choiceOf(ClockFormat::Decimal).colour;
    options.roundMinuteLabel.back = choiceOf(Rounding::Minute).colour;
    options.roundRowQuarterLabel.back = choiceOf(Rounding::RowQuarter).colour;
    options.roundTotalQuarterLabel.back = choiceOf(Rounding::TotalQuarter).colour;
    command(CommandId::SmallFont).checked = false;
}

std::string& MainForm::setting(prefs::Setting key) {
    using S = prefs::Setting;
    switch (key) {
        case S::RoundTotals:
            return roundingText;
        case S::ClockFormat:
            return clockFormatText;
        case S::BreakDeduct:
            return breakDeductionText;
        case S::BreakAdd:
            return breakAdditionText;
        case S::Reports:
            return reportFontText;
        case S::EmpText:
            return employeeTextColour;
        case S::Empback:
            return employeeBackColour;
        case S::GridText:
            return gridTextColour;
        case S::Gridback:
            return gridBackColour;
        case S::Gridfixedback:
            return fixedBackColour;
        case S::Gridfixedtext:
            return fixedTextColour;
        case S::Gridlines:
            return gridLineColour;
        case S::FixedGridlines:
            return fixedLineColour;
        case S::Listback:
            return listBackColour;
        case S::ListText:
            return listTextColour;
        case S::TimeInText:
            return punchInTextColour;
        case S::TimeInback:
            return punchInBackColour;
        case S::TimeOutText:
            return punchOutTextColour;
        case S::TimeOutback:
            return punchOutBackColour;
        case S::TotHoursText:
            return totalTextColour;
        case S::TotHoursback:
            return totalBackColour;
        case S::Noise:
            return soundsText;
    }
    throw std::logic_error("unknown setting");
}

std::optional<ClockFormat> MainForm::clockFormat() const {
    // A corrected card keeps its own; the stored choices are not touched.
    if (m_correction) return m_correction->clock;
    if (m_verify) return m_verify->clock;
    return prefs::readClockFormat(clockFormatText);
}
Rounding MainForm::rounding() const {
    if (m_correction) return m_correction->rounding;
    if (m_verify) return m_verify->rounding;
    return prefs::readRounding(roundingText).value_or(Rounding::Minute);
}
int MainForm::reportFont() const { return prefs::readReportFont(reportFontText); }
int MainForm::soundSwitch() const { return prefs::readSoundSwitch(soundsText); }

std::string MainForm::joinLines(std::initializer_list<ShownText> parts) const {
    std::string out;
    bool first = true;
    for (const ShownText& p : parts) {
        if (!first) out += lineBreak;
        out += p;
        first = false;
    }
    return out;
}

void MainForm::warningCue() { m_svc.sounds.play(prefs::Cue::Warning); }

void MainForm::warn(const std::string& text, const std::string& title) {
    warningCue();
    m_svc.dialogs.message(text, Icon::Exclamation, title);
}

std::vector<Control*> MainForm::controls() { return m_windowControls.items(); }

std::vector<MenuItem*> MainForm::menuItems() {
    const auto titles = menus.all();
    std::vector<MenuItem*> items(titles.begin(), titles.end());
    for (MenuItem& c : m_commands)
        if (*c.name != '\0') items.push_back(&c);  // a toolbar-only command has no item
    return items;
}

void MainForm::load() {
    // 1. The line break every multi-line text is built with.
    lineBreak = std::string("\n\r");
    // 2-3. The file type is registered by the installed desktop entry; the toolbar is flat by
    // style.
    // 4. Help: the program's help file, in the language of the window when
    // there is one, kept for help requests.
    QString folder = QString::fromStdString(programFolder).trimmed();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    m_helpFile = prefs::helpPage(folder, QString::fromStdString(helpLanguage),
                                 QStringLiteral("index.html"))
                     .toStdString();
    // 5. The narrow window, centred.
    options.open = false;
    // 6. The password lock in force is what the store holds.
    readPassword();
    // 7. The settings, each as text, a missing one as its fallback.
    for (const auto& key : prefs::kSettingKeys)
        setting(key.setting) = prefs::storedText(m_svc.settings, key.setting);
    // The cards opened or saved in earlier runs.
    m_recentCards.clear();
    for (const std::string& path :
         m_svc.settings.readList(prefs::kRecentCardsSection, prefs::kRecentCardKeyStem)) {
        if (path.empty() || m_recentCards.size() == kRecentCardCount) continue;
        if (std::find(m_recentCards.begin(), m_recentCards.end(), path) == m_recentCards.end())
            m_recentCards.push_back(path);
    }
    updateCommandState();
    // 8. The break boxes, confirmed as by Enter.
    options.breakDeductionBox.text = breakDeductionText;
    breakDeductionKeyPress(keys::kEnterChar);
    options.breakAdditionBox.text = breakAdditionText;
    breakAdditionKeyPress(keys::kEnterChar);
    // 9. Rounding, without the password check.
    // An unreadable stored rounding selects no option.
    if (const auto stored = prefs::readRounding(roundingText)) {
        OptionButton* const buttons[] = {&options.roundMinuteOption, &options.roundRowQuarterOption,
                                         &options.roundTotalQuarterOption};
        buttons[optionIndex(*stored)]->value = true;
        showRoundingOption(*stored);
        options.roundingChoice = stored;
    }
    // 10. Clock format: selecting runs the option's click; none for an unreadable one.
    if (const auto format = clockFormat()) {
        OptionButton* const buttons[] = {&options.twelveHourOption, &options.twentyFourHourOption,
                                         &options.decimalOption};
        selectClockOption(*buttons[optionIndex(*format)]);
    }
    // 11. The sound device check and the Sounds menu.
    if (!soundCheckAfterShow) checkSoundDevice();
    // 12. Colours are applied by the colour scheme.
    applyColours();
    // 13. Report font.
    if (reportFont() == 1) {
        command(CommandId::SmallFont).checked = true;
        command(CommandId::LargeFont).checked = false;
    } else if (reportFont() == 2) {
        command(CommandId::LargeFont).checked = true;
        command(CommandId::SmallFont).checked = false;
    }
    // 14. The sheet.
    sheet.cursorRow = 0;
    sheet.writeHeaders();
    sheet.setCellText(Sheet::EmployeeRow, Sheet::HeaderValueCol, startPanel.employeeBox.text);
    sheet.cursorCol = Sheet::LabelCol;
    // 15. The no-card state.
    employee.frame.visible = false;
    startPanel.frame.visible = false;
    for (Control* c : {&punch.inBox, &punch.outBox, &punch.frame, &total.frame, &total.hoursBox,
                       &total.hoursLabel, &saved.listHeading, &punch.inLabel, &punch.outLabel,
                       static_cast<Control*>(&saved.list)})
        c->enabled = false;
    sheet.enabled = true;
    startPanel.startButton.enabled = true;
    focused = &startPanel.startButton;
    // 16. No password window is left open.
    closePasswordWindows();
}

void MainForm::checkSoundDevice() {
    if (soundSwitch() != 2) {
        if (m_svc.sounds.hasOutputDevice()) {
            soundsText = "1";
            command(CommandId::SoundsOn).checked = true;
            command(CommandId::SoundsOff).checked = false;
        } else if (soundSwitch() == 1) {
            m_svc.dialogs.message(std::string(texts::kSoundTest1) + lineBreak + texts::kSoundTest2,
                                  Icon::Information, texts::kSoundTestTitle);
            command(CommandId::SoundsOff).checked = true;
            command(CommandId::SoundsOn).checked = false;
            soundsText = "2";
        }
    }
    if (soundsText.empty()) {
        soundsText = "2";
        command(CommandId::SoundsOff).checked = true;
        command(CommandId::SoundsOn).checked = false;
    } else if (soundSwitch() == 1) {
        command(CommandId::SoundsOn).checked = true;
        command(CommandId::SoundsOff).checked = false;
    } else {
        command(CommandId::SoundsOff).checked = true;
        command(CommandId::SoundsOn).checked = false;
    }
}

void MainForm::saveEndOfRunSettings() { saveSettings(prefs::kEndOfRunWriteOrder); }

void MainForm::unload() {
    m_svc.help.quit();
    saveEndOfRunSettings();
    // The exit's questions were answered, so a card kept earlier in this run
    // (an end of session that was called off) is no longer wanted.
    if (!m_endedFromOutside && !m_keptName.empty()) {
        m_svc.recovery.discard(m_keptName);
        m_keptName.clear();
    }
    closePasswordWindows();
    aboutExitClicked();
}

}  // namespace hl::form
