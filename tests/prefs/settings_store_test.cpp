/*
 * Checks QSettingsStore, the INI file store for the program's settings. Values live in a
 * [Settings2] section, and their keys are matched without regard to case. Lists live in sections
 * of their own as numbered keys, and last-used folders live in [LastFolders]. Most tests write
 * through one store and read through a new one, so results come from the file and not from memory.
 * Other tests cover damaged or unfit files, which read as defaults and are replaced, with a
 * refused copy kept beside when there is content to keep. They also check that saveAll renames the
 * file into place only once, and check the key table's order, spellings, readers and fallbacks.
 */
#include "prefs/settings_store.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "prefs/last_folders.h"
#include "support/file_guards.h"

namespace {

using hl::prefs::QSettingsStore;

// Returns an empty array when the file cannot be opened, so a missing file reads as no content.
QByteArray readAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeAll(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Lines of the file whose key is some spelling of key.
int spellingsInFile(const std::string& path, const QByteArray& key) {
    int n = 0;
    for (const QByteArray& line : readAll(path).split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed().toLower() == key.toLower()) ++n;
    }
    return n;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    std::string path() const {
        return m_dir.filePath(QStringLiteral("Hourleaf.conf")).toStdString();
    }
    QTemporaryDir m_dir;
};

// The default store lives under $XDG_CONFIG_HOME/Hourleaf and every key, written
// with its end-of-run spelling, reads back under its start-up spelling.
TEST(SettingsStoreFile, EveryKeyRoundTripsCaseBlindUnderXdgConfigHome) {
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());

    // The default store takes its path from XDG_CONFIG_HOME at construction.
    QSettingsStore writer;
    EXPECT_EQ(writer.filePath(),
              home.filePath(QStringLiteral("Hourleaf/Hourleaf.conf")).toStdString());
    int i = 0;
    // Each key gets 100 plus its index in the table, so any mix-up between two keys shows as a
    // wrong number.
    for (const auto& k : hl::prefs::kSettingKeys) writer.save(k.written, std::to_string(100 + i++));

    QSettingsStore reader;
    i = 0;
    for (const auto& k : hl::prefs::kSettingKeys) {
        EXPECT_EQ(reader.get(k.read), std::to_string(100 + i++)) << k.read;
    }
    const QByteArray file = readAll(writer.filePath());
    EXPECT_NE(file.indexOf("[Settings2]\n"), -1) << file.constData();
    // clockformat is the table's second key and gets 101; Gridlines is the twelfth and gets 111.
    // Each is written with its written spelling as given.
    EXPECT_NE(file.indexOf("\nclockformat=101\n"), -1) << file.constData();
    EXPECT_NE(file.indexOf("\nGridlines=111\n"), -1) << file.constData();

    // The variable is restored only here; every check above is an EXPECT, so a failure does not
    // skip this line.
    qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(SettingsStoreTest, MissingKeysAndMissingFileReadEmpty) {
    QSettingsStore store(path());
    // Reading a missing file gives empty text rather than an error.
    EXPECT_EQ(store.get("RoundTotals"), "");
    store.save("RoundTotals", "41");
    EXPECT_EQ(store.get("noise"), "");
    // The key was saved with a different case and is still found.
    EXPECT_EQ(store.get("roundtotals"), "41");
}

TEST_F(SettingsStoreTest, EmptyTextIsStoredAndReplacesTheOldValue) {
    QSettingsStore store(path());
    store.save("Gridback", "8454143");
    // Empty text is stored as a value and replaces the old one; the file keeps exactly one line
    // for the key.
    store.save("Gridback", "");
    EXPECT_EQ(QSettingsStore(path()).get("Gridback"), "");
    EXPECT_EQ(spellingsInFile(path(), "Gridback"), 1);
}

TEST_F(SettingsStoreTest, TwoSpellingsLeaveOneEntry) {
    QSettingsStore store(path());
    store.save("Gridlines", "1");
    // Each spelling replaces the one before it, so the last saved value, 3, is the only one left.
    store.save("gridlines", "2");
    store.save("GRIDLINES", "3");
    EXPECT_EQ(spellingsInFile(path(), "gridlines"), 1);
    EXPECT_EQ(QSettingsStore(path()).get("Gridlines"), "3");
    EXPECT_EQ(QSettingsStore(path()).get("gridLines"), "3");
}

TEST_F(SettingsStoreTest, HandMadeDuplicateSpellingsAreMergedOnSave) {
    // A hand-made file holds two spellings of one key. A save must merge them into one line and
    // leave unrelated keys such as noise untouched.
    writeAll(path(), "[Settings2]\nClockFormat=24\nclockformat=12\nnoise=1\n");
    QSettingsStore store(path());
    store.save("clockformat", "0");
    EXPECT_EQ(spellingsInFile(path(), "clockformat"), 1);
    EXPECT_EQ(store.get("ClockFormat"), "0");
    EXPECT_EQ(store.get("noise"), "1");
}

// Whatever the text, the file holds it as text (no @Variant/@ByteArray form)
// and it reads back unchanged.
TEST_F(SettingsStoreTest, ValuesStayPlainText) {
    // Signs, commas, padding blanks, '=', ';' and non-ASCII letters; each value must come back
    // byte for byte.
    const std::string values[] = {"-15", "41", "0", "1, 2", "a,b", " padded ", "x=y;z", "Ünïcödé"};
    QSettingsStore store(path());
    int i = 0;
    for (const auto& v : values) store.save("k" + std::to_string(i++), v);

    const QByteArray file = readAll(path());
    // No '@' anywhere in the file means no value was written in an @Variant or @ByteArray form.
    EXPECT_EQ(file.indexOf('@'), -1) << file.constData();
    EXPECT_NE(file.indexOf("k0=-15\n"), -1) << file.constData();
    EXPECT_NE(file.indexOf("1, 2"), -1) << file.constData();

    QSettingsStore reader(path());
    i = 0;
    // Keys are read back with an upper-case K, which also checks the case-blind match.
    for (const auto& v : values) EXPECT_EQ(reader.get("K" + std::to_string(i++)), v);
}

TEST_F(SettingsStoreTest, HandEditedCommaListReadsAsItsText) {
    // A hand-written comma reads back as the text "1,2", not as a list.
    writeAll(path(), "[Settings2]\nEmpText=1,2\n");
    EXPECT_EQ(QSettingsStore(path()).get("EmpText"), "1,2");
}

struct BadFile {
    const char* name;
    QByteArray bytes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Combines the file fixture with the bad-file parameters.
class CorruptSettingsTest : public SettingsStoreTest,
                            public ::testing::WithParamInterface<BadFile> {};

// A corrupt file reads as all defaults and never crashes; the next save
// replaces it with a clean file holding what was saved.
TEST_P(CorruptSettingsTest, ReadsEmptyAndIsReplacedOnSave) {
    writeAll(path(), GetParam().bytes);
    QSettingsStore store(path());
    // Every known key reads empty, including noise, even though a noise=1 line sits inside the
    // damaged file.
    for (const auto& k : hl::prefs::kSettingKeys) EXPECT_EQ(store.get(k.read), "") << k.read;

    store.save("RoundTotals", "4");
    EXPECT_EQ(QSettingsStore(path()).get("roundtotals"), "4");
    // noise=1 from the refused file is not carried into the clean file.
    EXPECT_EQ(QSettingsStore(path()).get("noise"), "");
    // What it held is kept beside, for the user to take back by hand.
    const QStringList aside = QDir(m_dir.path()).entryList({"Hourleaf.conf.refused-*"});
    // Exactly one refused copy is kept, and it holds the original bytes unchanged.
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(m_dir.path()).filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Garbage, CorruptSettingsTest,
    ::testing::Values(
        BadFile{"BrokenSectionHeader", "[Settings2\nnoise=1\nRoundTotals=41\n"},
        BadFile{"BinaryBytes", QByteArray("\x00\xff\xfe\x01[Settings2]\nnoise=1\n\x00\x00", 24)},
        BadFile{"LineWithoutEquals", "[Settings2]\nnoise=1\nthis is not a setting\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, UnreadableFileReadsEmpty) {
    // A folder where the file should be: nothing can be read or written there.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Hourleaf.conf")));
    QSettingsStore store(path());
    EXPECT_EQ(store.get("noise"), "");
    store.save("noise", "1");
    // The save fails without a crash, and the value still reads empty.
    EXPECT_EQ(store.get("noise"), "");
}

// Files renamed into place in a folder under the given name since the watch
// began: each is one write of the store (QSettings writes a new file and
// renames it over the old one).
class FolderWatch {
  public:
    // The watch is non-blocking, so reading drains the queued events and then stops. If
    // inotify_init1 fails, m_fd is negative and ok() is false. A failure to add the watch is not
    // checked, and renamedInto then counts 0.
    explicit FolderWatch(const QString& folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO);
    }
    ~FolderWatch() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0; }
    // Reads until read returns no more bytes; with a non-blocking descriptor an empty queue fails
    // with EAGAIN. Each event is a fixed header followed by e->len bytes of NUL-padded name, so p
    // advances by the header size plus len.
    int renamedInto(const char* name) {
        int n = 0;
        // The alignment makes casting the buffer to inotify_event valid.
        alignas(inotify_event) char buf[8192];
        for (ssize_t got; (got = ::read(m_fd, buf, sizeof buf)) > 0;) {
            for (char* p = buf; p < buf + got;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                // Events with a len of 0 carry no name and are skipped.
                if (e->len > 0 && std::string(e->name) == name) ++n;
                p += sizeof(inotify_event) + e->len;
            }
        }
        return n;
    }

  private:
    int m_fd;
};

TEST_F(SettingsStoreTest, AllTheSettingsAreStoredInOneWrite) {
    QSettingsStore store(path());
    store.save("noise", "1");  // the file exists before the watch begins
    FolderWatch watch(m_dir.path());
    ASSERT_TRUE(watch.ok());

    std::vector<std::string> values;
    // Setting i gets the value "i", so values can be indexed by the setting's enum value.
    for (std::size_t i = 0; i < hl::prefs::kSettingCount; ++i) values.push_back(std::to_string(i));
    std::vector<hl::prefs::SettingText> texts;
    for (hl::prefs::Setting s : hl::prefs::kEndOfRunWriteOrder)
        texts.push_back({hl::prefs::settingKey(s).written, values[static_cast<std::size_t>(s)]});
    store.saveAll(texts);

    // A single rename into the file's name means saveAll stored every setting in one write.
    EXPECT_EQ(watch.renamedInto("Hourleaf.conf"), 1);
    QSettingsStore reader(path());
    for (const auto& k : hl::prefs::kSettingKeys)
        EXPECT_EQ(reader.get(k.read), values[static_cast<std::size_t>(k.setting)]) << k.read;
}

// A settings file that is not a regular file, or is far larger than any the
// program writes, is never read: defaults, one line on standard error, and
// the next save puts a clean file in its place.
TEST_F(SettingsStoreTest, AFileUnfitToReadGivesTheDefaultsAndIsReplacedOnSave) {
    const struct {
        const char* name;
        void (*make)(const std::string& path);
        const char* told;
        // Only the oversized case has content worth keeping beside; a pipe or a link to a device
        // is replaced without a copy.
        bool keptBeside = false;
    } cases[] = {
        {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "is a named pipe, not a regular file"},
        {"link to /dev/zero",
         [](const std::string& p) {
             ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(p)));
         },
         "is a device, not a regular file"},
        {"100 MB",
         [](const std::string& p) {
             QFile f(QString::fromStdString(p));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.write("[Settings2]\nnoise=1\n") > 0);
             // The 100 MB are a hole in the file and take no disk space.
             ASSERT_TRUE(f.resize(100 * 1024 * 1024));  // sparse
         },
         "is larger than 65536 bytes", true},
    };
    const QDir folder(m_dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the clean file left by the previous case before the next unfit one is made.
        QFile::remove(QString::fromStdString(path()));
        c.make(path());
        hl::test::PipeWatchdog watchdog(path());
        hl::test::WarningLog log;
        {
            QSettingsStore store(path());
            for (const auto& k : hl::prefs::kSettingKeys) EXPECT_EQ(store.get(k.read), "");
            // Construction and every get together must log exactly one line.
            ASSERT_EQ(log.lines.size(), 1);
            EXPECT_TRUE(log.lines[0].startsWith("Hourleaf: the settings file " +
                                                QString::fromStdString(path()) + " " + c.told +
                                                "; the default settings are used"))
                << log.lines[0].toStdString();
            store.save("RoundTotals", "4");
            // Every choice of a refused file is kept beside, and standard error says where.
            const QStringList aside = folder.entryList({"Hourleaf.conf.refused-*"}, QDir::Files);
            // The filter counts files only, so a refused copy of a pipe or device would also show
            // here.
            ASSERT_EQ(aside.size(), c.keptBeside ? 1 : 0);
            if (c.keptBeside) {
                const QString kept = folder.filePath(aside[0]);
                EXPECT_EQ(QFileInfo(kept).size(), 100 * 1024 * 1024);
                ASSERT_EQ(log.lines.size(), 2);
                EXPECT_TRUE(log.lines[1].contains("; it is kept as " + kept + " and a new one"))
                    << log.lines[1].toStdString();
                // The copy is removed so that the next case starts its count at zero.
                QFile::remove(kept);
            }
        }
        EXPECT_FALSE(watchdog.finish()) << "the pipe was opened";
        // After the save a regular file stands at the path, not the pipe or the link.
        EXPECT_TRUE(QFileInfo(QString::fromStdString(path())).isFile());
        EXPECT_FALSE(QFileInfo(QString::fromStdString(path())).isSymLink());
        EXPECT_EQ(QSettingsStore(path()).get("roundtotals"), "4");
        EXPECT_EQ(QSettingsStore(path()).get("noise"), "");
    }
    // Replacing the link must leave /dev/zero itself in place.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/zero")).exists());
}

// ------------------------------------------------ lists in sections of their own

using Paths = std::vector<std::string>;

TEST_F(SettingsStoreTest, ListRoundTripsInItsOwnSectionBesideTheSettings) {
    // The paths hold commas, '=', ';', '#', '&', double blanks, non-ASCII letters and backslashes,
    // and each must survive the round trip.
    const Paths paths = {"/home/clerk/Smith, John.hlc", "/cards/a=b;c #1.hlc",
                         "/cards/Ünïcödé  two  blanks.hlc", "relative/R&D.hlc", "\\server\\c.hlc"};
    {
        QSettingsStore store(path());
        store.save("noise", "1");
        // The list is saved between two plain saves, to show that writing one section leaves the
        // other intact.
        store.saveList("RecentCards", "Card", paths);
        store.save("Reports", "2");
    }
    QSettingsStore reader(path());
    EXPECT_EQ(reader.readList("RecentCards", "Card"), paths);
    EXPECT_EQ(reader.get("noise"), "1");
    EXPECT_EQ(reader.get("reports"), "2");
    EXPECT_EQ(reader.get("Card1"), "") << "the settings' section holds no card";
    const QByteArray file = readAll(path());
    EXPECT_EQ(file.indexOf('@'), -1) << file.constData();
    // List keys are the prefix plus a number counting from 1, so five paths end at Card5.
    EXPECT_NE(file.indexOf("[RecentCards]\nCard1="), -1) << file.constData();
    EXPECT_NE(file.indexOf("\nCard5="), -1) << file.constData();
}

TEST_F(SettingsStoreTest, AShorterListLeavesNoKeyBehindAndKeysAreReadCaseBlind) {
    QSettingsStore store(path());
    store.saveList("RecentCards", "Card", {"/a.hlc", "/b.hlc", "/c.hlc"});
    store.saveList("RecentCards", "Card", {"/c.hlc"});
    EXPECT_EQ(QSettingsStore(path()).readList("RecentCards", "Card"), (Paths{"/c.hlc"}));
    // Saving a shorter list removes the stale Card2 and Card3.
    EXPECT_EQ(readAll(path()).indexOf("Card2"), -1);
    store.saveList("RecentCards", "Card", {});
    EXPECT_TRUE(QSettingsStore(path()).readList("RecentCards", "Card").empty());

    // Edited by hand: any spelling of a key; the list ends at the first gap.
    writeAll(path(), "[RecentCards]\ncard1=/x.hlc\nCARD2=/y.hlc\nCard4=/z.hlc\n");
    // Card4 comes after the gap at 3, so it is not read.
    EXPECT_EQ(QSettingsStore(path()).readList("RecentCards", "Card"), (Paths{"/x.hlc", "/y.hlc"}));
}

// Each kind of file keeps its own folder, beside the settings and the recent
// cards, from one run to the next.
TEST_F(SettingsStoreTest, LastFolderOfEachKindIsKeptInItsOwnSection) {
    using hl::prefs::FileKind;
    {
        QSettingsStore store(path());
        store.save("RoundTotals", "4");
        store.saveList("RecentCards", "Card", {"/cards/a.hlc"});
        // Nothing has been remembered yet, so the folder reads empty.
        EXPECT_EQ(hl::prefs::lastFolder(store, FileKind::Pdf), "");
        hl::prefs::rememberFolderOf(store, FileKind::Pdf, "/home/clerk/reports/week 1.pdf");
        hl::prefs::rememberFolderOf(store, FileKind::Card, "/home/clerk/cards/Crew 12.hlc");
        // The second Card folder replaces the first; the folder is the file's path with its last
        // part removed.
        hl::prefs::rememberFolderOf(store, FileKind::Card, "/mnt/share/Crew 12.hlc");
    }
    QSettingsStore reader(path());
    EXPECT_EQ(hl::prefs::lastFolder(reader, FileKind::Card), "/mnt/share");
    EXPECT_EQ(hl::prefs::lastFolder(reader, FileKind::Pdf), "/home/clerk/reports");
    EXPECT_EQ(hl::prefs::lastFolder(reader, FileKind::Csv), "");
    EXPECT_EQ(reader.get("roundtotals"), "4");
    EXPECT_EQ(reader.readList("RecentCards", "Card"), Paths{"/cards/a.hlc"});
    EXPECT_NE(readAll(path()).indexOf("[LastFolders]"), -1);
}

TEST_F(SettingsStoreTest, NoListInTheSettingsSection) {
    writeAll(path(), "[Settings2]\nCard1=/x.hlc\nnoise=2\n");
    QSettingsStore store(path());
    // Settings2 is the settings' own section: readList gives nothing there, and saveList in any
    // spelling of that section changes nothing.
    EXPECT_TRUE(store.readList("Settings2", "Card").empty());
    store.saveList("settings2", "Card", {"/y.hlc"});
    store.saveList("Settings2", "noise", {"1"});
    QSettingsStore reader(path());
    EXPECT_EQ(reader.get("noise"), "2");
    EXPECT_EQ(reader.get("Card1"), "/x.hlc");
    // No noise1 key was added by the refused list.
    EXPECT_EQ(spellingsInFile(path(), "noise1"), 0);
}

TEST_F(SettingsStoreTest, ADamagedFileHasNoListAndIsReplacedWhenOneIsWritten) {
    // The section header lacks its closing ']', so the file reads as damaged and holds no list.
    writeAll(path(), "[RecentCards\nCard1=/x.hlc\n");
    QSettingsStore store(path());
    EXPECT_TRUE(store.readList("RecentCards", "Card").empty());
    store.saveList("RecentCards", "Card", {"/y.hlc"});
    EXPECT_EQ(QSettingsStore(path()).readList("RecentCards", "Card"), (Paths{"/y.hlc"}));
}

TEST(SettingKeysTable, EntriesAreIndexedBySettingAndOrdersAreComplete) {
    // The table must be indexed by the setting's enum value.
    for (std::size_t i = 0; i < hl::prefs::kSettingKeys.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(hl::prefs::kSettingKeys[i].setting), i);
    }
    std::set<hl::prefs::Setting> endOfRun(hl::prefs::kEndOfRunWriteOrder.begin(),
                                          hl::prefs::kEndOfRunWriteOrder.end());
    // The end-of-run order must name kSettingCount distinct settings.
    EXPECT_EQ(endOfRun.size(), hl::prefs::kSettingCount);
    std::set<std::string> lower;
    for (const auto& k : hl::prefs::kSettingKeys) {
        // A key's read and written spellings must differ only in case.
        EXPECT_EQ(QString::fromUtf8(k.read.data(), k.read.size()).toLower(),
                  QString::fromUtf8(k.written.data(), k.written.size()).toLower());
        lower.insert(QString::fromUtf8(k.read.data(), k.read.size()).toLower().toStdString());
    }
    // No two keys may share a spelling ignoring case, or the case-blind store would merge them.
    EXPECT_EQ(lower.size(), hl::prefs::kSettingCount);
}

// Each stored choice has one reader, and its fallback is one of its values.
TEST(SettingKeysTable, ChoicesReadAsWholeNumbersAndFallBackToAValue) {
    using namespace hl::prefs;
    // Each column is the number a reader gives for the text, or -1 where that reader refuses it. "
    // 1" is refused by the clock but taken by the other three. "0.0" is taken only by the clock,
    // and "2.0" only by font and sounds.
    const struct {
        const char* text;
        int clock, rounding, font, sounds;
    } cases[] = {
        {"12", 12, -1, -1, -1}, {"24", 24, -1, -1, -1}, {"0", 0, -1, -1, -1},
        {"0.0", 0, -1, -1, -1}, {" 1", -1, 1, 1, 1},    {"01", -1, 1, 1, 1},
        {"2.0", -1, -1, 2, 2},  {"4", -1, 4, -1, -1},   {"41", -1, 41, -1, -1},
        {"", -1, -1, -1, -1},   {"1a", -1, -1, -1, -1}, {"x", -1, -1, -1, -1},
        {"3", -1, -1, -1, -1},  {"-12", -1, -1, -1, -1},
    };
    // A format or mode as the number it stores, -1 for none.
    const auto number = [](auto choice) {
        // storedText turns a chosen format or mode back into its stored text, and stoi makes it
        // comparable with the table.
        return choice ? std::stoi(std::string(storedText(*choice))) : -1;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        EXPECT_EQ(number(readClockFormat(c.text)), c.clock);
        EXPECT_EQ(number(readRounding(c.text)), c.rounding);
        EXPECT_EQ(readReportFont(c.text), c.font);
        EXPECT_EQ(readSoundSwitch(c.text), c.sounds);
    }
    EXPECT_EQ(readClockFormat(settingKey(Setting::ClockFormat).fallback), hl::ClockFormat::Twelve);
    EXPECT_EQ(readRounding(settingKey(Setting::RoundTotals).fallback), hl::Rounding::Minute);
    EXPECT_EQ(readReportFont(settingKey(Setting::Reports).fallback), 1);
    EXPECT_EQ(settingKey(Setting::BreakAdd).fallback, "0");
    EXPECT_EQ(settingKey(Setting::BreakDeduct).fallback, "0");
    // The sound switch waits for the device check; colours take their area's default.
    EXPECT_EQ(settingKey(Setting::Noise).fallback, "");
    EXPECT_EQ(settingKey(Setting::Gridback).fallback, "");
}

TEST_F(SettingsStoreTest, StoredTextIsTheValueOrTheFallbackForMissingAndEmpty) {
    using namespace hl::prefs;
    QSettingsStore store(path());
    // RoundTotals falls back to "1" when its key is missing.
    EXPECT_EQ(storedText(store, Setting::RoundTotals), "1");  // missing
    store.save("RoundTotals", "");
    EXPECT_EQ(storedText(store, Setting::RoundTotals), "1");  // empty
    store.save("roundtotals", "41");
    EXPECT_EQ(storedText(store, Setting::RoundTotals), "41");
    // The damaged text is returned as stored; judging it is left to readClockFormat.
    store.save("ClockFormat", "x");  // a damaged text is kept for its reader to judge
    EXPECT_EQ(storedText(store, Setting::ClockFormat), "x");
    // Noise's fallback is empty, so a missing value comes back empty.
    EXPECT_EQ(storedText(store, Setting::Noise), "");
}

}  // namespace
