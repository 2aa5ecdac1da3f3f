// Scenarios of a card's life on the main window: the start panel, erasing and
// leaving the program, each protecting unsaved work.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#include "documents/card_file.h"

#include "form/key_codes.h"
#include "form/texts.h"
#include "support/fake_services.h"

namespace {

using hl::prefs::Cue;
namespace texts = hl::form::texts;

// Each test starts from a loaded form with sounds on, which the cue counts in later tests rely on.
struct Lifecycle : ::testing::Test, hl::test::FormFixture {
    QTemporaryDir dir;
    void SetUp() override {
        form.load();
        ASSERT_TRUE(form.command(hl::form::CommandId::SoundsOn).checked);
    }
    // Builds a path inside the test's temporary folder, so saved cards are removed when the test
    // ends.
    std::string file(const char* name) const {
        return QDir(dir.path()).filePath(name).toStdString();
    }

    // Enter in the name box fills the date box and moves focus to it, and Enter there moves on to
    // OK, so this starts a card dated with the default date.
    void startCard(const std::string& name = "Crew 12") {
        form.startClicked();
        form.startPanel.employeeBox.text = name;
        form.employeeKeyPress('\r');
        form.dateKeyPress('\r');
        form.startOkClicked();
    }
    // Enter in the in box enables the out box, and Enter there completes the row and updates the
    // total.
    void punch(const char* in, const char* out) {
        form.punch.inBox.text = in;
        form.punchInKeyDown(hl::form::keys::kEnter);
        form.punch.outBox.text = out;
        form.punchOutKeyDown(hl::form::keys::kEnter);
    }
    // A 24-hour card for Crew 12 with one row of 8.50 hours.
    void cardWithEntry() {
        // The 24-hour option lets "8" and "1630" read as 08:00 and 16:30, so one row of 16.5 - 8 =
        // 8.50 hours.
        form.options.twentyFourHourOption.value = true;
        form.twentyFourHourClicked();
        startCard();
        punch("8", "1630");
        ASSERT_EQ(form.total.hoursBox.text, "8.50");
    }
    // Scans every dialog shown so far, not just the last, because a question may be followed by
    // other messages.
    bool questionsAsked() const {
        for (const auto& m : dialogs.shown)
            if (m.question) return true;
        return false;
    }
    void soundsOff() { form.soundsOffClicked(); }
};

// Restores the default locale after a test that changes it.
struct LocaleGuard {
    // Default-constructed before the constructor body runs, so it holds the default locale as it
    // was before the new one is set.
    QLocale saved;
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

TEST_F(Lifecycle, StartPanelLeadsToACardInUse) {
    form.startClicked();
    EXPECT_EQ(sounds.count(Cue::Start), 1);
    EXPECT_TRUE(form.startPanel.frame.visible);
    EXPECT_EQ(form.focused, &form.startPanel.employeeBox);
    EXPECT_FALSE(form.sheet.enabled);
    for (auto* c :
         {&form.punch.inBox, &form.punch.inLabel, &form.punch.outBox, &form.punch.outLabel})
        EXPECT_FALSE(c->enabled);

    form.startPanel.employeeBox.text = "Crew 12";
    // A key handler returns 0 to swallow the key and returns the key itself to let it through.
    EXPECT_EQ(form.employeeKeyPress('\r'), 0);
    EXPECT_FALSE(form.startPanel.dateBox.text.empty());
    EXPECT_EQ(form.focused, &form.startPanel.dateBox);
    EXPECT_EQ(form.dateKeyPress('\r'), 0);
    EXPECT_EQ(form.focused, &form.startPanel.okButton);
    form.startOkClicked();

    // Column 3 of the sheet holds the date in row 0, written as Month,day,year, and the employee
    // name in row 1.
    EXPECT_EQ(form.sheet.cellText(0, 3), "December,13,2026");
    EXPECT_EQ(form.sheet.cellText(1, 3), "Crew 12");
    EXPECT_EQ(form.employee.name.text, "Crew 12");
    EXPECT_TRUE(form.employee.frame.visible);
    EXPECT_FALSE(form.startPanel.frame.visible);
    EXPECT_FALSE(form.startPanel.dateHeading.visible);
    EXPECT_TRUE(form.sheet.enabled);
    EXPECT_TRUE(form.punch.inBox.enabled);
    EXPECT_TRUE(form.saved.list.enabled);
    EXPECT_FALSE(form.punch.outBox.enabled);
    EXPECT_EQ(form.focused, &form.punch.inBox);
    // Confirming empties both panel boxes so the next Start begins with blank fields.
    EXPECT_TRUE(form.startPanel.employeeBox.text.empty());
    EXPECT_TRUE(form.startPanel.dateBox.text.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Lifecycle, NameBoxKeepsOutWhatTheFileCannotCarry) {
    // The double quote, tab and newline are swallowed, since the card file cannot carry them; the
    // apostrophe and slash pass.
    for (char c : {'"', '\t', '\n'}) EXPECT_EQ(form.employeeKeyPress(c), 0) << int(c);
    EXPECT_EQ(form.employeeKeyPress('a'), 'a');
    EXPECT_EQ(form.employeeKeyPress('\''), '\'');
    EXPECT_EQ(form.dateKeyPress('/'), '/');

    // A pasted name is cleaned on confirmation.
    startCard("Crew\t\"12\"");
    // The tab and both quotes are dropped and nothing is put in their place, so "Crew\t\"12\""
    // becomes "Crew12".
    EXPECT_EQ(form.sheet.cellText(1, 3), "Crew12");
}

// A name the card file cannot carry is refused on the start panel, with the
// message Save would give, while it can still be changed; not at the first save.
TEST_F(Lifecycle, ANameTheFileCannotCarryIsRefusedOnThePanel) {
    // Ł and ễ lie outside Windows-1252; the refusal names the first of them by its code point,
    // U+0141.
    const char* const name = "\xc5\x81ukasz Nguy\xe1\xbb\x85n";  // Łukasz Nguyễn
    // rfind with a start position of 0 only matches at the beginning, so this tests that the
    // message starts with the save refusal.
    const auto refused = [&] {
        const std::string& m = dialogs.last();
        return m.rfind("The Hourleaf cannot be saved: ", 0) == 0 &&
               m.find("(U+0141)") != std::string::npos;
    };
    form.options.twentyFourHourOption.value = true;
    form.twentyFourHourClicked();
    form.startClicked();
    form.startPanel.employeeBox.text = name;
    EXPECT_EQ(form.employeeKeyPress('\r'), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(refused()) << dialogs.last();
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_EQ(sounds.count(Cue::Warning), 1);
    EXPECT_EQ(form.focused, &form.startPanel.employeeBox);
    EXPECT_EQ(form.startPanel.employeeBox.text, name);  // kept to be mended
    EXPECT_TRUE(form.startPanel.dateBox.text.empty());

    // OK with the date typed refuses it too, and starts nothing.
    form.startPanel.dateBox.text = "13/12/2026";
    // The OK button checks the name again, so the typed date does not let the refused name
    // through, and focus returns to the name box.
    form.startOkClicked();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(refused()) << dialogs.last();
    EXPECT_TRUE(form.startPanel.frame.visible);
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_EQ(form.focused, &form.startPanel.employeeBox);

    // Mended, it goes through, and the card it names can be saved.
    form.startPanel.employeeBox.text = "Lukasz Nguyen";
    // Once the name is ASCII, the whole start sequence and a save run without any further dialog,
    // as the unchanged count of two shows.
    form.employeeKeyPress('\r');
    form.dateKeyPress('\r');
    form.startOkClicked();
    EXPECT_EQ(form.sheet.cellText(1, 3), "Lukasz Nguyen");
    punch("8", "1630");
    dialogs.saveAnswers = {file("l.hlc")};
    EXPECT_TRUE(form.saveCard());
    EXPECT_EQ(dialogs.shown.size(), 2u);
    // Characters of Windows-1252 beyond ASCII are fine.
    form.startClicked();
    // José € is within Windows-1252, so Enter moves focus on to the date box with no refusal.
    form.startPanel.employeeBox.text = "Jos\xc3\xa9 \xe2\x82\xac";  // José €
    form.employeeKeyPress('\r');
    EXPECT_EQ(form.focused, &form.startPanel.dateBox);
}

// Escape on the start panel leaves it as Cancel would: nothing started.
TEST_F(Lifecycle, EscapeClosesTheStartPanelWithoutStarting) {
    form.startClicked();
    form.startPanel.employeeBox.text = "Crew 12";
    form.employeeKeyPress('\r');
    // escapePressed returns true only when it closed something, so a second press with the panel
    // already closed returns false.
    EXPECT_TRUE(form.escapePressed());
    EXPECT_FALSE(form.startPanel.frame.visible);
    EXPECT_TRUE(form.startPanel.employeeBox.text.empty());
    EXPECT_TRUE(form.startPanel.dateBox.text.empty());
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_FALSE(form.employee.frame.visible);
    EXPECT_FALSE(form.punch.inBox.enabled);
    EXPECT_EQ(form.focused, &form.startPanel.startButton);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(form.escapePressed());  // nothing left to close

    // After a started card without entries, the old heading does not come back.
    startCard("Ann");
    // Start on a card with no entries opens the panel without asking; Escape then leaves no card
    // started, so Erase reports it already erased.
    form.startClicked();
    EXPECT_TRUE(form.escapePressed());
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_FALSE(form.employee.frame.visible);
    form.eraseCardClicked();
    EXPECT_EQ(dialogs.last(), texts::kAlreadyErased);
    // And a new start works as ever.
    startCard("Bob");
    EXPECT_EQ(form.sheet.cellText(1, 3), "Bob");
    EXPECT_TRUE(form.punch.inBox.enabled);
}

// An empty name shows a placeholder in the employee label but writes nothing to the sheet, and the
// card still counts as started.
TEST_F(Lifecycle, EmptyNameShowsNoNameButLeavesTheSheetEmpty) {
    startCard("");
    EXPECT_EQ(form.employee.name.text, "No name entered.");
    EXPECT_TRUE(form.sheet.cellText(1, 3).empty());
    EXPECT_TRUE(form.sheet.isCardStarted());
}

TEST_F(Lifecycle, MonthFirstLocaleReadsAndWritesTheDate) {
    // With a month-first locale the default date is written month/day/year with four digits, and a
    // typed "2/12/1999" is read as the 12th of February.
    LocaleGuard us(QLocale(QLocale::English, QLocale::UnitedStates));
    form.startClicked();
    form.employeeKeyPress('\r');
    EXPECT_EQ(form.startPanel.dateBox.text, "12/13/2026");  // four-digit year
    form.startPanel.dateBox.text = "2/12/1999";
    form.dateKeyPress('\r');
    EXPECT_EQ(form.focused, &form.startPanel.okButton);
    form.startOkClicked();
    EXPECT_EQ(form.sheet.cellText(0, 3), "February,12,1999");
}

TEST_F(Lifecycle, BadTabulationDateIsRefusedInBothPlaces) {
    // "31.31.31x" is not a valid date: the box is emptied, a warning sounds and focus stays for a
    // retype.
    form.startClicked();
    form.startPanel.dateBox.text = "31.31.31x";
    form.dateKeyPress('\r');
    EXPECT_EQ(dialogs.last(), texts::kNoTabDate);
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_EQ(sounds.count(Cue::Warning), 1);
    EXPECT_TRUE(form.startPanel.dateBox.text.empty());
    EXPECT_EQ(form.focused, &form.startPanel.dateBox);

    form.startPanel.employeeBox.text = "Crew 12";
    // OK with the date still empty gives the same refusal and leaves the panel open with focus on
    // the date box.
    form.startOkClicked();  // date still empty
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.last(), texts::kNoTabDate);
    EXPECT_TRUE(form.startPanel.frame.visible);
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_EQ(form.focused, &form.startPanel.dateBox);
}

TEST_F(Lifecycle, StartOnAStartedCardWithoutEntriesAsksNothing) {
    startCard();
    form.startClicked();
    EXPECT_FALSE(questionsAsked());
    EXPECT_TRUE(form.startPanel.frame.visible);
}

TEST_F(Lifecycle, StartYesSavesAndClearsWithoutOpeningThePanel) {
    cardWithEntry();
    // Yes to the save question, then a file chosen in the save dialog: the card is written and
    // cleared, but the panel stays closed until the next Start.
    dialogs.answers = {true};
    dialogs.saveAnswers = {file("a.hlc")};
    form.startClicked();
    EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
    EXPECT_TRUE(dialogs.shown.back().question);
    EXPECT_EQ(dialogs.shown.back().title, "Hourleaf Calculator");
    EXPECT_EQ(sounds.played.back(), Cue::Warning);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file("a.hlc"))));
    EXPECT_EQ(form.saved.list.items, std::vector<std::string>{"Crew 12"});
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_FALSE(form.sheet.hasAnyEntry());
    // Clearing reaches down to row 103 of column 3, not just the rows that held entries.
    EXPECT_TRUE(form.sheet.cellText(103, 3).empty());
    EXPECT_TRUE(form.total.hoursBox.text.empty());
    EXPECT_TRUE(form.employee.name.text.empty());
    EXPECT_TRUE(form.employee.frame.visible);
    EXPECT_FALSE(form.startPanel.frame.visible);

    // With no entries left, a second Start asks nothing and opens the panel.
    const auto asked = dialogs.shown.size();
    form.startClicked();
    EXPECT_EQ(dialogs.shown.size(), asked);
    EXPECT_TRUE(form.startPanel.frame.visible);
}

TEST_F(Lifecycle, StartYesWithAnAbandonedSaveKeepsTheCard) {
    cardWithEntry();
    // No save answer is scripted, so the save dialog returns no file; the card stays with its row
    // intact and focus goes back to the in box.
    dialogs.answers = {true};  // no file chosen
    form.startClicked();
    EXPECT_EQ(form.focused, &form.punch.inBox);
    // Row 3 of column 3 holds the first row's hours, right-aligned to a fixed width.
    EXPECT_EQ(form.sheet.cellText(3, 3), "             8.50");
    EXPECT_FALSE(form.startPanel.frame.visible);
    EXPECT_TRUE(form.saved.list.items.empty());
}

TEST_F(Lifecycle, StartNoClearsAndOpensThePanel) {
    cardWithEntry();
    form.editor.insertedRowOpen = true;
    // The clearing on No also closes an inserted row and puts the cursor on row 1 with row 3 at
    // the top.
    form.startClicked();  // the empty script answers No
    EXPECT_TRUE(questionsAsked());
    EXPECT_FALSE(form.sheet.hasAnyEntry());
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_FALSE(form.editor.insertedRowOpen);
    EXPECT_TRUE(form.startPanel.frame.visible);
    EXPECT_EQ(form.sheet.cursorRow, 1);
    EXPECT_EQ(form.sheet.topRow, 3);
    EXPECT_TRUE(form.saved.list.items.empty());
}

TEST_F(Lifecycle, StartNoWithTheOptionsOpenClearsThenRefuses) {
    cardWithEntry();
    // With Options open, the card is still cleared on No, but the panel is refused and no Start
    // cue is played.
    form.options.open = true;
    const int startCues = sounds.count(Cue::Start);
    form.startClicked();
    EXPECT_EQ(dialogs.last(), "Please close Options.  Thank You.");
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_FALSE(form.sheet.hasAnyEntry());
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_FALSE(form.startPanel.frame.visible);
    EXPECT_EQ(sounds.count(Cue::Start), startCues);
}

TEST_F(Lifecycle, EraseRefusesInTheEditorAndWhenNothingIsStarted) {
    form.eraseCardClicked();
    EXPECT_EQ(dialogs.last(), texts::kAlreadyErased);

    cardWithEntry();
    form.editor.open = true;
    form.eraseCardClicked();
    EXPECT_EQ(dialogs.last(), texts::kEraseInEditor);
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    // Both refusals so far, the already-erased notice and the one in the editor, have left two
    // warning cues, and the card's total and entries are untouched.
    EXPECT_EQ(sounds.count(Cue::Warning), 2);
    EXPECT_EQ(form.total.hoursBox.text, "8.50");
    EXPECT_TRUE(form.sheet.hasAnyEntry());
}

TEST_F(Lifecycle, FullEraseOnNoOrWithoutEntries) {
    const struct {
        const char* name;
        bool entries;
        bool sounds;
    } cases[] = {{"entries, answer No", true, true},
                 {"no entries", false, true},
                 {"no entries, sounds off", false, false}};
    // Each case gets a fresh fixture, since one case's sounds setting and cleared card must not
    // carry over into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hl::test::FormFixture f;
        f.form.load();
        if (!c.sounds) f.form.soundsOffClicked();
        f.form.startClicked();
        f.form.startPanel.employeeBox.text = "Crew 12";
        f.form.employeeKeyPress('\r');
        f.form.startOkClicked();
        if (c.entries) {
            // This card is started without the 24-hour option, so the times are given with a and p
            // suffixes.
            f.form.punch.inBox.text = "8:00a";
            f.form.punchInKeyDown(hl::form::keys::kEnter);
            f.form.punch.outBox.text = "4:30p";
            f.form.punchOutKeyDown(hl::form::keys::kEnter);
            ASSERT_EQ(f.form.total.hoursBox.text, "8.50");
        }
        f.form.editor.insertedRowOpen = true;
        f.form.eraseCardClicked();
        // Only a card with entries asks the save question, answered No by the empty script; a card
        // without entries is erased silently.
        EXPECT_EQ(f.dialogs.shown.size(), c.entries ? 1u : 0u);
        // The erase cue follows the sounds setting here, unlike the erase of an opened file in the
        // next test.
        EXPECT_EQ(f.sounds.count(Cue::Erase), c.sounds ? 1 : 0);
        EXPECT_FALSE(f.form.sheet.isCardStarted());
        EXPECT_FALSE(f.form.sheet.hasAnyEntry());
        EXPECT_TRUE(f.form.total.hoursBox.text.empty());
        EXPECT_FALSE(f.form.employee.frame.visible);
        EXPECT_FALSE(f.form.sheet.enabled);
        for (auto* ctl : {&f.form.punch.inBox, &f.form.punch.outBox, &f.form.punch.inLabel,
                          &f.form.punch.outLabel})
            EXPECT_FALSE(ctl->enabled);
        EXPECT_EQ(f.form.focused, &f.form.startPanel.startButton);
        EXPECT_FALSE(f.form.editor.insertedRowOpen);
    }
}

TEST_F(Lifecycle, EraseOfAnOpenedFileAsksNothingAndAlwaysSounds) {
    soundsOff();
    // The HOURLEAF_TEST_DATA environment variable, when set, overrides the data folder built into
    // the tests.
    QString data = QString::fromLocal8Bit(qgetenv("HOURLEAF_TEST_DATA"));
    if (data.isEmpty()) data = QStringLiteral(HOURLEAF_TEST_DATA_DIR);
    form.openPath(QDir(data).filePath("crew12.hlc").toStdString());
    ASSERT_TRUE(form.viewingSavedCard());
    // Sounds are off, yet erasing an opened file still plays the erase cue once and asks nothing.
    form.eraseCardClicked();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(sounds.count(Cue::Erase), 1);
    EXPECT_FALSE(form.viewingSavedCard());
    EXPECT_FALSE(form.saved.notice.visible);
    EXPECT_FALSE(form.total.savedRoundingNote.visible);
    EXPECT_FALSE(form.saved.filePath.visible);
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_TRUE(form.sheet.cellText(103, 3).empty());
    // Erasing restores the row label in column 0, here " # 1" for row 3.
    EXPECT_EQ(form.sheet.cellText(3, 0), " # 1");
    EXPECT_TRUE(form.employee.name.text.empty());
    EXPECT_TRUE(form.total.hoursBox.text.empty());
}

// Open while the start panel waits for its OK: the panel closes with its
// texts, and its OK cannot write a name or date over the opened card.
TEST_F(Lifecycle, OpeningAFileClosesTheStartPanel) {
    QString data = QString::fromLocal8Bit(qgetenv("HOURLEAF_TEST_DATA"));
    if (data.isEmpty()) data = QStringLiteral(HOURLEAF_TEST_DATA_DIR);
    form.startClicked();
    form.startPanel.employeeBox.text = "Somebody Else";
    form.employeeKeyPress('\r');
    ASSERT_TRUE(form.startPanel.frame.visible);
    ASSERT_FALSE(form.startPanel.dateBox.text.empty());
    dialogs.openAnswers = {QDir(data).filePath("crew12.hlc").toStdString()};
    form.openCardClicked();
    ASSERT_TRUE(form.saved.notice.visible);
    EXPECT_FALSE(form.startPanel.frame.visible);
    EXPECT_TRUE(form.startPanel.employeeBox.text.empty());
    EXPECT_TRUE(form.startPanel.dateBox.text.empty());
    EXPECT_EQ(form.focused, &form.startPanel.startButton);

    const auto opened = form.sheet.dump();
    // After the open, the panel's OK no longer acts: the sheet, the name and the disabled punch
    // boxes stay as the file left them.
    form.startOkClicked();
    EXPECT_EQ(form.sheet.dump(), opened);
    EXPECT_EQ(form.sheet.cellText(1, 3), "Crew 12");
    EXPECT_EQ(form.employee.name.text, "Crew 12");
    EXPECT_TRUE(form.saved.notice.visible);
    EXPECT_FALSE(form.employee.frame.visible);
    EXPECT_FALSE(form.punch.inBox.enabled);

    // Start begins a new card from a fresh panel.
    form.startClicked();
    EXPECT_TRUE(form.startPanel.frame.visible);
    EXPECT_FALSE(form.saved.notice.visible);
    EXPECT_FALSE(form.sheet.hasAnyEntry());
}

TEST_F(Lifecycle, ExitWithATotalAsksOnlyToSave) {
    cardWithEntry();
    // The empty script answers No, so the program closes without saving after waiting for the exit
    // cue to finish.
    form.exitClicked();  // No
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
    EXPECT_EQ(sounds.waited, std::vector<Cue>{Cue::Exit});
    EXPECT_TRUE(form.closeRequested);
    // Once a close is requested, mayClose lets the window go without a second question.
    EXPECT_TRUE(form.mayClose());  // the window then closes without asking again
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(Lifecycle, ExitWithoutATotalAsksToConfirm) {
    soundsOff();
    // Without a total there is nothing to save, so Exit asks for confirmation instead; No keeps
    // the program running.
    form.exitClicked();  // No
    EXPECT_EQ(dialogs.last(), "Are you sure you want to Exit the Program?");
    EXPECT_TRUE(dialogs.shown.back().question);
    EXPECT_EQ(sounds.count(Cue::Warning), 1);
    EXPECT_FALSE(form.closeRequested);

    dialogs.answers = {true};
    form.exitClicked();
    EXPECT_TRUE(form.closeRequested);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    // Yes closes without any exit cue to wait for, because sounds are off.
    EXPECT_TRUE(sounds.waited.empty());  // sounds are off
}

TEST_F(Lifecycle, AbandonedSaveDuringExitThenEraseYes) {
    cardWithEntry();
    dialogs.answers = {true};  // save, but no file chosen
    // Yes with no file chosen calls the exit off: no close is requested and no exit cue is played.
    form.exitClicked();
    EXPECT_FALSE(form.closeRequested);
    EXPECT_TRUE(sounds.waited.empty());
    ASSERT_TRUE(form.sheet.hasAnyEntry());

    dialogs.answers = {true};
    dialogs.saveAnswers = {file("crew.hlc")};
    form.eraseCardClicked();
    EXPECT_EQ(form.saved.list.items, std::vector<std::string>{"Crew 12"});
    EXPECT_FALSE(form.sheet.isCardStarted());
    EXPECT_FALSE(form.sheet.hasAnyEntry());
    EXPECT_TRUE(form.total.hoursBox.text.empty());
    EXPECT_EQ(form.focused, &form.startPanel.startButton);
    // This erase, after a save, leaves the employee frame visible, unlike the full erase that
    // hides it.
    EXPECT_TRUE(form.employee.frame.visible);  // a short erase leaves the frame
}

TEST_F(Lifecycle, EraseYesWithAnAbandonedSaveKeepsTheCard) {
    cardWithEntry();
    dialogs.answers = {true};
    // Yes with no file chosen stops the erase: the card keeps its entry, the out box stays
    // disabled and no erase cue plays.
    form.eraseCardClicked();
    EXPECT_TRUE(form.sheet.hasAnyEntry());
    EXPECT_TRUE(form.punch.inBox.enabled);
    EXPECT_FALSE(form.punch.outBox.enabled);
    EXPECT_EQ(form.focused, &form.punch.inBox);
    EXPECT_EQ(sounds.count(Cue::Erase), 0);
}

TEST_F(Lifecycle, CloseBoxRunsTheExitQuestions) {
    cardWithEntry();
    dialogs.answers = {true};  // save, but no file chosen
    // The close box runs the same question as Exit: Yes with no file chosen refuses the close and
    // keeps the card.
    EXPECT_FALSE(form.mayClose());
    EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
    EXPECT_TRUE(form.sheet.hasAnyEntry());

    // The script is now empty, so the answer is No and the window may close after the exit cue.
    EXPECT_TRUE(form.mayClose());  // No: leave without saving
    EXPECT_EQ(sounds.waited, std::vector<Cue>{Cue::Exit});
    form.unload();
    // Unloading writes the settings, including the 24-hour clock that cardWithEntry switched on.
    EXPECT_FALSE(settings.saves.empty());
    EXPECT_EQ(settings.get("clockformat"), "24");
}

// Escape or the close button on the save question calls the command off:
// nothing is saved, cleared, opened or ended.
TEST_F(Lifecycle, CancelOnTheSaveQuestionLeavesTheCard) {
    const std::string card = file("other.hlc");
    // A real card file for the open and drop commands, which would replace the sheet if they went
    // ahead.
    ASSERT_TRUE(hl::docs::writeCardFile(QString::fromStdString(card), form.sheet.dump()).ok);
    const struct {
        const char* name;
        std::function<void()> command;
    } cases[] = {
        {"start", [&] { form.startClicked(); }},
        {"erase", [&] { form.eraseCardClicked(); }},
        {"exit", [&] { form.exitClicked(); }},
        {"close box", [&] { EXPECT_FALSE(form.mayClose()); }},
        {"open", [&] { form.openCardClicked(); }},
        {"drop", [&] { form.openDroppedFile(card); }},
    };
    cardWithEntry();
    const auto cells = form.sheet.dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save and open answers are loaded only to catch a dialog that should not appear: each
        // stays unconsumed when the command stops at Cancel.
        dialogs.answers = {hl::form::Answer::Cancel};
        dialogs.saveAnswers = {file("never.hlc")};
        dialogs.openAnswers = {card};
        const auto shown = dialogs.shown.size();
        c.command();
        ASSERT_EQ(dialogs.shown.size(), shown + 1);
        EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
        EXPECT_EQ(dialogs.saveAnswers.size(), 1u);  // no save dialog
        EXPECT_EQ(dialogs.openAnswers.size(), 1u);  // no open dialog
        EXPECT_EQ(form.sheet.dump(), cells);
        EXPECT_EQ(form.total.hoursBox.text, "8.50");
        EXPECT_FALSE(form.closeRequested);
        EXPECT_FALSE(form.startPanel.frame.visible);
        EXPECT_FALSE(form.viewingSavedCard());
        EXPECT_TRUE(form.punch.inBox.enabled);
        EXPECT_TRUE(sounds.waited.empty());  // no exit cue
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file("never.hlc"))));
    }
    // Yes and No act as before.
    dialogs.answers = {false};
    EXPECT_TRUE(form.mayClose());
}

// A save that fails on the disk must stop every command that clears the card.
TEST_F(Lifecycle, FailedSaveStopsStartEraseAndExit) {
    // An ordinary file named plain, so a path under it cannot be created and the save fails on the
    // disk.
    QFile plain(QString::fromStdString(file("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const std::string unwritable = file("plain") + "/card.hlc";
    const struct {
        const char* name;
        void (hl::form::MainForm::*command)();
    } cases[] = {{"start", &hl::form::MainForm::startClicked},
                 {"erase", &hl::form::MainForm::eraseCardClicked},
                 {"exit", &hl::form::MainForm::exitClicked}};
    cardWithEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answers = {true};
        dialogs.saveAnswers = {unwritable};
        const auto before = dialogs.shown.size();
        (form.*c.command)();
        // Two dialogs per command, the save question and then the failure message, which is shown
        // as a warning.
        ASSERT_EQ(dialogs.shown.size(), before + 2);
        EXPECT_EQ(dialogs.shown[before + 1].icon, hl::form::Icon::Exclamation);
        EXPECT_NE(dialogs.last().find("could not be"), std::string::npos) << dialogs.last();
        EXPECT_FALSE(form.closeRequested);
        EXPECT_TRUE(form.sheet.isCardStarted());
        EXPECT_EQ(form.sheet.cellText(3, 3), "             8.50");
        EXPECT_EQ(form.total.hoursBox.text, "8.50");
        EXPECT_FALSE(form.startPanel.frame.visible);
        EXPECT_TRUE(form.saved.list.items.empty());
    }
}

}  // namespace
