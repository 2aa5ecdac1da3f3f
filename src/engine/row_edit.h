// The row editor's sheet work: which clicks may select a row, the texts a
// selected row hands back to the entry boxes, and row insertion and deletion.
#pragma once

#include <string>
#include <string_view>

#include "sheet.h"

namespace hl {

// The outcome of a click on the grid at a row. Every code from EmptyCard on
// means the IN box is enabled and the OUT box disabled first.
enum class RowSelectCode {
    InsertedRowOpen,  // an inserted row waits to be filled (warning cue and message)
    SavedCardView,    // a card opened from a file is shown (message, no cue)
    EmptyCard,        // no entry yet: nothing more happens
    HeaderRow,        // rows 0 to 2: the grid's highlight is switched off
    BeyondLastRow,    // at or after the first unfilled row: message with filledRows
    Open,             // the editor opens on the clicked row
};

struct RowSelectResult {
    RowSelectCode code = RowSelectCode::EmptyCard;
    int filledRows = 0;  // for BeyondLastRow: the entries that may be chosen (1 to this)
};

RowSelectResult selectRow(const Sheet& sheet, int clickedRow, bool insertedRowOpen,
                          bool savedCardView);

// A stored cell text as the entry box receives it: "08:30a" -> "0830a";
// "17:45" is unchanged; a decimal punch loses its two leading blanks
// ("  08.50" -> "08.50") so that it fits the box and passes the decimal grammar again.
std::string colonCut(std::string_view cell);

struct RowEditBoxes {
    std::string in;
    std::string out;
    bool isBreak = false;  // the IN text is kBreakText: Edit Row opens the break editor
};

// The texts of row `row` for punchInBox and punchOutBox when the row is selected.
RowEditBoxes rowEditBoxes(const Sheet& sheet, int row);

// Edit Row: empties columns 1 to 3 of the row so that punch entry refills it;
// the cursor ends at the row, column 3. Repainting the cells is the caller's.
void emptyRowForEdit(Sheet& sheet, int row);

// CardFull: the IN cell of row 102 is filled, so the last entry would be pushed
// into the spare row; nothing moves. NotAnEntryRow: row outside 3 to 102.
enum class RowShiftCode { Done, CardFull, NotAnEntryRow };

// Insert Row at `row`: the rows from it down to the last completed row move one
// row down and `row` becomes empty. Column 0 never moves. The caller recomputes
// the total, repaints the row and sets insertedRowOpen.
RowShiftCode insertRow(Sheet& sheet, int row);

// Delete Row at `row`: its cells are emptied and the rows below move up one, the
// spare row's content included. Column 0 never moves. The caller recomputes the
// total and repaints the row.
RowShiftCode deleteRow(Sheet& sheet, int row);

}  // namespace hl
