#include "break_rows.h"

#include <cmath>
#include <cstdlib>

#include "hour_math.h"
#include "number_format.h"

namespace hl {

namespace {

// Whole minutes as the "##" pattern rounds them (half away from zero).
int wholeMinutes(double v) { return static_cast<int>(leadingNumber(formatNumber(v, "##"))); }

std::string amountCell(double hours, bool deduction) {
    return std::string(deduction ? 12 : 13, ' ') + formatNumber(hours, "#0.00");
}

BreakRowResult writeBreakRow(Sheet& sheet, std::string_view caption, bool deduction) {
    if (sheet.cellText(Sheet::FirstEntryRow, 1).empty()) return {BreakRowCode::NoFirstPunch, -1};
    const int row = sheet.nextBreakRow();
    if (row < 0) return {BreakRowCode::NoFreeRow, -1};
    sheet.cursorRow = row;
    sheet.cursorCol = 1;
    sheet.scrollToEntry(row);
    sheet.setCellText(row, 1, "Break");
    sheet.setCellText(row, 2, deduction ? "Deduct" : "  Add");
    sheet.setCellText(row, 3, amountCell(leadingNumber(caption), deduction));
    return {BreakRowCode::Written, row};
}

}  // namespace

double breakMinutesToHours(int minutes) {
    const int m = std::abs(minutes);
    const std::string hm = (m < 10 ? "0.0" : "0.") + std::to_string(m);
    const double h = toDecimalHours(hm);
    return minutes < 0 ? -h : h;
}

BreakBoxResult validateBreakBox(std::string_view text, BreakBox box) {
    const bool deduction = box == BreakBox::Deduction;
    std::string boxText = text.empty() ? std::string("0") : std::string(text);
    const double v = leadingNumber(boxText);
    if (deduction ? (v < -60 || v > 0) : (v < 0 || v > 60))
        return {deduction ? BreakBoxCode::DeductionOutOfRange : BreakBoxCode::AdditionOutOfRange,
                {},
                {}};
    const int minutes = wholeMinutes(v);
    if (readsAsNumber(boxText)) {
        boxText = formatNumber(v, "##");
        if (boxText.empty()) boxText = "0";
    }
    // The deduction's caption is the negated amount of its minutes without sign.
    const double hours = breakMinutesToHours(std::abs(minutes));
    return {BreakBoxCode::Ok, boxText, formatNumber(deduction ? -hours : hours, "0.#0") + " Hours"};
}

BreakRowResult addBreakRow(Sheet& sheet, std::string_view additionCaption) {
    return writeBreakRow(sheet, additionCaption, false);
}

BreakRowResult deductBreakRow(Sheet& sheet, std::string_view deductionCaption) {
    return writeBreakRow(sheet, deductionCaption, true);
}

BreakEditResult breakEditTexts(std::string_view typed) {
    if (!readsAsNumber(typed)) return {BreakEditCode::NoMinutes, {}, {}};
    double v = leadingNumber(typed);
    // The range first: a typed number past int's range has no whole minutes.
    if (v < -60 || v > 60) return {BreakEditCode::OutOfRange, v > 0 ? "  Add" : "Deduct", {}};
    const int minutes = wholeMinutes(std::fabs(v));
    if (minutes == 0) v = 0;
    std::string kind = v > 0 ? "  Add" : "Deduct";
    const double hours = breakMinutesToHours(v < 0 ? -minutes : minutes);
    return {BreakEditCode::Written, std::move(kind), amountCell(hours, hours < 0)};
}

BreakEditResult rewriteBreakRow(Sheet& sheet, int row, std::string_view typed) {
    BreakEditResult r = breakEditTexts(typed);
    if (r.code == BreakEditCode::NoMinutes) return r;
    sheet.setCellText(row, 1, "Break");
    sheet.setCellText(row, 2, r.kind);
    sheet.cursorRow = row;
    sheet.cursorCol = 3;
    if (r.code == BreakEditCode::Written) sheet.setCellText(row, 3, r.elapsed);
    return r;
}

}  // namespace hl
