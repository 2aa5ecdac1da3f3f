// Correct This Card: a saved card corrected through the Time Editor, saved
// over its file with the changed cells in its corrections file.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>

#include "documents/corrections_file.h"
#include "engine/hour_math.h"
#include "form/key_codes.h"
#include "form/texts.h"
#include "support/form_test_access.h"
#include "support/fake_services.h"

namespace {

using hl::Rounding;
using hl::Sheet;
namespace docs = hl::docs;
namespace keys = hl::form::keys;
namespace texts = hl::form::texts;

// An unopenable or missing file gives an empty array, so a check that a file is unchanged also
// holds for a file that never existed and was never made.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A 12-hour card of two rows saved under `rounding`: 3 h 53 min and 4 h 30 min.
Sheet savedCard(Rounding rounding) {
    // The punches are 3 h 53 min and 4 h 30 min. Under the row quarter they read 4.00 and 4.50, a
    // total of 8.50. That total is what the correction tests expect to find when they open the
    // card.
    Sheet s;
    s.setCellText(Sheet::DateRow, 3, "December,14,2026");
    s.setCellText(Sheet::EmployeeRow, 3, "Dana Reyes");
    const char* rows[][2] = {{"08:07a", "12:00p"}, {"12:30p", "05:00p"}};
    std::string total;
    for (int i = 0; i < 2; ++i) {
        s.setCellText(3 + i, 1, rows[i][0]);
        s.setCellText(3 + i, 2, rows[i][1]);
        // cursorRow is moved to each row just filled before writeElapsed is called for it.
        s.cursorRow = 3 + i;
        total = hl::writeElapsed(s, rows[i][0], rows[i][1], hl::ClockFormat::Twelve, rounding);
    }
    // Only the text returned for the second row is kept. It goes in the spare row, where a saved
    // card holds its total.
    s.setCellText(Sheet::SpareRow, 3, total);
    return s;
}

// The entry rows alike; a working card keeps its total in the box, not the spare row.
bool sameRows(const Sheet& a, const Sheet& b) {
    // Only the entry rows are compared, across every column. The first cell that differs ends the
    // check.
    for (int r = Sheet::FirstEntryRow; r <= Sheet::LastEntryRow; ++r)
        for (int c = 0; c < Sheet::Cols; ++c)
            if (a.cellText(r, c) != b.cellText(r, c)) return false;
    return true;
}

// dir is removed with the fixture. card is the saved card's path, and trail is that path with
// "-corrections.csv" added. original holds the card's bytes as first written, so the tests can
// check the file was left alone.
struct CorrectCard : ::testing::Test, hl::test::FormFixture {
    QTemporaryDir dir;
    QString card;
    QString trail;
    QByteArray original;

    // The user's own choice is 24-hour to the minute; the card was saved 12-hour, row-quarter.
    void open(const Sheet& stored) {
        // These settings are saved before load() so the user's own 24-hour, to-the-minute choice
        // is in force. The tests can then tell it apart from the card's own clock and rounding.
        settings.save("clockformat", "24");
        settings.save("RoundTotals", "1");
        form.load();
        // This user name is the one the trail stamps and the correction line carry.
        hl::form::FormTestAccess::userName(form) = "jdoe";
        card = dir.filePath("Dana Reyes.hlc");
        trail = card + "-corrections.csv";
        ASSERT_TRUE(docs::writeCardFile(card, stored.dump()).ok);
        original = bytesOf(card);
        form.openPath(card.toStdString());
        ASSERT_TRUE(form.viewingSavedCard());
        // Messages from opening the card are cleared, so the checks see only what the correction
        // says.
        dialogs.shown.clear();
    }
    void start(const std::string& reason) {
        // The reason is queued before the click because the command asks for it through the input
        // prompt.
        dialogs.inputs.push_back(reason);
        form.correctCardClicked();
    }
    void editRow(int row, const std::string& in, const std::string& out) {
        form.gridClicked(row);
        form.editRowClicked();
        form.punch.inBox.text = in;
        form.punchInKeyDown(keys::kEnter);
        form.punch.outBox.text = out;
        form.punchOutKeyDown(keys::kEnter);
        // A punch the editor refuses leaves it open. The last dialog then shows why.
        ASSERT_FALSE(form.editorOpen()) << dialogs.last();
    }
};

TEST_F(CorrectCard, AnEditedRowIsReckonedAsStoredAndRecordedWithItsReason) {
    const Sheet stored = savedCard(Rounding::RowQuarter);
    open(stored);
    EXPECT_TRUE(form.command(hl::form::CommandId::CorrectCard).enabled);
    EXPECT_EQ(form.command(hl::form::CommandId::CorrectCard).shortcuts, std::vector<std::string>{"F2"});
    // The surrounding spaces are trimmed away: the stamp below carries "wrong OUT on row 2".
    start("  wrong OUT on row 2 ");
    ASSERT_TRUE(form.correcting());
    EXPECT_FALSE(form.viewingSavedCard());
    EXPECT_FALSE(form.command(hl::form::CommandId::CorrectCard).enabled);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.last();
    // Every cell as stored; the rounding inferred, the user's choice untouched.
    EXPECT_TRUE(sameRows(form.sheet, stored));
    // 8.50 is the stored total, 4.00 plus 4.50 under the row quarter.
    EXPECT_EQ(form.total.hoursBox.text, "8.50");
    EXPECT_EQ(form.employee.name.text, "Dana Reyes");
    EXPECT_EQ(form.rounding(), Rounding::RowQuarter);
    // roundingText keeps the user's setting even while the card's inferred rounding is in use.
    EXPECT_EQ(form.roundingText, "1");

    editRow(4, "1230p", "0531p");  // 5 h 1 min: a quarter-hour row reads 5.00
    EXPECT_EQ(form.sheet.cellText(4, 2), "05:31p");
    // The elapsed cell is padded with 13 spaces ahead of the figure. The new total of 9.00 is 4.00
    // plus 5.00.
    EXPECT_EQ(form.sheet.cellText(4, 3), std::string(13, ' ') + "5.00");
    EXPECT_EQ(form.total.hoursBox.text, "9.00");
    // Undo works inside the correction.
    ASSERT_TRUE(form.canUndo());
    // Undoing restores both the stored rows and the stored total.
    form.undo();
    EXPECT_TRUE(sameRows(form.sheet, stored));
    EXPECT_EQ(form.total.hoursBox.text, "8.50");
    form.redo();
    EXPECT_EQ(form.total.hoursBox.text, "9.00");

    dialogs.answers.push_back(hl::form::Answer::Yes);  // replace the original
    EXPECT_TRUE(form.saveCard());
    // The replace question names the original file's path.
    EXPECT_NE(dialogs.shown.front().text.find(card.toStdString()), std::string::npos);
    EXPECT_TRUE(dialogs.suggested.empty()) << "no save dialog when the original is replaced";

    Sheet expected = stored;
    expected.setCellText(4, 2, "05:31p");
    expected.setCellText(4, 3, std::string(13, ' ') + "5.00");
    expected.setCellText(Sheet::SpareRow, 3, "9.00");
    // The saved file is expected to carry the new total in the spare row and a cursorRow of 0. It
    // is compared byte for byte with encodeCard's output.
    expected.cursorRow = 0;
    EXPECT_EQ(bytesOf(card), docs::encodeCard(expected.dump()).bytes);
    // Each changed cell gets one line with its row, field, old text and new text. The total's line
    // has no row. Row 2's In cell did not change, so it has no line.
    const std::string stamp = "Correction,2026-12-14T10:32:05+01:00,jdoe,wrong OUT on row 2,";
    EXPECT_EQ(bytesOf(trail).toStdString(), docs::correctionsHeader() + stamp + "2,Out,05:00p,05:31p,\r\n" +
                                                stamp + "2,Elapsed,4.50,5.00,\r\n" + stamp +
                                                ",Total,8.50,9.00,\r\n");
    // Back to the saved card, corrected.
    EXPECT_FALSE(form.correcting());
    EXPECT_TRUE(form.viewingSavedCard());
    // After the save the card's rounding is dropped and the user's own applies again.
    EXPECT_EQ(form.rounding(), Rounding::Minute);

    EXPECT_EQ(form.summaries().summaryView().correction,
              "corrected once; last 2026-12-14 10:32 by jdoe: wrong OUT on row 2");

    // A second correction adds to the trail.
    const QByteArray firstTrail = bytesOf(trail);
    start("late punch");
    editRow(3, "0800a", "1200p");
    dialogs.answers.push_back(hl::form::Answer::Yes);
    EXPECT_TRUE(form.saveCard());
    const auto read = docs::readCorrectionsFile(trail);
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_TRUE(read.bytes.startsWith(firstTrail));
    // summarizeCorrections counts two corrections and takes the reason from the latest one.
    const auto summary = docs::summarizeCorrections(read.lines);
    EXPECT_EQ(summary.corrections, 2);
    EXPECT_EQ(summary.lastReason, "late punch");

    // The summary, on screen and on paper, says so; the paper ends with lines to sign.
    const auto view = form.summaries().summaryView();
    EXPECT_EQ(view.correction, "corrected 2 times; last 2026-12-14 10:32 by jdoe: late punch");
    const auto pages = hl::form::summaryPages(view, "Dana Reyes", 200);
    std::vector<std::string> texts;
    for (const auto& page : pages)
        for (const auto& line : page.lines) texts.push_back(line.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), view.correction), texts.end());
    // Each signature: its line and the date's, then their captions.
    ASSERT_GE(texts.size(), 8u);
    // The last eight lines are two blocks of four. Each block has its two lines first, then the
    // "signature" and "Date" captions.
    EXPECT_EQ(texts[texts.size() - 6], "Employee's signature");
    EXPECT_EQ(texts[texts.size() - 5], "Date");
    EXPECT_EQ(texts[texts.size() - 2], "Supervisor's signature");
    EXPECT_EQ(texts.back(), "Date");
    EXPECT_NE(hl::form::summaryTabText(view).find(view.correction), std::string::npos);
}

TEST_F(CorrectCard, EscapeAndAnUnsavedCorrectionLeaveTheFilesAsTheyWere) {
    open(savedCard(Rounding::Minute));
    // A nullopt input stands for Escape. The correction does not start and the saved card stays in
    // view.
    dialogs.inputs.push_back(std::nullopt);  // Escape from the reason box
    form.correctCardClicked();
    EXPECT_FALSE(form.correcting());
    EXPECT_TRUE(form.viewingSavedCard());

    start("   ");  // a blank reason is asked again, then called off
    EXPECT_EQ(dialogs.shown.back().text, std::string(texts::kCorrectionNeedsReason));
    // Three prompts in all: one from the Escape, then the blank reason and the repeated ask. With
    // no input left, the repeated ask is called off.
    EXPECT_EQ(dialogs.prompts.size(), 3u);
    EXPECT_FALSE(form.correcting());

    start("typo");
    ASSERT_TRUE(form.correcting());
    // Saved without a change: nothing to write.
    EXPECT_TRUE(form.saveCard());
    EXPECT_EQ(dialogs.last(), std::string(texts::kNothingCorrected));
    editRow(3, "0800a", "1200p");
    dialogs.answers.push_back(hl::form::Answer::Cancel);  // the replace question called off
    // Cancel on the replace question fails the save and leaves the correction open.
    EXPECT_FALSE(form.saveCard());
    EXPECT_TRUE(form.correcting());
    // Erased without saving.
    dialogs.answers.push_back(hl::form::Answer::No);
    form.eraseCardClicked();
    EXPECT_FALSE(form.correcting());
    // The card keeps its first bytes and no trail file was ever made.
    EXPECT_EQ(bytesOf(card), original);
    EXPECT_FALSE(QFile::exists(trail));
    // A card never corrected says nothing of it.
    form.openPath(card.toStdString());
    EXPECT_EQ(form.summaries().summaryView().correction, "");
}

TEST_F(CorrectCard, SavedUnderAnotherNameTheOriginalStays) {
    open(savedCard(Rounding::TotalQuarter));
    start("copy");
    EXPECT_EQ(form.rounding(), Rounding::TotalQuarter);
    // These are the same punches as stored, so row 2 comes out unchanged and gets no trail line.
    editRow(4, "1230p", "0500p");  // the same punches: the row comes out as stored
    editRow(3, "0800a", "1200p");
    const QString other = dir.filePath("Dana Reyes corrected.hlc");
    // No to replacing the original leads to the save dialog, which is answered with the other
    // path.
    dialogs.answers.push_back(hl::form::Answer::No);
    dialogs.saveAnswers.push_back(other.toStdString());
    EXPECT_TRUE(form.saveCard());
    // The original and its trail are untouched. The trail is written beside the new file, at
    // correctionsPathFor(other).
    EXPECT_EQ(bytesOf(card), original);
    EXPECT_FALSE(QFile::exists(trail));
    const auto read = docs::readCorrectionsFile(docs::correctionsPathFor(other));
    ASSERT_TRUE(read.ok);
    // 4.00 and 4.50: 8.50 where 3 h 53 min gave 8.50 under the total's quarter.
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].field, "In");
    EXPECT_EQ(read.lines[1].field, "Elapsed");
}

// A trail that can't be read stops the correction before any reason is asked. A trail damaged
// after the correction has started stops the save, and neither file is written.
TEST_F(CorrectCard, AnUnreadableTrailRefusesTheCorrectionAndTheSave) {
    open(savedCard(Rounding::Minute));
    {
        QFile f(trail);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a trail\r\n");
    }
    start("typo");
    EXPECT_FALSE(form.correcting());
    EXPECT_NE(dialogs.last().find("byte-order mark"), std::string::npos) << dialogs.last();
    EXPECT_TRUE(dialogs.prompts.empty()) << "refused before the reason is asked";

    // With the bad trail removed, the correction can start.
    QFile::remove(trail);
    start("typo");
    ASSERT_TRUE(form.correcting());
    editRow(3, "0800a", "1200p");
    {
        QFile f(trail);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("damaged meanwhile\r\n");
    }
    dialogs.answers.push_back(hl::form::Answer::Yes);
    EXPECT_FALSE(form.saveCard());
    EXPECT_TRUE(form.correcting());
    EXPECT_EQ(bytesOf(card), original) << "the card is not saved without its trail";
    // The damaged trail keeps its bytes; nothing is added to it.
    EXPECT_EQ(bytesOf(trail), QByteArray("damaged meanwhile\r\n"));
}

// A stored total of 9.99 fits none of the roundings. The correction then uses the user's Minute
// choice and says so.
TEST_F(CorrectCard, NoFittingRoundingIsSaidAndTheChoiceInTheOptionsIsUsed) {
    Sheet foreign = savedCard(Rounding::Minute);
    foreign.setCellText(Sheet::SpareRow, 3, "9.99");
    open(foreign);
    start("typo");
    ASSERT_TRUE(form.correcting());
    EXPECT_EQ(dialogs.last(), std::string(texts::kNoRoundingFits));
    EXPECT_EQ(form.rounding(), Rounding::Minute);
    EXPECT_EQ(form.total.hoursBox.text, "9.99") << "stored cells stay until a row changes";
    // Once a row changes, the total is reckoned again: 4.00 plus 4.50 makes 8.50.
    editRow(3, "0800a", "1200p");
    EXPECT_EQ(form.total.hoursBox.text, "8.50");
}

// Ended from outside in the middle of a correction (a logout, a crash
// recovery): the next start puts the card back with its correction, and Save
// still offers the original file and writes the trail.
TEST_F(CorrectCard, ACorrectionSurvivesAnEndFromOutside) {
    const Sheet stored = savedCard(Rounding::RowQuarter);
    open(stored);
    start("wrong OUT on row 2");
    // keepForNextStart before any change keeps nothing.
    form.keepForNextStart();
    EXPECT_TRUE(recovery.cards.empty()) << "nothing changed yet: nothing to keep";
    editRow(4, "1230p", "0531p");
    // After an edit, ending from outside keeps the card. It also keeps the correction: its path,
    // reason, stored cells, the inferred rounding and the card's 12-hour clock.
    form.endFromOutside();
    ASSERT_EQ(recovery.cards.size(), 1u);
    ASSERT_EQ(recovery.corrections.size(), 1u);
    const auto& kept = recovery.corrections.begin()->second;
    EXPECT_EQ(kept.path, card.toStdString());
    EXPECT_EQ(kept.reason, "wrong OUT on row 2");
    EXPECT_EQ(kept.stored, stored.dump());
    EXPECT_EQ(kept.rounding, Rounding::RowQuarter);
    EXPECT_EQ(kept.clock, hl::ClockFormat::Twelve);

    // The next start, with the user's own choices: 24-hour, to the minute.
    hl::test::FormFixture next;
    next.recovery.cards = recovery.cards;
    next.recovery.corrections = recovery.corrections;
    next.settings.save("clockformat", "24");
    next.settings.save("RoundTotals", "1");
    next.form.load();
    hl::form::FormTestAccess::userName(next.form) = "jdoe";
    next.dialogs.answers = {hl::form::Answer::Yes};
    next.form.offerKeptCards();
    ASSERT_EQ(next.dialogs.shown.size(), 1u);
    const std::string& question = next.dialogs.shown[0].text;
    EXPECT_NE(question.find(std::string(texts::kRecoveredCorrection) + card.toStdString()), std::string::npos)
        << question;
    EXPECT_NE(question.find(std::string(texts::kRecoveredReason) + "wrong OUT on row 2"), std::string::npos);
    // Offering the kept cards empties both recovery stores.
    EXPECT_TRUE(next.recovery.cards.empty());
    EXPECT_TRUE(next.recovery.corrections.empty());

    auto& w = next.form;
    ASSERT_TRUE(w.correcting());
    EXPECT_EQ(w.rounding(), Rounding::RowQuarter);
    // The kept clock and rounding win over the user's settings, while roundingText still shows the
    // user's choice.
    EXPECT_EQ(w.clockFormat(), hl::ClockFormat::Twelve);
    EXPECT_EQ(w.roundingText, "1");
    EXPECT_EQ(w.sheet.cellText(4, 2), "05:31p");
    EXPECT_EQ(w.total.hoursBox.text, "9.00");
    EXPECT_TRUE(w.unsavedCard().has_value());
    // A row changed after the start is reckoned as the stored ones were.
    w.gridClicked(3);
    w.editRowClicked();
    w.punch.inBox.text = "0800a";
    w.punchInKeyDown(keys::kEnter);
    // Row 1 becomes 08:00 to 12:07, which is 4 h 7 min. Under the row quarter that reads 4.00, so
    // the total stays 9.00.
    w.punch.outBox.text = "1207p";
    w.punchOutKeyDown(keys::kEnter);
    ASSERT_FALSE(w.editorOpen()) << next.dialogs.last();
    EXPECT_EQ(w.sheet.cellText(3, 3), std::string(13, ' ') + "4.00");
    EXPECT_EQ(w.total.hoursBox.text, "9.00");

    next.dialogs.answers = {hl::form::Answer::Yes};  // replace the original
    EXPECT_TRUE(w.saveCard());
    EXPECT_NE(next.dialogs.shown.back().text.find(card.toStdString()), std::string::npos);
    EXPECT_TRUE(next.dialogs.suggested.empty()) << "no save dialog when the original is replaced";
    Sheet expected = stored;
    expected.setCellText(3, 1, "08:00a");
    expected.setCellText(3, 2, "12:07p");
    expected.setCellText(3, 3, std::string(13, ' ') + "4.00");
    expected.setCellText(4, 2, "05:31p");
    expected.setCellText(4, 3, std::string(13, ' ') + "5.00");
    expected.setCellText(Sheet::SpareRow, 3, "9.00");
    EXPECT_EQ(bytesOf(card), docs::encodeCard(expected.dump()).bytes);
    // The stamp keeps the reason from before the end. There are five lines: In and Out of row 1,
    // whose elapsed stays 4.00 and gets no line, then Out and Elapsed of row 2, then the Total.
    const std::string stamp = "Correction,2026-12-14T10:32:05+01:00,jdoe,wrong OUT on row 2,";
    EXPECT_EQ(bytesOf(trail).toStdString(),
              docs::correctionsHeader() + stamp + "1,In,08:07a,08:00a,\r\n" + stamp +
                  "1,Out,12:00p,12:07p,\r\n" + stamp + "2,Out,05:00p,05:31p,\r\n" + stamp +
                  "2,Elapsed,4.50,5.00,\r\n" + stamp + ",Total,8.50,9.00,\r\n");
    EXPECT_FALSE(w.correcting());
    EXPECT_TRUE(w.viewingSavedCard());
    EXPECT_EQ(w.rounding(), Rounding::Minute);
    EXPECT_EQ(w.summaries().summaryView().correction,
              "corrected once; last 2026-12-14 10:32 by jdoe: wrong OUT on row 2");
}

// The saved card changed (or was removed) after the correction began, as a
// correction resumed days later may find it: Yes does not replace it, the
// save dialog is offered in its place.
TEST_F(CorrectCard, AnOriginalChangedMeanwhileIsNotReplaced) {
    const Sheet stored = savedCard(Rounding::Minute);
    // The same correction runs twice. In one pass the original is rewritten with row 2's Out
    // changed; in the other it is removed. open() writes the card afresh each time.
    for (const bool removed : {false, true}) {
        open(stored);
        start("typo");
        editRow(3, "0800a", "1200p");
        Sheet other = stored;
        other.setCellText(4, 2, "06:00p");
        if (removed)
            QFile::remove(card);
        else
            ASSERT_TRUE(docs::writeCardFile(card, other.dump()).ok);
        // When the card is removed, bytesOf gives an empty array, and the check below then expects
        // no file to reappear.
        const QByteArray meanwhile = bytesOf(card);
        const QString elsewhere = dir.filePath(removed ? "gone.hlc" : "changed.hlc");
        // Yes is answered, but the changed original is not replaced. The kOriginalChanged message
        // is shown and the save dialog is offered, answered with the elsewhere path.
        dialogs.answers.push_back(hl::form::Answer::Yes);
        dialogs.saveAnswers.push_back(elsewhere.toStdString());
        EXPECT_TRUE(form.saveCard());
        EXPECT_NE(std::find_if(dialogs.shown.begin(), dialogs.shown.end(),
                               [](const auto& m) { return m.text == std::string(texts::kOriginalChanged); }),
                  dialogs.shown.end());
        EXPECT_EQ(dialogs.suggested.size(), 1u);
        EXPECT_EQ(bytesOf(card), meanwhile);
        EXPECT_FALSE(QFile::exists(trail));
        EXPECT_TRUE(docs::readCardFile(elsewhere).ok);
        // Row 1's In moves from 08:07 to 08:00, changing its elapsed and the total, so three lines
        // are expected.
        EXPECT_EQ(docs::readCorrectionsFile(docs::correctionsPathFor(elsewhere)).lines.size(), 3u);
        // Suggestions are cleared so the next pass counts only its own save dialog.
        dialogs.suggested.clear();
    }
}

// With no saved card open, the command is disabled. Clicking it asks nothing and starts nothing.
TEST_F(CorrectCard, OnlyInTheSavedCardView) {
    settings.save("clockformat", "24");
    form.load();
    EXPECT_FALSE(form.command(hl::form::CommandId::CorrectCard).enabled);
    form.correctCardClicked();
    EXPECT_TRUE(dialogs.prompts.empty());
    EXPECT_FALSE(form.correcting());
}

}  // namespace
