// Punch entry: the IN and OUT boxes in the 12-hour, 24-hour and decimal formats.
#include "engine/hour_math.h"
#include "engine/punch_entry.h"
#include "form1.h"
#include "key_codes.h"
#include "prefs/cues.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr int kEnter = 13;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
}  // namespace

char Form1::txtin_KeyPress(char key) { return hl::translateKeyPress(key); }
char Form1::txtout_KeyPress(char key) { return hl::translateKeyPress(key); }

void Form1::txtin_KeyDown(int keyCode) {
    if (Lblsavedfile.visible) {
        warningCue();
        m_svc.dialogs.message(texts::kW7, Icon::None);
        txtin.text.clear();
        txtout.text.clear();
        for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT}) c->enabled = false;
        return;
    }
    if (keyCode == keys::kEscape) {
        escapePressed();
        return;
    }
    if (keyCode == kInsert) Fnbreakadd_();
    if (keyCode == kDelete) FnBreakdeduct_();
    if (keyCode == kEnter) {
        const int clock = clockFormat();
        if (clock == 12 || clock == 24) Twelve24HIN_();
        if (clock == 0) DecimalIN_();
    }
}

void Form1::txtout_KeyDown(int keyCode) {
    if (keyCode == keys::kEscape) {
        escapePressed();
        return;
    }
    if (keyCode == kInsert || keyCode == kDelete) {
        warn(lines(texts::kW6));
        setFocus(&txtout);
        return;
    }
    if (keyCode == kEnter) {
        const int clock = clockFormat();
        if (clock == 12 || clock == 24) Twelve24HOUT_();
        if (clock == 0) DecimalOUT_();
    }
}

void Form1::inRefused() {
    txtin.enabled = true;
    txtin.text.clear();
    setFocus(&txtin);
    lblIN.enabled = true;
    txtout.enabled = false;
    lblOUT.enabled = false;
}

void Form1::outRefused() {
    txtout.enabled = true;
    txtout.text.clear();
    setFocus(&txtout);
    lblOUT.enabled = true;
    txtin.enabled = false;
    lblIN.enabled = false;
}

void Form1::sheetFullRefusal() {
    // No entry row is free (break rows can fill the card): nothing is written
    // and the entry closes; the grid takes clicks so a row can be deleted.
    warn(texts::kW5);
    txtin.text.clear();
    txtout.text.clear();
    for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT}) c->enabled = false;
    Grid1.Enabled = true;
    setFocus(&cmdstart);
}

void Form1::showPunchRefusal(int code, bool isIn) {
    switch (static_cast<hl::PunchCode>(code)) {
        case hl::PunchCode::W1: warn(texts::kW1); break;
        case hl::PunchCode::W2:
            if (isIn)
                warn(lines(texts::kW2), texts::kW2Title);
            else
                warn(lines(texts::kW2Out));
            break;
        case hl::PunchCode::W3: warn(lines(texts::kW3)); break;
        case hl::PunchCode::W4: warn(lines(texts::kW4)); break;
        case hl::PunchCode::D1: warn(texts::kD1); break;
        // At the OUT the decimal refusals D2 and D3 come without the cue.
        case hl::PunchCode::D2:
            if (isIn) warningCue();
            m_svc.dialogs.message(texts::kD2, Icon::Exclamation);
            break;
        case hl::PunchCode::D3:
            if (isIn) warningCue();
            m_svc.dialogs.message(texts::kD3, Icon::Exclamation);
            break;
        case hl::PunchCode::Accepted: break;
    }
}

void Form1::inAccepted(const std::string& text) {
    Grid1.setTextMatrix(Grid1.Row, 1, text);
    timein = Grid1.TextMatrix(Grid1.Row, 1);
    txtin.text.clear();
    txtin.enabled = false;
    txtout.enabled = true;
    setFocus(&txtout);
    lblIN.enabled = false;
    lblOUT.enabled = true;
    setFileCommands(false);
}

void Form1::outAccepted(const std::string& text) {
    Grid1.setTextMatrix(Grid1.Row, 2, text);
    Grid1.Enabled = true;
    timeout = Grid1.TextMatrix(Grid1.Row, 2);
    setTotal(hl::CalcElapsed(Grid1, timein, timeout, clockFormat(), rounding()));
    txtout.text.clear();
    txtout.enabled = false;
    if (frameEntry.text == texts::kTimeEditor) closeEditor();
    rwstillopen = 0;
    setFileCommands(true);
    if (lastrow != 1) {
        txtin.enabled = true;
        lblIN.enabled = true;
        lblOUT.enabled = false;
        setFocus(&txtin);
    } else {
        m_svc.dialogs.message(texts::kW5, Icon::Exclamation);
        for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT}) c->enabled = false;
        setFocus(&cmdstart);
    }
}

// Finds the row for the next IN, scrolling to it; false when none is free.
bool Form1::findInRow() {
    const int row = Grid1.nextInRow();
    if (row < 0) return false;
    Grid1.Row = row;
    Grid1.scrollToEntry(row);
    return true;
}

bool Form1::findOutRow() {
    const int row = Grid1.nextOutRow();
    if (row < 0) return false;
    Grid1.Row = row;
    if (row == hl::Sheet::LastEntryRow) lastrow = 1;
    return true;
}

// The four entries share one shape: a blank box is refused before the row is
// found, the grammar decides, and the accepted text goes into the row.
void Form1::enterPunch(bool isIn, bool decimal) {
    const bool inEditor = rowEditorOpen();
    const CardState before = captureCardState();
    Control& box = isIn ? txtin : txtout;
    if (isIn) {
        Grid1.Enabled = false;
        if (!decimal) txtin.enabled = false;
        Grid1.Col = 1;
    } else {
        if (!decimal) {
            Grid1.Col = 2;
            txtout.enabled = false;
        }
        lastrow = 0;
    }
    const bool blank = decimal ? hl::decimalIsBlank(box.text) : box.text.empty();
    if (blank) {
        warn(texts::kW1);
        return isIn ? inRefused() : outRefused();
    }
    if (!isIn) Grid1.Col = 2;
    if (!(isIn ? findInRow() : findOutRow())) return sheetFullRefusal();
    const auto result = decimal ? hl::decimalGrammar(box.text)
                                : hl::normaliseTwelve24(box.text, clockFormat(), isIn);
    if (!result.accepted()) {
        showPunchRefusal(static_cast<int>(result.code), isIn);
        return isIn ? inRefused() : outRefused();
    }
    isIn ? inAccepted(result.text) : outAccepted(result.text);
    // A punch that completes an edited row closes the editor: that edit is the step.
    if (inEditor && !rowEditorOpen())
        recordEditorStep(texts::kStepRowEdit);
    else
        recordStep(isIn ? texts::kStepInPunch : texts::kStepOutPunch, before);
}

void Form1::Twelve24HIN_() { enterPunch(true, false); }
void Form1::Twelve24HOUT_() { enterPunch(false, false); }
void Form1::DecimalIN_() { enterPunch(true, true); }
void Form1::DecimalOUT_() { enterPunch(false, true); }

void Form1::closeEditor() {
    Toolbar1[3].enabled = true;
    Toolbar1[4].enabled = true;
    // Open and Save go back on with their buttons, menu items included.
    mnuFileOpen.enabled = true;
    mnufilesave.enabled = true;
    frameEntry.text = texts::kTimePunched;
    for (Control* c : {&frameEntry, &Txtclock, &lblIN, &lblOUT}) c->back = kSysButtonFace;
    Grid1.resetCellBackColors();
    updateMenus();
}

void Form1::recalcTotal() { setTotal(hl::RecalcTotal(Grid1, rounding())); }

}  // namespace hl::form
