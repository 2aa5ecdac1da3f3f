#include "row_edit.h"

#include "stored_punch.h"

namespace hl {

namespace {

bool isEntryRow(int row) { return row >= Sheet::FirstEntryRow && row <= Sheet::LastEntryRow; }

void moveRow(Sheet& sheet, int from, int to) {
    for (int c = Sheet::InCol; c < Sheet::Cols; ++c) {
        sheet.setCellText(to, c, sheet.cellText(from, c));
        sheet.setCellText(from, c, {});
    }
}

// The first row that may not be chosen: the first entry row with an empty IN
// cell, or the spare row once the card is complete.
int firstUnselectableRow(const Sheet& sheet) {
    if (!sheet.cellText(Sheet::LastEntryRow, Sheet::ElapsedCol).empty()) return Sheet::SpareRow;
    const int r = sheet.nextBreakRow();
    return r < 0 ? Sheet::SpareRow : r;
}

}  // namespace

RowSelectResult selectRow(const Sheet& sheet, int clickedRow, bool insertedRowOpen,
                          bool savedCardView) {
    if (insertedRowOpen) return {RowSelectCode::InsertedRowOpen, 0};
    if (savedCardView) return {RowSelectCode::SavedCardView, 0};
    if (sheet.cellText(Sheet::FirstEntryRow, Sheet::InCol).empty())
        return {RowSelectCode::EmptyCard, 0};
    if (clickedRow < Sheet::FirstEntryRow) return {RowSelectCode::HeaderRow, 0};
    const int f = firstUnselectableRow(sheet);
    if (clickedRow >= f) return {RowSelectCode::BeyondLastRow, f - Sheet::FirstEntryRow};
    return {RowSelectCode::Open, 0};
}

std::string colonCut(std::string_view cell) {
    if (const auto p = parseStoredPunch(cell); p && formatStoredPunch(*p) == cell) {
        std::string box = formatStoredPunch(*p);
        if (!p->isClock()) return box.substr(2);  // fits the box, passes the grammar again
        if (p->marker != '\0') box.erase(2, 1);   // "0830a": the 12-hour entry's own shape
        return box;
    }
    // A cell the program never writes (a foreign file): cut at its first colon as ever.
    const auto colon = cell.find(':');
    if (colon == std::string_view::npos) {
        // A decimal punch: two blanks and a digit.
        if (cell.size() > 2 && cell.starts_with("  ") && cell[2] >= '0' && cell[2] <= '9')
            cell.remove_prefix(2);
        return std::string(cell);
    }
    // Keeps the first p - 1 and the last p characters, p the colon's 1-based place.
    const size_t p = colon + 1;
    const size_t tail = p < cell.size() ? p : cell.size();
    return std::string(cell.substr(0, colon)) + std::string(cell.substr(cell.size() - tail));
}

RowEditBoxes rowEditBoxes(const Sheet& sheet, int row) {
    RowEditBoxes b{colonCut(sheet.cellText(row, Sheet::InCol)),
                   colonCut(sheet.cellText(row, Sheet::OutCol)), false};
    b.isBreak = b.in == kBreakText;
    return b;
}

void emptyRowForEdit(Sheet& sheet, int row) {
    for (int c = Sheet::InCol; c < Sheet::Cols; ++c) sheet.setCellText(row, c, {});
    sheet.cursorRow = row;
    sheet.cursorCol = Sheet::ElapsedCol;
}

RowShiftCode insertRow(Sheet& sheet, int row) {
    if (!isEntryRow(row)) return RowShiftCode::NotAnEntryRow;
    if (!sheet.cellText(Sheet::LastEntryRow, Sheet::InCol).empty()) return RowShiftCode::CardFull;
    int last = row;
    for (int k = Sheet::LastEntryRow; k > row; --k) {
        if (!sheet.cellText(k, Sheet::ElapsedCol).empty()) {
            last = k;
            break;
        }
    }
    for (int k = last; k >= row; --k) moveRow(sheet, k, k + 1);
    return RowShiftCode::Done;
}

RowShiftCode deleteRow(Sheet& sheet, int row) {
    if (!isEntryRow(row)) return RowShiftCode::NotAnEntryRow;
    for (int c = Sheet::InCol; c < Sheet::Cols; ++c) sheet.setCellText(row, c, {});
    // One pass from the top: the hole travels down to the end of the entries.
    for (int i = Sheet::FirstEntryRow; i <= Sheet::LastEntryRow; ++i) {
        if (sheet.cellText(i, Sheet::InCol).empty() && !sheet.cellText(i + 1, Sheet::InCol).empty())
            moveRow(sheet, i + 1, i);
    }
    return RowShiftCode::Done;
}

}  // namespace hl
