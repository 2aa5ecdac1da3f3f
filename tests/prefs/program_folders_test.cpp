#include "prefs/program_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "prefs/cues.h"

namespace {

using hl::prefs::dataFolder;
using hl::prefs::moduleFolders;
using hl::prefs::pictureFolders;

// Installed, the data and the module are found in the tree around the
// program, wherever that tree lies; in the build tree, beside the program.
TEST(ProgramFolders, InstalledLayoutAroundTheProgramElseBesideItInTheBuildTree) {
    QTemporaryDir root;
    const QString tree = root.filePath(QStringLiteral("moved/usr"));
    const QString bin = tree + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));

    const QString data = dataFolder(bin);
    EXPECT_TRUE(data.startsWith(tree + QStringLiteral("/"))) << data.toStdString();
    EXPECT_TRUE(data.endsWith(QStringLiteral("/hourleaf"))) << data.toStdString();
    EXPECT_EQ(QDir::cleanPath(data), data);
    const QStringList modules = moduleFolders(bin);
    ASSERT_EQ(modules.size(), 2);
    EXPECT_EQ(modules[0], bin);
    EXPECT_TRUE(modules[1].startsWith(tree + QStringLiteral("/"))) << modules[1].toStdString();
    EXPECT_TRUE(modules[1].endsWith(QStringLiteral("/hourleaf"))) << modules[1].toStdString();
    EXPECT_EQ(pictureFolders(bin),
              (QStringList{bin + QStringLiteral("/icons"), data + QStringLiteral("/icons")}));
    const auto cueDirs = hl::prefs::cueSearchDirs(bin.toStdString());
    ASSERT_EQ(cueDirs.size(), 3u);
    EXPECT_EQ(cueDirs[2], (data + QStringLiteral("/sounds")).toStdString());

    // The build tree: the help sits beside the program, and so does the rest.
    ASSERT_TRUE(QDir(bin).mkpath(QStringLiteral("help")));
    QFile index(bin + QStringLiteral("/help/index.html"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.close();
    EXPECT_EQ(dataFolder(bin), bin);
    EXPECT_EQ(pictureFolders(bin), QStringList{bin + QStringLiteral("/icons")});

    // No program folder, nothing to look in.
    EXPECT_TRUE(dataFolder(QString()).isEmpty());
    EXPECT_TRUE(moduleFolders(QString()).isEmpty());
    EXPECT_TRUE(pictureFolders(QString()).isEmpty());
    EXPECT_TRUE(hl::prefs::cueSearchDirs(std::string()).empty());
}

}  // namespace
