// A card's summary as CSV: a header line, one line per filled row and a Total
// line, each with the employee and the tabulation date, for payroll programs
// and spreadsheets. Written through the cards' safe save.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

#include "card_file.h"
#include "engine/card_summary.h"
#include "engine/sheet.h"

namespace hl::docs {

// The columns, in order.
inline constexpr const char* kCardCsvColumns[] = {
    "Employee", "Tabulation Date", "Row",           "Kind",       "In",
    "Out",      "Paid Hours",      "Exact Minutes", "Exact h:mm", "Rounding Minutes"};

// The kind column's words; data, never translated.
const char* csvKindWord(RowKind kind);

// The tabulation date of row 0 as yyyy-mm-dd; the cell as it is when it does
// not read as a date (its month name may be the locale's or English).
std::string csvTabulationDate(const Sheet& sheet, const QLocale& locale = QLocale());
class SheetDateReader;
std::string csvTabulationDate(const Sheet& sheet, const SheetDateReader& dates);

// The CSV bytes of a summary made from `sheet`; none when the summary has no
// figures (the row editor is open). Numbers always with "." as the decimal
// point; IN and OUT without their padding blanks.
std::optional<std::string> cardCsv(const Sheet& sheet, const CardSummary& summary,
                                   const QLocale& locale = QLocale());

// Writes CSV bytes through the safe save; the old file stays whole on failure.
WriteResult writeCsvFile(const QString& path, const std::string& bytes, WriteFaults faults = {});

}  // namespace hl::docs
