// Scenarios of the file commands: saving the card, opening a saved one for
// viewing, the saved list, and what happens when the disk or the file is bad.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "documents/doc_test_util.h"
#include "form/key_codes.h"
#include "form/texts.h"
#include "support/fake_services.h"
#include "support/file_guards.h"

namespace {

using hl::prefs::Cue;
namespace texts = hl::form::texts;

QByteArray bytesOf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeBytes(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The fixture folder; the build names it when the environment does not say.
std::string dataFile(const char* name) {
    QString dir = QString::fromLocal8Bit(qgetenv("HOURLEAF_TEST_DATA"));
    if (dir.isEmpty()) dir = QStringLiteral(HOURLEAF_TEST_DATA_DIR);
    return QFileInfo(QDir(dir).filePath(QString::fromLatin1(name)))
        .absoluteFilePath()
        .toStdString();
}

const std::string kCrew12 = dataFile("crew12.hlc");

// Records the characters the input box was told to refuse.
struct NameDialogs : hl::test::FakeDialogs {
    std::string forbidden;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        bool masked, const std::string& refused) override {
        forbidden = refused;
        return FakeDialogs::inputBox(prompt, title, masked, refused);
    }
};

struct Files : ::testing::Test {
    NameDialogs dialogs;
    hl::test::FakeSounds sounds;
    hl::test::FakeSettings settings;
    hl::test::FakeDesktop desktop;
    hl::test::FakeHelp help;
    hl::test::FakeClock clock;
    hl::test::FakePasswordStore passwords;
    hl::test::FakePrinter printer;
    hl::test::FakeCardRecovery recovery;
    hl::form::MainForm form{hl::form::Services{dialogs, sounds, settings, desktop, help, clock,
                                            passwords, printer, recovery}};
    QTemporaryDir dir;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        form.load();
    }
    std::string file(const char* name) const {
        return QDir(dir.path()).filePath(name).toStdString();
    }

    // A 24-hour card with one row of 8.50 hours.
    void cardWithEntry(const std::string& name = "Crew 12") {
        form.options.twentyFourHourOption.value = true;
        form.twentyFourHourClicked();
        form.startClicked();
        form.startPanel.employeeBox.text = name;
        form.employeeKeyPress('\r');
        form.dateKeyPress('\r');
        form.startOkClicked();
        form.punch.inBox.text = "8";
        form.punchInKeyDown(hl::form::keys::kEnter);
        form.punch.outBox.text = "1630";
        form.punchOutKeyDown(hl::form::keys::kEnter);
        ASSERT_EQ(form.total.hoursBox.text, "8.50");
    }

    // What the user sees of the card, to show that a refusal changed nothing.
    struct Snapshot {
        std::vector<std::array<std::string, 4>> cells;
        std::string total, name, path;
        bool savedView, employeeFrame, punchInBox;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        return {form.sheet.dump(),          form.total.hoursBox.text,     form.employee.name.text,
                form.saved.filePath.text, form.saved.notice.visible, form.employee.frame.visible,
                form.punch.inBox.enabled};
    }
};

TEST_F(Files, OpeningCrew12ShowsTheSavedCard) {
    const char* roundings[] = {"minute", "quarter", "total only"};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(roundings[mode]);
        if (mode == 0) form.roundMinuteClicked();
        if (mode == 1) form.roundRowQuarterClicked();
        if (mode == 2) form.roundTotalQuarterClicked();
        dialogs.openAnswers = {kCrew12};
        form.openCardClicked();

        EXPECT_EQ(form.sheet.dump(), doctest::crew12Sheet().dump());
        EXPECT_EQ(form.total.hoursBox.text, "8.50");
        EXPECT_EQ(form.saved.filePath.text, "File Path = " + kCrew12);
        EXPECT_TRUE(form.saved.filePath.visible);
        EXPECT_TRUE(form.viewingSavedCard());
        EXPECT_TRUE(form.saved.notice.visible);
        EXPECT_TRUE(form.total.savedRoundingNote.visible);
        EXPECT_EQ(form.total.savedRoundingNote.text, texts::kRoundOpenFile);
        EXPECT_FALSE(form.employee.frame.visible);
        EXPECT_EQ(form.employee.name.text, "Crew 12");
        EXPECT_EQ(form.sheet.cursorRow, 1);
        EXPECT_EQ(form.sheet.cursorCol, 1);
        for (auto* c :
             {&form.punch.inBox, &form.punch.outBox, &form.punch.inLabel, &form.punch.outLabel})
            EXPECT_FALSE(c->enabled);
        EXPECT_TRUE(form.total.hoursBox.enabled);
        EXPECT_TRUE(form.toolButtonEnabled(4) && form.toolButtonEnabled(6) &&
                    form.toolButtonEnabled(7));
        EXPECT_TRUE(form.saved.list.items.empty());
        EXPECT_TRUE(dialogs.shown.empty());  // no question over an opened file
    }

    // Entry is closed in the saved-card view.
    form.punchInKeyDown(hl::form::keys::kEnter);
    EXPECT_EQ(dialogs.last(), texts::kSavedCardNoEdit);
}

TEST_F(Files, SavingTheOpenedCardGivesItByteForByte) {
    form.openPath(kCrew12);
    dialogs.saveAnswers = {file("copy.hlc")};
    EXPECT_TRUE(form.saveCard());
    EXPECT_EQ(bytesOf(file("copy.hlc")), bytesOf(kCrew12));
    EXPECT_EQ(form.saved.list.items, std::vector<std::string>{"Crew 12"});
    EXPECT_TRUE(form.saved.notice.visible);  // saving leaves the view alone
}

TEST_F(Files, SaveWritesTheCardWithItsTotalAndListsItEachTime) {
    cardWithEntry();
    form.sheet.cursorRow = 7;
    form.sheet.cursorCol = 2;
    const auto playedBefore = sounds.played.size();
    dialogs.saveAnswers = {file("a.hlc"), file("b.hlc")};
    EXPECT_TRUE(form.saveCard());
    EXPECT_TRUE(form.saveCard());

    const auto read = hl::docs::readCardFile(QString::fromStdString(file("a.hlc")));
    ASSERT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_EQ(read.cells, form.sheet.dump());
    EXPECT_EQ(read.cells[103][3], "8.50");
    EXPECT_EQ(read.cells[3][1], "08:00");
    EXPECT_EQ(bytesOf(file("b.hlc")), bytesOf(file("a.hlc")));
    EXPECT_EQ(form.saved.list.items, (std::vector<std::string>{"Crew 12", "Crew 12"}));
    EXPECT_EQ(form.sheet.cursorRow, 7);
    EXPECT_EQ(form.sheet.cursorCol, 2);
    EXPECT_EQ(sounds.played.size(), playedBefore);  // a good save is silent
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Files, SaveRefusesACardWithoutEntries) {
    form.startClicked();
    form.startPanel.employeeBox.text = "Crew 12";
    form.employeeKeyPress('\r');
    form.startOkClicked();
    dialogs.saveAnswers = {file("a.hlc")};
    EXPECT_TRUE(form.saveCard());  // nothing to lose: the caller may go on
    EXPECT_EQ(dialogs.last(), "There are no Entries to be saved");
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::None);
    EXPECT_EQ(sounds.played.back(), Cue::Warning);
    EXPECT_EQ(dialogs.saveAnswers.size(), 1u);  // no dialog shown
}

// An inserted row still waiting at the top must not make a full card look empty.
TEST_F(Files, SaveSeesEntriesBelowAnEmptyFirstRow) {
    cardWithEntry();
    for (int c = 1; c <= 3; ++c) {
        form.sheet.setCellText(4, c, form.sheet.cellText(3, c));
        form.sheet.setCellText(3, c, "");
    }
    dialogs.saveAnswers = {file("a.hlc")};
    EXPECT_TRUE(form.saveCard());
    EXPECT_EQ(form.saved.list.items.size(), 1u);
    EXPECT_FALSE(bytesOf(file("a.hlc")).isEmpty());
}

TEST_F(Files, SaveAsksForAMissingName) {
    cardWithEntry("");
    dialogs.saveAnswers = {file("a.hlc")};
    EXPECT_FALSE(form.saveCard());  // the input box is cancelled
    ASSERT_EQ(dialogs.prompts.size(), 1u);
    EXPECT_EQ(
        dialogs.prompts[0],
        "The Hourleaf must have an Employee name\n\ror other identification to save the file.");
    EXPECT_EQ(dialogs.forbidden, "\"\t\r\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file("a.hlc"))));
    EXPECT_EQ(form.employee.name.text, "No name entered.");

    dialogs.inputs = {std::string("Zoë Smith the twenty-first")};  // not cut to 20
    EXPECT_TRUE(form.saveCard());
    EXPECT_EQ(form.sheet.cellText(1, 3), "Zoë Smith the twenty-first");
    EXPECT_EQ(form.employee.name.text, "Zoë Smith the twenty-first");
    EXPECT_EQ(form.saved.list.items, std::vector<std::string>{"Zoë Smith the twenty-first"});
    EXPECT_TRUE(bytesOf(file("a.hlc")).contains("Zo\xEB Smith"));  // one byte per character
}

TEST_F(Files, CharactersOutsideTheCodePageAreRefusedByName) {
    cardWithEntry("Łukasz");
    dialogs.saveAnswers = {file("a.hlc")};
    EXPECT_FALSE(form.saveCard());
    EXPECT_NE(dialogs.last().find("Ł"), std::string::npos) << dialogs.last();
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_EQ(dialogs.saveAnswers.size(), 1u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file("a.hlc"))));
    EXPECT_TRUE(form.saved.list.items.empty());

    // A name given in the input box is checked before it sticks to the card.
    hl::form::MainForm& f = form;
    f.sheet.setCellText(1, 3, "");
    dialogs.inputs = {std::string("Crew \xF0\x9F\x98\x80")};
    EXPECT_FALSE(f.saveCard());
    EXPECT_NE(dialogs.last().find("U+1F600"), std::string::npos) << dialogs.last();
    EXPECT_TRUE(f.sheet.cellText(1, 3).empty());
}

TEST_F(Files, SaveDialogCancelledWritesNothing) {
    cardWithEntry();
    EXPECT_FALSE(form.saveCard());
    EXPECT_TRUE(form.punch.inBox.enabled);
    EXPECT_FALSE(form.punch.outBox.enabled);
    EXPECT_TRUE(form.saved.list.items.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(Files, SaveIntoAnUnwritablePlaceIsReported) {
    writeBytes(file("plain"), "not a folder");
    cardWithEntry();
    const auto cells = form.sheet.dump();
    dialogs.saveAnswers = {file("plain") + "/card.hlc"};
    EXPECT_FALSE(form.saveCard());
    EXPECT_EQ(sounds.played.back(), Cue::Warning);
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
    EXPECT_NE(dialogs.last().find("could not be created"), std::string::npos) << dialogs.last();
    EXPECT_TRUE(form.saved.list.items.empty());
    EXPECT_EQ(bytesOf(file("plain")), "not a folder");
    EXPECT_EQ(form.sheet.cellText(3, 3), cells[3][3]);
    EXPECT_TRUE(form.sheet.isCardStarted());
}

TEST_F(Files, AFailingSaveStepKeepsThePreviousFile) {
    const QByteArray previous = bytesOf(kCrew12);
    ASSERT_FALSE(previous.isEmpty());
    cardWithEntry("Crew 13");
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        writeBytes(file("card.hlc"), previous);
        form.saveFaults.failAtStep = k;
        const auto shown = dialogs.shown.size();
        dialogs.saveAnswers = {file("card.hlc")};
        EXPECT_FALSE(form.saveCard());
        EXPECT_EQ(bytesOf(file("card.hlc")), previous);
        ASSERT_EQ(dialogs.shown.size(), shown + 1);
        EXPECT_EQ(dialogs.last().rfind("The Hourleaf could not be saved", 0), 0u) << dialogs.last();
        EXPECT_TRUE(form.saved.list.items.empty());
        EXPECT_EQ(form.sheet.cellText(1, 3), "Crew 13");
        EXPECT_EQ(form.total.hoursBox.text, "8.50");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"card.hlc"});
    }
    form.saveFaults = {};
    dialogs.saveAnswers = {file("card.hlc")};
    EXPECT_TRUE(form.saveCard());
    EXPECT_NE(bytesOf(file("card.hlc")), previous);
    EXPECT_EQ(form.saved.list.items, std::vector<std::string>{"Crew 13"});
}

// What a refused save must leave in the form, one bit per fault, so that a
// child process can report it in its exit status: 0 when all is well.
int refusedSaveFaults(const hl::form::MainForm& f, bool saved, const hl::test::FakeDialogs& d,
                      size_t shownBefore, const char* reason) {
    int faults = 0;
    if (!f.saved.list.items.empty()) faults |= 1;
    if (saved) faults |= 2;
    if (d.shown.size() != shownBefore + 1 || d.shown.back().icon != hl::form::Icon::Exclamation ||
        d.last().rfind("The Hourleaf could not be saved", 0) != 0)
        faults |= 4;
    else if (d.last().find(reason) == std::string::npos)
        faults |= 8;
    return faults;
}

// The folder holds the old card (or nothing) and no leftover of the save.
void expectOnlyTheOldCard(const QString& folder, const std::string& path,
                          const QByteArray& previous, const QStringList& others = {}) {
    EXPECT_EQ(QFile::exists(QString::fromStdString(path)), !previous.isEmpty());
    EXPECT_EQ(bytesOf(path), previous);
    QStringList expected = others;
    if (!previous.isEmpty()) expected << QFileInfo(QString::fromStdString(path)).fileName();
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
              expected);
}

// A file-size limit makes the kernel cut the write short and then refuse it
// (EFBIG): the save runs in a child process under the limit.
TEST_F(Files, SaveCutShortByAFileSizeLimitFailsAndKeepsTheOldCard) {
    cardWithEntry("Crew 13");
    for (const bool hadCard : {true, false}) {
        SCOPED_TRACE(hadCard ? "over an older card" : "new file");
        const std::string path = file("card.hlc");
        QFile::remove(QString::fromStdString(path));
        const QByteArray previous = hadCard ? bytesOf(kCrew12) : QByteArray();
        if (hadCard) writeBytes(path, previous);
        dialogs.saveAnswers = {path};
        const size_t shown = dialogs.shown.size();

        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << std::strerror(errno);
        if (child == 0) {
            const rlimit limit{256, 256};  // a quarter of the card
            ::signal(SIGXFSZ, SIG_IGN);    // the write fails with EFBIG instead
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(100);
            const bool saved = form.saveCard();
            ::_exit(refusedSaveFaults(form, saved, dialogs, shown, "File too large"));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "1 listed, 2 reported as saved, 4 no warning, 8 warning without the reason";
        expectOnlyTheOldCard(dir.path(), path, previous);
    }
}

// A real full file system: a 12 KiB tmpfs filled up. Needs root to mount.
TEST_F(Files, SaveOntoAFullDiskFailsAndKeepsTheOldCard) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString mountPoint = dir.filePath("tiny");
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QByteArray target = QFile::encodeName(mountPoint);
    if (::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=12k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{target};

    cardWithEntry("Crew 13");
    for (const bool hadCard : {true, false}) {
        SCOPED_TRACE(hadCard ? "over an older card" : "new file");
        const std::string path = QDir(mountPoint).filePath("card.hlc").toStdString();
        const std::string filler = QDir(mountPoint).filePath("filler").toStdString();
        QFile::remove(QString::fromStdString(path));
        QFile::remove(QString::fromStdString(filler));
        const QByteArray previous = hadCard ? bytesOf(kCrew12) : QByteArray();
        if (hadCard) writeBytes(path, previous);
        {
            QFile fill(QString::fromStdString(filler));
            ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(1024, 'f');
            while (fill.write(block) == block.size()) {
            }
            ASSERT_EQ(fill.error(), QFileDevice::ResourceError) << fill.errorString().toStdString();
        }
        dialogs.saveAnswers = {path};
        const size_t shown = dialogs.shown.size();
        const bool saved = form.saveCard();
        EXPECT_EQ(refusedSaveFaults(form, saved, dialogs, shown, "No space left on device"), 0)
            << dialogs.last();
        expectOnlyTheOldCard(mountPoint, path, previous, {"filler"});
    }
}

// A file dialog reads a typed double quote as the edge of a name, so such a
// name may stand for another file; a line break cannot be shown on the path
// line. A folder's name is not the card's business.
TEST_F(Files, FileNamesTheDialogOrThePathLineWouldMisreadAreRefused) {
    cardWithEntry();
    const struct {
        const char* name;
        const char* told;
    } refused[] = {{"my\"card.hlc", "a double quote (\")"},
                   {"my\tcard.hlc", "a tab"},
                   {"my\ncard.hlc", "a line break"},
                   {"my\rcard.hlc", "a line break"},
                   {"my\acard.hlc", "a control character"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.told);
        dialogs.saveAnswers = {file(c.name)};
        EXPECT_FALSE(form.saveCard());
        EXPECT_EQ(dialogs.last(), std::string("The Hourleaf cannot be saved: a file name cannot "
                                              "hold ") +
                                      c.told + ". Please choose another name.");
        EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
        EXPECT_EQ(sounds.played.back(), Cue::Warning);
        EXPECT_TRUE(form.saved.list.items.empty());
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("Crew \"A\""));
    dialogs.saveAnswers = {file("Crew \"A\"/card.hlc")};
    EXPECT_TRUE(form.saveCard());
    EXPECT_EQ(form.saved.list.items.size(), 1u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(file("Crew \"A\"/card.hlc"))));
}

// Not regular files: each is refused before it is opened, from the command
// line and from the Open dialog alike, and the card on screen stays.
TEST_F(Files, PipesDevicesAndHugeFilesAreRefusedUnread) {
    const std::string fifo = file("pipe.hlc");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
    const std::string zero = file("zero.hlc");
    ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(zero)));
    const std::string huge = file("huge.hlc");
    {
        QFile f(QString::fromStdString(huge));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(2) * 1024 * 1024 * 1024));  // sparse: no disk used
    }
    const std::string folder = file("folder.hlc");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    const struct {
        std::string path;
        const char* why;
    } cases[] = {{fifo, "it is a named pipe, not a regular file."},
                 {zero, "it is a device, not a regular file."},
                 {huge, "it is larger than 64 KiB."},
                 {folder, "it is a folder, not a regular file."}};

    hl::test::PipeWatchdog watchdog(fifo);
    cardWithEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        for (const bool fromDialog : {false, true}) {
            const Snapshot before = snapshot();
            const auto shown = dialogs.shown.size();
            if (fromDialog) {
                dialogs.openAnswers = {c.path};
                form.openCardClicked();  // the save question is answered No
            } else {
                form.openPath(c.path);
            }
            ASSERT_EQ(dialogs.shown.size(), shown + (fromDialog ? 2 : 1));
            EXPECT_EQ(dialogs.last().rfind(texts::kOpenRefused, 0), 0u) << dialogs.last();
            EXPECT_NE(dialogs.last().find(c.why), std::string::npos) << dialogs.last();
            EXPECT_TRUE(snapshot() == before);
        }
    }
    EXPECT_FALSE(watchdog.finish()) << "the pipe was opened";
    // The card on screen can still be saved.
    dialogs.saveAnswers = {file("card.hlc")};
    form.saveCardClicked();
    EXPECT_EQ(form.saved.list.items.size(), 1u);
}

TEST_F(Files, BrokenFilesAreRefusedAndTheCardStays) {
    const QByteArray good = bytesOf(kCrew12);
    QByteArray oversized = good;
    oversized.replace("Crew 12", QByteArray(70 * 1024, 'x'));
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"garbage", QByteArray("\x7f"
                                        "ELF\x02\x01\x01 not a card at all")},
                 {"truncated", good.left(good.size() / 2)},
                 {"oversized", oversized},
                 {"empty", QByteArray()}};
    cardWithEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file("bad.hlc"), c.bytes);
        const Snapshot before = snapshot();
        const auto shown = dialogs.shown.size();
        dialogs.openAnswers = {file("bad.hlc")};
        form.openCardClicked();  // the save question is answered No
        ASSERT_EQ(dialogs.shown.size(), shown + 2);
        EXPECT_EQ(dialogs.last().rfind(texts::kOpenRefused, 0), 0u) << dialogs.last();
        EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::Exclamation);
        EXPECT_TRUE(snapshot() == before);
    }
    // Nor does a bad file disturb an opened one.
    form.openPath(kCrew12);
    const Snapshot opened = snapshot();
    form.openPath(file("bad.hlc"));
    EXPECT_TRUE(snapshot() == opened);
}

TEST_F(Files, OpenOverAWorkingCardOffersToSaveIt) {
    cardWithEntry();
    const Snapshot working = snapshot();

    dialogs.answers = {true};  // Yes, then the save dialog is cancelled
    dialogs.openAnswers = {kCrew12};
    form.openCardClicked();
    EXPECT_EQ(dialogs.last(), texts::kSaveQuestion);
    EXPECT_EQ(sounds.played.back(), Cue::Warning);
    EXPECT_EQ(dialogs.openAnswers.size(), 1u);  // the open was cancelled
    EXPECT_TRUE(snapshot() == working);

    dialogs.answers = {true};
    dialogs.saveAnswers = {file("mine.hlc")};
    form.openCardClicked();
    EXPECT_EQ(form.saved.list.items, std::vector<std::string>{"Crew 12"});
    EXPECT_TRUE(form.saved.notice.visible);
    EXPECT_EQ(form.sheet.cellText(0, 3), "March,05,1999");
    EXPECT_TRUE(hl::docs::readCardFile(QString::fromStdString(file("mine.hlc"))).ok);

    // The opened file is only a view: opening another asks nothing.
    const auto shown = dialogs.shown.size();
    dialogs.openAnswers = {kCrew12};
    form.openCardClicked();
    EXPECT_EQ(dialogs.shown.size(), shown);
}

TEST_F(Files, OpenCancelledOrWithOptionsOpenLeavesTheCard) {
    cardWithEntry();
    const Snapshot working = snapshot();
    form.openCardClicked();  // No to the question, no file chosen
    EXPECT_TRUE(snapshot() == working);
    EXPECT_TRUE(form.punch.inBox.enabled);
    EXPECT_EQ(form.focused, &form.punch.inBox);

    form.options.open = true;
    const auto shown = dialogs.shown.size();
    dialogs.openAnswers = {kCrew12};
    form.openCardClicked();
    ASSERT_EQ(dialogs.shown.size(), shown + 1);
    EXPECT_EQ(dialogs.last(), "Please close the options screen");
    EXPECT_EQ(dialogs.shown.back().icon, hl::form::Icon::None);
    EXPECT_TRUE(snapshot() == working);
}

// A cancelled Open leaves IN usable on any card that holds a punch, even when
// the first entry row is an inserted row still empty: with IN disabled that
// row could never be filled and the card would be stuck. Only a card without
// a punch goes back to Start.
TEST_F(Files, CancelledOpenKeepsPunchingOnACardWhoseFirstRowWasInserted) {
    cardWithEntry();
    form.gridClicked(3);
    form.insertRowClicked();
    ASSERT_TRUE(form.sheet.cellText(3, 3).empty());  // the first elapsed cell is empty
    ASSERT_TRUE(form.editor.insertedRowOpen);
    dialogs.answers = {false};
    form.openCardClicked();  // No to the question, no file chosen
    EXPECT_TRUE(form.punch.inBox.enabled);
    EXPECT_FALSE(form.punch.outBox.enabled);
    EXPECT_EQ(form.focused, &form.punch.inBox);
    // The inserted row is filled as usual.
    form.punch.inBox.text = "7";
    form.punchInKeyDown(hl::form::keys::kEnter);
    form.punch.outBox.text = "730";
    form.punchOutKeyDown(hl::form::keys::kEnter);
    EXPECT_EQ(form.sheet.cellText(3, 1), "07:00");
    EXPECT_FALSE(form.editor.insertedRowOpen);

    // A started card without a punch goes back to Start.
    dialogs.answers = {false};
    form.eraseCardClicked();
    form.startClicked();
    form.startPanel.employeeBox.text = "Ann";
    form.employeeKeyPress('\r');
    form.dateKeyPress('\r');
    form.startOkClicked();
    form.openCardClicked();
    EXPECT_FALSE(form.punch.inBox.enabled);
    EXPECT_EQ(form.focused, &form.startPanel.startButton);
}

TEST_F(Files, StartAfterAnOpenedFileClearsTheView) {
    form.openPath(kCrew12);
    form.startClicked();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(form.saved.notice.visible);
    EXPECT_FALSE(form.saved.filePath.visible);
    EXPECT_FALSE(form.total.savedRoundingNote.visible);
    EXPECT_FALSE(form.sheet.hasAnyEntry());
    EXPECT_TRUE(form.sheet.cellText(103, 3).empty());
    EXPECT_TRUE(form.startPanel.frame.visible);
}

// A name that is not valid UTF-8 (as the command line gives it) opens by
// its bytes.
TEST_F(Files, ACardWhoseNameIsNotUtf8Opens) {
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/card\xff.hlc";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kCrew12), dir.filePath("plain.hlc")));
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("plain.hlc")).constData(), path.c_str()), 0);
    form.openPath(path);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.last();
    EXPECT_EQ(form.sheet.dump(), doctest::crew12Sheet().dump());
}

}  // namespace
