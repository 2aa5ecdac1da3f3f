/*
 * Checks how sound cue files are found. findCueFile takes a cue and a list of folders, walks the
 * folders in order and returns the full path of the first regular file whose name matches the
 * cue's exactly; it returns an empty string when no folder holds one. The fixture makes two empty
 * folders, first and second, in a fresh temporary directory for each test. cueSearchDirs is
 * checked for its three folders in order. Every shipped cue is checked for a plain 44-byte PCM
 * wave header and a short length.
 */
#include "prefs/cues.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>
#include <string>

namespace {

using hl::prefs::Cue;
using hl::prefs::findCueFile;

// Four bytes are enough: these tests look only at where a file is found, never at whether it
// plays.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

class CueLookupTest : public ::testing::Test {
  protected:
    // ASSERT in SetUp stops the test when the folders cannot be made, so no lookup runs against
    // missing folders.
    void SetUp() override {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("first")));
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("second")));
    }
    QString dir(const char* name) const { return m_root.filePath(QString::fromLatin1(name)); }
    std::vector<std::string> dirs() const {
        return {dir("first").toStdString(), dir("second").toStdString()};
    }
    QTemporaryDir m_root;
};

TEST_F(CueLookupTest, FirstFolderHoldingTheFileWins) {
    // Warning's file is chord.wav; before any folder holds it the lookup gives an empty string.
    EXPECT_EQ(findCueFile(Cue::Warning, dirs()), "");

    touch(dir("second") + QStringLiteral("/chord.wav"));
    EXPECT_EQ(findCueFile(Cue::Warning, dirs()),
              (dir("second") + QStringLiteral("/chord.wav")).toStdString());

    // With chord.wav in both folders, the earlier folder in the list wins.
    touch(dir("first") + QStringLiteral("/chord.wav"));
    EXPECT_EQ(findCueFile(Cue::Warning, dirs()),
              (dir("first") + QStringLiteral("/chord.wav")).toStdString());
    // Print has a different file name, so chord.wav does not answer for it.
    EXPECT_EQ(findCueFile(Cue::Print, dirs()), "");
}

TEST_F(CueLookupTest, NamesMustMatchExactlyAndBeFiles) {
    // Exit's file is DOOR.wav, so a lower-case door.wav is passed over, and a folder named
    // wipe.wav is not taken for Erase's file.
    touch(dir("first") + QStringLiteral("/door.wav"));
    ASSERT_TRUE(QDir(dir("first")).mkdir(QStringLiteral("wipe.wav")));
    EXPECT_EQ(findCueFile(Cue::Exit, dirs()), "");
    EXPECT_EQ(findCueFile(Cue::Erase, dirs()), "");

    touch(dir("second") + QStringLiteral("/DOOR.wav"));
    EXPECT_EQ(findCueFile(Cue::Exit, dirs()),
              (dir("second") + QStringLiteral("/DOOR.wav")).toStdString());
}

TEST(CueSearchDirs, ProgramFolderFirstThenInstalledData) {
    const auto d = hl::prefs::cueSearchDirs();
    // Order is the program folder's sounds, then the program folder itself, then an absolute
    // installed data folder ending in /hourleaf/sounds.
    ASSERT_EQ(d.size(), 3u);
    const std::string app = QCoreApplication::applicationDirPath().toStdString();
    EXPECT_EQ(d[0], app + "/sounds");
    EXPECT_EQ(d[1], app);
    EXPECT_TRUE(QDir::isAbsolutePath(QString::fromStdString(d[2]))) << d[2];
    EXPECT_TRUE(QString::fromStdString(d[2]).endsWith(QStringLiteral("/hourleaf/sounds"))) << d[2];
}

// The cue files we ship: each present under its exact name and in the format
// the generator promises (16-bit mono PCM at 22050 Hz, 0.1 to 0.8 s).
TEST(ShippedCues, EveryCueIsAShortPcmWave) {
    // data/sounds of the source tree, beside the test fixtures' folder.
    const QString sounds = QStringLiteral(HOURLEAF_TEST_DATA_DIR "/../../data/sounds");
    for (Cue cue : hl::prefs::kAllCues) {
        // Each cue is looked up only in the source tree's data/sounds, so an installed copy cannot
        // hide a missing file.
        const std::string path = findCueFile(cue, {QDir::cleanPath(sounds).toStdString()});
        ASSERT_FALSE(path.empty()) << hl::prefs::cueFileName(cue);
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A plain PCM wave starts with a 44-byte header: the RIFF tag and size, WAVE, a 16-byte
        // fmt chunk, then the data tag and size. The reads below follow that layout, so a file
        // with another chunk between fmt and data fails the tag checks.
        const QByteArray h = f.read(44);
        ASSERT_EQ(h.size(), 44) << path;
        QDataStream in(h);
        in.setByteOrder(QDataStream::LittleEndian);
        char riff[4], wave[4], fmt[4], data[4];
        quint32 riffSize, fmtSize, rate, byteRate, dataSize;
        quint16 format, channels, blockAlign, bits;
        in.readRawData(riff, 4);
        in >> riffSize;
        in.readRawData(wave, 4);
        in.readRawData(fmt, 4);
        in >> fmtSize >> format >> channels >> rate >> byteRate >> blockAlign >> bits;
        in.readRawData(data, 4);
        in >> dataSize;
        EXPECT_EQ(QByteArray(riff, 4), "RIFF") << path;
        EXPECT_EQ(QByteArray(wave, 4), "WAVE") << path;
        EXPECT_EQ(QByteArray(data, 4), "data") << path;
        EXPECT_EQ(format, 1) << path;
        EXPECT_EQ(channels, 1) << path;
        EXPECT_EQ(rate, 22050u) << path;
        EXPECT_EQ(bits, 16) << path;
        // A data size of exactly file size minus 44 means there are no further chunks or trailing
        // bytes.
        EXPECT_EQ(qint64(dataSize) + 44, f.size()) << path;
        // A 16-bit mono sample takes 2 bytes, so 4410 data bytes are 2205 samples, which is 0.1 s
        // at 22050 Hz.
        const double seconds = dataSize / 2.0 / 22050.0;
        EXPECT_GE(seconds, 0.1) << path;
        EXPECT_LE(seconds, 0.8) << path;
    }
}

}  // namespace
