// Start-up, the toolbar, the small pop-ups and the end of the program.
#include <QString>
#include <initializer_list>
#include <stdexcept>

#include "engine/number_format.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

namespace {
// The pop-ups' texts: every line ends with CR LF.
std::string popup(std::initializer_list<std::string> joinLines) {
    std::string out;
    for (const auto& l : joinLines) out += l + "\r\n";
    return out;
}

bool sameNumber(const std::string& text, double value) {
    return hl::startsWithNumber(text) && hl::leadingNumber(text) == value &&
           text.find_first_not_of(" -.0123456789") == std::string::npos;
}
}  // namespace

MainForm::MainForm(Services services) : m_svc(services) {
    initToolbar();
    keypadHelp.text = popup({"Certain Keys on the ", "Keypad of your ", "keyboard can be used ",
                            "to speed up entry of ", "special characters.      ",
                            std::string(35, ' '), "( / ) slash = \"a\"  for AM ",
                            std::string(17, ' '), "( * ) asterisk = \"p\"      ",
                            "       for PM                   ", std::string(29, ' '),
                            "( + ) plus = ( : ) colon", std::string(36, ' '),
                            "( . ) decimal = decimal", std::string(36, ' '),
                            "   Click here  to close   ", "         this window"});
    // Insert enters the addition and Delete the deduction, as the keys do.
    keyboardHelp.text = popup({"The Insert Key to the left of the Home and ",
                              "End keys on your keyboard will enter your ",
                              "Break Addition to the Hourleaf.              ",
                              std::string(66, ' '), "The Delete key will enter your Break ",
                              "Deduction to the Hourleaf.", std::string(68, ' '),
                              "Click here to close this window."});
    wageTip.text = popup({"Multiply this number by the ", "Employee's hourly wage to give ",
                           "you the Total wage earned for ", "the Employee's Hourleaf."});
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
        {1, ToolKind::Separator, "", 0},        {2, ToolKind::Separator, "", 0},
        {3, ToolKind::Button, "Open Hourleaf", 0}, {4, ToolKind::Button, "Save Hourleaf", 0},
        {5, ToolKind::Spacer, "", 500},         {6, ToolKind::Button, "Erase Hourleaf", 0},
        {7, ToolKind::Button, "Print Hourleaf", 0}, {8, ToolKind::Spacer, "", 500},
        {9, ToolKind::Button, "Options", 0},    {10, ToolKind::Button, "Calculator", 0},
        {11, ToolKind::Button, "Help", 0},      {12, ToolKind::Spacer, "", 950},
        {13, ToolKind::Button, "Exit", 0},
    };
    for (const auto& b : table) toolButtons[b.index] = b;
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

int MainForm::clockFormat() const {
    for (int v : {12, 24, 0})
        if (sameNumber(clockFormatText, v)) return v;
    return -1;
}

int MainForm::roundingMode() const {
    for (int v : {1, 4, 41})
        if (sameNumber(roundingText, v)) return v;
    return -1;
}

std::string MainForm::joinLines(std::initializer_list<const char*> parts) const {
    std::string out;
    bool first = true;
    for (const char* p : parts) {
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
            &closeOptionsButton};
}

std::vector<MenuItem*> MainForm::menuItems() {
    return {&fileMenu,     &openCardItem,  &saveCardItem,   &eraseCardItem,     &printCardItem,
            &exportPdfItem, &exitItem, &optionsItem,        &settingsMenu, &reportsMenu,
            &smallFontItem, &largeFontItem, &soundsMenu,   &soundsOnItem, &soundsOffItem,
            &helpMenu,     &aboutItem,     &helpContentsItem};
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
    } else if (sameNumber(reportFontText, 1)) {
        smallFontItem.checked = true;
        largeFontItem.checked = false;
    } else if (sameNumber(reportFontText, 2)) {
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
    if (soundsText != "2") {
        if (m_svc.sounds.hasOutputDevice()) {
            soundsText = "1";
            soundsOnItem.checked = true;
            soundsOffItem.checked = false;
        } else if (sameNumber(soundsText, 1)) {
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
    } else if (sameNumber(soundsText, 1)) {
        soundsOnItem.checked = true;
        soundsOffItem.checked = false;
    } else {
        soundsOffItem.checked = true;
        soundsOnItem.checked = false;
    }
}

void MainForm::unload() {
    m_svc.help.quit();
    for (prefs::Setting key : prefs::kEndOfRunWriteOrder)
        m_svc.settings.save(prefs::settingKey(key).written, setting(key));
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
