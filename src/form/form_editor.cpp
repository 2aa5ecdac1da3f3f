// The row editor: choosing a row on the grid, handing it back to punch entry,
// rewriting a break row, and inserting or deleting a row.
#include <string>

#include "engine/break_rows.h"
#include "engine/row_edit.h"
#include "key_codes.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr Colour kYellow = rgb(255, 255, 0);
}  // namespace

void MainForm::paintRow(int row, Colour colour) {
    for (int col : {1, 2, 3}) sheet.setCellBackColour(row, col, colour);
}

void MainForm::gridClicked(int row) {
    // A disabled grid takes no clicks, and before a card is started there is
    // nothing to select.
    // Nor while verifying: the keyed rows are compared in order, not edited.
    if (!sheet.enabled || !sheet.isCardStarted() || verifying()) return;
    if (row >= hl::Sheet::FirstEntryRow && row <= hl::Sheet::LastEntryRow) moveRowCursor(row);
    // Escape puts back the card as it is before the selection touches anything.
    CardState beforeSelection = captureCardState();
    const auto sel = hl::selectRow(sheet, row, editor.insertedRowOpen, viewingSavedCard());
    switch (sel.code) {
        case hl::RowSelectCode::InsertedRowOpen:
            warn(joinLines(texts::kInsertedRowOpen));
            setFocus(&punch.inBox);
            return;
        case hl::RowSelectCode::SavedCardView:
            m_svc.dialogs.message(joinLines(texts::kNoEditSavedCard), Icon::Exclamation);
            return;
        default:
            break;
    }
    punch.inBox.enabled = true;
    punch.outBox.enabled = false;
    switch (sel.code) {
        case hl::RowSelectCode::BeyondLastRow:
            m_svc.dialogs.message(std::string(texts::kSelectBetween) +
                                      std::to_string(sel.filledRows) + texts::kSelectBetweenEnd,
                                  Icon::Exclamation);
            setFocus(&punch.inBox);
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

void MainForm::openRowEditor(int row) {
    editor.open = true;
    punch.frame.text = texts::kTimeEditor;
    punch.frame.back = kYellow;
    punch.inLabel.enabled = true;
    punch.inLabel.back = kYellow;
    punch.outLabel.back = kYellow;
    sheet.cursorRow = row;
    sheet.cursorCol = hl::Sheet::InCol;
    const auto boxes = hl::rowEditBoxes(sheet, row);
    punch.inBox.text = boxes.in;
    punch.outBox.text = boxes.out;
    setTotal(texts::kTotalPending);
    sheet.enabled = false;
    showEditorButtons(true);
    editor.rowBox.locked = true;
    editor.rowBox.text = texts::kRowNumber + std::to_string(row - 2);
    // The cells are drawn in the grid's own colour, whatever the scheme makes it.
    editor.rowColour = kDesigned;
    for (int col : {3, 2, 1}) sheet.setCellBackColour(row, col, kSysHighlight);
    sheet.cursorCol = hl::Sheet::InCol;
    // The editor's buttons are next: keep the keyboard there.
    setFocus(&editor.editButton);
    updateCommandState();
}

void MainForm::editRowClicked() {
    const int row = sheet.cursorRow;
    showEditorButtons(false);
    punch.clockHeading.back = kYellow;
    const bool isBreak = hl::rowEditBoxes(sheet, row).isBreak;
    hl::emptyRowForEdit(sheet, row);
    paintRow(row, editor.rowColour);
    if (isBreak) {
        editor.rowBox.text.clear();
        punch.setBoxesVisible(false);
        editor.rowBox.visible = true;
        editor.breakHint.visible = true;
        editor.rowBox.locked = false;
        setFocus(&editor.rowBox);
    } else {
        // The emptied row is the first free one, so punch entry refills it.
        setFocus(&punch.inBox);
    }
}

char MainForm::rowBoxKeyPress(char key) {
    if (key != keys::kEnterChar) return key;
    // Showing the row number the box is read-only and Enter does nothing.
    if (editor.rowBox.locked || !editor.breakHint.visible) return 0;
    const int row = sheet.cursorRow;
    const auto r = hl::rewriteBreakRow(sheet, row, editor.rowBox.text);
    if (r.code != hl::BreakEditCode::Written) {
        warn(r.code == hl::BreakEditCode::NoMinutes ? texts::kNoBreakMinutes
                                                    : texts::kBreakMinutesRange);
        setFocus(&editor.rowBox);
        return 0;
    }
    updateTotal();
    restoreEntryLook();
    editor.rowBox.locked = true;
    editor.rowBox.visible = false;
    editor.breakHint.visible = false;
    punch.setBoxesVisible(true);
    punch.inBox.text.clear();
    punch.outBox.text.clear();
    if (sheet.cellText(hl::Sheet::LastEntryRow, hl::Sheet::InCol).empty()) {
        setFocus(&punch.inBox);
        sheet.enabled = true;
    } else {
        // A full card takes no more punches.
        sheet.enabled = false;
        setFocus(&startPanel.startButton);
    }
    recordEditorStep(texts::kStepBreakEdit);
    return 0;
}

void MainForm::closeRowEditor() {
    sheet.enabled = true;
    showEditorButtons(false);
    restoreEntryLook();
    punch.inBox.text.clear();
    punch.outBox.text.clear();
    setFocus(&punch.inBox);
}

void MainForm::showEditorButtons(bool on) {
    editor.setButtonsVisible(on);
    punch.setBoxesVisible(!on);
    punch.clockLabel.visible = punch.clockHeading.visible = !on;
}

void MainForm::insertRowClicked() {
    const int row = sheet.cursorRow;
    paintRow(row, editor.rowColour);
    const auto code = hl::insertRow(sheet, row);
    if (code == hl::RowShiftCode::CardFull) {
        // The last entry would be pushed off the card.
        warn(texts::kInsertCardFull);
    }
    updateTotal();
    closeRowEditor();
    if (code == hl::RowShiftCode::Done) editor.insertedRowOpen = true;
    recordEditorStep(texts::kStepInsertRow);
}

void MainForm::deleteRowClicked() {
    const int row = sheet.cursorRow;
    punch.inBox.text.clear();
    punch.outBox.text.clear();
    paintRow(row, editor.rowColour);
    hl::deleteRow(sheet, row);
    updateTotal();
    closeRowEditor();
    recordEditorStep(texts::kStepDeleteRow);
}

}  // namespace hl::form
