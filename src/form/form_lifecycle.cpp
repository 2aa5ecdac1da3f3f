// The life of a card: starting it on the start panel, erasing it, and leaving
// the program. Each of them offers to save unsaved work first.
#include <QLocale>
#include <QString>
#include <string_view>

#include "documents/tab_date.h"
#include "form1.h"
#include "prefs/cues.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr char kEnter = '\r';
constexpr int kFirst = hl::Sheet::FirstEntryRow;
constexpr int kLast = hl::Sheet::LastEntryRow;
constexpr int kSpare = hl::Sheet::SpareRow;
}  // namespace

bool Form1::askToSave() {
    warningCue();
    return m_svc.dialogs.question(texts::kSaveQuestion);
}

void Form1::cmdstart_Click() {
    // A row in hand is put back first: the card is saved or cleared as it was.
    if (rowEditorOpen()) escapePressed();
    if (Lblsavedfile.visible) {
        Grid1.ClearEntryRows(kFirst, kSpare);
        LblRoundopenfile.visible = false;
    } else {
        if (Grid1.isCardStarted() && Grid1.hasAnyEntry()) {
            if (askToSave()) {
                mnufilesave_Click();
                if (cnclsave == 1) {
                    cnclsave = 0;
                    setFocus(&txtin);
                    return;
                }
                // Saved and cleared; the next click opens the start panel.
                lblempl.text.clear();
                txtGrandtot.text.clear();
                Grid1.ClearEntryRows(kFirst, kSpare);
                Grid1.clearHeaderValues();
                rwstillopen = 0;
                clearHistory();
                return;
            }
            txtGrandtot.text.clear();
            Grid1.ClearEntryRows(kFirst, kSpare);
            Grid1.clearHeaderValues();
            rwstillopen = 0;
            clearHistory();
        }
        if (isOptionsOpen()) {
            warn(texts::kCloseOptions);
            return;
        }
    }
    Lblsavedfile.visible = false;
    Txtsavedfilename.visible = false;
    Grid1.Enabled = false;
    if (soundsOn()) m_svc.sounds.play(prefs::Cue::Start);
    txtGrandtot.text.clear();
    Grid1.ClearEntryRows(kFirst, kLast);
    Grid1.Row = 1;
    Grid1.Col = 1;
    Grid1.TopRow = kFirst;
    rwstillopen = 0;
    clearHistory();
    txtin.text.clear();
    txtout.text.clear();
    frameempl.visible = false;
    framestart.visible = true;
    setFocus(&txtempl);
    for (Control* c : {&txtin, &lblIN, &txtout, &lblOUT}) c->enabled = false;
}

char Form1::txtempl_KeyPress(char key) {
    // The card file has no way to carry these inside a cell.
    if (key == '"' || key == '\t' || key == '\n') return 0;
    if (key != kEnter) return key;
    TxtHlcdate.text = docs::todayForNameBox(m_svc.clock.today(), QLocale()).toStdString();
    setFocus(&TxtHlcdate);
    return 0;
}

char Form1::TxtHlcdate_KeyPress(char key) {
    if (key != kEnter) return key;
    const auto date =
        docs::parseDateBox(QString::fromStdString(TxtHlcdate.text), QLocale(), m_svc.clock.today());
    if (date) {
        setFocus(&CmdStartOK);
    } else {
        warn(texts::kNoTabDate);
        TxtHlcdate.text.clear();
        setFocus(&TxtHlcdate);
    }
    return 0;
}

void Form1::CmdStartOK_Click() {
    // Only the panel on screen confirms: an opened card closed it.
    if (!framestart.visible) return;
    // A pasted name may still hold what the key filter keeps out.
    std::string name;
    for (char c : txtempl.text)
        if (std::string_view(texts::kNameForbidden).find(c) == std::string_view::npos) name += c;
    txtempl.text = name;
    lblempl.text = name.empty() ? texts::kNoNameEntered : name;
    const auto date =
        docs::parseDateBox(QString::fromStdString(TxtHlcdate.text), QLocale(), m_svc.clock.today());
    if (!date) {
        warn(texts::kNoTabDate);
        TxtHlcdate.text.clear();
        setFocus(&TxtHlcdate);
        return;
    }
    Grid1.setTextMatrix(0, 3, docs::sheetDate(*date, QLocale()).toStdString());
    Grid1.setTextMatrix(1, 3, name);
    frameempl.visible = true;
    Grid1.Enabled = true;
    for (Control* c : {&txtin, &frametot, &frameEntry, &txtGrandtot, &lblIN, &lbltotHours,
                       &lblListinst, static_cast<Control*>(&List1)})
        c->enabled = true;
    txtout.enabled = false;
    lblOUT.enabled = false;
    Lbltabdate.visible = false;
    txtempl.text.clear();
    TxtHlcdate.text.clear();
    framestart.visible = false;
    setFocus(&txtin);
}

void Form1::fullErase() {
    if (soundsOn()) m_svc.sounds.play(prefs::Cue::Erase);
    Grid1.ClearEntryRows(kFirst, kSpare);
    txtin.enabled = false;
    txtout.enabled = false;
    Grid1.Enabled = false;
    txtGrandtot.text.clear();
    Grid1.Row = 1;
    Grid1.Col = 1;
    frameempl.visible = false;
    setFocus(&cmdstart);
    frameEntry.visible = true;
    txtin.text.clear();
    txtout.text.clear();
    LblRoundopenfile.visible = false;
    lblIN.enabled = false;
    lblOUT.enabled = false;
    Lblsavedfile.visible = false;
    Txtsavedfilename.visible = false;
    Grid1.clearHeaderValues();
    rwstillopen = 0;
    clearHistory();
}

void Form1::shortErase() {
    Grid1.ClearEntryRows(kFirst, kSpare);
    lblempl.text.clear();
    Grid1.clearHeaderValues();
    txtGrandtot.text.clear();
    setFocus(&cmdstart);
    rwstillopen = 0;
    clearHistory();
}

void Form1::mnuWipe_Click() {
    if (frameEntry.text != texts::kTimePunched) {
        warn(texts::kEraseInEditor);
        return;
    }
    if (!Grid1.isCardStarted()) {
        warn(texts::kAlreadyErased);
        return;
    }
    if (Lblsavedfile.visible) {
        // An opened file is only a view: its erase always sounds.
        m_svc.sounds.play(prefs::Cue::Erase);
        Lblsavedfile.visible = false;
        LblRoundopenfile.visible = false;
        Txtsavedfilename.visible = false;
        shortErase();
        return;
    }
    if (!Grid1.hasAnyEntry() || !askToSave()) {
        fullErase();
        return;
    }
    mnufilesave_Click();
    if (cnclsave == 1) {
        cnclsave = 0;
        txtin.enabled = true;
        txtout.enabled = false;
        setFocus(&txtin);
        txtin.text.clear();
        txtout.text.clear();
        return;
    }
    shortErase();
}

bool Form1::confirmExit() {
    if (!Lblsavedfile.visible && !txtGrandtot.text.empty()) {
        if (askToSave()) {
            // A row in hand is put back first, so the card saved is whole.
            if (rowEditorOpen()) escapePressed();
            mnufilesave_Click();
            if (cnclsave == 1) {
                cnclsave = 0;
                return false;
            }
        }
    } else {
        warningCue();
        if (!m_svc.dialogs.question(texts::kExitQuestion)) return false;
    }
    if (soundsOn()) m_svc.sounds.playAndWait(prefs::Cue::Exit);
    return true;
}

void Form1::mnuexit_Click() {
    if (confirmExit()) closeRequested = true;
}

bool Form1::Form_QueryUnload() {
    // After the exit command the questions were already asked; when the
    // program is ended from outside, the card is kept and nothing is asked.
    if (closeRequested) return true;
    if (m_endedFromOutside) {
        closeRequested = true;
        return true;
    }
    if (!confirmExit()) return false;
    closeRequested = true;
    return true;
}

}  // namespace hl::form
