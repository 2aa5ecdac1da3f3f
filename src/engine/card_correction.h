// Correcting a saved card and verifying it by a second, blind keying: the
// rounding its Elapsed cells were written under, the cells a correction
// changed, and the field-by-field comparison of the two keyings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "hour_math.h"
#include "sheet.h"

namespace hl {

using CardRow = std::array<std::string, Sheet::Cols>;

// The rounding under which every stored Elapsed cell of a punch row and the
// stored total (the spare row's Elapsed cell) come out again: minute,
// row-quarter and total-quarter are tried in that order and the first that
// reproduces them all wins. None when no rounding does (a foreign card, a
// cell typed elsewhere). Break rows hold an amount and are not reckoned.
std::optional<Rounding> inferRounding(const Sheet& sheet);

// The clock format a stored punch was written in, for recalculating its row:
// a decimal punch ("  08.50") or a clock punch (12- and 24-hour punches are
// reckoned alike).
ClockFormat punchClockFormat(const std::string& punch);

// Which cell of a row changed; Total is the spare row's total.
enum class CardField { In, Out, Elapsed, Total };

// The name a trail gives the field; data, never translated.
const char* cardFieldWord(CardField field);

struct CellChange {
    int row = 0;  // the entry number, 1 to 100; 0 for the total
    CardField field = CardField::In;
    std::string oldText;  // the cells without their padding blanks
    std::string newText;
};

// Every cell of the entry rows and the total that differs between the stored
// card and the corrected one, row by row, In, Out, Elapsed in each. An insert
// or a delete moves the rows below it, so each moved cell is a change too.
std::vector<CellChange> cardChanges(const Sheet& stored, const Sheet& corrected);

// How many of the keyed fields agree with the stored card.
struct Agreement {
    int agreeing = 0;
    int fields = 0;
    // Whole percent, rounded down, so that 100 means every field agrees.
    int percent() const;
};

// The blind second keying of a stored card. The stored entry rows are
// compared, one by one from the first, with the rows the user keys again;
// each row has two keyed fields: IN and OUT for a punch row, the kind and the
// amount (Out and Elapsed cells) for a break row.
class Verification {
public:
    explicit Verification(const Sheet& stored);

    // The stored filled rows (an IN cell), and the sheet row keyed next.
    int storedRows() const { return static_cast<int>(m_stored.size()); }
    int nextRow() const { return Sheet::FirstEntryRow + static_cast<int>(m_rows.size()); }
    // A difference is waiting for a choice.
    bool awaitingChoice() const { return m_pending.has_value(); }

    struct Difference {
        CardField field = CardField::In;
        std::string stored;
        std::string keyed;
    };
    // Compares a completed keyed row with the stored row at nextRow() (an
    // empty row when the keying goes past the stored ones). The fields that
    // differ are returned; none: the row is counted and the next one is due;
    // else the row waits for choose().
    std::vector<Difference> keyRow(const CardRow& keyed);
    const CardRow& storedRow(int sheetRow) const;

    enum class Choice { KeepStored, TakeNew, KeyAgain };
    // KeepStored and TakeNew count the row as keyed, its differing fields as
    // not agreeing; TakeNew also takes the keyed row in place of the stored
    // one. KeyAgain forgets the keyed row: the same row is keyed again.
    void choose(Choice choice);

    // Once every stored row is keyed (an early end leaves the rest counted
    // as not agreeing).
    bool allKeyed() const { return static_cast<int>(m_rows.size()) >= storedRows(); }
    // Fields: two per row, over the stored rows or the keyed ones, whichever
    // are more.
    Agreement agreement() const;
    // The stored card with the rows taken from the keying in place and, when
    // any was taken, the total reckoned again under `rounding`.
    Sheet corrected(Rounding rounding) const;
    bool anyTaken() const;

private:
    struct KeyedRow {
        int agreeing = 0;
        std::optional<CardRow> taken;
    };
    Sheet m_sheet;
    std::vector<CardRow> m_stored;
    std::vector<KeyedRow> m_rows;
    std::optional<std::pair<CardRow, int>> m_pending;  // the keyed row and its agreeing fields
};

}  // namespace hl
