// Every reader of a stored punch cell over texts the program writes and texts
// only a foreign or damaged card holds: the row editor's box text, the elapsed
// arithmetic's hours.minutes, and whether the summary reads the cell as a
// clock or a decimal punch.
#include <gtest/gtest.h>

#include <string>

#include "engine/card_summary.h"
#include "engine/hour_math.h"
#include "engine/number_format.h"
#include "engine/row_edit.h"

namespace {

// The summary's reading of `cell` as an IN punch against a midnight OUT of the
// same kind: minutes after midnight (clock) or hundredths (decimal), "-" when
// the row is unreadable.
std::string summaryReading(const std::string& cell, bool decimal) {
    hl::Sheet s;
    s.writeHeaders();
    s.setCellText(3, 1, cell);
    s.setCellText(3, 2, decimal ? "  00.00" : "00:00");
    s.setCellText(3, 3, std::string(13, ' ') + "1.00");
    const hl::CardSummary c = hl::summarizeCard(s);
    if (c.rows.size() != 1 || c.rows[0].kind != hl::RowKind::Punch) return "-";
    const auto exact = c.rows[0].exactTenths;
    return std::to_string(decimal ? 2400 - exact / 6 : 1440 - exact / 10);
}

TEST(StoredPunchReaders, EachReaderOverOrdinaryAndOddCells) {
    const struct {
        const char* cell;
        const char* box;          // colonCut
        const char* hoursMinutes; // punchHoursMinutes, as "0.00"
        const char* clock;        // summary, minutes after midnight
        const char* decimal;      // summary, hundredths
    } cases[] = {
        {"08:30a", "0830a", "8.30", "510", "-"},
        {"12:00a", "1200a", "0.00", "0", "-"},
        {"12:00p", "1200p", "12.00", "720", "-"},
        {"00:30a", "0030a", "0.30", "30", "-"},
        {"00:30p", "0030p", "12.30", "750", "-"},
        {"17:45", "17:45", "17.45", "1065", "-"},
        {"  08.50", "08.50", "0.00", "-", "850"},
        {"  24.00", "24.00", "0.00", "-", "2400"},
        // One hour digit: never written by the program, read by the summary.
        {"8:30a", "80a", "8.30", "510", "-"},
        {"7:05", "705", "7.05", "425", "-"},
        {"8.5", "8.5", "0.00", "-", "850"},
        // Out of range or malformed: unreadable to the summary.
        {"13:00a", "1300a", "13.00", "-", "-"},
        {"24:00", "24:00", "24.00", "-", "-"},
        {"23:60", "23:60", "23.60", "-", "-"},
        {"08:3", "088:3", "8.03", "-", "-"},
        {"08:300", "08300", "8.30", "-", "-"},
        {"0830", "0830", "0.00", "-", "-"},
        {"  24.01", "24.01", "0.00", "-", "-"},
        {"  8.505", "8.505", "0.00", "-", "-"},
        {"  -1.00", "  -1.00", "0.00", "-", "-"},
        {"08:30A", "0830A", "8.30", "-", "-"},
        {"08:30x", "0830x", "8.30", "-", "-"},
        {"08:30ap", "080ap", "20.30", "-", "-"},
        {"08:30p ", "080p ", "8.30", "-", "-"},
        {" 08:30", " 088:30", "8.30", "-", "-"},
        {"12:3a", "12:3a", "0.03", "-", "-"},
        {"99:99p", "9999p", "111.99", "-", "-"},
        {"-1:30", "-1:30", "-0.70", "-", "-"},
        {"1:2:3", "1:3", "1.02", "-", "-"},
        {"x8:30", "x8:30", "0.30", "-", "-"},
        {":", ":", "0.00", "-", "-"},
        {"", "", "0.00", "-", "-"},
        // The break row's texts are no punches.
        {"Break", "Break", "0.00", "-", "-"},
        {"  Add", "  Add", "0.00", "-", "-"},
        {"Deduct", "Deduct", "0.00", "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.cell) + '"');
        EXPECT_EQ(hl::colonCut(c.cell), c.box);
        EXPECT_EQ(hl::formatNumber(hl::punchHoursMinutes(c.cell), "0.00"), c.hoursMinutes);
        EXPECT_EQ(summaryReading(c.cell, false), c.clock);
        EXPECT_EQ(summaryReading(c.cell, true), c.decimal);
    }
}

}  // namespace
