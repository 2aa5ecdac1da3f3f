// Start-up, the toolbar, the small pop-ups and the end of the program.
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "engine/number_format.h"
#include "form1.h"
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

Form1::Form1(Services services)
    : m_dialogWatch(services.dialogs),
      m_svc{m_dialogWatch,       services.sounds,  services.settings,
            services.desktop,    services.help,    services.clock,
            services.passwords,  services.printer, services.recovery} {
    initToolbar();
    // The desktop's usual keys.
    mnuFileOpen.shortcuts = {"Ctrl+O"};
    mnufilesave.shortcuts = {"Ctrl+S"};
    mnuPrint.shortcuts = {"Ctrl+P"};
    mnuFileExit.shortcuts = {"Ctrl+Q"};
    mnuHelpHelp.shortcuts = {"F1"};
    undoItem.shortcuts = {"Ctrl+Z"};
    redoItem.shortcuts = {"Ctrl+Shift+Z", "Ctrl+Y"};
    updateMenus();
    Txtkeypad.text = popup({QT_TRANSLATE_NOOP("Hourleaf", "Certain Keys on the "),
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
    Txtkeyboard.text =
        popup({QT_TRANSLATE_NOOP("Hourleaf", "The Insert Key to the left of the Home and "),
               QT_TRANSLATE_NOOP("Hourleaf", "End keys on your keyboard will enter your "),
               QT_TRANSLATE_NOOP("Hourleaf", "Break Addition to the Hourleaf.              "),
               std::string(66, ' '),
               QT_TRANSLATE_NOOP("Hourleaf", "The Delete key will enter your Break "),
               QT_TRANSLATE_NOOP("Hourleaf", "Deduction to the Hourleaf."),
               std::string(68, ' '),
               QT_TRANSLATE_NOOP("Hourleaf", "Click here to close this window.")});
    txtgttip.text = popup({QT_TRANSLATE_NOOP("Hourleaf", "Multiply this number by the "),
                           QT_TRANSLATE_NOOP("Hourleaf", "Employee's hourly wage to give "),
                           QT_TRANSLATE_NOOP("Hourleaf", "you the Total wage earned for "),
                           QT_TRANSLATE_NOOP("Hourleaf", "the Employee's Hourleaf.")});
    lblEmplInstr.text = texts::kEmplInstr;
    FrameOptions.text = texts::kOptionsCaption;
    for (Control* c : {&txtgttip, &Txtkeypad, &Txtkeyboard, &TxtRow, &txtGrandtot}) c->locked = true;
    for (Control* c : {&txtgttip, &Txtkeypad, &Txtkeyboard, &Lblbreakinst, &CmdDel, &CmdEdit,
                       &CmdInsert, &TxtRow, &frameempl, &Lblsavedfile, &Txtsavedfilename,
                       &framestart, &LblRoundopenfile})
        c->visible = false;
    txtin.maxLength = txtout.maxLength = 6;
    txtempl.maxLength = 20;
    Lblsavedfile.fore = rgb(255, 0, 0);
    for (Control* c : {&txtgttip, &Txtkeypad, &Txtkeyboard}) c->back = rgb(255, 255, 192);
    Lblbreakinst.back = rgb(255, 255, 0);
    Txtclock.back = kSysButtonFace;
    Label2.back = kSys3DDarkShadow;
    Label14.back = rgb(255, 0, 0);
    LblRound.back = rgb(255, 192, 128);
    Lbl12H.back = rgb(255, 255, 128);
    Lbl24H.back = rgb(128, 255, 255);
    LblDec.back = rgb(255, 128, 255);
    lblrnd1.back = rgb(128, 128, 255);
    Lblrnd4.back = rgb(128, 255, 128);
    LblrndT4.back = rgb(255, 128, 128);
    mnuRepSmFont.checked = false;
}

void Form1::initToolbar() {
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
        Toolbar1[b.index] = b;
        Toolbar1[b.index].tip = translated(b.tip);
    }
}

std::string& Form1::setting(prefs::Setting key) {
    using S = prefs::Setting;
    switch (key) {
        case S::RoundTotals: return Totrnd;
        case S::ClockFormat: return clockfrmat;
        case S::BreakDeduct: return breakdeduct;
        case S::BreakAdd: return breakadd;
        case S::Reports: return repfont;
        case S::EmpText: return emptext;
        case S::Empback: return empback;
        case S::GridText: return gridtext;
        case S::Gridback: return gridback;
        case S::Gridfixedback: return gridfixedback;
        case S::Gridfixedtext: return gridfixedtext;
        case S::Gridlines: return gridlines;
        case S::FixedGridlines: return fixedgridlines;
        case S::Listback: return listback;
        case S::ListText: return listText;
        case S::TimeInText: return TimeInText;
        case S::TimeInback: return TimeInback;
        case S::TimeOutText: return TimeOutText;
        case S::TimeOutback: return TimeOutback;
        case S::TotHoursText: return TotHoursText;
        case S::TotHoursback: return TotHoursback;
        case S::Noise: return noise;
    }
    throw std::logic_error("unknown setting");
}

int Form1::clockFormat() const { return storedChoice(clockfrmat, {12, 24, 0}); }
int Form1::rounding() const { return storedChoice(Totrnd, {1, 4, 41}); }
int Form1::reportFont() const { return storedChoice(repfont, {1, 2}); }
int Form1::soundSwitch() const { return storedChoice(noise, {1, 2}); }

std::string Form1::lines(std::initializer_list<ShownText> parts) const {
    std::string out;
    bool first = true;
    for (const ShownText& p : parts) {
        if (!first) out += cr;
        out += p;
        first = false;
    }
    return out;
}

void Form1::warningCue() { m_svc.sounds.play(prefs::Cue::Warning); }

void Form1::warn(const std::string& text, const std::string& title) {
    warningCue();
    m_svc.dialogs.message(text, Icon::Exclamation, title);
}

void Form1::setFileCommands(bool enabled) {
    for (int i : {3, 4, 6, 7}) Toolbar1[i].enabled = enabled;
    for (MenuItem* m : {&mnuFileOpen, &mnufilesave, &mnuWipe, &mnuPrint, &mnuExportPdf})
        m->enabled = enabled;
    updateMenus();
}

std::vector<Control*> Form1::controls() {
    return {&cmdstart,     &frameEntry,   &Txtclock,       &LblClock,        &lblIN,
            &txtin,        &lblOUT,       &txtout,         &Lblbreakinst,    &CmdDel,
            &CmdEdit,      &CmdInsert,    &TxtRow,         &lblListinst,     &List1,
            &frameempl,    &Label5,       &lblempl,        &Lblsavedfile,    &Txtsavedfilename,
            &framestart,   &lblEmplInstr, &txtempl,        &Lbltabdate,      &TxtHlcdate,
            &CmdStartOK,   &Label2,       &frametot,       &Label3,          &LblRound,
            &LblRoundopenfile, &txtGrandtot, &lbltotHours, &txtgttip,        &Txtkeypad,
            &Txtkeyboard,  &FrameOptions, &FrameEntryStyle, &Lbl12H,         &Lbl24H,
            &LblDec,       &Opt12H,       &Opt24H,         &OptDec,          &LblEntryinst,
            &Image1,       &Lblkeypad,    &FrameRounding,  &lblrnd1,         &Lblrnd4,
            &LblrndT4,     &Optrnd1,      &Optrnd4,        &OptrndT4,        &Image3,
            &Label14,      &Label13,      &FrameBreaks,    &lblBraddCaption, &txtBradd,
            &LblBradd,     &lblBrdedCaption, &Txtbrded,    &LblBrded,        &Image2,
            &Label9,       &CmdCloseOptions, &grid};
}

std::vector<MenuItem*> Form1::menuItems() {
    return {&mnuFile,      &mnuFileOpen,   &openRecentMenu, &mnufilesave, &mnuWipe,
            &mnuPrint,     &mnuExportPdf,  &mnuFileExit,    &editMenu,    &undoItem,
            &redoItem,     &mnuOpt,        &mnuSettings,    &mnuReports,  &mnuRepSmFont,
            &mnuRepLrgFont, &mnuSounds,    &mnuSoundsOn,    &mnuSoundsOff, &mnuHelp,
            &mnuAbout,     &mnuHelpHelp};
}

void Form1::Form_Load() {
    // 1. The line break every multi-line text is built with.
    cr = std::string("\n\r");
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
    Txtbrded.text = breakdeduct.empty() ? "0" : breakdeduct;
    Txtbrded_KeyPress('\r');
    txtBradd.text = breakadd.empty() ? "0" : breakadd;
    txtBradd_KeyPress('\r');
    // 9. Rounding, without the password check.
    if (Totrnd.empty()) Totrnd = "1";
    switch (rounding()) {
        case 1: Optrnd1.value = true; showRoundingOption(1); previousrndopts = 1; break;
        case 4: Optrnd4.value = true; showRoundingOption(2); previousrndopts = 2; break;
        case 41: OptrndT4.value = true; showRoundingOption(3); previousrndopts = 3; break;
        default: break;
    }
    // 10. Clock format: selecting runs the option's click.
    if (clockfrmat.empty() || clockFormat() == 12)
        selectClockOption(Opt12H);
    else if (clockFormat() == 24)
        selectClockOption(Opt24H);
    else if (clockFormat() == 0)
        selectClockOption(OptDec);
    // 11. The sound device check and the Sounds menu.
    if (!soundCheckAfterShow) checkSoundDevice();
    // 12. Colours are applied by the colour scheme.
    applyColours();
    // 13. Report font.
    if (repfont.empty()) {
        repfont = "1";
        mnuRepSmFont.checked = true;
    } else if (reportFont() == 1) {
        mnuRepSmFont.checked = true;
        mnuRepLrgFont.checked = false;
    } else if (reportFont() == 2) {
        mnuRepLrgFont.checked = true;
        mnuRepSmFont.checked = false;
    }
    // 14. The sheet.
    Grid1.Row = 0;
    Grid1.writeHeaders();
    Grid1.setTextMatrix(1, 3, txtempl.text);
    Grid1.Col = 0;
    // 15. The no-card state.
    frameempl.visible = false;
    framestart.visible = false;
    for (Control* c : {&txtin, &txtout, &frameEntry, &frametot, &txtGrandtot, &lbltotHours,
                       &lblListinst, &lblIN, &lblOUT, static_cast<Control*>(&List1)})
        c->enabled = false;
    Grid1.Enabled = true;
    cmdstart.enabled = true;
    focused = &cmdstart;
    // 16. No password window is left open.
    closePasswordWindows();
}

void Form1::checkSoundDevice() {
    if (soundSwitch() != 2) {
        if (m_svc.sounds.hasOutputDevice()) {
            noise = "1";
            mnuSoundsOn.checked = true;
            mnuSoundsOff.checked = false;
        } else if (soundSwitch() == 1) {
            m_svc.dialogs.message(std::string(texts::kSoundTest1) + cr + texts::kSoundTest2,
                                  Icon::Information, texts::kSoundTestTitle);
            mnuSoundsOff.checked = true;
            mnuSoundsOn.checked = false;
            noise = "2";
        }
    }
    if (noise.empty()) {
        noise = "2";
        mnuSoundsOff.checked = true;
        mnuSoundsOn.checked = false;
    } else if (soundSwitch() == 1) {
        mnuSoundsOn.checked = true;
        mnuSoundsOff.checked = false;
    } else {
        mnuSoundsOff.checked = true;
        mnuSoundsOn.checked = false;
    }
}

void Form1::saveEndOfRunSettings() { saveSettings(prefs::kEndOfRunWriteOrder); }

void Form1::Form_Unload() {
    m_svc.help.quit();
    saveEndOfRunSettings();
    // The exit's questions were answered, so a card kept earlier in this run
    // (an end of session that was called off) is no longer wanted.
    if (!m_endedFromOutside && !m_keptName.empty()) {
        m_svc.recovery.discard(m_keptName);
        m_keptName.clear();
    }
    closePasswordWindows();
    About_Command1_Click();
}

void Form1::Toolbar1_ButtonClick(int index) {
    switch (index) {
        case 3: mnuFileOpen_Click(); break;
        case 4: mnufilesave_Click(); break;
        case 6: mnuWipe_Click(); break;
        case 7: mnuPrint_Click(); break;
        case 9: mnuOpt_Click(); break;
        case 10: Calculator_Click(); break;
        case 11: mnuHelpHelp_Click(); break;
        case 13: mnuexit_Click(); break;
        default: break;  // separators and spacers
    }
}

void Form1::Calculator_Click() {
    if (!m_svc.desktop.startCalculator())
        m_svc.dialogs.message(texts::kNoCalculator, Icon::Exclamation);
}

void Form1::mnuHelpHelp_Click() { m_svc.help.showContents(helpFile); }

void Form1::mnuSoundsOn_Click() {
    mnuSoundsOn.checked = true;
    mnuSoundsOff.checked = false;
    noise = "1";
}

void Form1::mnuSoundsOff_Click() {
    mnuSoundsOff.checked = true;
    mnuSoundsOn.checked = false;
    noise = "2";
}

void Form1::mnuRepSmFont_Click() {
    mnuRepSmFont.checked = true;
    mnuRepLrgFont.checked = false;
    repfont = "1";
}

void Form1::mnuRepLrgFont_Click() {
    mnuRepLrgFont.checked = true;
    mnuRepSmFont.checked = false;
    repfont = "2";
}

}  // namespace hl::form
