// The tabulation-date readers in several locales. Input: one byte choosing the
// locale, then the typed text (UTF-8). A date the box accepts must be written
// to the sheet in a form the card file can carry and that reads back as the
// same date; so must a date read from a sheet cell.
#include <QDate>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "documents/card_file.h"
#include "documents/tab_date.h"

namespace {

const QLocale& localeFor(std::uint8_t b) {
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    return locales[b % (sizeof locales / sizeof locales[0])];
}

void checkSheetDate(QDate d, const QLocale& locale) {
    if (!d.isValid()) __builtin_trap();
    const QString cell = hl::docs::sheetDate(d, locale);
    for (const char32_t cp : cell.toUcs4())
        if (hl::docs::unicodeToCp1252(cp) < 0 || cp == U'"' || cp == U'\t' || cp == U'\r')
            __builtin_trap();
    const std::optional<QDate> back = hl::docs::readSheetDate(cell, locale);
    if (!back || *back != d) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The box takes a short line; longer input only slows the search.
    if (size == 0 || size > 128) return 0;
    const QLocale& locale = localeFor(data[0]);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    static const QDate today(2026, 12, 13);

    if (const auto d = hl::docs::parseDateBox(text, locale, today)) checkSheetDate(*d, locale);
    if (const auto d = hl::docs::readSheetDate(text, locale)) checkSheetDate(*d, locale);
    (void)hl::docs::todayForNameBox(today, locale);
    return 0;
}
