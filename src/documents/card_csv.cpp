/*
 * Turns a card's summary into CSV text and passes the bytes to the cards' safe save. cardCsv reads
 * the employee and tabulation-date cells from the sheet once. It then writes the column header,
 * one line per summary row and a Total line, repeating the employee and date on every line.
 * csvTabulationDate rewrites the date through a SheetDateReader and falls back to the cell's own
 * text.
 */
#include "card_csv.h"

#include "csv_writer.h"
#include "tab_date.h"

namespace hl::docs {

namespace {

// Strips spaces and tabs at both ends only, so " 8:00 " becomes "8:00", and an all-blank cell
// becomes empty.
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

}  // namespace

const char* csvKindWord(RowKind kind) {
    switch (kind) {
        case RowKind::Punch:
            return "Punch";
        case RowKind::BreakAddition:
            return "Break addition";
        case RowKind::BreakDeduction:
            return "Break deduction";
        case RowKind::Open:
            return "Open";
        case RowKind::Unreadable:
            break;
    }
    // Unreadable, and any value outside the listed kinds, gives this word.
    return "Unreadable";
}

// Builds a reader for this one call; the other overload lets a caller keep one reader for many
// sheets.
std::string csvTabulationDate(const Sheet& sheet, const QLocale& locale) {
    return csvTabulationDate(sheet, SheetDateReader(locale));
}

std::string csvTabulationDate(const Sheet& sheet, const SheetDateReader& dates) {
    const std::string& cell = sheet.cellText(Sheet::DateRow, Sheet::HeaderValueCol);
    const auto date = dates.read(QString::fromStdString(cell));
    // Only years 1 to 9999 are rewritten. A date read as 13 December 2026 gives "2026-12-13",
    // while an unreadable or out-of-range date leaves the cell's text as it is.
    if (!date || date->year() < 1 || date->year() > 9999) return cell;
    return date->toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

std::optional<std::string> cardCsv(const Sheet& sheet, const CardSummary& summary,
                                   const QLocale& locale) {
    if (summary.status != SummaryStatus::Ready) return std::nullopt;
    const std::string& employee = sheet.cellText(Sheet::EmployeeRow, Sheet::HeaderValueCol);
    const std::string date = csvTabulationDate(sheet, locale);

    CsvWriter csv;
    for (const char* column : kCardCsvColumns) csv.field(column);
    csv.endLine();
    for (const SummaryRow& row : summary.rows) {
        csv.textField(employee);
        csv.textField(date);
        csv.field(std::to_string(row.entry));
        csv.field(csvKindWord(row.kind));
        csv.textField(trimmed(row.in));
        csv.textField(trimmed(row.out));
        // An open row has no figures, so its four number columns stay empty and every line keeps
        // ten fields.
        if (row.kind == RowKind::Open) {
            for (int k = 0; k < 4; ++k) csv.field("");
        } else {
            csv.field(hoursText(row.paidHundredths));
            csv.field(minutesText(row.exactTenths));
            csv.field(hoursMinutesText(row.exactTenths));
            csv.field(minutesText(row.roundingTenths()));
        }
        csv.endLine();
    }
    const SummaryTotals& t = summary.totals;
    csv.textField(employee);
    csv.textField(date);
    csv.field("");
    csv.field("Total");
    csv.field("");
    csv.field("");
    csv.field(hoursText(t.paidHundredths));
    csv.field(minutesText(t.exactTenths));
    csv.field(hoursMinutesText(t.exactTenths));
    csv.field(minutesText(t.roundingTenths()));
    csv.endLine();
    return csv.take();
}

WriteResult writeCsvFile(const QString& path, const std::string& bytes, WriteFaults faults) {
    return writeFileSafely(path, QByteArray::fromStdString(bytes), SavedFile::Export, faults);
}

}  // namespace hl::docs
