// Inputs the fuzz targets (fuzz/) found faults with, kept so that the faults
// stay mended.
#include <gtest/gtest.h>

#include "documents/tab_date.h"

namespace {

const QDate kToday(2026, 12, 13);

// The date box took "-2026-1-3" as the year 2026 before Christ. The sheet then
// held "January,03,-2026", a date the card could not read back. A tabulation
// date has a year from 1 to 9999, the four digits the sheet keeps.
TEST(FuzzRegressions, DateBoxRefusesAYearTheSheetCannotKeep) {
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Japanese, QLocale::Japan)};
    for (const QLocale& l : locales) {
        SCOPED_TRACE(l.name().toStdString());
        for (const char* text : {"-2026-1-3", "-1-1-1"})
            EXPECT_FALSE(hl::docs::parseDateBox(QString::fromLatin1(text), l, kToday)) << text;
        const auto d = hl::docs::parseDateBox(QStringLiteral("2026-1-3"), l, kToday);
        ASSERT_TRUE(d);
        EXPECT_EQ(hl::docs::readSheetDate(hl::docs::sheetDate(*d, l), l), d);
    }
}

}  // namespace
