// Help and the About box.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "support/fake_services.h"

namespace {

using hl::test::FormFixture;

// Each case pairs a program folder with the help index it must give: the root folder "/" yields
// "/help/index.html" with no doubled slash, and the spaces around " /usr/share/hourleaf " are
// trimmed before "/help/index.html" is appended.
TEST(Help, OpensTheKeptFileAndClosesWithTheProgram) {
    const struct {
        const char* folder;
        const char* file;
    } cases[] = {{"/opt/hourleaf", "/opt/hourleaf/help/index.html"},
                 {"/", "/help/index.html"},
                 {" /usr/share/hourleaf ", "/usr/share/hourleaf/help/index.html"}};
    for (const auto& c : cases) {
        FormFixture f;
        f.form.programFolder = c.folder;
        f.form.load();
        f.form.toolButtonClicked(11);
        f.form.helpContentsClicked();
        // The tool button and the Help Contents command each show the help once, so two pages are
        // recorded; only the first is checked against the expected path.
        ASSERT_EQ(f.help.shown.size(), 2u);
        EXPECT_EQ(f.help.shown[0], c.file);
        f.form.unload();
        // Unloading the form must close the help viewer exactly once, even though it was shown
        // twice.
        EXPECT_EQ(f.help.quits, 1);
    }
}

// The help opens in the language the window speaks where that page exists,
// in English otherwise: the project's own help folder has the Spanish pages,
// an install without them still opens the English index.
TEST(Help, OpensTheIndexInTheLanguageOfTheWindow) {
    // A temporary install whose help folder exists but holds no es subfolder, so a Spanish request
    // there must fall back to the English index.
    QTemporaryDir englishOnly;
    ASSERT_TRUE(QDir(englishOnly.path()).mkpath(QStringLiteral("help")));
    const std::string sources = HOURLEAF_SOURCE_DIR;
    const std::string bare = englishOnly.path().toStdString();
    const struct {
        std::string folder;
        const char* language;
        std::string file;
    } cases[] = {{sources, "es", sources + "/help/es/index.html"},
                 {sources, "", sources + "/help/index.html"},
                 {bare, "es", bare + "/help/index.html"}};
    for (const auto& c : cases) {
        FormFixture f;
        f.form.programFolder = c.folder;
        // An empty language asks for no translation, so even the source folder with its Spanish
        // pages gives the English index.
        f.form.helpLanguage = c.language;
        f.form.load();
        f.form.helpContentsClicked();
        ASSERT_EQ(f.help.shown.size(), 1u);
        EXPECT_EQ(f.help.shown[0], c.file);
    }
}

TEST(aboutWindow, OneBoxWhoseLogosTakeTurns) {
    FormFixture f;
    f.form.load();
    auto& a = f.form.aboutWindow;
    f.form.aboutClicked();
    EXPECT_TRUE(a.loaded);
    EXPECT_TRUE(a.timerRunning);
    EXPECT_EQ(a.caption, "About Hourleaf Calculator");
    EXPECT_EQ(a.exitButton.text, "Exit");
    EXPECT_NE(a.programVersion.text.find("Hourleaf Calculator"), std::string::npos);
    f.form.aboutTimerTicked();
    // Each tick shows exactly one of the two logos, and the next tick swaps which one, as the
    // second pair of checks shows.
    EXPECT_NE(a.firstLogo.visible, a.secondLogo.visible);
    const bool fiveAfterOne = a.firstLogo.visible;
    f.form.aboutTimerTicked();
    EXPECT_NE(a.firstLogo.visible, a.secondLogo.visible);
    EXPECT_NE(a.firstLogo.visible, fiveAfterOne);
    // A second About click while the box is loaded raises the existing box rather than loading
    // another.
    f.form.aboutClicked();
    EXPECT_EQ(a.raiseRequests, 1);
    f.form.aboutExitClicked();
    EXPECT_FALSE(a.loaded);
    EXPECT_FALSE(a.timerRunning);
}

TEST(aboutWindow, LinksGoThroughTheDesktopAndFailuresAreTold) {
    FormFixture f;
    f.form.load();
    f.form.aboutClicked();
    f.form.websiteClicked();
    f.form.supportEmailClicked();
    ASSERT_EQ(f.desktop.urls.size(), 2u);
    EXPECT_EQ(f.desktop.urls[0], f.form.aboutWindow.website.text);
    // The support address is opened as a mailto: link built from the label's text, while the
    // website label's text is used as the URL unchanged.
    EXPECT_EQ(f.desktop.urls[1], "mailto:" + f.form.aboutWindow.supportEmail.text);
    EXPECT_NE(f.desktop.urls[0].find("example.org"), std::string::npos);
    EXPECT_TRUE(f.dialogs.shown.empty());
    // Once the desktop reports failure, the form tells the user which URL could not be opened;
    // while it succeeds, no dialog appears.
    f.desktop.urlOpens = false;
    f.form.websiteClicked();
    EXPECT_EQ(f.dialogs.last(), "The desktop could not open " + f.form.aboutWindow.website.text);
}

}  // namespace
