// Break amounts and break rows: the two option boxes, the row a break key
// writes, and the break editor's rewrite of such a row.
#pragma once

#include <string>
#include <string_view>

#include "sheet.h"
#include "stored_punch.h"

namespace hl {

enum class BreakBox { Addition, Deduction };

// The addition outside 0..60, the deduction outside -60..0.
enum class BreakBoxCode { Ok, AdditionOutOfRange, DeductionOutOfRange };

struct BreakBoxResult {
    BreakBoxCode code = BreakBoxCode::Ok;
    // When Ok: the new box text (also the stored break amount), the amount a
    // break row takes in hours (negative for the deduction), and the label
    // caption shown for it ("0.25 Hours", "-0.33 Hours"). When refused the texts
    // are empty: the box is emptied and the label, the amount and the variable
    // keep their values.
    std::string boxText;
    double hours = 0;
    std::string caption;
};

// Validates a break box. The range test reads the text's leading number (0 when
// there is none); a numeric text becomes whole minutes ("7.5" -> "8", "" -> "0"),
// a text that does not read as a number is kept as typed.
BreakBoxResult validateBreakBox(std::string_view text, BreakBox box);

// Decimal hours of a whole number of minutes, through the hours.minutes text
// "0.0m"/"0.mm" as the break amounts have always been reckoned (10 -> 0.1666...).
double breakMinutesToHours(int minutes);

enum class BreakRowCode { Written, NoFirstPunch, NoFreeRow };

struct BreakRowResult {
    BreakRowCode code = BreakRowCode::NoFirstPunch;
    int row = -1;  // the row written
};

// The Insert and Delete keys of the IN box: a break row into the first entry row
// with an empty IN cell, its amount in hours as validateBreakBox gave it (the
// deduction's negative).
// Nothing happens before the first punch (IN cell of row 3 empty) or when no
// entry row is free. The cursor moves to the row, column 1, scrolled into view.
// The caller recomputes the total with totalHours.
BreakRowResult addBreakRow(Sheet& sheet, double additionHours);
BreakRowResult deductBreakRow(Sheet& sheet, double deductionHours);

// The break editor (Enter in rowBox). NoMinutes: empty text or not a number;
// OutOfRange: below -60 or above 60.
enum class BreakEditCode { Written, NoMinutes, OutOfRange };

struct BreakEditResult {
    BreakEditCode code = BreakEditCode::NoMinutes;
    std::string kind;     // kBreakAddText or kBreakDeductText; empty for NoMinutes
    std::string elapsed;  // the column-3 text when Written
};

// Pure reading of the typed minutes. A fraction that rounds to no whole minute
// counts as 0 (a "Deduct" row of 0.00).
BreakEditResult breakEditTexts(std::string_view typed);

// Rewrites break row `row`: on NoMinutes nothing is written; otherwise kBreakText
// and the kind go into columns 1 and 2, and, when in range, the amount into
// column 3 (left as it is when out of range). The cursor ends in column 3.
// The caller recomputes the total with totalHours.
BreakEditResult rewriteBreakRow(Sheet& sheet, int row, std::string_view typed);

}  // namespace hl
