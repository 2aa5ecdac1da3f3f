// The end of the program from outside: the signals and the session manager's
// end of session reach the event loop, and the kept cards wait in their folder.
#include <gtest/gtest.h>

#include <signal.h>

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/card_fixture.h"
#include "ui/end_of_session.h"
#include "ui/recovery_folder.h"

namespace {

using hl::ui::EndOfSession;

void (*currentHandler(int sig))(int) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return now.sa_handler;
}

TEST(EndOfSession, EachSignalReachesTheEventLoopAndEndsOnce) {
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        const auto before = currentHandler(sig);
        {
            EndOfSession guard;
            ASSERT_TRUE(guard.listening());
            QSignalSpy ended(&guard, &EndOfSession::endRequested);
            QSignalSpy kept(&guard, &EndOfSession::keepRequested);
            ASSERT_EQ(::raise(sig), 0);  // the process lives on: the handler only wrote a byte
            EXPECT_TRUE(ended.isEmpty());
            EXPECT_TRUE(QTest::qWaitFor([&] { return ended.size() == 1; }, 5000));
            ASSERT_EQ(::raise(SIGTERM), 0);
            QTest::qWait(50);
            EXPECT_EQ(ended.size(), 1);
            EXPECT_TRUE(kept.isEmpty());
        }
        EXPECT_EQ(currentHandler(sig), before);  // put back as it was
    }
}

TEST(EndOfSession, AQuitAfterTheSessionAskedForTheWorkEndsWithoutClosing) {
    EndOfSession guard;
    QSignalSpy ended(&guard, &EndOfSession::endRequested);
    QSignalSpy kept(&guard, &EndOfSession::keepRequested);
    guard.sessionCommitting();
    EXPECT_EQ(kept.size(), 1);
    EXPECT_TRUE(ended.isEmpty());
    // The end of session comes as a quit; it goes no further than the guard,
    // so no window is asked to close.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    EXPECT_EQ(ended.size(), 1);
    guard.sessionCommitting();  // ended: nothing more to keep
    EXPECT_EQ(kept.size(), 1);
}

// A card the form can tell apart from others: its employee name.
hl::docs::CardCells card(const char* name) {
    hl::test::StartedCard f("24");
    f.form.sheet.setCellText(1, 3, name);
    f.pair("8", "1630");
    auto cells = f.form.sheet.dump();
    cells[103][3] = f.form.total.hoursBox.text;
    return cells;
}

TEST(RecoveryFolder, KeepsReadsAndDiscardsOldestFirst) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("hourleaf/recovered");
    hl::ui::RecoveryFolder recovery(folder);
    EXPECT_TRUE(recovery.kept().empty());

    const std::string first = recovery.keep({card("Ann"), std::nullopt});
    const std::string second = recovery.keep({card("Bob"), std::nullopt});
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(recovery.kept(), (std::vector<std::string>{first, second}));
    EXPECT_EQ(recovery.read(first).value().cells, card("Ann"));
    // An .hlc card file like any other, in a folder that is the owner's only.
    EXPECT_TRUE(hl::docs::readCardFile(folder + "/" + QString::fromStdString(second)).ok);
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    recovery.discard(first);
    EXPECT_EQ(recovery.kept(), std::vector<std::string>{second});
    EXPECT_FALSE(recovery.read(first));
}

TEST(RecoveryFolder, RefusesWhatIsNotAKeptCard) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovered");
    hl::ui::RecoveryFolder recovery(folder);
    ASSERT_FALSE(recovery.keep({card("Ann"), std::nullopt}).empty());
    QFile broken(folder + "/broken.hlc");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a card");
    broken.close();
    QFile outside(dir.filePath("outside.hlc"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();

    EXPECT_FALSE(recovery.read("broken.hlc"));
    EXPECT_EQ(recovery.kept().size(), 2u);  // left for the user to look at
    recovery.discard("../outside.hlc");
    recovery.discard(".hlc");
    EXPECT_TRUE(outside.exists());
    EXPECT_FALSE(recovery.read("../outside.hlc"));

    // A folder that cannot be made keeps nothing.
    hl::ui::RecoveryFolder blocked(dir.filePath("outside.hlc/recovered"));
    EXPECT_EQ(blocked.keep({card("Ann"), std::nullopt}), "");
}

// A card kept in the middle of a correction comes back with it; the note
// beside it goes with the card, and a card whose note cannot be read is left
// as a card that cannot be read is.
TEST(RecoveryFolder, KeepsTheCorrectionBesideItsCard) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovered");
    hl::ui::RecoveryFolder recovery(folder);
    const hl::docs::KeptCorrection correction{"/cards/Ann \xE9.hlc", "wrong OUT on row 4",
                                              card("Ann"), hl::Rounding::RowQuarter,
                                              hl::ClockFormat::Twelve};
    const std::string corrected = recovery.keep({card("Bob"), correction});
    const std::string plain = recovery.keep({card("Cy"), std::nullopt});
    ASSERT_FALSE(corrected.empty());
    ASSERT_FALSE(plain.empty());
    const QString note = folder + "/" + QString::fromStdString(corrected) + "-correction";
    EXPECT_TRUE(QFile::exists(note));
    EXPECT_EQ(recovery.kept(), (std::vector<std::string>{corrected, plain}));

    const auto read = recovery.read(corrected);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cells, card("Bob"));
    EXPECT_EQ(read->correction, correction);
    EXPECT_EQ(recovery.read(plain).value().correction, std::nullopt);

    QFile damaged(folder + "/" + QString::fromStdString(plain) + "-correction");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("Hourleaf kept correction 1\npath /x.hlc\n");
    damaged.close();
    EXPECT_FALSE(recovery.read(plain));
    EXPECT_EQ(recovery.kept().size(), 2u);

    recovery.discard(corrected);
    EXPECT_FALSE(QFile::exists(note));
    EXPECT_EQ(recovery.kept(), std::vector<std::string>{plain});
}

// Two programs started at once: each card is offered by one of them only, and
// a card whose claimer died is offered again.
TEST(RecoveryFolder, AClaimedCardIsNobodyElses) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovered");
    hl::ui::RecoveryFolder first(folder);
    const std::string ann = first.keep({card("Ann"), std::nullopt});
    const std::string bob = first.keep({card("Bob"), std::nullopt});
    ASSERT_FALSE(ann.empty());
    ASSERT_FALSE(bob.empty());
    auto second = std::make_unique<hl::ui::RecoveryFolder>(folder);

    EXPECT_TRUE(first.claim(ann));
    EXPECT_FALSE(second->claim(ann));
    EXPECT_TRUE(second->claim(bob));
    EXPECT_FALSE(first.claim(bob));

    // Given back: free for the other; discarded: for nobody.
    first.release(ann);
    EXPECT_TRUE(second->claim(ann));
    second->discard(ann);
    EXPECT_FALSE(first.claim(ann));
    EXPECT_EQ(first.kept(), std::vector<std::string>{bob});

    // The holder gone, its claims go with it.
    second.reset();
    EXPECT_TRUE(first.claim(bob));
    EXPECT_FALSE(first.claim("../" + bob));
}

TEST(RecoveryFolder, AClaimDiesWithItsProgram) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("recovered");
    hl::ui::RecoveryFolder recovery(folder);
    const std::string ann = recovery.keep({card("Ann"), std::nullopt});
    ASSERT_FALSE(ann.empty());
    // Another program holds the card's lock, and is then killed outright.
    QProcess holder;
    holder.start("flock", {"--no-fork", "--exclusive", folder + "/" + QString::fromStdString(ann), "sh", "-c",
                           "echo held; exec sleep 60"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    EXPECT_FALSE(recovery.claim(ann));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_TRUE(recovery.claim(ann));
    EXPECT_EQ(recovery.read(ann).value().cells, card("Ann"));
}

}  // namespace
