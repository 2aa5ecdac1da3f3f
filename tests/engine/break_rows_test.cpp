/*
 * Checks the break keys. validateBreakBox judges minutes typed into an addition or deduction box
 * and yields the box text, a caption in hours and the hours value. addBreakRow and deductBreakRow
 * then write a Break row into the first free row after the punches, move the cursor there and
 * scroll when needed. rewriteBreakRow refills one given row from typed minutes. The fixture holds
 * two four-hour punch rows, so every expected total starts from 8.00.
 */
#include "engine/break_rows.h"

#include <gtest/gtest.h>

#include "engine/hour_math.h"

namespace {

using hl::BreakBox;
using hl::BreakBoxCode;
using hl::BreakEditCode;
using hl::BreakRowCode;

// Elapsed cells are right-aligned by leading spaces, and the count drops by one when there is a
// minus sign: 13 spaces before "0.25", 12 before "-0.25".
std::string spaces(int n) { return std::string(n, ' '); }

// Addition accepts 0 to 60 minutes and deduction -60 to 0, and empty text counts as zero.
// Fractions become whole minutes in the box (7.5 gives 8, 0.4 gives 0). The caption shows
// minutes/60 to two places: 8/60 = 0.133 gives 0.13 and 10/60 = 0.1667 gives 0.17. The range is
// judged before rounding, so 60.4 is rejected although it would round to 60.
TEST(BreakBox, ValidatesAndCaptions) {
    const struct {
        const char* text;
        BreakBox box;
        BreakBoxCode code;
        const char* boxText;
        const char* caption;
    } cases[] = {
        {"15", BreakBox::Addition, BreakBoxCode::Ok, "15", "0.25 Hours"},
        {"45", BreakBox::Addition, BreakBoxCode::Ok, "45", "0.75 Hours"},
        {"60", BreakBox::Addition, BreakBoxCode::Ok, "60", "1.00 Hours"},
        {"10", BreakBox::Addition, BreakBoxCode::Ok, "10", "0.17 Hours"},
        {"5", BreakBox::Addition, BreakBoxCode::Ok, "5", "0.08 Hours"},
        {"7.5", BreakBox::Addition, BreakBoxCode::Ok, "8", "0.13 Hours"},
        {"0.4", BreakBox::Addition, BreakBoxCode::Ok, "0", "0.00 Hours"},
        {"", BreakBox::Addition, BreakBoxCode::Ok, "0", "0.00 Hours"},
        {"0", BreakBox::Addition, BreakBoxCode::Ok, "0", "0.00 Hours"},
        {"61", BreakBox::Addition, BreakBoxCode::AdditionOutOfRange, "", ""},
        {"-5", BreakBox::Addition, BreakBoxCode::AdditionOutOfRange, "", ""},
        {"60.4", BreakBox::Addition, BreakBoxCode::AdditionOutOfRange, "", ""},
        {"-15", BreakBox::Deduction, BreakBoxCode::Ok, "-15", "-0.25 Hours"},
        {"-20", BreakBox::Deduction, BreakBoxCode::Ok, "-20", "-0.33 Hours"},
        {"-60", BreakBox::Deduction, BreakBoxCode::Ok, "-60", "-1.00 Hours"},
        {"-7.5", BreakBox::Deduction, BreakBoxCode::Ok, "-8", "-0.13 Hours"},
        {"", BreakBox::Deduction, BreakBoxCode::Ok, "0", "0.00 Hours"},
        {"-61", BreakBox::Deduction, BreakBoxCode::DeductionOutOfRange, "", ""},
        {"15", BreakBox::Deduction, BreakBoxCode::DeductionOutOfRange, "", ""},
        // Text that is no number: its leading number decides, the text stays.
        {"abc", BreakBox::Deduction, BreakBoxCode::Ok, "abc", "0.00 Hours"},
        {"-15 min", BreakBox::Deduction, BreakBoxCode::Ok, "-15 min", "-0.25 Hours"},
        {"abc", BreakBox::Addition, BreakBoxCode::Ok, "abc", "0.00 Hours"},
        {"15m", BreakBox::Addition, BreakBoxCode::Ok, "15m", "0.25 Hours"},
        {"75m", BreakBox::Addition, BreakBoxCode::AdditionOutOfRange, "", ""},
    };
    for (const auto& c : cases) {
        // Results that are out of range carry an empty box text and caption, as the table expects.
        const auto r = hl::validateBreakBox(c.text, c.box);
        SCOPED_TRACE(std::string("\"") + c.text + "\"" +
                     (c.box == BreakBox::Addition ? " addition" : " deduction"));
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.boxText, c.boxText);
        EXPECT_EQ(r.caption, c.caption);
    }
}

// Two completed punch rows, as the break keys find them.
class BreakRowTest : public ::testing::Test {
  protected:
    // Column 1 holds IN, column 2 OUT and column 3 the padded elapsed hours; with rows 3 and 4
    // filled, the first free row is 5.
    void SetUp() override {
        sheet.setCellText(3, 1, "08:00");
        sheet.setCellText(3, 2, "12:00");
        sheet.setCellText(3, 3, spaces(13) + "4.00");
        sheet.setCellText(4, 1, "12:30");
        sheet.setCellText(4, 2, "16:30");
        sheet.setCellText(4, 3, spaces(13) + "4.00");
    }
    hl::Sheet sheet;
};

TEST_F(BreakRowTest, AdditionAndDeductionRows) {
    // The kind cell reads "  Add", padded to the width of "Deduct". A zero deduction is still a
    // Deduct row, with an unsigned 0.00 under 13 spaces.
    const struct {
        int minutes;
        const char* kind;
        std::string amount;
        const char* total;
    } cases[] = {
        {15, "  Add", spaces(13) + "0.25", "8.25"}, {-15, "Deduct", spaces(12) + "-0.25", "7.75"},
        {10, "  Add", spaces(13) + "0.17", "8.17"},  // the amount as the caption rounds it
        {0, "  Add", spaces(13) + "0.00", "8.00"},  {0, "Deduct", spaces(12) + "0.00", "8.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minutes) + " " + c.kind);
        // Each case works on a copy, so the fixture's two rows stay the only entries.
        hl::Sheet s = sheet;
        const bool deduct = std::string(c.kind) == "Deduct";
        const auto box = hl::validateBreakBox(std::to_string(c.minutes),
                                              deduct ? BreakBox::Deduction : BreakBox::Addition);
        ASSERT_EQ(box.code, BreakBoxCode::Ok);
        // The hours come from the validated box, so the written amount is the caption's rounded
        // value: 10 minutes writes 0.17, not 0.1667, and the total becomes 8.17.
        const auto r = deduct ? hl::deductBreakRow(s, box.hours) : hl::addBreakRow(s, box.hours);
        EXPECT_EQ(r.code, BreakRowCode::Written);
        EXPECT_EQ(r.row, 5);
        EXPECT_EQ(s.cellText(5, 1), "Break");
        EXPECT_EQ(s.cellText(5, 2), c.kind);
        EXPECT_EQ(s.cellText(5, 3), c.amount);
        EXPECT_EQ(s.cursorRow, 5);
        EXPECT_EQ(s.cursorCol, 1);
        EXPECT_EQ(hl::totalHours(s, hl::Rounding::Minute), c.total);
    }
}

// Two breaks take rows 5 and 6 in call order, and the next IN and next OUT rows both move past
// them to 7.
TEST_F(BreakRowTest, BreaksTakeConsecutiveRowsAndPunchesFollow) {
    hl::addBreakRow(sheet, 0.25);
    hl::deductBreakRow(sheet, -0.33);
    EXPECT_EQ(sheet.cellText(6, 3), spaces(12) + "-0.33");
    EXPECT_EQ(sheet.nextInRow(), 7);
    EXPECT_EQ(sheet.nextOutRow(), 7);
    // Quarter-hour rounding of the total: 8 + 0.25 - 0.33 = 7.92 -> 8.00.
    EXPECT_EQ(hl::totalHours(sheet, hl::Rounding::Minute), "7.92");
    EXPECT_EQ(hl::totalHours(sheet, hl::Rounding::TotalQuarter), "8.00");
}

// With rows 5 to 20 filled, the break lands in row 21, below a view that starts at row 3, and the
// test expects the top row to become 12.
TEST_F(BreakRowTest, ScrollsToALowRow) {
    for (int r = 5; r <= 20; ++r) sheet.setCellText(r, 1, "x");
    sheet.topRow = 3;
    EXPECT_EQ(hl::addBreakRow(sheet, 0.25).row, 21);
    EXPECT_EQ(sheet.topRow, 12);
}

// An empty card has no punch for a break to follow; both keys refuse, and the dump shows the sheet
// untouched.
TEST(BreakRow, NothingBeforeTheFirstPunch) {
    hl::Sheet s;
    const auto before = s.dump();
    EXPECT_EQ(hl::addBreakRow(s, 0.25).code, BreakRowCode::NoFirstPunch);
    EXPECT_EQ(hl::deductBreakRow(s, -0.25).code, BreakRowCode::NoFirstPunch);
    EXPECT_EQ(s.dump(), before);
}

TEST(BreakRow, NoFreeRowOnAFullCard) {
    hl::Sheet s;
    // Filling rows 3 to 102 leaves no entry row for a break, and the test expects a refusal that
    // writes nothing.
    for (int r = 3; r <= 102; ++r) s.setCellText(r, 1, "08:00");
    const auto before = s.dump();
    EXPECT_EQ(hl::addBreakRow(s, 0.25).code, BreakRowCode::NoFreeRow);
    EXPECT_EQ(s.dump(), before);  // the spare row never takes a break
}

TEST(BreakEditor, RewritesTheRow) {
    const struct {
        const char* typed;
        BreakEditCode code;
        const char* kind;
        std::string elapsed;
    } cases[] = {
        {"-30", BreakEditCode::Written, "Deduct", spaces(12) + "-0.50"},
        {"15", BreakEditCode::Written, "  Add", spaces(13) + "0.25"},
        {"45", BreakEditCode::Written, "  Add", spaces(13) + "0.75"},
        {"5", BreakEditCode::Written, "  Add", spaces(13) + "0.08"},
        {"-60", BreakEditCode::Written, "Deduct", spaces(12) + "-1.00"},
        {"0", BreakEditCode::Written, "Deduct", spaces(13) + "0.00"},
        {"0.3", BreakEditCode::Written, "Deduct", spaces(13) + "0.00"},
        {"-0.3", BreakEditCode::Written, "Deduct", spaces(13) + "0.00"},
        {"7.5", BreakEditCode::Written, "  Add", spaces(13) + "0.13"},
        {"61", BreakEditCode::OutOfRange, "  Add", ""},
        {"-61", BreakEditCode::OutOfRange, "Deduct", ""},
        {"", BreakEditCode::NoMinutes, "", ""},
        {"abc", BreakEditCode::NoMinutes, "", ""},
        {"15m", BreakEditCode::NoMinutes, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // No punch rows come before row 4, and the expected results show the editor does not need
        // any.
        hl::Sheet s;  // Edit Row has left the row empty
        const auto r = hl::rewriteBreakRow(s, 4, c.typed);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.elapsed, c.elapsed);
        EXPECT_EQ(s.cellText(4, 1), c.code == BreakEditCode::NoMinutes ? "" : "Break");
        EXPECT_EQ(s.cellText(4, 2), c.kind);
        EXPECT_EQ(s.cellText(4, 3), c.elapsed);
    }
}

}  // namespace
