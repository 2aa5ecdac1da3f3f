// Help and the About box.
#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace {

using hl::test::FormFixture;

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
        f.form.Form_Load();
        f.form.Toolbar1_ButtonClick(11);
        f.form.mnuHelpHelp_Click();
        ASSERT_EQ(f.help.shown.size(), 2u);
        EXPECT_EQ(f.help.shown[0], c.file);
        f.form.Form_Unload();
        EXPECT_EQ(f.help.quits, 1);
    }
}

TEST(About, OneBoxWhoseLogosTakeTurns) {
    FormFixture f;
    f.form.Form_Load();
    auto& a = f.form.About;
    f.form.mnuAbout_Click();
    EXPECT_TRUE(a.loaded);
    EXPECT_TRUE(a.timerRunning);
    EXPECT_EQ(a.caption, "About Hourleaf Calculator");
    EXPECT_EQ(a.Command1.text, "Exit");
    EXPECT_NE(a.LblVersion.text.find("Hourleaf Calculator"), std::string::npos);
    f.form.About_Timer1_Timer();
    EXPECT_NE(a.Image5.visible, a.Image6.visible);
    const bool fiveAfterOne = a.Image5.visible;
    f.form.About_Timer1_Timer();
    EXPECT_NE(a.Image5.visible, a.Image6.visible);
    EXPECT_NE(a.Image5.visible, fiveAfterOne);
    f.form.mnuAbout_Click();
    EXPECT_EQ(a.raiseRequests, 1);
    f.form.About_Command1_Click();
    EXPECT_FALSE(a.loaded);
    EXPECT_FALSE(a.timerRunning);
}

TEST(About, LinksGoThroughTheDesktopAndFailuresAreTold) {
    FormFixture f;
    f.form.Form_Load();
    f.form.mnuAbout_Click();
    f.form.About_Label9_Click();
    f.form.About_Label4_Click();
    ASSERT_EQ(f.desktop.urls.size(), 2u);
    EXPECT_EQ(f.desktop.urls[0], f.form.About.Label9.text);
    EXPECT_EQ(f.desktop.urls[1], "mailto:" + f.form.About.Label4.text);
    EXPECT_NE(f.desktop.urls[0].find("example.org"), std::string::npos);
    EXPECT_TRUE(f.dialogs.shown.empty());
    f.desktop.urlOpens = false;
    f.form.About_Label9_Click();
    EXPECT_EQ(f.dialogs.last(), "The desktop could not open " + f.form.About.Label9.text);
}

}  // namespace
