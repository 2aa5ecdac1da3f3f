// The time card sheet: 104 rows x 4 text cells with a current-cell cursor.
// The window only shows this model; every other layer reads and writes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hl {

class Sheet {
public:
    static constexpr int Rows = 104;
    static constexpr int Cols = 4;
    static constexpr int FixedRows = 3;
    static constexpr int FixedCols = 1;
    // The entry number (" # 1"), the IN and OUT punches, the elapsed hours;
    // in the header rows the last column holds the date and the employee.
    static constexpr int LabelCol = 0;
    static constexpr int InCol = 1;
    static constexpr int OutCol = 2;
    static constexpr int ElapsedCol = 3;
    static constexpr int HeaderValueCol = ElapsedCol;
    static constexpr int DateRow = 0;      // "Date Tabulated:" and the date
    static constexpr int EmployeeRow = 1;  // "Employee:" and the name
    static constexpr int FirstEntryRow = 3;
    static constexpr int LastEntryRow = 102;
    static constexpr int SpareRow = 103;
    static constexpr std::array<int, Cols> ColWidthTwips{550, 650, 650, 1550};

    // Background colour of a cell; 0 means "the grid's own colour".
    using Colour = std::int64_t;

    Sheet();

    // Header texts and row labels, as written at start-up.
    void writeHeaders();

    const std::string& cellText(int row, int col) const;
    void setCellText(int row, int col, std::string text);

    // Cursor and view state.
    int cursorRow = 0;
    int cursorCol = 0;
    int topRow = FirstEntryRow;
    bool enabled = true;

    const std::string& currentText() const { return cellText(cursorRow, cursorCol); }
    void setCurrentText(std::string text) { setCellText(cursorRow, cursorCol, std::move(text)); }

    // Cell background colours: -1 for a cell drawn in the grid's back colour.
    Colour cellBackColour(int row, int col) const;
    void setCellBackColour(Colour c) { setCellBackColour(cursorRow, cursorCol, c); }
    void setCellBackColour(int row, int col, Colour c);
    void resetCellBackColours();

    // Columns 1 to 3 of rows first..last become empty; column 0 stays.
    void clearEntryRows(int first, int last);
    // Column 3 of rows 0 and 1 (date and employee) become empty.
    void clearHeaderValues();

    // All cells, row by row, for the card file.
    std::vector<std::array<std::string, Cols>> dump() const;
    void load(const std::vector<std::array<std::string, Cols>>& cells);
    // Puts back what an earlier copy held in the entry rows and the spare row
    // (texts and colours), its cursor, view and enabled flag; the header rows
    // keep what they hold now. Counts as a change, so a view repaints.
    void restoreEntries(const Sheet& earlier);
    // Whether the entry rows and the spare row hold the same texts as another copy.
    bool sameEntries(const Sheet& other) const;

    // The tests other parts of the program make on the sheet.
    bool isCardStarted() const;
    bool hasEntries() const;  // the elapsed cell of the first row
    // A card has entries when any entry row holds an IN cell; catches a card
    // whose first row is an inserted row still waiting to be filled.
    bool hasAnyEntry() const;
    // First row from 1 to 102 with an empty IN (col 1) or OUT (col 2) cell; -1 when none.
    int nextInRow() const { return nextFreeRow(InCol); }
    int nextOutRow() const { return nextFreeRow(OutCol); }
    // First entry row from 3 to 102 with an empty IN cell, for a break row; -1 when none.
    int nextBreakRow() const;

    // Scrolls so that the row for the next entry stays in view.
    void scrollToEntry(int row) {
        if (row > 12) topRow = row - 9;
    }

    // Bumped on every change so that a view can tell when to repaint.
    std::uint64_t revision() const { return m_revision; }

private:
    int nextFreeRow(int col) const;
    std::array<std::array<std::string, Cols>, Rows> m_cells;
    std::array<std::array<Colour, Cols>, Rows> m_back{};
    std::uint64_t m_revision = 0;
};

}  // namespace hl
