// The end of the program from outside (a signal, the end of the session): the
// settings saved, an unsaved card kept without a question, and the kept card
// offered at the next start and put back as the working card.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "form/texts.h"
#include "support/card_fixture.h"

namespace {

using hl::docs::CardCells;
using hl::test::FakeCardRecovery;
using hl::test::FormFixture;
using hl::test::StartedCard;
namespace texts = hl::form::texts;

// A 24-hour card for Crew 12 with one row of 8.50 hours, not saved.
struct UnsavedCard : StartedCard {
    UnsavedCard() : StartedCard("24") {
        pair("8", "1630");
        EXPECT_EQ(form.total.hoursBox.text, "8.50");
    }
    // The card as a saved file holds it: the total in the spare row.
    CardCells asSaved() const {
        CardCells cells = form.sheet.dump();
        cells[103][3] = form.total.hoursBox.text;
        return cells;
    }
    bool questionsAsked() const {
        for (const auto& m : dialogs.shown)
            if (m.question) return true;
        return false;
    }
};

TEST(EndFromOutside, SavesTheSettingsAndKeepsTheCardWithoutAQuestion) {
    UnsavedCard f;
    f.form.largeFontClicked();
    f.settings.saves.clear();
    f.form.endFromOutside();
    ASSERT_EQ(f.settings.saves.size(), 22u);
    EXPECT_EQ(f.settings.saves.front().first, "RoundTotals");
    EXPECT_EQ(f.settings.get("Reports"), "2");
    EXPECT_EQ(f.settings.get("clockformat"), "24");
    EXPECT_EQ(f.help.quits, 1);
    ASSERT_EQ(f.recovery.cards.size(), 1u);
    EXPECT_EQ(f.recovery.cards.begin()->second, f.asSaved());
    EXPECT_TRUE(f.dialogs.shown.empty());

    // The window that closes next asks nothing and leaves the kept card.
    EXPECT_TRUE(f.form.mayClose());
    f.form.unload();
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.recovery.cards.size(), 1u);
    EXPECT_TRUE(f.recovery.discarded.empty());
}

TEST(EndFromOutside, KeepsNothingWhenNothingIsUnsaved) {
    {
        FormFixture f;  // no card
        f.form.load();
        f.form.endFromOutside();
        EXPECT_EQ(f.settings.saves.size(), 22u);
        EXPECT_EQ(f.recovery.keeps, 0);
    }
    {
        StartedCard f("24");  // started, no punch yet
        f.form.endFromOutside();
        EXPECT_EQ(f.recovery.keeps, 0);
    }
    {
        UnsavedCard f;  // saved as it is
        QTemporaryDir dir;
        f.dialogs.saveAnswers = {QDir(dir.path()).filePath("crew12.hlc").toStdString()};
        f.form.saveCardClicked();
        ASSERT_EQ(f.form.saved.list.items.size(), 1u);
        f.form.endFromOutside();
        EXPECT_EQ(f.recovery.keeps, 0);
    }
    {
        UnsavedCard f;  // an opened card is a file already
        QTemporaryDir dir;
        const std::string path = QDir(dir.path()).filePath("crew12.hlc").toStdString();
        f.dialogs.saveAnswers = {path};
        f.form.saveCardClicked();
        f.form.eraseCardClicked();
        f.form.openPath(path);
        ASSERT_TRUE(f.form.saved.notice.visible);
        f.form.endFromOutside();
        EXPECT_EQ(f.recovery.keeps, 0);
    }
}

TEST(EndFromOutside, KeepsAHalfEnteredRowAndWhatChangedAfterASave) {
    UnsavedCard f;
    QTemporaryDir dir;
    f.dialogs.saveAnswers = {QDir(dir.path()).filePath("crew12.hlc").toStdString()};
    f.form.saveCardClicked();
    f.in("1700");  // the IN of a second row, its OUT still to come
    f.form.endFromOutside();
    ASSERT_EQ(f.recovery.cards.size(), 1u);
    EXPECT_EQ(f.recovery.cards.begin()->second[4][1], "17:00");
    EXPECT_EQ(f.recovery.cards.begin()->second[103][3], "8.50");
}

// The session manager may ask for the work and then call the logout off: the
// program goes on, and each later request replaces what this run kept.
TEST(EndFromOutside, ACalledOffSessionEndKeepsOneCopyUntilTheNormalEnd) {
    UnsavedCard f;
    f.form.keepForNextStart();
    ASSERT_EQ(f.recovery.cards.size(), 1u);
    const std::string first = f.recovery.cards.begin()->first;
    EXPECT_FALSE(f.form.endedFromOutside());

    f.pair("1700", "1800");
    f.form.keepForNextStart();
    ASSERT_EQ(f.recovery.cards.size(), 1u);
    EXPECT_EQ(f.recovery.discarded, std::vector<std::string>{first});
    EXPECT_EQ(f.recovery.cards.begin()->second, f.asSaved());

    // A failed keep leaves the earlier copy in place.
    f.recovery.writable = false;
    f.pair("1900", "2000");
    f.form.keepForNextStart();
    EXPECT_EQ(f.recovery.cards.size(), 1u);
    f.recovery.writable = true;

    // The normal end asks its questions (No: do not save) and drops the copy.
    f.form.exitClicked();
    EXPECT_TRUE(f.questionsAsked());
    ASSERT_TRUE(f.form.closeRequested);
    f.form.unload();
    EXPECT_TRUE(f.recovery.cards.empty());
}

TEST(EndFromOutside, ACardSavedSinceItWasKeptIsNoLongerKept) {
    UnsavedCard f;
    f.form.keepForNextStart();
    ASSERT_EQ(f.recovery.cards.size(), 1u);
    QTemporaryDir dir;
    f.dialogs.saveAnswers = {QDir(dir.path()).filePath("crew12.hlc").toStdString()};
    f.form.saveCardClicked();
    f.form.endFromOutside();
    EXPECT_TRUE(f.recovery.cards.empty());
}

TEST(EndFromOutside, ANameTheFileCannotCarryKeepsThePunches) {
    StartedCard f("24");
    f.form.sheet.setCellText(1, 3, "\xC5\x81ukasz \xE2\x98\x85");  // Łukasz ★
    f.pair("8", "1630");
    f.form.endFromOutside();
    ASSERT_EQ(f.recovery.cards.size(), 1u);
    const CardCells& kept = f.recovery.cards.begin()->second;
    EXPECT_EQ(kept[1][3], "?ukasz ?");
    EXPECT_EQ(kept[3][1], "08:00");
    EXPECT_TRUE(hl::docs::encodeCard(kept).ok);
}

// The next start, with the cards an earlier run kept.
struct NextStart : FormFixture {
    explicit NextStart(std::initializer_list<CardCells> cards) {
        for (const CardCells& c : cards) recovery.keep({c, std::nullopt});
        recovery.keeps = 0;
        settings.save("clockformat", "24");  // saved with the cards
        form.load();
    }
};

CardCells keptCard(const char* name, bool outPending = false) {
    UnsavedCard f;
    f.form.sheet.setCellText(1, 3, name);
    if (outPending) f.in("1700");
    return f.asSaved();
}

TEST(KeptCards, YesPutsTheCardBackAsTheWorkingCard) {
    const CardCells card = keptCard("Crew 12");
    NextStart f({card});
    f.dialogs.answers = {true};
    f.form.offerKeptCards();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    const auto& q = f.dialogs.shown[0];
    EXPECT_TRUE(q.question);
    EXPECT_EQ(q.text.rfind("A card was recovered", 0), 0u) << q.text;
    EXPECT_NE(q.text.find("Employee: Crew 12"), std::string::npos);
    EXPECT_NE(q.text.find("Total Hours: 8.50"), std::string::npos);
    EXPECT_EQ(f.sounds.count(hl::prefs::Cue::Warning), 1);
    EXPECT_TRUE(f.recovery.cards.empty());

    auto& w = f.form;
    CardCells onScreen = card;
    onScreen[103][3].clear();  // the spare row is empty during work
    EXPECT_EQ(w.sheet.dump(), onScreen);
    EXPECT_EQ(w.total.hoursBox.text, "8.50");
    EXPECT_EQ(w.employee.name.text, "Crew 12");
    EXPECT_TRUE(w.employee.frame.visible);
    EXPECT_FALSE(w.saved.notice.visible);
    EXPECT_TRUE(w.punch.inBox.enabled);
    EXPECT_FALSE(w.punch.outBox.enabled);
    EXPECT_TRUE(w.sheet.enabled);
    EXPECT_TRUE(w.command(hl::form::CommandId::SaveCard).enabled);
    EXPECT_EQ(w.focused, &w.punch.inBox);

    // It is a working card: punches go on, and it is unsaved.
    w.punch.inBox.text = "17";
    w.punchInKeyDown(13);
    w.punch.outBox.text = "18";
    w.punchOutKeyDown(13);
    EXPECT_EQ(w.total.hoursBox.text, "9.50");
    EXPECT_TRUE(w.unsavedCard().has_value());
}

TEST(KeptCards, ARowWaitingForItsOutWaitsAgain) {
    NextStart f({keptCard("Crew 12", true)});
    f.dialogs.answers = {true};
    f.form.offerKeptCards();
    auto& w = f.form;
    EXPECT_FALSE(w.punch.inBox.enabled);
    EXPECT_TRUE(w.punch.outBox.enabled);
    EXPECT_EQ(w.focused, &w.punch.outBox);
    EXPECT_FALSE(w.sheet.enabled);
    EXPECT_FALSE(w.command(hl::form::CommandId::SaveCard).enabled);
    w.punch.outBox.text = "1800";
    w.punchOutKeyDown(13);
    EXPECT_EQ(w.sheet.cellText(4, 2), "18:00");
    EXPECT_EQ(w.total.hoursBox.text, "9.50");
    EXPECT_TRUE(w.command(hl::form::CommandId::SaveCard).enabled);
}

TEST(KeptCards, NoDiscardsAndTheNextOneIsOffered) {
    NextStart f({keptCard("Ann"), keptCard("Bob"), keptCard("Cy")});
    f.dialogs.answers = {false, true};
    f.form.offerKeptCards();
    ASSERT_EQ(f.dialogs.shown.size(), 2u);
    EXPECT_NE(f.dialogs.shown[0].text.find("Employee: Ann"), std::string::npos);
    EXPECT_EQ(f.form.employee.name.text, "Bob");
    EXPECT_EQ(f.recovery.discarded, (std::vector<std::string>{"card0001", "card0002"}));
    // One working card at a time: the third waits for the next start.
    EXPECT_EQ(f.recovery.kept(), std::vector<std::string>{"card0003"});
}

TEST(KeptCards, UnreadableCardsAreLeftAndNothingIsAskedWithoutCards) {
    NextStart f({CardCells(3)});
    f.form.offerKeptCards();
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.recovery.cards.size(), 1u);
    EXPECT_FALSE(f.form.sheet.isCardStarted());
}

// Ended while the question waits: the answer the closed box gives is no
// answer, and the card waits for the next start.
TEST(KeptCards, EndedWhileTheQuestionIsOpen) {
    struct EndingDialogs : hl::test::FakeDialogs {
        hl::form::MainForm* form = nullptr;
        hl::form::Answer questionOrCancel(const std::string& text,
                                          const std::string& title) override {
            FakeDialogs::questionOrCancel(text, title);
            form->endFromOutside();
            return hl::form::Answer::No;
        }
    };
    EndingDialogs dialogs;
    FormFixture fx;
    hl::form::MainForm form(hl::form::Services{dialogs, fx.sounds, fx.settings, fx.desktop, fx.help,
                                            fx.clock, fx.passwords, fx.printer, fx.recovery});
    dialogs.form = &form;
    fx.recovery.keep({keptCard("Crew 12"), std::nullopt});
    form.load();
    form.offerKeptCards();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(fx.recovery.cards.size(), 1u);
    EXPECT_TRUE(fx.recovery.discarded.empty());
    EXPECT_TRUE(fx.recovery.claimed.empty());  // given back for the next start
}

// Escape on the question: neither put back nor discarded; this card and the
// ones after it wait for the next start.
TEST(KeptCards, CancelLeavesEveryCardKept) {
    NextStart f({keptCard("Ann"), keptCard("Bob")});
    f.dialogs.answers = {hl::form::Answer::Cancel};
    f.form.offerKeptCards();
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_TRUE(f.recovery.discarded.empty());
    EXPECT_EQ(f.recovery.kept().size(), 2u);
    EXPECT_TRUE(f.recovery.claimed.empty());
    EXPECT_FALSE(f.form.sheet.isCardStarted());
}

// Two programs started at once: a card another one has claimed is not offered
// here; the next is. An unreadable card is given back.
TEST(KeptCards, ACardClaimedElsewhereIsPassedOver) {
    NextStart f({keptCard("Ann"), CardCells(3), keptCard("Cy")});
    f.recovery.heldElsewhere = {"card0001"};
    f.dialogs.answers = {true};
    f.form.offerKeptCards();
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_NE(f.dialogs.shown[0].text.find("Employee: Cy"), std::string::npos);
    EXPECT_EQ(f.form.employee.name.text, "Cy");
    EXPECT_EQ(f.recovery.discarded, std::vector<std::string>{"card0003"});
    EXPECT_EQ(f.recovery.released, std::vector<std::string>{"card0002"});
    EXPECT_EQ(f.recovery.kept(), (std::vector<std::string>{"card0001", "card0002"}));
}

// A card kept while the program goes on (a logout called off) stays this
// program's: one started meanwhile must not offer it.
TEST(EndFromOutside, AKeptCardIsHeldWhileTheProgramRuns) {
    UnsavedCard f;
    f.form.keepForNextStart();
    ASSERT_EQ(f.recovery.cards.size(), 1u);
    EXPECT_EQ(f.recovery.claimed, std::set<std::string>{"card0001"});
}

}  // namespace
