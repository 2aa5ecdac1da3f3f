// Start-up, the toolbar, the small pop-ups and the end of the program.
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "engine/number_format.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

namespace {
// The pop-ups' texts: every line ends with CR LF. Lines of blanks pad the
// layout; the others are translated one by one.
std::string popup(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines) out += translated(l) + "\r\n";
    return out;
}

// A stored choice is compared as a number, so "01" and "1.0" are 1; a text
// that is not a number as a whole (empty, "x", "1a") is none of the values.
int storedChoice(const std::string& text, std::initializer_list<int> values) {
    if (!hl::readsAsNumber(text)) return -1;
    const double read = hl::leadingNumber(text);
    for (int v : values)
        if (read == v) return v;
    return -1;
}
}  // namespace

MainForm::MainForm(Services services)
    : m_dialogWatch(services.dialogs),
      m_svc{m_dialogWatch,       services.sounds,  services.settings,
            services.desktop,    services.help,    services.clock,
            services.passwords,  services.printer, services.recovery} {
    initToolbar();
    // The desktop's usual keys.
    openCardItem.shortcuts = {"Ctrl+O"};
    saveCardItem.shortcuts = {"Ctrl+S"};
    printCardItem.shortcuts = {"Ctrl+P"};
    exitItem.shortcuts = {"Ctrl+Q"};
    helpContentsItem.shortcuts = {"F1"};
    undoItem.shortcuts = {"Ctrl+Z"};
    redoItem.shortcuts = {"Ctrl+Shift+Z", "Ctrl+Y"};
    updateMenus();
    keypadHelp.text = popup({QT_TRANSLATE_NOOP("Hourleaf", "Certain Keys on the "),
                            QT_TRANSLATE_NOOP("Hourleaf", "Keypad of your "),
                            QT_TRANSLATE_NOOP("Hourleaf", "keyboard can be used "),
                            QT_TRANSLATE_NOOP("Hourleaf", "to speed up entry of "),
                            QT_TRANSLATE_NOOP("Hourleaf", "special characters.      "),
                            std::string(35, ' '),
                            QT_TRANSLATE_NOOP("Hourleaf", "( / ) slash = \"a\"  for AM "),
                            std::string(17, ' '),
                            QT_TRANSLATE_NOOP("Hourleaf", "( * ) asterisk = \"p\"      "),
                            QT_TRANSLATE_NOOP("Hourleaf", "       for PM                   "),
                            std::string(29, ' '),
                            QT_TRANSLATE_NOOP("Hourleaf", "( + ) plus = ( : ) colon"),
                            std::string(36, ' '),
                            QT_TRANSLATE_NOOP("Hourleaf", "( . ) decimal = decimal"),
                            std::string(36, ' '),
                            QT_TRANSLATE_NOOP("Hourleaf", "   Click here  to close   "),
                            QT_TRANSLATE_NOOP("Hourleaf", "         this window")});
    // Insert enters the addition and Delete the deduction, as the keys do.
    keyboardHelp.text =
        popup({QT_TRANSLATE_NOOP("Hourleaf", "The Insert Key to the left of the Home and "),
               QT_TRANSLATE_NOOP("Hourleaf", "End keys on your keyboard will enter your "),
               QT_TRANSLATE_NOOP("Hourleaf", "Break Addition to the Hourleaf.              "),
               std::string(66, ' '),
               QT_TRANSLATE_NOOP("Hourleaf", "The Delete key will enter your Break "),
               QT_TRANSLATE_NOOP("Hourleaf", "Deduction to the Hourleaf."),
               std::string(68, ' '),
               QT_TRANSLATE_NOOP("Hourleaf", "Click here to close this window.")});
    wageTip.text = popup({QT_TRANSLATE_NOOP("Hourleaf", "Multiply this number by the "),
                           QT_TRANSLATE_NOOP("Hourleaf", "Employee's hourly wage to give "),
                           QT_TRANSLATE_NOOP("Hourleaf", "you the Total wage earned for "),
                           QT_TRANSLATE_NOOP("Hourleaf", "the Employee's Hourleaf.")});
    nameInstructions.text = texts::kNameInstructions;
    optionsFrame.text = texts::kOptionsCaption;
    for (Control* c : {&wageTip, &keypadHelp, &keyboardHelp, &rowBox, &totalHoursBox})
        c->locked = true;
    for (Control* c : {&wageTip, &keypadHelp, &keyboardHelp, &breakEditHint, &deleteRowButton,
                       &editRowButton, &insertRowButton, &rowBox, &employeeFrame, &savedCardNotice,
                       &savedFilePath, &startFrame, &savedRoundingNote})
        c->visible = false;
    punchInBox.maxLength = punchOutBox.maxLength = 6;
    employeeBox.maxLength = 20;
    savedCardNotice.fore = rgb(255, 0, 0);
    for (Control* c : {&wageTip, &keypadHelp, &keyboardHelp}) c->back = rgb(255, 255, 192);
    breakEditHint.back = rgb(255, 255, 0);
    clockHeading.back = kSysButtonFace;
    gridShadow.back = kSys3DDarkShadow;
    padlockSquare.back = rgb(255, 0, 0);
    roundingCaption.back = rgb(255, 192, 128);
    twelveHourLabel.back = rgb(255, 255, 128);
    twentyFourHourLabel.back = rgb(128, 255, 255);
    decimalLabel.back = rgb(255, 128, 255);
    roundMinuteLabel.back = rgb(128, 128, 255);
    roundRowQuarterLabel.back = rgb(128, 255, 128);
    roundTotalQuarterLabel.back = rgb(255, 128, 128);
    smallFontItem.checked = false;
}

void MainForm::initToolbar() {
    const ToolButton table[] = {
        {1, ToolKind::Separator, "", 0},
        {2, ToolKind::Separator, "", 0},
        {3, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Open Hourleaf"), 0},
        {4, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Save Hourleaf"), 0},
        {5, ToolKind::Spacer, "", 500},
        {6, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Erase Hourleaf"), 0},
        {7, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Print Hourleaf"), 0},
        {8, ToolKind::Spacer, "", 500},
        {9, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Options"), 0},
        {10, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Calculator"), 0},
        {11, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Help"), 0},
        {12, ToolKind::Spacer, "", 950},
        {13, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Exit"), 0},
    };
    for (const auto& b : table) {
        toolButtons[b.index] = b;
        toolButtons[b.index].tip = translated(b.tip);
    }
}

std::string& MainForm::setting(prefs::Setting key) {
    using S = prefs::Setting;
    switch (key) {
        case S::RoundTotals: return roundingText;
        case S::ClockFormat: return clockFormatText;
        case S::BreakDeduct: return breakDeductionText;
        case S::BreakAdd: return breakAdditionText;
        case S::Reports: return reportFontText;
        case S::EmpText: return employeeTextColour;
        case S::Empback: return employeeBackColour;
        case S::GridText: return gridTextColour;
        case S::Gridback: return gridBackColour;
        case S::Gridfixedback: return fixedBackColour;
        case S::Gridfixedtext: return fixedTextColour;
        case S::Gridlines: return gridLineColour;
        case S::FixedGridlines: return fixedLineColour;
        case S::Listback: return listBackColour;
        case S::ListText: return listTextColour;
        case S::TimeInText: return punchInTextColour;
        case S::TimeInback: return punchInBackColour;
        case S::TimeOutText: return punchOutTextColour;
        case S::TimeOutback: return punchOutBackColour;
        case S::TotHoursText: return totalTextColour;
        case S::TotHoursback: return totalBackColour;
        case S::Noise: return soundsText;
    }
    throw std::logic_error("unknown setting");
}

int MainForm::clockFormat() const { return storedChoice(clockFormatText, {12, 24, 0}); }
int MainForm::roundingMode() const { return storedChoice(roundingText, {1, 4, 41}); }
int MainForm::reportFont() const { return storedChoice(reportFontText, {1, 2}); }
int MainForm::soundSwitch() const { return storedChoice(soundsText, {1, 2}); }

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

void MainForm::setFileCommands(bool enabled) {
    for (int i : {3, 4, 6, 7}) toolButtons[i].enabled = enabled;
    for (MenuItem* m :
         {&openCardItem, &saveCardItem, &eraseCardItem, &printCardItem, &exportPdfItem})
        m->enabled = enabled;
    updateMenus();
}

std::vector<Control*> MainForm::controls() {
    return {&startButton,
            &entryFrame,
            &clockHeading,
            &clockFormatLabel,
            &punchInLabel,
            &punchInBox,
            &punchOutLabel,
            &punchOutBox,
            &breakEditHint,
            &deleteRowButton,
            &editRowButton,
            &insertRowButton,
            &rowBox,
            &savedListHeading,
            &savedList,
            &employeeFrame,
            &employeeHeading,
            &employeeName,
            &savedCardNotice,
            &savedFilePath,
            &startFrame,
            &nameInstructions,
            &employeeBox,
            &dateHeading,
            &dateBox,
            &startOkButton,
            &gridShadow,
            &totalFrame,
            &roundingHeading,
            &roundingCaption,
            &savedRoundingNote,
            &totalHoursBox,
            &totalHoursLabel,
            &wageTip,
            &keypadHelp,
            &keyboardHelp,
            &optionsFrame,
            &clockFormatFrame,
            &twelveHourLabel,
            &twentyFourHourLabel,
            &decimalLabel,
            &twelveHourOption,
            &twentyFourHourOption,
            &decimalOption,
            &clockInstructions,
            &keypadHelpPicture,
            &keypadHelpLink,
            &roundingFrame,
            &roundMinuteLabel,
            &roundRowQuarterLabel,
            &roundTotalQuarterLabel,
            &roundMinuteOption,
            &roundRowQuarterOption,
            &roundTotalQuarterOption,
            &padlock,
            &padlockSquare,
            &passwordCaption,
            &breaksFrame,
            &breakAdditionHeading,
            &breakAdditionBox,
            &breakAdditionHours,
            &breakDeductionHeading,
            &breakDeductionBox,
            &breakDeductionHours,
            &keyboardHelpPicture,
            &keyboardHelpLink,
            &closeOptionsButton,
            &grid};
}

std::vector<MenuItem*> MainForm::menuItems() {
    return {&fileMenu,      &openCardItem,   &openRecentMenu, &saveCardItem, &eraseCardItem,
            &printCardItem,     &exportPdfItem,  &exitItem,    &editMenu,    &undoItem,
            &redoItem,     &optionsItem,        &settingsMenu,    &reportsMenu,  &smallFontItem,
            &largeFontItem, &soundsMenu,    &soundsOnItem,    &soundsOffItem, &helpMenu,
            &aboutItem,     &helpContentsItem};
}

void MainForm::load() {
    // 1. The line break every multi-line text is built with.
    lineBreak = std::string("\n\r");
    // 2-3. The file type is registered by the installed desktop entry; the toolbar is flat by style.
    // 4. Help: the program's help file, kept for help requests.
    helpFile = QString::fromStdString(programFolder).trimmed().toStdString();
    if (helpFile.empty() || helpFile.back() != '/') helpFile += '/';
    helpFile += "help/index.html";
    // 5. The narrow window, centred.
    width = kNarrowWidth;
    height = kNarrowHeight;
    // 6. The password lock in force is what the store holds.
    readPassword();
    // 7. The settings, each as text.
    for (const auto& key : prefs::kSettingKeys) setting(key.setting) = m_svc.settings.get(key.read);
    // The cards opened or saved in earlier runs.
    m_recentCards.clear();
    for (const std::string& path :
         m_svc.settings.readList(prefs::kRecentCardsSection, prefs::kRecentCardKeyStem)) {
        if (path.empty() || m_recentCards.size() == kRecentCardCount) continue;
        if (std::find(m_recentCards.begin(), m_recentCards.end(), path) == m_recentCards.end())
            m_recentCards.push_back(path);
    }
    updateMenus();
    // 8. The break boxes, confirmed as by Enter.
    breakDeductionBox.text = breakDeductionText.empty() ? "0" : breakDeductionText;
    breakDeductionKeyPress('\r');
    breakAdditionBox.text = breakAdditionText.empty() ? "0" : breakAdditionText;
    breakAdditionKeyPress('\r');
    // 9. Rounding, without the password check.
    if (roundingText.empty()) roundingText = "1";
    switch (roundingMode()) {
        case 1: roundMinuteOption.value = true; showRoundingOption(1); roundingChoice = 1; break;
        case 4:
            roundRowQuarterOption.value = true;
            showRoundingOption(2);
            roundingChoice = 2;
            break;
        case 41:
            roundTotalQuarterOption.value = true;
            showRoundingOption(3);
            roundingChoice = 3;
            break;
        default: break;
    }
    // 10. Clock format: selecting runs the option's click.
    if (clockFormatText.empty() || clockFormat() == 12)
        selectClockOption(twelveHourOption);
    else if (clockFormat() == 24)
        selectClockOption(twentyFourHourOption);
    else if (clockFormat() == 0)
        selectClockOption(decimalOption);
    // 11. The sound device check and the Sounds menu.
    if (!soundCheckAfterShow) checkSoundDevice();
    // 12. Colours are applied by the colour scheme.
    applyColours();
    // 13. Report font.
    if (reportFontText.empty()) {
        reportFontText = "1";
        smallFontItem.checked = true;
    } else if (reportFont() == 1) {
        smallFontItem.checked = true;
        largeFontItem.checked = false;
    } else if (reportFont() == 2) {
        largeFontItem.checked = true;
        smallFontItem.checked = false;
    }
    // 14. The sheet.
    sheet.cursorRow = 0;
    sheet.writeHeaders();
    sheet.setCellText(1, 3, employeeBox.text);
    sheet.cursorCol = 0;
    // 15. The no-card state.
    employeeFrame.visible = false;
    startFrame.visible = false;
    for (Control* c :
         {&punchInBox, &punchOutBox, &entryFrame, &totalFrame, &totalHoursBox, &totalHoursLabel,
          &savedListHeading, &punchInLabel, &punchOutLabel, static_cast<Control*>(&savedList)})
        c->enabled = false;
    sheet.enabled = true;
    startButton.enabled = true;
    focused = &startButton;
    // 16. No password window is left open.
    closePasswordWindows();
}

void MainForm::checkSoundDevice() {
    if (soundSwitch() != 2) {
        if (m_svc.sounds.hasOutputDevice()) {
            soundsText = "1";
            soundsOnItem.checked = true;
            soundsOffItem.checked = false;
        } else if (soundSwitch() == 1) {
            m_svc.dialogs.message(std::string(texts::kSoundTest1) + lineBreak + texts::kSoundTest2,
                                  Icon::Information, texts::kSoundTestTitle);
            soundsOffItem.checked = true;
            soundsOnItem.checked = false;
            soundsText = "2";
        }
    }
    if (soundsText.empty()) {
        soundsText = "2";
        soundsOffItem.checked = true;
        soundsOnItem.checked = false;
    } else if (soundSwitch() == 1) {
        soundsOnItem.checked = true;
        soundsOffItem.checked = false;
    } else {
        soundsOffItem.checked = true;
        soundsOnItem.checked = false;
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

void MainForm::toolButtonClicked(int index) {
    switch (index) {
        case 3: openCardClicked(); break;
        case 4: saveCardClicked(); break;
        case 6: eraseCardClicked(); break;
        case 7: printClicked(); break;
        case 9: optionsClicked(); break;
        case 10: calculatorClicked(); break;
        case 11: helpContentsClicked(); break;
        case 13: exitClicked(); break;
        default: break;  // separators and spacers
    }
}

void MainForm::calculatorClicked() {
    if (!m_svc.desktop.startCalculator())
        m_svc.dialogs.message(texts::kNoCalculator, Icon::Exclamation);
}

void MainForm::helpContentsClicked() { m_svc.help.showContents(helpFile); }

void MainForm::soundsOnClicked() {
    soundsOnItem.checked = true;
    soundsOffItem.checked = false;
    soundsText = "1";
}

void MainForm::soundsOffClicked() {
    soundsOffItem.checked = true;
    soundsOnItem.checked = false;
    soundsText = "2";
}

void MainForm::smallFontClicked() {
    smallFontItem.checked = true;
    largeFontItem.checked = false;
    reportFontText = "1";
}

void MainForm::largeFontClicked() {
    largeFontItem.checked = true;
    smallFontItem.checked = false;
    reportFontText = "2";
}

}  // namespace hl::form
