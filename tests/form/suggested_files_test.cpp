// The names and folders the save dialogs start with, and the saved list's
// paths: the card's employee and date made a safe file name, each kind of
// file in the folder it was last saved to, kept in the real settings store.
#include "form/suggested_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "form/key_codes.h"
#include "form/main_form.h"
#include "prefs/settings_store.h"
#include "support/fake_services.h"

namespace {

using hl::form::SuggestedFile;
using hl::form::suggestedFileName;

TEST(SuggestedFileName, WordsAreMadeANameEveryDesktopTakes) {
    struct Case {
        std::string words;
        const char* suffix;
        std::string name;
    };
    const Case cases[] = {
        {"Crew 12 1999-03-05", "hlc", "Crew 12 1999-03-05.hlc"},
        {"a/b", "csv", "a_b.csv"},
        {"..", "hlc", "Hourleaf.hlc"},
        {"", "pdf", "Hourleaf.pdf"},
        {"  ", "pdf", "Hourleaf.pdf"},
        {"../../etc/passwd", "hlc", "_.._etc_passwd.hlc"},
        {" .hidden. ", "hlc", "hidden.hlc"},
        {"x\\y:z*w?\"q\"<r>|s", "hlc", "x_y_z_w__q__r__s.hlc"},
        {std::string("nul\0here", 8), "hlc", "nul_here.hlc"},
        {"tab\there\r\nline\x7f", "hlc", "tab_here__line_.hlc"},
        {"c1 \xC2\x85 end", "hlc", "c1 _ end.hlc"},
        {"two   blanks", "hlc", "two blanks.hlc"},
        {"Łukasz Nguyễn 2026-12-13", "hlc", "Łukasz Nguyễn 2026-12-13.hlc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        EXPECT_EQ(suggestedFileName(c.words, c.suffix), c.name);
    }

    // Long names are cut to fit, never inside a character.
    std::string longName;
    for (int i = 0; i < 300; ++i) longName += "é";
    const std::string cut = suggestedFileName(longName, "hlc");
    EXPECT_LE(cut.size(), hl::form::kMaxSuggestedNameBytes);
    EXPECT_GT(cut.size(), hl::form::kMaxSuggestedNameBytes - 8);
    ASSERT_TRUE(cut.ends_with(".hlc"));
    const std::string stem = cut.substr(0, cut.size() - 4);
    EXPECT_EQ(stem.size() % 2, 0u);
    for (std::size_t i = 0; i < stem.size(); i += 2) EXPECT_EQ(stem.substr(i, 2), "é") << i;
}

// A form over the real settings store; made again on the same file, it is
// the next run of the program.
struct RealStore : ::testing::Test {
    QTemporaryDir dir;
    hl::test::FakeDialogs dialogs;
    hl::test::FakeSounds sounds;
    hl::test::FakeDesktop desktop;
    hl::test::FakeHelp help;
    hl::test::FakeClock clock;
    hl::test::FakePasswordStore passwords;
    hl::test::FakePrinter printer;
    hl::test::FakeCardRecovery recovery;
    std::unique_ptr<hl::prefs::QSettingsStore> settings;
    std::unique_ptr<hl::form::MainForm> form;

    void SetUp() override { run(); }
    void run() {
        form.reset();
        settings = std::make_unique<hl::prefs::QSettingsStore>(path("Hourleaf.conf"));
        form = std::make_unique<hl::form::MainForm>(hl::form::Services{
            dialogs, sounds, *settings, desktop, help, clock, passwords, printer, recovery});
        form->load();
    }
    std::string path(const QString& name) const { return dir.filePath(name).toStdString(); }
    std::string folder(const QString& name) const {
        EXPECT_TRUE(QDir(dir.path()).mkpath(name));
        return path(name);
    }
    // A 24-hour card of one row, dated today by the start panel's Enter.
    void card(const std::string& name) {
        form->options.twentyFourHourOption.value = true;
        form->twentyFourHourClicked();
        form->startClicked();
        form->startPanel.employeeBox.text = name;
        form->employeeKeyPress('\r');
        form->dateKeyPress('\r');
        form->startOkClicked();
        form->punch.inBox.text = "8";
        form->punchInKeyDown(hl::form::keys::kEnter);
        form->punch.outBox.text = "1630";
        form->punchOutKeyDown(hl::form::keys::kEnter);
        ASSERT_EQ(form->total.hoursBox.text, "8.50");
    }
};

TEST_F(RealStore, EachKindStartsInTheFolderItWasLastSavedTo) {
    card("Smith: J/K");
    const std::string cards = folder("cards"), reports = folder("reports");
    const std::string base = "Smith_ J_K 2026-12-13";

    // Nothing kept yet: the desktop's folder, the card's name.
    dialogs.saveAnswers = {cards + "/week.hlc", reports + "/week.pdf", reports + "/week.csv"};
    ASSERT_TRUE(form->saveCard());
    form->exportPdfClicked();
    form->summaries().exportCsvClicked();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.last();
    ASSERT_EQ(dialogs.suggested.size(), 3u);
    EXPECT_EQ(dialogs.suggested[0], (SuggestedFile{"", base + ".hlc"}));
    EXPECT_EQ(dialogs.suggested[1], (SuggestedFile{"", base + ".pdf"}));
    EXPECT_EQ(dialogs.suggested[2], (SuggestedFile{"", base + ".csv"}));

    // Cancelled dialogs and a failed write keep what was kept.
    dialogs.saveAnswers = {std::nullopt, path("no/such/folder/x.csv")};
    form->summaries().summaryExportPdfClicked();
    form->summaries().exportCsvClicked();
    EXPECT_NE(dialogs.last().find("could not be saved"), std::string::npos);

    // The next run starts each kind where it was last saved.
    run();
    card("Crew 12");
    dialogs.suggested.clear();
    dialogs.saveAnswers.clear();
    ASSERT_FALSE(form->saveCard());  // cancelled
    form->summaries().exportCsvClicked();
    form->summaries().summaryExportPdfClicked();
    ASSERT_EQ(dialogs.suggested.size(), 3u);
    EXPECT_EQ(dialogs.suggested[0], (SuggestedFile{cards, "Crew 12 2026-12-13.hlc"}));
    EXPECT_EQ(dialogs.suggested[1], (SuggestedFile{reports, "Crew 12 2026-12-13.csv"}));
    EXPECT_EQ(dialogs.suggested[2], (SuggestedFile{reports, "Crew 12 2026-12-13 summary.pdf"}));
}

TEST_F(RealStore, CrewExportsAreNamedAfterTheFolderReadOrTheCrew) {
    const std::string night = folder("Night crew");
    form->summaries().summarizeCardsClicked();
    form->summaries().crewRead(hl::docs::CrewSummary{});
    dialogs.folderAnswers = {night};
    form->summaries().crewChooseFolderClicked();
    form->summaries().crewExportCsvClicked();
    dialogs.openManyAnswers = {{night + "/a.hlc", night + "/b.hlc"}};
    form->summaries().crewChooseCardsClicked();
    form->summaries().crewExportPdfClicked();
    ASSERT_EQ(dialogs.suggested.size(), 2u) << dialogs.last();
    EXPECT_EQ(dialogs.suggested[0].name, "Night crew 2026-12-13.csv");
    EXPECT_EQ(dialogs.suggested[1].name, "Crew 2026-12-13.pdf");
}

// Two entries of one name saved to two folders are told apart by their paths.
TEST_F(RealStore, SavedListEntriesCarryTheirPaths) {
    card("Crew 12");
    const std::string a = folder("a") + "/Crew 12.hlc", b = folder("b") + "/Crew 12.hlc";
    dialogs.saveAnswers = {a, b};
    ASSERT_TRUE(form->saveCard());
    ASSERT_TRUE(form->saveCard());
    const auto& list = form->saved.list;
    EXPECT_EQ(list.items, (std::vector<std::string>{"Crew 12", "Crew 12"}));
    EXPECT_EQ(list.tips, (std::vector<std::string>{a, b}));
}

}  // namespace
