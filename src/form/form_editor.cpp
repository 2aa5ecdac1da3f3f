// The row editor: choosing a row on the grid, handing it back to punch entry,
// rewriting a break row, and inserting or deleting a row.
#include <string>

#include "engine/break_rows.h"
#include "engine/row_edit.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr char kEnter = '\r';
constexpr Colour kYellow = rgb(255, 255, 0);
}  // namespace

void MainForm::paintRow(int row, Colour colour) {
    for (int col : {1, 2, 3}) sheet.setCellBackColour(row, col, colour);
}

void MainForm::gridClicked(int row) {
    // A disabled grid takes no clicks, and before a card is started there is
    // nothing to select.
    if (!sheet.enabled || !sheet.isCardStarted()) return;
    if (row >= hl::Sheet::FirstEntryRow && row <= hl::Sheet::LastEntryRow) moveRowCursor(row);
    // Escape puts back the card as it is before the selection touches anything.
    CardState beforeSelection = captureCardState();
    const auto sel = hl::selectRow(sheet, row, insertedRowOpen == 1, savedCardNotice.visible);
    switch (sel.code) {
        case hl::RowSelectCode::InsertedRowOpen:
            warn(joinLines(texts::kInsertedRowOpen));
            setFocus(&punchInBox);
            return;
        case hl::RowSelectCode::SavedCardView:
            m_svc.dialogs.message(joinLines(texts::kNoEditSavedCard), Icon::Exclamation);
            return;
        default:
            break;
    }
    punchInBox.enabled = true;
    punchOutBox.enabled = false;
    switch (sel.code) {
        case hl::RowSelectCode::BeyondLastRow:
            m_svc.dialogs.message(std::string(texts::kSelectBetween) +
                                      std::to_string(sel.filledRows) + texts::kSelectBetweenEnd,
                                  Icon::Exclamation);
            setFocus(&punchInBox);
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
    entryFrame.text = texts::kTimeEditor;
    entryFrame.back = kYellow;
    punchInLabel.enabled = true;
    punchInLabel.back = kYellow;
    punchOutLabel.back = kYellow;
    // Open and Save stay off, with their menu items, while a row is in hand.
    toolButtons[3].enabled = false;
    toolButtons[4].enabled = false;
    openCardItem.enabled = false;
    saveCardItem.enabled = false;
    sheet.cursorRow = row;
    sheet.cursorCol = 1;
    const auto boxes = hl::rowEditBoxes(sheet, row);
    punchInBox.text = boxes.in;
    punchOutBox.text = boxes.out;
    setTotal(texts::kTotalPending);
    sheet.enabled = false;
    for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel, &clockFormatLabel,
                       &clockHeading})
        c->visible = false;
    for (Control* c : {&deleteRowButton, &editRowButton, &insertRowButton, &rowBox})
        c->visible = true;
    rowBox.locked = true;
    rowBox.text = texts::kRowNumber + std::to_string(row - 2);
    // The cells are drawn in the grid's own colour, whatever the scheme makes it.
    editedRowColour = kDesigned;
    for (int col : {3, 2, 1}) sheet.setCellBackColour(row, col, kSysHighlight);
    sheet.cursorCol = 1;
    // The editor's buttons are next: keep the keyboard there.
    setFocus(&editRowButton);
    updateMenus();
}

void MainForm::editRowClicked() {
    const int row = sheet.cursorRow;
    for (Control* c : {&deleteRowButton, &editRowButton, &insertRowButton, &rowBox})
        c->visible = false;
    for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel, &clockFormatLabel,
                       &clockHeading})
        c->visible = true;
    clockHeading.back = kYellow;
    const bool isBreak = hl::rowEditBoxes(sheet, row).isBreak;
    hl::emptyRowForEdit(sheet, row);
    paintRow(row, editedRowColour);
    if (isBreak) {
        rowBox.text.clear();
        for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel})
            c->visible = false;
        rowBox.visible = true;
        breakEditHint.visible = true;
        rowBox.locked = false;
        setFocus(&rowBox);
    } else {
        // The emptied row is the first free one, so punch entry refills it.
        setFocus(&punchInBox);
    }
}

char MainForm::rowBoxKeyPress(char key) {
    if (key != kEnter) return key;
    // Showing the row number the box is read-only and Enter does nothing.
    if (rowBox.locked || !breakEditHint.visible) return 0;
    const int row = sheet.cursorRow;
    const auto r = hl::rewriteBreakRow(sheet, row, rowBox.text);
    if (r.code != hl::BreakEditCode::Written) {
        warn(r.code == hl::BreakEditCode::NoMinutes ? texts::kNoBreakMinutes
                                                    : texts::kBreakMinutesRange);
        setFocus(&rowBox);
        return 0;
    }
    updateTotal();
    restoreEntryLook();
    rowBox.locked = true;
    rowBox.visible = false;
    breakEditHint.visible = false;
    for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel}) c->visible = true;
    punchInBox.text.clear();
    punchOutBox.text.clear();
    if (sheet.cellText(hl::Sheet::LastEntryRow, 1).empty()) {
        setFocus(&punchInBox);
        sheet.enabled = true;
    } else {
        // A full card takes no more punches.
        sheet.enabled = false;
        setFocus(&startButton);
    }
    recordEditorStep(texts::kStepBreakEdit);
    return 0;
}

void MainForm::closeRowEditor() {
    sheet.enabled = true;
    for (Control* c : {&deleteRowButton, &editRowButton, &insertRowButton, &rowBox})
        c->visible = false;
    for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel, &clockFormatLabel,
                       &clockHeading})
        c->visible = true;
    restoreEntryLook();
    punchInBox.text.clear();
    punchOutBox.text.clear();
    setFocus(&punchInBox);
}

void MainForm::insertRowClicked() {
    const int row = sheet.cursorRow;
    paintRow(row, editedRowColour);
    const auto code = hl::insertRow(sheet, row);
    if (code == hl::RowShiftCode::CardFull) {
        // The last entry would be pushed off the card.
        warn(texts::kInsertCardFull);
    }
    updateTotal();
    closeRowEditor();
    if (code == hl::RowShiftCode::Done) insertedRowOpen = 1;
    recordEditorStep(texts::kStepInsertRow);
}

void MainForm::deleteRowClicked() {
    const int row = sheet.cursorRow;
    punchInBox.text.clear();
    punchOutBox.text.clear();
    paintRow(row, editedRowColour);
    hl::deleteRow(sheet, row);
    updateTotal();
    closeRowEditor();
    recordEditorStep(texts::kStepDeleteRow);
}

}  // namespace hl::form
