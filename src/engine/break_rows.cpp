/*
 * Turns the two break option boxes and the break editor's typed minutes into break rows.
 * validateBreakBox checks a box and gives the hours a break row takes. addBreakRow and
 * deductBreakRow pass that amount to writeBreakRow, which fills the sheet's next break row and
 * moves the cursor there. breakEditTexts works out an edited row's texts without touching the
 * sheet, and rewriteBreakRow writes them. Every path turns minutes into hours through
 * breakMinutesToHours.
 */
#include "break_rows.h"

#include <cmath>
#include <cstdlib>

#include "hour_math.h"
#include "number_format.h"
#include "stored_punch.h"

namespace hl {

namespace {

// Whole minutes as the "##" pattern rounds them (half away from zero).
int wholeMinutes(double v) { return static_cast<int>(leadingNumber(formatNumber(v, "##"))); }

// The deduction's amount is negative and carries a minus sign; its text gets one leading blank
// fewer than the addition's.
std::string amountCell(double hours, bool deduction) {
    return std::string(deduction ? 12 : 13, ' ') + formatNumber(hours, "#0.00");
}

BreakRowResult writeBreakRow(Sheet& sheet, double hours, bool deduction) {
    // Before the first punch (row 3's IN cell empty) nothing is written and no row is given.
    if (sheet.cellText(Sheet::FirstEntryRow, Sheet::InCol).empty())
        return {BreakRowCode::NoFirstPunch, -1};
    // A negative row means no entry row is free; the sheet and cursor stay untouched.
    const int row = sheet.nextBreakRow();
    if (row < 0) return {BreakRowCode::NoFreeRow, -1};
    sheet.cursorRow = row;
    sheet.cursorCol = Sheet::InCol;
    sheet.scrollToEntry(row);
    sheet.setCellText(row, Sheet::InCol, std::string(kBreakText));
    sheet.setCellText(row, Sheet::OutCol,
                      std::string(deduction ? kBreakDeductText : kBreakAddText));
    sheet.setCellText(row, Sheet::ElapsedCol, amountCell(hours, deduction));
    return {BreakRowCode::Written, row};
}

}  // namespace

double breakMinutesToHours(int minutes) {
    const int m = std::abs(minutes);
    // The sign is taken off first so the hours.minutes text has none: 5 gives "0.05", 25 gives
    // "0.25".
    const std::string hm = (m < 10 ? "0.0" : "0.") + std::to_string(m);
    const double h = toDecimalHours(hm);
    return minutes < 0 ? -h : h;
}

BreakBoxResult validateBreakBox(std::string_view text, BreakBox box) {
    const bool deduction = box == BreakBox::Deduction;
    // An empty box is read as "0", so it passes either range test.
    std::string boxText = text.empty() ? std::string("0") : std::string(text);
    const double v = leadingNumber(boxText);
    if (deduction ? (v < -60 || v > 0) : (v < 0 || v > 60))
        return {deduction ? BreakBoxCode::DeductionOutOfRange : BreakBoxCode::AdditionOutOfRange,
                {},
                0,
                {}};
    const int minutes = wholeMinutes(v);
    // Only a numeric text is rewritten as whole minutes; "##" writes 0 as an empty text, hence the
    // "0".
    if (readsAsNumber(boxText)) {
        boxText = formatNumber(v, "##");
        if (boxText.empty()) boxText = "0";
    }
    // The deduction's caption is the negated amount of its minutes without sign.
    const double hours = breakMinutesToHours(std::abs(minutes));
    const double amount = deduction ? -hours : hours;
    return {BreakBoxCode::Ok, boxText, amount, formatNumber(amount, "0.#0") + " Hours"};
}

BreakRowResult addBreakRow(Sheet& sheet, double additionHours) {
    return writeBreakRow(sheet, additionHours, false);
}

BreakRowResult deductBreakRow(Sheet& sheet, double deductionHours) {
    return writeBreakRow(sheet, deductionHours, true);
}

BreakEditResult breakEditTexts(std::string_view typed) {
    if (!readsAsNumber(typed)) return {BreakEditCode::NoMinutes, {}, {}};
    double v = leadingNumber(typed);
    // The range first: a typed number past int's range has no whole minutes.
    if (v < -60 || v > 60)
        return {
            BreakEditCode::OutOfRange, std::string(v > 0 ? kBreakAddText : kBreakDeductText), {}};
    // Minutes are rounded from the magnitude and the sign is put back after. A zero result also
    // zeroes v, so "0.3" becomes a Deduct row of 0.00.
    const int minutes = wholeMinutes(std::fabs(v));
    if (minutes == 0) v = 0;
    std::string kind(v > 0 ? kBreakAddText : kBreakDeductText);
    const double hours = breakMinutesToHours(v < 0 ? -minutes : minutes);
    return {BreakEditCode::Written, std::move(kind), amountCell(hours, hours < 0)};
}

BreakEditResult rewriteBreakRow(Sheet& sheet, int row, std::string_view typed) {
    BreakEditResult r = breakEditTexts(typed);
    // OutOfRange still rewrites columns 1 and 2 with the typed kind; only the amount in column 3
    // is left as it was.
    if (r.code == BreakEditCode::NoMinutes) return r;
    sheet.setCellText(row, Sheet::InCol, std::string(kBreakText));
    sheet.setCellText(row, Sheet::OutCol, r.kind);
    sheet.cursorRow = row;
    sheet.cursorCol = Sheet::ElapsedCol;
    if (r.code == BreakEditCode::Written) sheet.setCellText(row, Sheet::ElapsedCol, r.elapsed);
    return r;
}

}  // namespace hl
