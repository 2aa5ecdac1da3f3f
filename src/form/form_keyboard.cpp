// The row editor by keyboard: the grid's row cursor, which selects a row as a
// click on it does, and Escape, which leaves the editor with nothing changed.
#include <algorithm>

#include "main_form.h"
#include "key_codes.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr int kFirst = hl::Sheet::FirstEntryRow;
constexpr int kLast = hl::Sheet::LastEntryRow;

// The last entry row holding an IN cell, or the first row when none does: rows
// past it only answer that they cannot be chosen.
int lastCursorRow(const hl::Sheet& sheet) {
    for (int r = kLast; r > kFirst; --r)
        if (!sheet.cellText(r, hl::Sheet::InCol).empty()) return r;
    return kFirst;
}
}  // namespace

int MainForm::rowCursor() const { return std::clamp(m_rowCursor, kFirst, lastCursorRow(sheet)); }

void MainForm::moveRowCursor(int row) {
    m_rowCursor = std::clamp(row, kFirst, lastCursorRow(sheet));
    // Keep the cursor's row in view.
    const int page = std::max(1, gridPageRows);
    if (m_rowCursor < sheet.topRow)
        sheet.topRow = m_rowCursor;
    else if (m_rowCursor >= sheet.topRow + page)
        sheet.topRow = m_rowCursor - page + 1;
}

bool MainForm::gridKeyPressed(int keyCode) {
    // The keys reach the grid only where a click would.
    if (!sheet.enabled || modalOpen()) return false;
    const int at = rowCursor();
    const int page = std::max(1, gridPageRows);
    switch (keyCode) {
        case keys::kUp:
            moveRowCursor(at - 1);
            break;
        case keys::kDown:
            moveRowCursor(at + 1);
            break;
        case keys::kPageUp:
            moveRowCursor(at - page);
            break;
        case keys::kPageDown:
            moveRowCursor(at + page);
            break;
        case keys::kHome:
            moveRowCursor(kFirst);
            break;
        case keys::kEnd:
            moveRowCursor(kLast);
            break;
        case keys::kEnter:
        case keys::kSpace:
            // The keyboard is on the grid: Escape from the editor comes back here.
            setFocus(&grid);
            gridClicked(at);
            break;
        default:
            return false;
    }
    return true;
}

bool MainForm::escapePressed() {
    if (closeStartPanel()) return true;
    // While verifying, Escape in the entry offers to end the verification.
    if (verifying()) {
        askToEndVerification();
        return true;
    }
    if (!editorOpen() || !m_editorStart || modalOpen()) return false;
    const CardState before = std::move(*m_editorStart);
    m_editorStart.reset();
    restoreCardState(before);
    updateCommandState();
    return true;
}

}  // namespace hl::form
