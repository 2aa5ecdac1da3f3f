#include "tab_date.h"

#include "card_file.h"

#include <QCalendar>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace hl::docs {

namespace {

// A Qt date format split into fields (runs of one letter) and literals.
struct Token {
    QString text;
    bool field = false;
};

std::vector<Token> tokenize(const QString& format) {
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted literal, kept with its quotes; '' is a quote character.
            qsizetype j = i + 1;
            while (j < format.size() && format[j] != u'\'') ++j;
            tokens.push_back({format.mid(i, j + 1 - i), false});
            i = j + 1;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < format.size() && format[j] == c) ++j;
            tokens.push_back({format.mid(i, j - i), true});
            i = j;
        } else {
            tokens.push_back({QString(c), false});
            ++i;
        }
    }
    return tokens;
}

bool isWeekday(const Token& t) { return t.field && t.text.startsWith(u'd') && t.text.size() >= 3; }

// A format worth trying on typed text. With a two-digit year the weekday is
// left out of the format: it is taken off the text and judged separately.
struct Variant {
    QString format;
    bool twoDigitYear = false;
    bool weekdayTyped = false;
};

// Variants of a locale format worth trying on typed text.
std::vector<Variant> variants(const QString& format) {
    const std::vector<Token> tokens = tokenize(format);
    const bool hasWeekday = std::any_of(tokens.begin(), tokens.end(), isWeekday);
    std::vector<Variant> out;
    for (bool fourDigitYear : {true, false}) {
        for (bool keepWeekday : {true, false}) {
            for (bool longMonth : {true, false}) {
                QString f;
                bool skipSeparators = false;
                for (const Token& t : tokens) {
                    if ((!keepWeekday || !fourDigitYear) && isWeekday(t)) {
                        skipSeparators = true;
                        continue;
                    }
                    if (skipSeparators && !t.field) continue;
                    skipSeparators = false;
                    if (!t.field) {
                        f += t.text;
                    } else if (t.text.startsWith(u'y')) {
                        f += fourDigitYear ? QStringLiteral("yyyy") : QStringLiteral("yy");
                    } else if (t.text == u"dd" || t.text == u"d") {
                        f += u'd';
                    } else if (t.text == u"MM" || t.text == u"M") {
                        f += u'M';
                    } else if (t.text.startsWith(u'M')) {
                        f += longMonth ? QStringLiteral("MMMM") : QStringLiteral("MMM");
                    } else {
                        f += t.text;
                    }
                }
                const Variant v{f, !fourDigitYear, !fourDigitYear && keepWeekday && hasWeekday};
                const bool known = std::any_of(out.begin(), out.end(), [&](const Variant& o) {
                    return o.format == v.format && o.weekdayTyped == v.weekdayTyped;
                });
                if (!known) out.push_back(v);
            }
        }
    }
    return out;
}

// A two-digit year lands from 80 years before today's year to 19 after it.
int windowedYear(int twoDigits, QDate today) {
    const int first = today.year() - 80;
    int year = first - first % 100 + twoDigits;
    if (year < first) year += 100;
    return year;
}

// No letter on both sides of the position: a name found there is a whole word.
bool isWordEdge(const QString& text, qsizetype at) {
    return at <= 0 || at >= text.size() || !text[at].isLetter() || !text[at - 1].isLetter();
}

// Takes a weekday name (long or short, any letter case) and the separators
// after it off the text; the day is 1 (Monday) to 7, or 0 when none is there.
std::pair<QString, int> takeWeekday(const QString& text, const QLocale& locale) {
    for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int day = 1; day <= 7; ++day) {
            for (const QString& name :
                 {locale.dayName(day, type), locale.standaloneDayName(day, type)}) {
                if (name.isEmpty()) continue;
                const qsizetype at = text.indexOf(name, 0, Qt::CaseInsensitive);
                if (at < 0 || !isWordEdge(text, at) || !isWordEdge(text, at + name.size()))
                    continue;
                qsizetype end = at + name.size();
                while (end < text.size() && !text[end].isLetterOrNumber()) ++end;
                return {QString(text).remove(at, end - at), day};
            }
        }
    }
    return {text, 0};
}

// Qt reads a two-digit year as 19yy and judges the date in that year, which
// refuses 29 February 2000. The Julian calendar, where every fourth year is a
// leap year, reads day and month without judging them; the date and a typed
// weekday are judged once the year is in the window.
std::optional<QDate> readTwoDigitYear(const QString& typed, const Variant& v,
                                      const QLocale& locale, QDate today) {
    const auto [text, weekday] =
        v.weekdayTyped ? takeWeekday(typed, locale) : std::pair<QString, int>{typed, 0};
    if (v.weekdayTyped && weekday == 0) return std::nullopt;
    const QCalendar julian(QCalendar::System::Julian);
    const QDate read = locale.toDate(text, v.format, julian);
    if (!read.isValid()) return std::nullopt;
    const QCalendar::YearMonthDay parts = julian.partsFromDate(read);
    const QDate date(windowedYear(parts.year % 100, today), parts.month, parts.day);
    if (!date.isValid() || (weekday != 0 && date.dayOfWeek() != weekday)) return std::nullopt;
    return date;
}

QString withFourDigitYear(const QString& format) {
    QString f;
    for (const Token& t : tokenize(format))
        f += t.field && t.text.startsWith(u'y') ? QStringLiteral("yyyy") : t.text;
    return f;
}

}  // namespace

QString todayForNameBox(QDate today, const QLocale& locale) {
    return locale.toString(today, withFourDigitYear(locale.dateFormat(QLocale::ShortFormat)));
}

std::optional<QDate> parseDateBox(const QString& text, const QLocale& locale, QDate today) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return std::nullopt;
    std::vector<Variant> formats = variants(locale.dateFormat(QLocale::ShortFormat));
    for (Variant& v : variants(locale.dateFormat(QLocale::LongFormat)))
        formats.push_back(std::move(v));
    formats.push_back({QStringLiteral("yyyy-M-d")});
    for (const Variant& v : formats) {
        if (v.twoDigitYear) {
            if (const auto d = readTwoDigitYear(typed, v, locale, today)) return d;
            continue;
        }
        const QDate d = locale.toDate(typed, v.format);
        // Qt takes a signed year; the sheet keeps four digits.
        if (d.isValid() && d.year() >= 1 && d.year() <= 9999) return d;
    }
    return std::nullopt;
}

QString sheetDate(QDate date, const QLocale& locale) {
    // A card file holds Windows-1252 only: a month name it cannot carry (Greek,
    // Cyrillic...) would make the card impossible to save, so English stands in.
    QString month = locale.standaloneMonthName(date.month(), QLocale::LongFormat);
    for (const char32_t cp : month.toUcs4())
        if (unicodeToCp1252(cp) < 0) {
            month = QLocale::c().monthName(date.month(), QLocale::LongFormat);
            break;
        }
    return QStringLiteral("%1,%2,%3")
        .arg(month)
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> readSheetDate(const QString& text, const QLocale& locale) {
    return SheetDateReader(locale).read(text);
}

SheetDateReader::SheetDateReader(const QLocale& locale) {
    const QLocale english = QLocale::c();
    for (int m = 1; m <= 12; ++m)
        m_monthNames[static_cast<std::size_t>(m - 1)] = {
            locale.standaloneMonthName(m, QLocale::LongFormat),
            locale.monthName(m, QLocale::LongFormat), english.monthName(m, QLocale::LongFormat)};
}

std::optional<QDate> SheetDateReader::read(const QString& text) const {
    const QStringList parts = text.split(u',');
    if (parts.size() != 3) return std::nullopt;
    const QString name = parts[0].trimmed();
    int month = 0;
    for (int m = 1; m <= 12 && month == 0; ++m) {
        for (const QString& candidate : m_monthNames[static_cast<std::size_t>(m - 1)]) {
            if (name.compare(candidate, Qt::CaseInsensitive) == 0) {
                month = m;
                break;
            }
        }
    }
    if (month == 0) return std::nullopt;
    const auto number = [](const QString& s, int maxDigits) -> std::optional<int> {
        const QString t = s.trimmed();
        if (t.isEmpty() || t.size() > maxDigits) return std::nullopt;
        for (QChar c : t)
            if (c < u'0' || c > u'9') return std::nullopt;
        return t.toInt();
    };
    const auto day = number(parts[1], 2);
    const auto year = number(parts[2], 4);
    if (!day || !year) return std::nullopt;
    const QDate d(*year, month, *day);
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace hl::docs
