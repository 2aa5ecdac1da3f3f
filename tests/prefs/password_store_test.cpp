/*
 * Checks FilePasswordStore, which keeps one password hash in a file, and the hashPassword,
 * verifyPassword and isPasswordHash helpers. Each fixture test gets a fresh temporary folder, and
 * its store writes to a password file inside a subfolder that the store must create. The tests
 * cover owner-only mode, clearing the password by writing empty text, the default path under
 * XDG_CONFIG_HOME, reported failures, replacing links rather than writing through them, and
 * refusing pipes, devices and oversized files without opening them. storedHash hashes one text
 * once, and every test shares that hash.
 */
#include "prefs/password_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>
#include <ostream>
#include <string>

#include "support/file_guards.h"

namespace {

using hl::prefs::FilePasswordStore;

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Masks to the permission bits, including setuid, setgid and sticky. It returns 0 when stat fails,
// so a missing file never matches 0600.
unsigned modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// One hash for the whole suite: each costs tens of milliseconds by design.
const std::string& storedHash() {
    // A function-local static is hashed on the first call only, and its initialisation is
    // thread-safe.
    static const std::string h = hl::prefs::hashPassword("tulip42");
    return h;
}

class PasswordStoreTest : public ::testing::Test {
  protected:
    // The subfolder does not exist until the store makes it, except where a test makes it first.
    QString path() const { return m_dir.filePath(QStringLiteral("Hourleaf/password")); }
    QTemporaryDir m_dir;
};

TEST_F(PasswordStoreTest, KeepsOnlyTheHashOwnerReadable) {
    ASSERT_FALSE(storedHash().empty());
    FilePasswordStore store(path().toStdString());
    ASSERT_TRUE(store.write(storedHash()));

    const QByteArray content = readAll(path());
    // The typed text must appear nowhere in the file; the file holds exactly the hash.
    EXPECT_EQ(content.indexOf("tulip42"), -1);
    EXPECT_EQ(content.toStdString(), storedHash());
    EXPECT_EQ(modeOf(path()), 0600u);
    // A second store on the same path reads what the first wrote, so the hash comes from the file
    // and not from memory.
    EXPECT_EQ(FilePasswordStore(path().toStdString()).hash(), storedHash());
    EXPECT_TRUE(store.exists());
}

TEST_F(PasswordStoreTest, TightensAnOpenFileOnWrite) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Hourleaf")));
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The existing file starts at 0644; writing must bring it to 0600 rather than keep the old
    // mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0644), 0);
    FilePasswordStore store(path().toStdString());
    ASSERT_TRUE(store.write(storedHash()));
    EXPECT_EQ(modeOf(path()), 0600u);
}

TEST_F(PasswordStoreTest, MissingOrEmptyMeansNoPassword) {
    FilePasswordStore store(path().toStdString());
    EXPECT_FALSE(store.exists());
    EXPECT_EQ(store.hash(), "");

    ASSERT_TRUE(store.write(storedHash()));
    // Writing empty text counts as no password. exists turns false, yet modeOf still finds the
    // file at 0600, so the file stays and stays owner-only.
    ASSERT_TRUE(store.write(""));
    EXPECT_FALSE(store.exists());
    EXPECT_EQ(modeOf(path()), 0600u);
}

TEST_F(PasswordStoreTest, DefaultFileIsUnderXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // The store takes its path from the variable in its default constructor, so the variable can
    // be restored right after construction.
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    FilePasswordStore store;
    qputenv("XDG_CONFIG_HOME", saved);

    EXPECT_EQ(store.filePath(), path().toStdString());
    ASSERT_TRUE(store.write(storedHash()));
    EXPECT_TRUE(QFile::exists(path()));
}

// The folder cannot be made because a regular file sits in its place; the
// store must say so rather than pretend the password was kept.
TEST_F(PasswordStoreTest, UnwritableStoreReportsFailure) {
    // A regular file with the subfolder's name blocks the subfolder from being made.
    const QString blocker = m_dir.filePath(QStringLiteral("Hourleaf"));
    {
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FilePasswordStore store(path().toStdString());
    EXPECT_FALSE(store.write(storedHash()));
    EXPECT_FALSE(store.exists());
    // Clearing fails here too, since there is nowhere to write even empty text.
    EXPECT_FALSE(store.write(""));
}

TEST_F(PasswordStoreTest, TargetThatIsAFolderReportsFailureAndStaysPut) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Hourleaf/password")));
    FilePasswordStore store(path().toStdString());
    EXPECT_FALSE(store.write(storedHash()));
    // The write fails, and the folder in its place is neither removed nor replaced.
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// Setting a password where a link stands replaces the link itself: its
// target is neither written nor made owner-only.
TEST_F(PasswordStoreTest, ALinkIsReplacedNeverWrittenThrough) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Hourleaf")));
    const QString target = m_dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("my own notes\n"), 13);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    // The password path becomes a symbolic link to a 0644 file of the user's own.
    ASSERT_TRUE(QFile::link(target, path()));

    FilePasswordStore store(path().toStdString());
    ASSERT_TRUE(store.write(storedHash()));
    // The link's target keeps its bytes and mode, and the path now holds a regular 0600 file with
    // the hash.
    EXPECT_EQ(readAll(target), "my own notes\n");
    EXPECT_EQ(modeOf(target), 0644u);
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(readAll(path()).toStdString(), storedHash());
    EXPECT_EQ(modeOf(path()), 0600u);
    // Nothing else is left in the folder.
    EXPECT_EQ(QDir(m_dir.filePath(QStringLiteral("Hourleaf")))
                  .entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"password"});
}

// A password file that is not a regular file or is larger than any hash is
// never read: no password, and one line on standard error however often
// the store is asked.
TEST_F(PasswordStoreTest, AFileUnfitToReadMeansNoPasswordAndIsToldOnce) {
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Hourleaf")));
    const std::string p = path().toStdString();
    // Each case has a label, a maker that builds an unfit file at the path, and the reason the
    // warning line must give.
    const struct {
        const char* name;
        void (*make)(const std::string& path);
        const char* told;
    } cases[] = {
        {"named pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "is a named pipe, not a regular file"},
        {"link to /dev/zero",
         [](const std::string& f) {
             ASSERT_TRUE(QFile::link("/dev/zero", QString::fromStdString(f)));
         },
         "is a device, not a regular file"},
        {"1 MB",
         [](const std::string& f) {
             QFile file(QString::fromStdString(f));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_EQ(file.write(QByteArray::fromStdString(storedHash())),
                       static_cast<qint64>(storedHash().size()));
             // resize grows the file to 1 MB, far past the 4096-byte limit named in the warning,
             // while its first bytes are still a valid hash.
             ASSERT_TRUE(file.resize(1024 * 1024));
         },
         "is larger than 4096 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hash written at the end of the previous case must go before the next unfit file is
        // made.
        QFile::remove(path());
        c.make(p);
        hl::test::PipeWatchdog watchdog(p);
        hl::test::WarningLog log;
        FilePasswordStore store(p);
        EXPECT_EQ(store.hash(), "");
        EXPECT_FALSE(store.exists());
        // Per the failure message, finish reports whether the pipe was opened; hash and exists
        // must both refuse without opening it.
        EXPECT_FALSE(watchdog.finish()) << "the pipe was opened";
        // hash and exists were both called, yet only one line was logged: the refusal is told once
        // per store.
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_EQ(log.lines[0], "Hourleaf: the password file " + path() + " " + c.told +
                                    "; no password is in force");
        // A new password replaces whatever stood there.
        ASSERT_TRUE(store.write(storedHash()));
        EXPECT_EQ(store.hash(), storedHash());
    }
    // Making the link to /dev/zero and then replacing it must leave the device itself in place.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/zero")).exists());
}

TEST(PasswordHash, IsSaltedArgon2id) {
    const std::string again = hl::prefs::hashPassword("tulip42");
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(storedHash().rfind("$argon2id$", 0), 0u) << storedHash();
    // Hashing the same text twice gives different strings, yet each one verifies.
    EXPECT_NE(again, storedHash());  // a fresh salt every time
    EXPECT_TRUE(hl::prefs::verifyPassword(again, "tulip42"));
}

struct VerifyCase {
    const char* name;
    std::string typed;
    bool accepted;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.name; }

class VerifyTest : public ::testing::TestWithParam<VerifyCase> {};

// The stored hash is of tulip42. Only that exact text is accepted; a change of case, a shorter
// prefix, a trailing blank or empty text are all refused.
TEST_P(VerifyTest, AcceptsOnlyTheExactText) {
    EXPECT_EQ(hl::prefs::verifyPassword(storedHash(), GetParam().typed), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Typed, VerifyTest,
                         ::testing::Values(VerifyCase{"Right", "tulip42", true},
                                           VerifyCase{"Wrong", "tulip43", false},
                                           VerifyCase{"OtherCase", "Tulip42", false},
                                           VerifyCase{"Prefix", "tulip4", false},
                                           VerifyCase{"Longer", "tulip42 ", false},
                                           VerifyCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordHash, BadHashesVerifyNothingAndAreKnownAsSuch) {
    for (const std::string& bad : {std::string(), std::string("tulip42"),
                                   std::string("$argon2id$v=19$garbage"), std::string(400, 'x')}) {
        EXPECT_FALSE(hl::prefs::verifyPassword(bad, "tulip42")) << bad;
        EXPECT_FALSE(hl::prefs::verifyPassword(bad, "")) << bad;
        EXPECT_FALSE(hl::prefs::isPasswordHash(bad)) << bad;
    }
    EXPECT_TRUE(hl::prefs::isPasswordHash(storedHash()));
}

TEST(PasswordHash, EmptyPasswordStillHashesAndVerifies) {
    // The form writes "" for "no password"; a hash of "" must not look like that.
    const std::string h = hl::prefs::hashPassword("");
    // A hash of empty text is not itself empty, so it cannot be mistaken for the empty file that
    // means no password.
    ASSERT_FALSE(h.empty());
    EXPECT_TRUE(hl::prefs::verifyPassword(h, ""));
    EXPECT_FALSE(hl::prefs::verifyPassword(h, " "));
}

}  // namespace
