// The tabulation date: the text the start panel fills in and reads, and the
// "mmmm,dd,yyyy" form the sheet keeps in row 0. Month names come from QLocale.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

namespace hl::docs {

// Today in the locale's short date form, but always with a four-digit year.
QString todayForNameBox(QDate today, const QLocale& locale);

// Reads a typed date: the locale's short and long forms (numeric day and month
// with one or two digits, the weekday optional, full or short month names) and
// yyyy-mm-dd. A two-digit year lands from 80 years before today's year to 19
// after it.
std::optional<QDate> parseDateBox(const QString& text, const QLocale& locale, QDate today);

// "mmmm,dd,yyyy": the locale's full month name (the stand-alone form), a comma,
// the two-digit day, a comma, the four-digit year, digits always ASCII.
QString sheetDate(QDate date, const QLocale& locale);

// Reads a sheet date back; the month name may be the locale's or English, in
// any letter case.
std::optional<QDate> readSheetDate(const QString& text, const QLocale& locale);

// The same with the month names gathered once for a locale, for a crew's
// thousands of cards.
class SheetDateReader {
public:
    explicit SheetDateReader(const QLocale& locale);
    std::optional<QDate> read(const QString& text) const;

private:
    // Per month: the locale's stand-alone and in-date names, and the English one.
    std::array<std::array<QString, 3>, 12> m_monthNames;
};

}  // namespace hl::docs
