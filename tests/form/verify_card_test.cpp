// Verify Card: a saved card keyed again blind, row by row, with its agreement
// recorded in the corrections file and the card left alone unless a keyed
// value is taken and saved.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "documents/corrections_file.h"
#include "form/key_codes.h"
#include "form/texts.h"
#include "support/card_fixture.h"
#include "support/form_test_access.h"

namespace {

using hl::Sheet;
using hl::form::CommandId;
namespace docs = hl::docs;
namespace keys = hl::form::keys;
namespace texts = hl::form::texts;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const std::string kStamp = "Verification,2026-12-14T10:32:05+01:00,jdoe,,,,,,";

// A 12-hour card keyed and saved through the window: 8:07a-12:00p, a break
// addition of a quarter hour, 12:30p-5:00p; 8.63 hours to the minute. It is
// verified by a user whose own choice is now 24-hour.
struct VerifyCard : ::testing::Test, hl::test::StartedCard {
    QTemporaryDir dir;
    QString card;
    QString trail;
    QByteArray original;

    VerifyCard() : StartedCard("12") {}

    void SetUp() override {
        hl::form::FormTestAccess::userName(form) = "jdoe";
        EXPECT_FALSE(form.command(CommandId::VerifyCard).enabled);
        pair("0807a", "1200p");
        form.punchInKeyDown(keys::kInsert);
        pair("1230p", "0500p");
        card = dir.filePath("Crew 12.hlc");
        trail = card + "-corrections.csv";
        dialogs.saveAnswers.push_back(card.toStdString());
        ASSERT_TRUE(form.saveCard());
        original = bytesOf(card);
        ASSERT_FALSE(original.isEmpty());
        form.clockFormatText = "24";
        form.openPath(card.toStdString());
        ASSERT_TRUE(form.viewingSavedCard());
        ASSERT_EQ(form.total.hoursBox.text, "8.63");
        dialogs.shown.clear();
    }
    void begin() {
        form.verifyCardClicked();
        ASSERT_TRUE(form.verifying()) << dialogs.last();
    }
    void keyBreak() { form.punchInKeyDown(keys::kInsert); }
    // The stored card keyed again without a slip.
    void keyRest() {
        keyBreak();
        pair("1230p", "0500p");
    }
    std::string trailText() const { return bytesOf(trail).toStdString(); }
};

TEST_F(VerifyCard, RowsAreHiddenAndKeyedAgainAllAgreeing) {
    EXPECT_TRUE(form.command(CommandId::VerifyCard).enabled);
    begin();
    // Row numbers only; the name and the card's own 12-hour format stay.
    for (int r = Sheet::FirstEntryRow; r <= Sheet::SpareRow; ++r)
        for (int c = Sheet::InCol; c < Sheet::Cols; ++c)
            ASSERT_EQ(form.sheet.cellText(r, c), "") << r << "," << c;
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow, Sheet::LabelCol), " # 1");
    EXPECT_EQ(form.employee.name.text, "Crew 12");
    EXPECT_EQ(form.total.hoursBox.text, "");
    ASSERT_TRUE(form.clockFormat().has_value());
    EXPECT_EQ(*form.clockFormat(), hl::ClockFormat::Twelve);
    EXPECT_EQ(form.clockFormatText, "24");
    EXPECT_EQ(form.focused, &form.punch.inBox);
    for (CommandId id : {CommandId::VerifyCard, CommandId::CorrectCard, CommandId::SaveCard,
                         CommandId::OpenCard, CommandId::EraseCard, CommandId::PrintCard})
        EXPECT_FALSE(form.command(id).enabled) << static_cast<int>(id);

    pair("0807a", "1200p");
    // Undo is off: Key the Row Again is the way back.
    EXPECT_FALSE(form.canUndo());
    EXPECT_FALSE(form.command(CommandId::Undo).enabled);
    // The keyed rows are no card: not saved, not kept, not edited.
    EXPECT_FALSE(form.saveCard());
    EXPECT_EQ(dialogs.last(), std::string(texts::kVerifyFirst));
    EXPECT_FALSE(form.unsavedCard().has_value());
    form.gridClicked(Sheet::FirstEntryRow);
    EXPECT_FALSE(form.editorOpen());
    ASSERT_TRUE(form.verifying());

    keyRest();
    EXPECT_FALSE(form.verifying());
    EXPECT_TRUE(dialogs.buttonSets.empty()) << "no difference, no box";
    EXPECT_EQ(dialogs.last(), "6 of 6 fields agree (100 %)");
    // The stored card shown again, unchanged on disk; the trail has the line.
    EXPECT_TRUE(form.viewingSavedCard());
    EXPECT_FALSE(form.correcting());
    EXPECT_EQ(form.total.hoursBox.text, "8.63");
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow, Sheet::InCol), "08:07a");
    EXPECT_EQ(form.clockFormat().value_or(hl::ClockFormat::Decimal), hl::ClockFormat::TwentyFour);
    EXPECT_EQ(bytesOf(card), original);
    EXPECT_EQ(trailText(), docs::correctionsHeader() + kStamp + "6 of 6 fields agree (100 %)\r\n");
    EXPECT_EQ(form.punch.frame.text, std::string(texts::kTimePunched));

    // A second verification adds its line after the first.
    begin();
    pair("0807a", "1200p");
    keyRest();
    EXPECT_EQ(trailText(), docs::correctionsHeader() + kStamp + "6 of 6 fields agree (100 %)\r\n" +
                               kStamp + "6 of 6 fields agree (100 %)\r\n");
}

TEST_F(VerifyCard, OneSlipShownSideBySideAndTheStoredValueKept) {
    begin();
    pair("0807a", "1200p");
    keyBreak();
    dialogs.buttonAnswers.push_back(0);  // Keep Stored Value
    pair("1230p", "0510p");
    ASSERT_EQ(dialogs.buttonSets.size(), 1u);
    EXPECT_EQ(dialogs.buttonSets[0],
              (std::vector<std::string>{"&Keep Stored Value", "&Take New Value", "Key the Row &Again"}));
    const std::string box = dialogs.shown[dialogs.shown.size() - 2].text;
    EXPECT_NE(box.find("Row 3 does not agree with the saved card."), std::string::npos) << box;
    EXPECT_NE(box.find("OUT:   saved 05:00p   keyed 05:10p"), std::string::npos) << box;
    EXPECT_EQ(box.find("IN:"), std::string::npos) << "only the fields that differ";
    EXPECT_EQ(dialogs.last(), "5 of 6 fields agree (83 %)");
    EXPECT_TRUE(form.viewingSavedCard());
    EXPECT_FALSE(form.correcting());
    EXPECT_EQ(bytesOf(card), original);
    EXPECT_EQ(trailText(), docs::correctionsHeader() + kStamp + "5 of 6 fields agree (83 %)\r\n");
}

TEST_F(VerifyCard, KeyTheRowAgainIsWhatEscapeDoesAndLosesNothing) {
    begin();
    pair("0817a", "1200p");  // Escape in the box: the script is empty
    ASSERT_EQ(dialogs.buttonSets.size(), 1u);
    ASSERT_TRUE(form.verifying());
    // The row is emptied and waits for its IN again.
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow, Sheet::InCol), "");
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow, Sheet::OutCol), "");
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow, Sheet::ElapsedCol), "");
    EXPECT_EQ(form.total.hoursBox.text, "");
    EXPECT_FALSE(form.outPunchAwaited());
    EXPECT_TRUE(form.punch.inBox.enabled);
    EXPECT_EQ(form.focused, &form.punch.inBox);

    // A slip in a later row takes back that row only.
    pair("0807a", "1200p");
    dialogs.buttonAnswers.push_back(2);
    form.punchInKeyDown(keys::kDelete);  // a deduction where an addition was
    const std::string box = dialogs.shown[dialogs.shown.size() - 1].text;
    EXPECT_NE(box.find("Break:   saved Add   keyed Deduct"), std::string::npos) << box;
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow, Sheet::InCol), "08:07a");
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow + 1, Sheet::InCol), "");
    EXPECT_EQ(form.total.hoursBox.text, "3.88");

    keyRest();
    // A row keyed again right counts as agreeing.
    EXPECT_EQ(dialogs.last(), "6 of 6 fields agree (100 %)");
    EXPECT_EQ(bytesOf(card), original);
}

TEST_F(VerifyCard, ValuesTakenBecomeACorrectionSavedWithTheReasonVerification) {
    begin();
    dialogs.buttonAnswers.push_back(1);  // Take New Value
    pair("0817a", "1200p");
    dialogs.buttonAnswers.push_back(0);  // Keep Stored Value
    form.punchInKeyDown(keys::kDelete);
    dialogs.buttonAnswers.push_back(1);
    pair("1230p", "0505p");
    // Many differences: 1 of row 1, both of the break, 1 of row 3.
    EXPECT_EQ(dialogs.buttonSets.size(), 3u);
    EXPECT_FALSE(form.verifying());
    EXPECT_NE(dialogs.last().find("2 of 6 fields agree (33 %)"), std::string::npos);
    EXPECT_NE(dialogs.last().find("\"verification\""), std::string::npos);
    // Shown as a correction awaiting Save, the file untouched until then.
    ASSERT_TRUE(form.correcting());
    EXPECT_FALSE(form.viewingSavedCard());
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow, Sheet::InCol), "08:17a");
    EXPECT_EQ(form.sheet.cellText(Sheet::FirstEntryRow + 1, Sheet::OutCol), "  Add");
    EXPECT_EQ(form.total.hoursBox.text, "8.55");
    EXPECT_EQ(bytesOf(card), original);
    EXPECT_TRUE(form.unsavedCard().has_value());
    const std::string verified = docs::correctionsHeader() + kStamp + "2 of 6 fields agree (33 %)\r\n";
    EXPECT_EQ(trailText(), verified);

    // Save offers the original file and records the cells with the reason.
    dialogs.answers.push_back(hl::form::Answer::Yes);
    EXPECT_TRUE(form.saveCard());
    EXPECT_TRUE(dialogs.suggested.size() == 1u) << "only the first save's dialog";
    const std::string stamp = "Correction,2026-12-14T10:32:05+01:00,jdoe,verification,";
    EXPECT_EQ(trailText(), verified + stamp + "1,In,08:07a,08:17a,\r\n" + stamp +
                               "1,Elapsed,3.88,3.72,\r\n" + stamp + "3,Out,05:00p,05:05p,\r\n" +
                               stamp + "3,Elapsed,4.50,4.58,\r\n" + stamp +
                               ",Total,8.63,8.55,\r\n");
    const auto read = docs::readCardFile(card);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.cells[Sheet::FirstEntryRow][Sheet::InCol], "08:17a");
    EXPECT_EQ(read.cells[Sheet::FirstEntryRow + 2][Sheet::OutCol], "05:05p");
    EXPECT_EQ(read.cells[Sheet::SpareRow][Sheet::ElapsedCol], "8.55");
    EXPECT_TRUE(form.viewingSavedCard());
}

TEST_F(VerifyCard, EscapeEndsEarlyAfterAQuestionTheRestNotAgreeing) {
    begin();
    pair("0807a", "1200p");
    form.punchInKeyDown(keys::kEscape);  // No: the keying goes on
    EXPECT_EQ(dialogs.last(), std::string(texts::kEndVerification));
    ASSERT_TRUE(form.verifying());
    // Half a row is left out of the count.
    in("1230p");
    ASSERT_TRUE(form.outPunchAwaited());
    dialogs.answers.push_back(true);
    form.punchOutKeyDown(keys::kEscape);
    EXPECT_FALSE(form.verifying());
    EXPECT_EQ(dialogs.last(), "2 of 6 fields agree (33 %)");
    EXPECT_TRUE(form.viewingSavedCard());
    EXPECT_FALSE(form.outPunchAwaited());
    EXPECT_EQ(form.total.hoursBox.text, "8.63");
    EXPECT_EQ(bytesOf(card), original);
    EXPECT_EQ(trailText(), docs::correctionsHeader() + kStamp + "2 of 6 fields agree (33 %)\r\n");
}

TEST_F(VerifyCard, AnUnreadableTrailIsRefusedAndNeverOverwritten) {
    writeBytes(trail, "not a trail\r\n");
    form.verifyCardClicked();
    EXPECT_FALSE(form.verifying());
    EXPECT_TRUE(form.viewingSavedCard());
    EXPECT_NE(dialogs.last().find(std::string(texts::kVerifyRefused)), std::string::npos);
    EXPECT_NE(dialogs.last().find("byte-order mark"), std::string::npos) << dialogs.last();

    // Spoilt while the card is keyed: the line is refused, the file kept.
    QFile::remove(trail);
    begin();
    pair("0807a", "1200p");
    writeBytes(trail, "damaged meanwhile\r\n");
    keyRest();
    EXPECT_FALSE(form.verifying());
    EXPECT_NE(dialogs.last().find(std::string(texts::kVerificationNotWritten)), std::string::npos)
        << dialogs.last();
    EXPECT_EQ(bytesOf(trail), QByteArray("damaged meanwhile\r\n"));
    EXPECT_EQ(bytesOf(card), original);
}

TEST_F(VerifyCard, ExitWhileVerifyingOffersNoSave) {
    begin();
    pair("0807a", "1200p");
    form.exitClicked();  // the plain exit question, answered No
    EXPECT_EQ(dialogs.last(), std::string(texts::kExitQuestion));
    EXPECT_TRUE(dialogs.suggested.size() == 1u) << "no save dialog beyond the fixture's";
    EXPECT_TRUE(form.verifying());
}

}  // namespace
