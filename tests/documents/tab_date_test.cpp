/*
 * Checks the date helpers behind a card's date box and its stored date cell, using fixed locales
 * and a fixed today (kToday, in 2026). todayForNameBox should give the locale's short form with a
 * four-digit year, and parseDateBox must read that text back. parseDateBox must also read long
 * forms, ISO text and two-digit years, which go into a 100-year window starting 80 years before
 * today. sheetDate should write the full month name, a two-digit day and a four-digit year joined
 * by commas, and readSheetDate must turn that text back into the same date.
 */
#include "documents/tab_date.h"

#include <gtest/gtest.h>

namespace {

// The C locale is included because its short form uses a month abbreviation rather than digits, as
// the first test expects.
const QLocale kC = QLocale::c();
const QLocale kUS(QLocale::English, QLocale::UnitedStates);
const QLocale kUK(QLocale::English, QLocale::UnitedKingdom);
const QLocale kDE(QLocale::German, QLocale::Germany);
const QLocale kFR(QLocale::French, QLocale::France);
// Every parse that is given this today places two-digit years in the window 1946 to 2045.
const QDate kToday(2026, 12, 13);

// Reduces a parse result to ISO text or "none", so a single string comparison covers success and
// failure, and a failure prints readably.
std::string show(const std::optional<QDate>& d) {
    return d ? d->toString(Qt::ISODate).toStdString() : std::string("none");
}

TEST(TabDate, NameBoxGetsTheShortFormWithAFourDigitYear) {
    const struct {
        const QLocale& locale;
        const char* expected;
    } cases[] = {
        {kUS, "12/13/2026"},
        {kUK, "13/12/2026"},
        {kDE, "13.12.2026"},
        {kC, "13 Dec 2026"},
    };
    // The round trip matters: the text put into the box must parse back to the same date under the
    // same locale.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const QString text = hl::docs::todayForNameBox(kToday, c.locale);
        EXPECT_EQ(text.toStdString(), c.expected);
        EXPECT_EQ(show(hl::docs::parseDateBox(text, c.locale, kToday)), "2026-12-13");
    }
}

// The cases cover the short form with and without leading zeros and with surrounding spaces. They
// also cover two-digit years at both ends of the window (46 goes back to 1946, 45 forward to 2045)
// and long forms with or without a weekday and in any letter case. The rejected inputs are day and
// month in the wrong order for the locale, 30 February, empty text, a word and a missing year.
TEST(TabDate, DateBoxReadsShortLongAndIsoForms) {
    const struct {
        const QLocale& locale;
        const char* text;
        const char* expected;  // ISO, or "none"
    } cases[] = {
        {kUS, "2/12/1999", "1999-02-12"},
        {kUS, "02/12/1999", "1999-02-12"},
        {kUS, " 12/13/2026 ", "2026-12-13"},
        {kUS, "12/13/26", "2026-12-13"},  // never 1926
        {kUS, "2/12/99", "1999-02-12"},
        {kUS, "1/1/46", "1946-01-01"},  // 80 years back is the oldest
        {kUS, "1/1/45", "2045-01-01"},
        {kUS, "December 13, 2026", "2026-12-13"},
        {kUS, "Sunday, December 13, 2026", "2026-12-13"},
        {kUS, "dec 13, 2026", "2026-12-13"},
        {kUS, "2026-12-13", "2026-12-13"},
        {kUS, "13/12/2026", "none"},
        {kUS, "2/30/2026", "none"},
        {kUS, "", "none"},
        {kUS, "tomorrow", "none"},
        {kUS, "12/13", "none"},
        {kUK, "2/12/1999", "1999-12-02"},
        {kC, "13 Dec 2026", "2026-12-13"},
        {kC, "13 December 2026", "2026-12-13"},
        {kC, "2026-12-13", "2026-12-13"},
        {kDE, "13.12.26", "2026-12-13"},
        {kDE, "1.2.2026", "2026-02-01"},
        {kDE, "13. Dezember 2026", "2026-12-13"},
        {kFR,
         "13 d\xC3\xA9"
         "cembre 2026",
         "2026-12-13"},
    };
    for (const auto& c : cases) {
        // The trace names the locale and the text, so a failing row of the table can be
        // identified.
        SCOPED_TRACE(c.locale.name().toStdString() + " \"" + c.text + "\"");
        EXPECT_EQ(show(hl::docs::parseDateBox(QString::fromUtf8(c.text), c.locale, kToday)),
                  c.expected);
    }
}

// A two-digit year is moved into the window before the date is judged, so
// 29 February counts in the leap years of the window only.
TEST(TabDate, TwoDigitYearIsWindowedBeforeTheDateIsJudged) {
    const QDate in2090(2090, 6, 1);  // the window runs from 2010 to 2109
    const struct {
        const QLocale& locale;
        const char* text;
        QDate today;
        const char* expected;
    } cases[] = {
        {kUS, "2/29/00", kToday, "2000-02-29"},
        {kUS, "02/29/00", kToday, "2000-02-29"},
        {kUS, "2/29/04", kToday, "2004-02-29"},
        {kUS, "2/29/48", kToday, "1948-02-29"},
        {kUS, "2/29/01", kToday, "none"},
        {kUS, "2/30/00", kToday, "none"},
        {kUS, "2/29/00", in2090, "none"},  // 2100 is no leap year
        {kUS, "2/29/04", in2090, "2104-02-29"},
        {kDE, "29.02.00", kToday, "2000-02-29"},
        {kDE, "29.2.01", kToday, "none"},
        {kUK, "29/02/00", kToday, "2000-02-29"},
        // A weekday is judged against the windowed date, in any letter case.
        {kUS, "Tuesday, February 29, 00", kToday, "2000-02-29"},
        {kUS, "sunday, december 13, 26", kToday, "2026-12-13"},
        {kUS, "Monday, December 13, 26", kToday, "none"},
        {kUS, "Sunday, February 29, 00", kToday, "none"},
    };
    // Each case carries its own today because the window depends on it. So does the leap-year
    // verdict: 00 is 2000, a leap year, with today in 2026, but 2100, not a leap year, with today
    // in 2090.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " \"" + c.text + "\" in " +
                     std::to_string(c.today.year()));
        EXPECT_EQ(show(hl::docs::parseDateBox(QString::fromUtf8(c.text), c.locale, c.today)),
                  c.expected);
    }
}

// The day is zero-padded to two digits (5 becomes 05), and the month name follows the locale, here
// German and French as well as English.
TEST(TabDate, SheetDateIsFullMonthTwoDigitDayFourDigitYear) {
    EXPECT_EQ(hl::docs::sheetDate(QDate(1999, 2, 12), kC), "February,12,1999");
    EXPECT_EQ(hl::docs::sheetDate(QDate(1999, 3, 5), kUS), "March,05,1999");
    EXPECT_EQ(hl::docs::sheetDate(QDate(2026, 12, 13), kDE), "Dezember,13,2026");
    EXPECT_EQ(hl::docs::sheetDate(QDate(2026, 2, 1), kFR),
              QString::fromUtf8("f\xC3\xA9vrier,01,2026"));

    // The typed date of a month-first desktop reaches the sheet unchanged.
    EXPECT_EQ(hl::docs::sheetDate(*hl::docs::parseDateBox("2/12/1999", kUS, kToday), kUS),
              "February,12,1999");
}

TEST(TabDate, SheetDateReadsBack) {
    // Reading ignores letter case and accepts a one-digit day, and a German locale also takes the
    // English month name. The C locale rejects a German name, a day that does not exist, a missing
    // year and a non-digit in the day.
    const struct {
        const QLocale& locale;
        const char* text;
        const char* expected;
    } cases[] = {
        {kC, "March,05,1999", "1999-03-05"},
        {kUS, "march,5,1999", "1999-03-05"},
        {kDE, "Dezember,13,2026", "2026-12-13"},
        {kDE, "December,13,2026", "2026-12-13"},  // a card saved on an English desktop
        {kFR, "f\xC3\xA9vrier,01,2026", "2026-02-01"},
        {kC, "Dezember,13,2026", "none"},
        {kC, "February,30,1999", "none"},
        {kC, "February,12", "none"},
        {kC, "February,1x,1999", "none"},
        {kC, "", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " \"" + c.text + "\"");
        EXPECT_EQ(show(hl::docs::readSheetDate(QString::fromUtf8(c.text), c.locale)), c.expected);
    }
    // Round trip for every month in three locales; day 28 exists in every month, so no case can
    // fail for want of a day.
    for (const QLocale& l : {kC, kDE, kFR})
        for (int m = 1; m <= 12; ++m) {
            const QDate d(2026, m, 28);
            EXPECT_EQ(hl::docs::readSheetDate(hl::docs::sheetDate(d, l), l), d)
                << l.name().toStdString() << m;
        }
}

}  // namespace

namespace {

// A month name the card file cannot carry would make the card unsaveable.
TEST(TabDate, MonthNamesOutsideTheFileCodePageFallBackToEnglish) {
    // The expected texts show a Russian locale writing and reading back the English month name,
    // while French keeps its own name.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QString cell = hl::docs::sheetDate(QDate(2026, 12, 13), russian);
    EXPECT_EQ(cell, "December,13,2026");
    EXPECT_EQ(hl::docs::readSheetDate(cell, russian), QDate(2026, 12, 13));
    EXPECT_EQ(hl::docs::sheetDate(QDate(2026, 3, 1), QLocale(QLocale::French, QLocale::France)),
              QString::fromUtf8("mars,01,2026"));
}

}  // namespace
