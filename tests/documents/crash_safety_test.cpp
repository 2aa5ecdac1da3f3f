// A save killed at any moment leaves the old card or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "documents/card_file.h"

namespace {

// Every cell of a CardRows-row card gets eight copies of one letter. The two encodings then differ
// throughout, so a mix of them matches neither.
QByteArray cardBytes(char mark) {
    hl::docs::CardCells cells(hl::docs::CardRows);
    for (auto& row : cells)
        for (auto& cell : row) cell = std::string(8, mark);
    return hl::docs::encodeCard(cells).bytes;
}

TEST(CrashSafety, KilledSavesNeverTearTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("card.hlc");
    const QByteArray a = cardBytes('A');
    const QByteArray b = cardBytes('B');
    ASSERT_FALSE(a.isEmpty());
    auto* rng = QRandomGenerator::global();
    int kills = 0;
    for (; kills < 120; ++kills) {
        QProcess writer;
        // The writer runs as a separate process named by the build, so SIGKILL can stop it in the
        // middle of a save.
        writer.start(QStringLiteral(HOURLEAF_CARD_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted(5000));
        ASSERT_TRUE(writer.waitForReadyRead(5000));  // "ready": the first save is done
        // A random pause under 20 ms spreads the kills over different moments of the writer's
        // saves.
        QThread::usleep(rng->bounded(20000));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(5000));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray got = f.readAll();
        // Only a whole copy of either card passes. Mixed or cut content fails and reports its
        // size.
        ASSERT_TRUE(got == a || got == b) << "torn file after kill " << kills << ", "
                                          << got.size() << " bytes";
    }
    EXPECT_GE(kills, 100);
}

}  // namespace
