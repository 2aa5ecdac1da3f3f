#include "prefs/program_folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The help in the window's language, page by page, English where that
// language has no page; a language that is not a plain code never names a
// folder.
TEST(ProgramFolders, HelpPageInTheLanguageElseInEnglish) {
    QTemporaryDir root;
    const QString data = root.path();
    // Folders named by something other than a plain lower-case code are
    // there to show they are never opened.
    for (const char* name : {"help/index.html", "help/breaks.html", "help/es/index.html",
                             "help/spa/index.html", "help/ES/index.html", "help/e/index.html",
                             "help/espa/index.html", "help/e1/index.html"}) {
        const QString path = root.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile page(path);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    const QString english = data + QStringLiteral("/help/");
    const QString spanish = data + QStringLiteral("/help/es/");
    const struct {
        const char* language;
        const char* page;
        QString expected;
    } cases[] = {
        {"es", "index.html", spanish + QStringLiteral("index.html")},
        {"es", "breaks.html", english + QStringLiteral("breaks.html")},  // no Spanish page
        {"", "index.html", english + QStringLiteral("index.html")},
        {"en", "index.html", english + QStringLiteral("index.html")},
        {"fr", "index.html", english + QStringLiteral("index.html")},
        {"spa", "index.html", data + QStringLiteral("/help/spa/index.html")},
        {"ES", "index.html", english + QStringLiteral("index.html")},
        {"e", "index.html", english + QStringLiteral("index.html")},
        {"espa", "index.html", english + QStringLiteral("index.html")},
        {"e1", "index.html", english + QStringLiteral("index.html")},
        {"es/..", "index.html", english + QStringLiteral("index.html")},
        {"..", "help/es/index.html", english + QStringLiteral("help/es/index.html")},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromLatin1(c.language);
        EXPECT_EQ(hl::prefs::helpPage(data, language, QString::fromLatin1(c.page)), c.expected)
            << c.language << ' ' << c.page;
    }

    // A link to a page the language lacks leads to the English one; a page
    // missing in English too, or outside a language folder, to nothing.
    using hl::prefs::englishHelpPage;
    EXPECT_EQ(englishHelpPage(spanish + QStringLiteral("breaks.html")),
              english + QStringLiteral("breaks.html"));
    EXPECT_EQ(englishHelpPage(spanish + QStringLiteral("rounding.html")), QString());
    EXPECT_EQ(englishHelpPage(english + QStringLiteral("rounding.html")), QString());
    EXPECT_EQ(englishHelpPage(data + QStringLiteral("/other/breaks.html")), QString());
}

}  // namespace
