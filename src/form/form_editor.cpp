// The row editor: choosing a row on the grid, handing it back to punch entry,
// rewriting a break row, and inserting or deleting a row.
#include <string>

#include "engine/break_rows.h"
#include "engine/row_edit.h"
#include "form1.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr char kEnter = '\r';
constexpr Colour kYellow = rgb(255, 255, 0);
}  // namespace

void Form1::paintRow(int row, Colour colour) {
    for (int col : {1, 2, 3}) Grid1.setCellBackColor(row, col, colour);
}

void Form1::Grid1_Click(int row) {
    // A disabled grid takes no clicks, and before a card is started there is
    // nothing to select.
    if (!Grid1.Enabled || !Grid1.isCardStarted()) return;
    if (row >= hl::Sheet::FirstEntryRow && row <= hl::Sheet::LastEntryRow) moveRowCursor(row);
    // Escape puts back the card as it is before the selection touches anything.
    CardState beforeSelection = captureCardState();
    const auto sel = hl::selectRow(Grid1, row, rwstillopen == 1, Lblsavedfile.visible);
    switch (sel.code) {
        case hl::RowSelectCode::InsertedRowOpen:
            warn(lines(texts::kInsertedRowOpen));
            setFocus(&txtin);
            return;
        case hl::RowSelectCode::SavedCardView:
            m_svc.dialogs.message(lines(texts::kNoEditSavedCard), Icon::Exclamation);
            return;
        default:
            break;
    }
    txtin.enabled = true;
    txtout.enabled = false;
    switch (sel.code) {
        case hl::RowSelectCode::BeyondLastRow:
            m_svc.dialogs.message(std::string(texts::kSelectBetween) +
                                      std::to_string(sel.filledRows) + texts::kSelectBetweenEnd,
                                  Icon::Exclamation);
            setFocus(&txtin);
            return;
        case hl::RowSelectCode::Open:
            m_editorStart = std::move(beforeSelection);
            openRowEditor(row);
            return;
        // An empty card or a header row: the grid shows no highlight of its own.
        default:
            return;
    }
}

void Form1::openRowEditor(int row) {
    frameEntry.text = texts::kTimeEditor;
    frameEntry.back = kYellow;
    lblIN.enabled = true;
    lblIN.back = kYellow;
    lblOUT.back = kYellow;
    // Open and Save stay off, with their menu items, while a row is in hand.
    Toolbar1[3].enabled = false;
    Toolbar1[4].enabled = false;
    mnuFileOpen.enabled = false;
    mnufilesave.enabled = false;
    Grid1.Row = row;
    Grid1.Col = 1;
    const auto boxes = hl::rowEditBoxes(Grid1, row);
    txtin.text = boxes.in;
    txtout.text = boxes.out;
    setTotal(texts::kTotalPending);
    Grid1.Enabled = false;
    for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT, &LblClock, &Txtclock}) c->visible = false;
    for (Control* c : {&CmdDel, &CmdEdit, &CmdInsert, &TxtRow}) c->visible = true;
    TxtRow.locked = true;
    TxtRow.text = texts::kRowNumber + std::to_string(row - 2);
    // The cells are drawn in the grid's own colour, whatever the scheme makes it.
    rwcolor = kDesigned;
    for (int col : {3, 2, 1}) Grid1.setCellBackColor(row, col, kSysHighlight);
    Grid1.Col = 1;
    // The editor's buttons are next: keep the keyboard there.
    setFocus(&CmdEdit);
    updateMenus();
}

void Form1::CmdEdit_Click() {
    const int row = Grid1.Row;
    for (Control* c : {&CmdDel, &CmdEdit, &CmdInsert, &TxtRow}) c->visible = false;
    for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT, &LblClock, &Txtclock}) c->visible = true;
    Txtclock.back = kYellow;
    const bool isBreak = hl::rowEditBoxes(Grid1, row).isBreak;
    hl::emptyRowForEdit(Grid1, row);
    paintRow(row, rwcolor);
    if (isBreak) {
        TxtRow.text.clear();
        for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT}) c->visible = false;
        TxtRow.visible = true;
        Lblbreakinst.visible = true;
        TxtRow.locked = false;
        setFocus(&TxtRow);
    } else {
        // The emptied row is the first free one, so punch entry refills it.
        setFocus(&txtin);
    }
}

char Form1::TxtRow_KeyPress(char key) {
    if (key != kEnter) return key;
    // Showing the row number the box is read-only and Enter does nothing.
    if (TxtRow.locked || !Lblbreakinst.visible) return 0;
    const int row = Grid1.Row;
    const auto r = hl::rewriteBreakRow(Grid1, row, TxtRow.text);
    if (r.code != hl::BreakEditCode::Written) {
        warn(r.code == hl::BreakEditCode::NoMinutes ? texts::kNoBreakMinutes
                                                    : texts::kBreakMinutesRange);
        setFocus(&TxtRow);
        return 0;
    }
    recalcTotal();
    closeEditor();
    TxtRow.locked = true;
    TxtRow.visible = false;
    Lblbreakinst.visible = false;
    for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT}) c->visible = true;
    txtin.text.clear();
    txtout.text.clear();
    if (Grid1.TextMatrix(hl::Sheet::LastEntryRow, 1).empty()) {
        setFocus(&txtin);
        Grid1.Enabled = true;
    } else {
        // A full card takes no more punches.
        Grid1.Enabled = false;
        setFocus(&cmdstart);
    }
    recordEditorStep(texts::kStepBreakEdit);
    return 0;
}

void Form1::closeRowEditor() {
    Grid1.Enabled = true;
    for (Control* c : {&CmdDel, &CmdEdit, &CmdInsert, &TxtRow}) c->visible = false;
    for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT, &LblClock, &Txtclock}) c->visible = true;
    closeEditor();
    txtin.text.clear();
    txtout.text.clear();
    setFocus(&txtin);
}

void Form1::CmdInsert_Click() {
    const int row = Grid1.Row;
    paintRow(row, rwcolor);
    const auto code = hl::insertRow(Grid1, row);
    if (code == hl::RowShiftCode::CardFull) {
        // The last entry would be pushed off the card.
        warn(texts::kInsertCardFull);
    }
    recalcTotal();
    closeRowEditor();
    if (code == hl::RowShiftCode::Done) rwstillopen = 1;
    recordEditorStep(texts::kStepInsertRow);
}

void Form1::CmdDel_Click() {
    const int row = Grid1.Row;
    txtin.text.clear();
    txtout.text.clear();
    paintRow(row, rwcolor);
    hl::deleteRow(Grid1, row);
    recalcTotal();
    closeRowEditor();
    recordEditorStep(texts::kStepDeleteRow);
}

}  // namespace hl::form
