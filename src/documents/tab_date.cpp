#include "tab_date.h"

#include "card_file.h"

#include <QStringList>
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

// Variants of a locale format worth trying on typed text.
QStringList variants(const QString& format) {
    const std::vector<Token> tokens = tokenize(format);
    QStringList out;
    for (bool fourDigitYear : {true, false}) {
        for (bool keepWeekday : {true, false}) {
            for (bool longMonth : {true, false}) {
                QString f;
                bool skipSeparators = false;
                for (const Token& t : tokens) {
                    if (!keepWeekday && isWeekday(t)) {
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
                if (!out.contains(f)) out << f;
            }
        }
    }
    return out;
}

// Qt reads "yy" as 19yy; move it into the window around today.
QDate pivotTwoDigitYear(QDate d, QDate today) {
    const int yy = d.year() % 100;
    const int first = today.year() - 80;
    int year = first - first % 100 + yy;
    if (year < first) year += 100;
    return QDate(year, d.month(), d.day());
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
    QStringList formats = variants(locale.dateFormat(QLocale::ShortFormat));
    formats += variants(locale.dateFormat(QLocale::LongFormat));
    formats << QStringLiteral("yyyy-M-d");
    for (const QString& f : formats) {
        const QDate d = locale.toDate(typed, f);
        // Qt takes a signed year; the sheet keeps four digits.
        if (!d.isValid() || d.year() < 1 || d.year() > 9999) continue;
        const bool twoDigitYear = !f.contains(QStringLiteral("yyyy"));
        return twoDigitYear ? pivotTwoDigitYear(d, today) : d;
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
    const QStringList parts = text.split(u',');
    if (parts.size() != 3) return std::nullopt;
    const QString name = parts[0].trimmed();
    int month = 0;
    const QLocale english = QLocale::c();
    for (int m = 1; m <= 12 && month == 0; ++m) {
        for (const QString& candidate : {locale.standaloneMonthName(m, QLocale::LongFormat),
                                         locale.monthName(m, QLocale::LongFormat),
                                         english.monthName(m, QLocale::LongFormat)}) {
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
