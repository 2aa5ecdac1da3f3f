/*
 * Checks how a stored card is verified and corrected. inferRounding works out which rounding
 * produced a card's saved Elapsed cells and total. cardChanges lists the cells a correction
 * altered. Verification lets each stored row be keyed again, compares the keyed fields, waits for
 * a choice after any difference and builds the corrected card from those choices. savedCard builds
 * its cards through writeElapsed, so each cell matches what the program itself writes.
 */
#include "engine/card_correction.h"

#include <gtest/gtest.h>

#include "engine/break_rows.h"

namespace {

using hl::CardField;
using hl::Rounding;
using hl::Sheet;
using Choice = hl::Verification::Choice;

struct Punches {
    const char* in;
    const char* out;
};

// A card as the program saves it: each row's Elapsed cell and the total in the
// spare row written under `rounding`.
Sheet savedCard(std::initializer_list<Punches> rows, hl::ClockFormat format, Rounding rounding) {
    // Header cells are filled as well, so a card differs from an empty Sheet even before its
    // entries.
    Sheet s;
    s.setCellText(Sheet::DateRow, Sheet::HeaderValueCol, "December,14,2026");
    s.setCellText(Sheet::EmployeeRow, Sheet::HeaderValueCol, "Dana Reyes");
    int r = Sheet::FirstEntryRow;
    std::string total;
    for (const Punches& p : rows) {
        s.setCellText(r, Sheet::InCol, p.in);
        s.setCellText(r, Sheet::OutCol, p.out);
        // writeElapsed takes no row, so cursorRow points at the pair's row before each call. The
        // text it returns is the running total, and only the last one is kept.
        s.cursorRow = r++;
        total = hl::writeElapsed(s, p.in, p.out, format, rounding);
    }
    // The total goes into the spare row's Elapsed cell, where inferRounding and cardChanges read
    // it.
    s.setCellText(Sheet::SpareRow, Sheet::ElapsedCol, total);
    return s;
}

// 3 h 53 min and 4 h 30 min: every rounding writes a different card.
Sheet twelveHourCard(Rounding rounding) {
    // Under minute rounding the rows give 3.88 and 4.50, for a total of 8.38, as the later tests
    // expect.
    return savedCard({{"08:07a", "12:00p"}, {"12:30p", "05:00p"}}, hl::ClockFormat::Twelve,
                     rounding);
}

// Each rounding is tried on a twelve-hour, a decimal and a twenty-four-hour card. Their first rows
// (3:53, 3.90 hours, 4:08) lie off the quarter hour, so the three roundings write different cells.
TEST(InferRounding, FindsTheRoundingEachCardWasSavedUnder) {
    for (const Rounding rounding : {Rounding::Minute, Rounding::RowQuarter, Rounding::TotalQuarter}) {
        SCOPED_TRACE(static_cast<int>(rounding));
        EXPECT_EQ(hl::inferRounding(twelveHourCard(rounding)), rounding);
        const Sheet decimal = savedCard({{"  08.00", "  11.90"}, {"  12.50", "  17.00"}},
                                        hl::ClockFormat::Decimal, rounding);
        EXPECT_EQ(hl::inferRounding(decimal), rounding);
        const Sheet twentyFour = savedCard({{"07:52", "12:00"}, {"12:30", "17:00"}},
                                           hl::ClockFormat::TwentyFour, rounding);
        EXPECT_EQ(hl::inferRounding(twentyFour), rounding);
    }
    // The cells write the same under the minute and the total-quarter when
    // the total falls on a quarter: the first that fits is taken.
    const Sheet even = savedCard({{"08:00a", "12:15p"}}, hl::ClockFormat::Twelve, Rounding::TotalQuarter);
    EXPECT_EQ(hl::inferRounding(even), Rounding::Minute);
}

// The open IN in row 5 pushes the break to row 6, and the total is rewritten under RowQuarter with
// both rows present. Inference still finds RowQuarter, so neither row upsets the match.
TEST(InferRounding, BreakRowsAndAnOpenRowAreNotReckoned) {
    Sheet s = twelveHourCard(Rounding::RowQuarter);
    s.setCellText(5, Sheet::InCol, "06:00p");  // an IN without its OUT
    hl::addBreakRow(s, 0.25);                   // goes into the next free row, 6
    ASSERT_EQ(s.cellText(6, Sheet::InCol), "Break");
    s.setCellText(Sheet::SpareRow, Sheet::ElapsedCol, hl::totalHours(s, Rounding::RowQuarter));
    EXPECT_EQ(hl::inferRounding(s), Rounding::RowQuarter);
}

// Any mismatch means no rounding fits. That holds for a total no rounding writes and for a padded
// Elapsed cell, since cells are matched on their exact text. It also holds for an Elapsed cell on
// a row whose OUT was cleared.
TEST(InferRounding, NoneWhenNoRoundingReproducesTheCard) {
    Sheet total = twelveHourCard(Rounding::Minute);
    total.setCellText(Sheet::SpareRow, Sheet::ElapsedCol, "9.00");
    EXPECT_EQ(hl::inferRounding(total), std::nullopt);

    Sheet cell = twelveHourCard(Rounding::Minute);
    cell.setCellText(3, Sheet::ElapsedCol, "  3.88");  // padded by another program
    EXPECT_EQ(hl::inferRounding(cell), std::nullopt);

    Sheet noOut = twelveHourCard(Rounding::Minute);
    noOut.setCellText(4, Sheet::OutCol, "");  // an Elapsed cell with no OUT to reckon from
    EXPECT_EQ(hl::inferRounding(noOut), std::nullopt);
}

// Changes come in row order with the total last. Rows are numbered as entries, counted from the
// first entry row (sheet row 4 is entry 2), and the total is row 0. Moving the OUT from 05:00p to
// 05:30p turns 4.50 into 5.00 and the total 8.38 into 8.88.
TEST(CardChanges, EveryChangedCellOnceWithoutPadding) {
    const Sheet stored = twelveHourCard(Rounding::Minute);
    EXPECT_TRUE(hl::cardChanges(stored, stored).empty());

    Sheet corrected = stored;
    corrected.setCellText(4, Sheet::OutCol, "05:30p");
    corrected.cursorRow = 4;
    // The cursor is already on row 4, so writeElapsed rewrites that row's Elapsed cell and returns
    // the new total, the same way savedCard builds it.
    corrected.setCellText(Sheet::SpareRow, Sheet::ElapsedCol,
                          hl::writeElapsed(corrected, "12:30p", "05:30p", hl::ClockFormat::Twelve,
                                           Rounding::Minute));
    const auto changes = hl::cardChanges(stored, corrected);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].row, 2);
    EXPECT_EQ(changes[0].field, CardField::Out);
    EXPECT_EQ(changes[0].oldText, "05:00p");
    EXPECT_EQ(changes[0].newText, "05:30p");
    EXPECT_EQ(changes[1].field, CardField::Elapsed);
    EXPECT_EQ(changes[1].oldText, "4.50");
    EXPECT_EQ(changes[1].newText, "5.00");
    EXPECT_EQ(changes[2].row, 0);
    EXPECT_EQ(changes[2].field, CardField::Total);
    EXPECT_EQ(changes[2].oldText, "8.38");
    EXPECT_EQ(changes[2].newText, "8.88");
}

// Rows keyed as the form writes them: punches with their Elapsed cell.
hl::CardRow punchRow(const Sheet& card, int row) {
    // Copies every column of the sheet row, so a keyed row matches the stored one field for field
    // unless a test alters it.
    hl::CardRow r;
    for (int c = 0; c < Sheet::Cols; ++c) r[c] = card.cellText(row, c);
    return r;
}

TEST(Verification, EveryFieldAgrees) {
    // Two punch rows and a break row of -0.5 hours make three stored rows. Keying each unchanged
    // gives no differences, 6 of 6 agreeing fields and a corrected card with the same entries.
    Sheet card = twelveHourCard(Rounding::Minute);
    hl::addBreakRow(card, -0.5);
    hl::Verification v(card);
    ASSERT_EQ(v.storedRows(), 3);
    for (int r = 3; r <= 5; ++r) {
        EXPECT_EQ(v.nextRow(), r);
        EXPECT_TRUE(v.keyRow(punchRow(card, r)).empty());
    }
    EXPECT_TRUE(v.allKeyed());
    EXPECT_EQ(v.agreement().agreeing, 6);
    EXPECT_EQ(v.agreement().fields, 6);
    EXPECT_EQ(v.agreement().percent(), 100);
    EXPECT_FALSE(v.anyTaken());
    EXPECT_TRUE(v.corrected(Rounding::Minute).sameEntries(card));
}

TEST(Verification, OneDifferenceAndEachChoice) {
    const Sheet card = twelveHourCard(Rounding::Minute);
    hl::CardRow typo = punchRow(card, 3);
    typo[Sheet::OutCol] = "12:10p";
    // Elapsed is recomputed for the typo (08:07a to 12:10p is 4.05 hours), so Out is the only
    // field that differs.
    typo[Sheet::ElapsedCol] = hl::elapsedCellText("08:07a", "12:10p", hl::ClockFormat::Twelve, Rounding::Minute);

    struct Case {
        Choice choice;
        int agreeing;
        bool taken;
    };
    // Each choice runs on a fresh Verification. KeepStored and TakeNew leave row 3 with one of its
    // two fields agreeing, 3 of 4 in all, while KeyAgain lets row 3 be keyed correctly for 4 of 4.
    // Only TakeNew puts 12:10p into the corrected card, which raises the total to 4.05 + 4.50 =
    // 8.55.
    for (const Case c : {Case{Choice::KeepStored, 3, false}, Case{Choice::TakeNew, 3, true},
                         Case{Choice::KeyAgain, 4, false}}) {
        SCOPED_TRACE(static_cast<int>(c.choice));
        hl::Verification v(card);
        const auto differences = v.keyRow(typo);
        ASSERT_EQ(differences.size(), 1u);
        EXPECT_EQ(differences[0].field, CardField::Out);
        EXPECT_EQ(differences[0].stored, "12:00p");
        EXPECT_EQ(differences[0].keyed, "12:10p");
        EXPECT_TRUE(v.awaitingChoice());
        EXPECT_TRUE(v.keyRow(punchRow(card, 4)).empty()) << "nothing is keyed while a choice waits";
        // nextRow stays on the differing row until a choice is made.
        EXPECT_EQ(v.nextRow(), 3);
        v.choose(c.choice);
        EXPECT_FALSE(v.awaitingChoice());
        if (c.choice == Choice::KeyAgain) {
            EXPECT_EQ(v.nextRow(), 3);
            EXPECT_TRUE(v.keyRow(punchRow(card, 3)).empty());
        }
        EXPECT_TRUE(v.keyRow(punchRow(card, 4)).empty());
        EXPECT_EQ(v.agreement().agreeing, c.agreeing);
        EXPECT_EQ(v.agreement().fields, 4);
        EXPECT_EQ(v.anyTaken(), c.taken);
        const Sheet corrected = v.corrected(Rounding::Minute);
        EXPECT_EQ(corrected.cellText(3, Sheet::OutCol), c.taken ? "12:10p" : "12:00p");
        EXPECT_EQ(corrected.cellText(Sheet::SpareRow, Sheet::ElapsedCol), c.taken ? "8.55" : "8.38");
    }
    // percent rounds down: 3 of 4 is 75, and 199 of 200 is 99.5, shown as 99.
    EXPECT_EQ((hl::Agreement{3, 4}.percent()), 75);
    EXPECT_EQ((hl::Agreement{199, 200}.percent()), 99) << "never 100 while a field disagrees";
}

// Walks one Verification through several mismatches, choosing KeepStored each time, and then keys
// one row more than were stored.
TEST(Verification, ManyDifferencesKindMismatchAndAnEarlyEnd) {
    Sheet card = twelveHourCard(Rounding::Minute);
    hl::addBreakRow(card, 0.25);  // row 5
    hl::Verification v(card);

    hl::CardRow bothWrong = punchRow(card, 3);
    bothWrong[Sheet::InCol] = "08:70a";
    bothWrong[Sheet::OutCol] = "11:00a";
    // A bad IN and a bad OUT on the same row give two differences.
    EXPECT_EQ(v.keyRow(bothWrong).size(), 2u);
    v.choose(Choice::KeepStored);

    // A break keyed where a punch row stands: both keyed fields differ.
    Sheet withBreak;
    withBreak.setCellText(3, Sheet::InCol, "x");
    hl::addBreakRow(withBreak, 0.25);
    // Row 4 of withBreak is a break row, keyed against stored punch row 4.
    const auto kinds = v.keyRow(punchRow(withBreak, 4));
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].field, CardField::Out);
    EXPECT_EQ(kinds[1].field, CardField::Elapsed);
    v.choose(Choice::KeepStored);

    // The keying ends before the break row: its fields do not agree.
    EXPECT_FALSE(v.allKeyed());
    // Rows 3 and 4 each had both counted fields differ, and row 5 is not yet keyed, so 0 of 6
    // agree.
    EXPECT_EQ(v.agreement().agreeing, 0);
    EXPECT_EQ(v.agreement().fields, 6);

    // A break amount keyed differently is one field.
    hl::CardRow amount = punchRow(card, 5);
    amount[Sheet::ElapsedCol] = "             0.50";
    const auto breakDiff = v.keyRow(amount);
    ASSERT_EQ(breakDiff.size(), 1u);
    EXPECT_EQ(breakDiff[0].field, CardField::Elapsed);
    v.choose(Choice::KeepStored);

    // A row keyed past the stored ones counts against the agreement.
    EXPECT_EQ(v.keyRow(punchRow(card, 3)).size(), 2u);
    v.choose(Choice::KeepStored);
    EXPECT_EQ(v.agreement().agreeing, 1);
    EXPECT_EQ(v.agreement().fields, 8);
    EXPECT_EQ(v.agreement().percent(), 12);
}

}  // namespace
