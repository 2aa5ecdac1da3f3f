// Scenarios of a card's life on the main window: the start panel, erasing and
// leaving the program, each protecting unsaved work.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "form/texts.h"
#include "support/fake_services.h"

namespace {

using hl::prefs::Cue;
namespace texts = hl::form::texts;

struct Lifecycle : ::testing::Test, hl::test::FormFixture {
    QTemporaryDir dir;
    void SetUp() override {
        form.Form_Load();
        ASSERT_TRUE(form.mnuSoundsOn.checked);
    }
    std::string file(const char* name) const {
        return QDir(dir.path()).filePath(name).toStdString();
    }

    void startCard(const std::string& name = "Crew 12") {
        form.cmdstart_Click();
        form.txtempl.text = name;
        form.txtempl_KeyPress('\r');
        form.TxtHlcdate_KeyPress('\r');
        form.CmdStartOK_Click();
    }
    void punch(const char* in, const char* out) {
        form.txtin.text = in;
        form.txtin_KeyDown(13);
        form.txtout.text = out;
        form.txtout_KeyDown(13);
    }
    // A 24-hour card for Crew 12 with one row of 8.50 hours.
    void cardWithEntry() {
        form.Opt24H.value = true;
        form.Opt24H_Click();
        startCard();
        punch("8", "1630");
        ASSERT_EQ(form.txtGrandtot.text, "8.50");
    }
    bool questionsAsked() const {
        for (const auto& m : dialogs.shown)
            if (m.question) return true;
        return false;
    }
    void soundsOff() { form.mnuSoundsOff_Click(); }
};

// Restores the default locale after a test that changes it.
struct LocaleGuard {
    QLocale saved;
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
};

TEST_F(Lifecycle, StartPanelLeadsToACardInUse) {
    form.cmdstart_Click();
    EXPECT_EQ(sounds.count(Cue::Start), 1);
    EXPECT_TRUE(form.framestart.visible);
    EXPECT_EQ(form.focused, &form.txtempl);
    EXPECT_FALSE(form.Grid1.Enabled);
    for (auto* c : {&form.txtin, &form.lblIN, &form.txtout, &form.lblOUT}) EXPECT_FALSE(c->enabled);

    form.txtempl.text = "Crew 12";
    EXPECT_EQ(form.txtempl_KeyPress('\r'), 0);
    EXPECT_FALSE(form.TxtHlcdate.text.empty());
    EXPECT_EQ(form.focused, &form.TxtHlcdate);
    EXPECT_EQ(form.TxtHlcdate_KeyPress('\r'), 0);
    EXPECT_EQ(form.focused, &form.CmdStartOK);
    form.CmdStartOK_Click();

    EXPECT_EQ(form.Grid1.TextMatrix(0, 3), "December,13,2026");
    EXPECT_EQ(form.Grid1.TextMatrix(1, 3), "Crew 12");
    EXPECT_EQ(form.lblempl.text, "Crew 12");
    EXPECT_TRUE(form.frameempl.visible);
    EXPECT_FALSE(form.framestart.visible);
    EXPECT_FALSE(form.Lbltabdate.visible);
    EXPECT_TRUE(form.Grid1.Enabled);
    EXPECT_TRUE(form.txtin.enabled);
    EXPECT_TRUE(form.List1.enabled);
    EXPECT_FALSE(form.txtout.enabled);
    EXPECT_EQ(form.focused, &form.txtin);
    EXPECT_TRUE(form.txtempl.text.empty());
    EXPECT_TRUE(form.TxtHlcdate.text.empty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Lifecycle, NameBoxKeepsOutWhatTheFileCannotCarry) {
    for (char c : {'"', '\t', '\n'}) EXPECT_EQ(form.txtempl_KeyPress(c), 0) << int(c);
    EXPECT_EQ(form.txtempl_KeyPress('a'), 'a');
    EXPECT_EQ(form.txtempl_KeyPress('\''), '\'');
    EXPECT_EQ(form.TxtHlcdate_KeyPress('/'), '/');

    // A pasted name is cleaned on confirmation.
    startCard("Crew\t\"12\"");
    EXPECT_EQ(form.Grid1.TextMatrix(1, 3), "Crew12");
}

TEST_F(Lifecycle, EmptyNameShowsNoNameButLeavesTheSheetEmpty) {
    startCard("");
    EXPECT_EQ(form.lblempl.text, "No name entered.");
    EXPECT_TRUE(form.Grid1.TextMatrix(1, 3).empty());
    EXPECT_TRUE(form.Grid1.isCardStarted());
}

TEST_F(Lifecycle, MonthFirstLocaleReadsAndWritesTheDate) {
    LocaleGuard us(QLocale(QLocale::English, QLocale::UnitedStates));
    form.cmdstart_Click();
    form.txtempl_KeyPress('\r');
    EXPECT_EQ(form.TxtHlcdate.text, "12/13/2026");  // four-digit year
    form.TxtHlcdate.text = "2/12/1999";
    form.TxtHlcdate_KeyPress('\r');
    EXPECT_EQ(form.focused, &form.CmdStartOK);
    form.CmdStartOK_Click();
    EXPECT_EQ(form.Grid1.TextMatrix(0, 3), "February,12,1999");
}

TEST_F(Lifecycle, BadTabulationDateIsRefusedInBothPlaces) {
    form.cmdstart_Click();
    form.TxtHlcdate.text = "31.31.31x";
    form.TxtHlcdate_KeyPress('\r');
    EXPECT_EQ(dialogs.last(), texts::kNoTabDate);
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_EQ(sounds.count(Cue::Warning), 1);
    EXPECT_TRUE(form.TxtHlcdate.text.empty());
    EXPECT_EQ(form.focused, &form.TxtHlcdate);

    form.txtempl.text = "Crew 12";
    form.CmdStartOK_Click();  // date still empty
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.last(), texts::kNoTabDate);
    EXPECT_TRUE(form.framestart.visible);
    EXPECT_FALSE(form.Grid1.isCardStarted());
    EXPECT_EQ(form.focused, &form.TxtHlcdate);
}

TEST_F(Lifecycle, StartOnAStartedCardWithoutEntriesAsksNothing) {
    startCard();
    form.cmdstart_Click();
    EXPECT_FALSE(questionsAsked());
    EXPECT_TRUE(form.framestart.visible);
}

TEST_F(Lifecycle, StartYesSavesAndClearsWithoutOpeningThePanel) {
    cardWithEntry();
    dialogs.answers = {true};
    dialogs.saveAnswers = {file("a.hlc")};
    form.cmdstart_Click();
    EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
    EXPECT_TRUE(dialogs.shown.back().question);
    EXPECT_EQ(dialogs.shown.back().title, "Hourleaf Calculator");
    EXPECT_EQ(sounds.played.back(), Cue::Warning);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file("a.hlc"))));
    EXPECT_EQ(form.List1.items, std::vector<std::string>{"Crew 12"});
    EXPECT_FALSE(form.Grid1.isCardStarted());
    EXPECT_FALSE(form.Grid1.hasAnyEntry());
    EXPECT_TRUE(form.Grid1.TextMatrix(103, 3).empty());
    EXPECT_TRUE(form.txtGrandtot.text.empty());
    EXPECT_TRUE(form.lblempl.text.empty());
    EXPECT_TRUE(form.frameempl.visible);
    EXPECT_FALSE(form.framestart.visible);

    const auto asked = dialogs.shown.size();
    form.cmdstart_Click();
    EXPECT_EQ(dialogs.shown.size(), asked);
    EXPECT_TRUE(form.framestart.visible);
}

TEST_F(Lifecycle, StartYesWithAnAbandonedSaveKeepsTheCard) {
    cardWithEntry();
    dialogs.answers = {true};  // no file chosen
    form.cmdstart_Click();
    EXPECT_EQ(form.cnclsave, 0);
    EXPECT_EQ(form.focused, &form.txtin);
    EXPECT_EQ(form.Grid1.TextMatrix(3, 3), "             8.50");
    EXPECT_FALSE(form.framestart.visible);
    EXPECT_TRUE(form.List1.items.empty());
}

TEST_F(Lifecycle, StartNoClearsAndOpensThePanel) {
    cardWithEntry();
    form.rwstillopen = 1;
    form.cmdstart_Click();  // the empty script answers No
    EXPECT_TRUE(questionsAsked());
    EXPECT_FALSE(form.Grid1.hasAnyEntry());
    EXPECT_FALSE(form.Grid1.isCardStarted());
    EXPECT_EQ(form.rwstillopen, 0);
    EXPECT_TRUE(form.framestart.visible);
    EXPECT_EQ(form.Grid1.Row, 1);
    EXPECT_EQ(form.Grid1.TopRow, 3);
    EXPECT_TRUE(form.List1.items.empty());
}

TEST_F(Lifecycle, StartNoWithTheOptionsOpenClearsThenRefuses) {
    cardWithEntry();
    form.width = hl::form::kWideWidth;
    const int startCues = sounds.count(Cue::Start);
    form.cmdstart_Click();
    EXPECT_EQ(dialogs.last(), "Please close Options.  Thank You.");
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_FALSE(form.Grid1.hasAnyEntry());
    EXPECT_FALSE(form.Grid1.isCardStarted());
    EXPECT_FALSE(form.framestart.visible);
    EXPECT_EQ(sounds.count(Cue::Start), startCues);
}

TEST_F(Lifecycle, EraseRefusesInTheEditorAndWhenNothingIsStarted) {
    form.mnuWipe_Click();
    EXPECT_EQ(dialogs.last(), texts::kAlreadyErased);

    cardWithEntry();
    form.frameEntry.text = "Time Editor";
    form.mnuWipe_Click();
    EXPECT_EQ(dialogs.last(), texts::kEraseInEditor);
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_EQ(sounds.count(Cue::Warning), 2);
    EXPECT_EQ(form.txtGrandtot.text, "8.50");
    EXPECT_TRUE(form.Grid1.hasAnyEntry());
}

TEST_F(Lifecycle, FullEraseOnNoOrWithoutEntries) {
    const struct {
        const char* name;
        bool entries;
        bool sounds;
    } cases[] = {{"entries, answer No", true, true},
                 {"no entries", false, true},
                 {"no entries, sounds off", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hl::test::FormFixture f;
        f.form.Form_Load();
        if (!c.sounds) f.form.mnuSoundsOff_Click();
        f.form.cmdstart_Click();
        f.form.txtempl.text = "Crew 12";
        f.form.txtempl_KeyPress('\r');
        f.form.CmdStartOK_Click();
        if (c.entries) {
            f.form.txtin.text = "8:00a";
            f.form.txtin_KeyDown(13);
            f.form.txtout.text = "4:30p";
            f.form.txtout_KeyDown(13);
            ASSERT_EQ(f.form.txtGrandtot.text, "8.50");
        }
        f.form.rwstillopen = 1;
        f.form.mnuWipe_Click();
        EXPECT_EQ(f.dialogs.shown.size(), c.entries ? 1u : 0u);
        EXPECT_EQ(f.sounds.count(Cue::Erase), c.sounds ? 1 : 0);
        EXPECT_FALSE(f.form.Grid1.isCardStarted());
        EXPECT_FALSE(f.form.Grid1.hasAnyEntry());
        EXPECT_TRUE(f.form.txtGrandtot.text.empty());
        EXPECT_FALSE(f.form.frameempl.visible);
        EXPECT_FALSE(f.form.Grid1.Enabled);
        for (auto* ctl : {&f.form.txtin, &f.form.txtout, &f.form.lblIN, &f.form.lblOUT})
            EXPECT_FALSE(ctl->enabled);
        EXPECT_EQ(f.form.focused, &f.form.cmdstart);
        EXPECT_EQ(f.form.rwstillopen, 0);
    }
}

TEST_F(Lifecycle, EraseOfAnOpenedFileAsksNothingAndAlwaysSounds) {
    soundsOff();
    QString data = QString::fromLocal8Bit(qgetenv("HOURLEAF_TEST_DATA"));
    if (data.isEmpty()) data = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("../data");
    form.openPath(QDir(data).filePath("crew12.hlc").toStdString());
    ASSERT_TRUE(form.Lblsavedfile.visible);
    form.mnuWipe_Click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(sounds.count(Cue::Erase), 1);
    EXPECT_FALSE(form.Lblsavedfile.visible);
    EXPECT_FALSE(form.LblRoundopenfile.visible);
    EXPECT_FALSE(form.Txtsavedfilename.visible);
    EXPECT_FALSE(form.Grid1.isCardStarted());
    EXPECT_TRUE(form.Grid1.TextMatrix(103, 3).empty());
    EXPECT_EQ(form.Grid1.TextMatrix(3, 0), " # 1");
    EXPECT_TRUE(form.lblempl.text.empty());
    EXPECT_TRUE(form.txtGrandtot.text.empty());
}

// Open while the start panel waits for its OK: the panel closes with its
// texts, and its OK cannot write a name or date over the opened card.
TEST_F(Lifecycle, OpeningAFileClosesTheStartPanel) {
    QString data = QString::fromLocal8Bit(qgetenv("HOURLEAF_TEST_DATA"));
    if (data.isEmpty()) data = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("../data");
    form.cmdstart_Click();
    form.txtempl.text = "Somebody Else";
    form.txtempl_KeyPress('\r');
    ASSERT_TRUE(form.framestart.visible);
    ASSERT_FALSE(form.TxtHlcdate.text.empty());
    dialogs.openAnswers = {QDir(data).filePath("crew12.hlc").toStdString()};
    form.mnuFileOpen_Click();
    ASSERT_TRUE(form.Lblsavedfile.visible);
    EXPECT_FALSE(form.framestart.visible);
    EXPECT_TRUE(form.txtempl.text.empty());
    EXPECT_TRUE(form.TxtHlcdate.text.empty());
    EXPECT_EQ(form.focused, &form.cmdstart);

    const auto opened = form.Grid1.dump();
    form.CmdStartOK_Click();
    EXPECT_EQ(form.Grid1.dump(), opened);
    EXPECT_EQ(form.Grid1.TextMatrix(1, 3), "Crew 12");
    EXPECT_EQ(form.lblempl.text, "Crew 12");
    EXPECT_TRUE(form.Lblsavedfile.visible);
    EXPECT_FALSE(form.frameempl.visible);
    EXPECT_FALSE(form.txtin.enabled);

    // Start begins a new card from a fresh panel.
    form.cmdstart_Click();
    EXPECT_TRUE(form.framestart.visible);
    EXPECT_FALSE(form.Lblsavedfile.visible);
    EXPECT_FALSE(form.Grid1.hasAnyEntry());
}

TEST_F(Lifecycle, ExitWithATotalAsksOnlyToSave) {
    cardWithEntry();
    form.mnuexit_Click();  // No
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
    EXPECT_EQ(sounds.waited, std::vector<Cue>{Cue::Exit});
    EXPECT_TRUE(form.closeRequested);
    EXPECT_TRUE(form.Form_QueryUnload());  // the window then closes without asking again
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(Lifecycle, ExitWithoutATotalAsksToConfirm) {
    soundsOff();
    form.mnuexit_Click();  // No
    EXPECT_EQ(dialogs.last(), "Are you sure you want to Exit the Program?");
    EXPECT_TRUE(dialogs.shown.back().question);
    EXPECT_EQ(sounds.count(Cue::Warning), 1);
    EXPECT_FALSE(form.closeRequested);

    dialogs.answers = {true};
    form.mnuexit_Click();
    EXPECT_TRUE(form.closeRequested);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(sounds.waited.empty());  // sounds are off
}

TEST_F(Lifecycle, AbandonedSaveDuringExitThenEraseYes) {
    cardWithEntry();
    dialogs.answers = {true};  // save, but no file chosen
    form.mnuexit_Click();
    EXPECT_FALSE(form.closeRequested);
    EXPECT_EQ(form.cnclsave, 0);
    EXPECT_TRUE(sounds.waited.empty());
    ASSERT_TRUE(form.Grid1.hasAnyEntry());

    dialogs.answers = {true};
    dialogs.saveAnswers = {file("crew.hlc")};
    form.mnuWipe_Click();
    EXPECT_EQ(form.List1.items, std::vector<std::string>{"Crew 12"});
    EXPECT_FALSE(form.Grid1.isCardStarted());
    EXPECT_FALSE(form.Grid1.hasAnyEntry());
    EXPECT_TRUE(form.txtGrandtot.text.empty());
    EXPECT_EQ(form.focused, &form.cmdstart);
    EXPECT_TRUE(form.frameempl.visible);  // a short erase leaves the frame
}

TEST_F(Lifecycle, EraseYesWithAnAbandonedSaveKeepsTheCard) {
    cardWithEntry();
    dialogs.answers = {true};
    form.mnuWipe_Click();
    EXPECT_EQ(form.cnclsave, 0);
    EXPECT_TRUE(form.Grid1.hasAnyEntry());
    EXPECT_TRUE(form.txtin.enabled);
    EXPECT_FALSE(form.txtout.enabled);
    EXPECT_EQ(form.focused, &form.txtin);
    EXPECT_EQ(sounds.count(Cue::Erase), 0);
}

TEST_F(Lifecycle, CloseBoxRunsTheExitQuestions) {
    cardWithEntry();
    dialogs.answers = {true};  // save, but no file chosen
    EXPECT_FALSE(form.Form_QueryUnload());
    EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
    EXPECT_TRUE(form.Grid1.hasAnyEntry());

    EXPECT_TRUE(form.Form_QueryUnload());  // No: leave without saving
    EXPECT_EQ(sounds.waited, std::vector<Cue>{Cue::Exit});
    form.Form_Unload();
    EXPECT_FALSE(settings.saves.empty());
    EXPECT_EQ(settings.get("clockformat"), "24");
}

// A save that fails on the disk must stop every command that clears the card.
TEST_F(Lifecycle, FailedSaveStopsStartEraseAndExit) {
    QFile plain(QString::fromStdString(file("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const std::string unwritable = file("plain") + "/card.hlc";
    const struct {
        const char* name;
        void (hl::form::Form1::*command)();
    } cases[] = {{"start", &hl::form::Form1::cmdstart_Click},
                 {"erase", &hl::form::Form1::mnuWipe_Click},
                 {"exit", &hl::form::Form1::mnuexit_Click}};
    cardWithEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.answers = {true};
        dialogs.saveAnswers = {unwritable};
        const auto before = dialogs.shown.size();
        (form.*c.command)();
        ASSERT_EQ(dialogs.shown.size(), before + 2);
        EXPECT_EQ(dialogs.shown[before + 1].icon, hl::form::Icon::Exclamation);
        EXPECT_NE(dialogs.last().find("could not be"), std::string::npos) << dialogs.last();
        EXPECT_EQ(form.cnclsave, 0);
        EXPECT_FALSE(form.closeRequested);
        EXPECT_TRUE(form.Grid1.isCardStarted());
        EXPECT_EQ(form.Grid1.TextMatrix(3, 3), "             8.50");
        EXPECT_EQ(form.txtGrandtot.text, "8.50");
        EXPECT_FALSE(form.framestart.visible);
        EXPECT_TRUE(form.List1.items.empty());
    }
}

}  // namespace
