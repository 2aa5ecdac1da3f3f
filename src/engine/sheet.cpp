/*
 * Holds the card's texts and back colours in two fixed 104 x 4 arrays. Every per-cell accessor is
 * bounds-checked through checkCell, and every mutator bumps the revision counter so a view knows
 * to repaint. The constructor fills the colours and writes the headers. dump and load move the
 * whole grid to and from the card file. restoreEntries and sameEntries put back or compare only
 * rows 3 to 103 against an earlier copy. The row searches read the arrays directly, without bounds
 * checks.
 */
#include "sheet.h"

#include <stdexcept>

namespace hl {

namespace {
void checkCell(int row, int col) {
    // Any row outside 0 to 103 or column outside 0 to 3 throws std::out_of_range rather than
    // touching the arrays.
    if (row < 0 || row >= Sheet::Rows || col < 0 || col >= Sheet::Cols)
        throw std::out_of_range("cell outside the sheet");
}
}  // namespace

Sheet::Sheet() {
    resetCellBackColours();
    writeHeaders();
}

void Sheet::writeHeaders() {
    // The chained assignment puts the same label in both the IN and the OUT column.
    m_cells[0][InCol] = m_cells[0][OutCol] = "Date Tabulated:";
    m_cells[1][InCol] = m_cells[1][OutCol] = "          Employee:";
    m_cells[2][LabelCol] = "ROW";
    m_cells[2][InCol] = "     IN";
    m_cells[2][OutCol] = "   OUT";
    m_cells[2][ElapsedCol] = "   Elapsed Hours";
    // Row r gets the label of entry r - 2: row 3 is " # 1" and row 102 is " # 100".
    for (int r = FirstEntryRow; r <= LastEntryRow; ++r)
        m_cells[r][LabelCol] = " # " + std::to_string(r - 2);
    ++m_revision;
}

const std::string& Sheet::cellText(int row, int col) const {
    checkCell(row, col);
    return m_cells[row][col];
}

void Sheet::setCellText(int row, int col, std::string text) {
    checkCell(row, col);
    m_cells[row][col] = std::move(text);
    ++m_revision;
}

Sheet::Colour Sheet::cellBackColour(int row, int col) const {
    checkCell(row, col);
    return m_back[row][col];
}

void Sheet::setCellBackColour(int row, int col, Colour c) {
    checkCell(row, col);
    m_back[row][col] = c;
    ++m_revision;
}

void Sheet::resetCellBackColours() {
    // Every cell gets -1, the value the header gives for a cell drawn in the grid's back colour.
    for (auto& r : m_back) r.fill(-1);
    ++m_revision;
}

void Sheet::clearEntryRows(int first, int last) {
    // Goes through setCellText, so each cell is checked and bumps the revision; a first greater
    // than last clears nothing.
    for (int r = first; r <= last; ++r)
        for (int c = InCol; c < Cols; ++c) setCellText(r, c, {});
}

void Sheet::clearHeaderValues() {
    setCellText(0, ElapsedCol, {});
    setCellText(1, ElapsedCol, {});
}

std::vector<std::array<std::string, Sheet::Cols>> Sheet::dump() const {
    return {m_cells.begin(), m_cells.end()};
}

void Sheet::load(const std::vector<std::array<std::string, Cols>>& cells) {
    // Only exactly Rows rows are taken. Only the texts are replaced; colours, cursor and view are
    // left alone.
    if (cells.size() != static_cast<size_t>(Rows))
        throw std::invalid_argument("a sheet has exactly 104 rows");
    for (int r = 0; r < Rows; ++r) m_cells[r] = cells[r];
    ++m_revision;
}

void Sheet::restoreEntries(const Sheet& earlier) {
    // The loop runs to Rows - 1, so the spare row comes back too. The colours are copied whole,
    // header rows included.
    for (int r = FirstEntryRow; r < Rows; ++r) m_cells[r] = earlier.m_cells[r];
    m_back = earlier.m_back;
    this->cursorRow = earlier.cursorRow;
    this->cursorCol = earlier.cursorCol;
    topRow = earlier.topRow;
    enabled = earlier.enabled;
    ++m_revision;
}

bool Sheet::sameEntries(const Sheet& other) const {
    for (int r = FirstEntryRow; r < Rows; ++r)
        if (m_cells[r] != other.m_cells[r]) return false;
    return true;
}

// A card counts as started once the date cell of row 0 holds text.
bool Sheet::isCardStarted() const { return !m_cells[0][ElapsedCol].empty(); }

bool Sheet::hasEntries() const { return !m_cells[FirstEntryRow][ElapsedCol].empty(); }

bool Sheet::hasAnyEntry() const {
    for (int r = FirstEntryRow; r <= LastEntryRow; ++r)
        if (!m_cells[r][InCol].empty()) return true;
    return false;
}

int Sheet::nextFreeRow(int col) const {
    // The scan starts at row 1, but rows 1 and 2 hold header labels in the IN and OUT columns
    // after writeHeaders, so the result is normally an entry row. The spare row is never returned.
    for (int r = 1; r <= LastEntryRow; ++r)
        if (m_cells[r][col].empty()) return r;
    return -1;
}

int Sheet::nextBreakRow() const {
    for (int r = FirstEntryRow; r <= LastEntryRow; ++r)
        if (m_cells[r][InCol].empty()) return r;
    return -1;
}

}  // namespace hl
