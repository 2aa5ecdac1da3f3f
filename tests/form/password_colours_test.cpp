// The password lock on the rounding choice and the colour scheme.
#include <gtest/gtest.h>

#include <tuple>

#include "prefs/colours.h"
#include "support/fake_services.h"

namespace {

using hl::prefs::ColourArea;
using hl::prefs::Cue;
using hl::test::FormFixture;
namespace form = hl::form;

struct Locked : FormFixture {
    Locked() {
        form.Form_Load();
        setPassword("Secret");
        dialogs.shown.clear();
        sounds.played.clear();
    }
    void setPassword(const std::string& p) {
        form.Image3_Click();
        form.FrmPasswordhlc.Txtpassword.text = p;
        form.Txtpassword_KeyPress('\r');
        form.FrmPasswordhlc.TxtPassconfirm.text = p;
        form.TxtPassconfirm_KeyPress('\r');
    }
    void check(const std::string& typed) {
        form.FrmPasswordCk.TxtPasswordCk.text = typed;
        form.TxtPasswordCk_KeyPress('\r');
    }
    // Totrnd, the caption of LblRound and the colour of option 1's label.
    std::tuple<std::string, std::string, form::Colour, form::Colour> rule() const {
        return {form.Totrnd, form.LblRound.text, form.LblRound.back, form.lblrnd1.back};
    }
};

TEST(Password, SettingStoresOnlyAHashOfTheLowerCasedText) {
    Locked f;
    EXPECT_FALSE(f.form.FrmPasswordhlc.loaded);
    EXPECT_NE(f.passwords.stored, "");
    EXPECT_EQ(f.passwords.stored.find("ecret"), std::string::npos);
    EXPECT_EQ(f.form.password, f.passwords.stored);
    EXPECT_TRUE(hl::prefs::verifyPassword(f.passwords.stored, "secret"));
}

TEST(Password, SavedMessageFollowsTheCue) {
    FormFixture f;
    f.form.Form_Load();
    f.form.Image3_Click();
    EXPECT_TRUE(f.form.FrmPasswordhlc.loaded);
    EXPECT_FALSE(f.form.FrmPasswordhlc.TxtPassconfirm.visible);
    f.form.FrmPasswordhlc.Txtpassword.text = "abc";
    f.form.Txtpassword_KeyPress('\r');
    EXPECT_TRUE(f.form.FrmPasswordhlc.TxtPassconfirm.visible);
    EXPECT_EQ(f.form.FrmPasswordhlc.focused, &f.form.FrmPasswordhlc.TxtPassconfirm);
    f.form.FrmPasswordhlc.TxtPassconfirm.text = "abd";
    f.form.TxtPassconfirm_KeyPress('\r');
    EXPECT_EQ(f.dialogs.last(), "Please reconfirm your password");
    EXPECT_EQ(f.form.FrmPasswordhlc.TxtPassconfirm.text, "");
    EXPECT_EQ(f.form.FrmPasswordhlc.Txtpassword.text, "abc");
    EXPECT_TRUE(f.form.FrmPasswordhlc.loaded);
    f.form.FrmPasswordhlc.TxtPassconfirm.text = "ABC";
    f.form.TxtPassconfirm_KeyPress('\r');
    EXPECT_EQ(f.dialogs.last(), "Your Password has been saved");
    EXPECT_EQ(f.dialogs.shown.back().icon, form::Icon::Exclamation);
    ASSERT_FALSE(f.sounds.played.empty());
    EXPECT_EQ(f.sounds.played.back(), Cue::PasswordSaved);
    EXPECT_EQ(f.sounds.count(Cue::Warning), 0);  // password boxes come without the chord
}

TEST(Password, RightWrongAndCancelledChecks) {
    Locked f;
    const auto inForce = f.rule();
    // Right password: the clicked rule takes effect.
    f.form.Optrnd4_Click();
    EXPECT_TRUE(f.form.FrmPasswordCk.loaded);
    EXPECT_TRUE(f.form.Optrnd4.value);
    EXPECT_EQ(f.rule(), inForce);  // nothing changes until the check decides
    f.check("secret");
    EXPECT_FALSE(f.form.FrmPasswordCk.loaded);
    EXPECT_EQ(f.form.Totrnd, "4");
    EXPECT_EQ(f.form.previousrndopts, 2);
    EXPECT_EQ(f.form.LblRound.text, "Elapsed Hours will be rounded to nearest Quarter Hour");
    const auto quarter = f.rule();
    // Cancel, then a wrong password: both go back to the rule in force.
    f.form.OptrndT4_Click();
    f.form.FrmPasswordCk_Cancel_Click();
    EXPECT_EQ(f.rule(), quarter);
    EXPECT_TRUE(f.form.Optrnd4.value);
    EXPECT_FALSE(f.form.OptrndT4.value);
    EXPECT_EQ(f.form.cancelck, 0);
    EXPECT_EQ(f.form.previousrndopts, 2);
    f.form.Optrnd1_Click();
    f.check("wrong");
    EXPECT_EQ(f.dialogs.last(), "Incorrect Password");
    EXPECT_EQ(f.rule(), quarter);
    EXPECT_TRUE(f.form.Optrnd4.value);
    EXPECT_FALSE(f.form.FrmPasswordCk.loaded);
    EXPECT_EQ(f.form.previousrndopts, 2);
}

TEST(Password, CaseMatters) {
    Locked f;
    f.form.Optrnd4_Click();
    f.check("Secret");
    EXPECT_EQ(f.dialogs.last(), "Incorrect Password");
    EXPECT_EQ(f.form.Totrnd, "1");
    f.form.Optrnd4_Click();
    f.check("secret");
    EXPECT_EQ(f.form.Totrnd, "4");
}

TEST(Password, ASecondClickWhileTheCheckIsOpenOnlyRaisesIt) {
    Locked f;
    f.form.Optrnd4_Click();
    f.form.OptrndT4_Click();
    EXPECT_EQ(f.form.FrmPasswordCk.raiseRequests, 1);
    EXPECT_TRUE(f.form.Optrnd4.value);
    EXPECT_FALSE(f.form.OptrndT4.value);
    f.check("secret");
    EXPECT_EQ(f.form.Totrnd, "4");
}

TEST(Password, ChangingNeedsTheOldOne) {
    Locked f;
    f.dialogs.inputs = {std::nullopt};  // cancelled
    f.form.Image3_Click();
    EXPECT_EQ(f.dialogs.last(), "Incorrect Password");
    EXPECT_FALSE(f.form.FrmPasswordhlc.loaded);
    f.dialogs.inputs = {std::string("Secret")};
    f.form.Image3_Click();
    EXPECT_FALSE(f.form.FrmPasswordhlc.loaded);
    ASSERT_EQ(f.dialogs.prompts.size(), 2u);
    EXPECT_EQ(f.dialogs.prompts[0], "      You are about to change your password.\n\rPlease Enter the "
                                    "Old Password to allow a change.");
    // Two empty Enters remove the lock.
    f.dialogs.inputs = {std::string("secret")};
    f.setPassword("");
    EXPECT_EQ(f.passwords.stored, "");
    EXPECT_EQ(f.dialogs.last(), "Your Password has been saved");
    f.form.OptrndT4_Click();
    EXPECT_FALSE(f.form.FrmPasswordCk.loaded);
    EXPECT_EQ(f.form.Totrnd, "41");
}

TEST(Password, AnUnwritableStoreIsReported) {
    FormFixture f;
    f.form.Form_Load();
    f.passwords.writable = false;
    f.form.Image3_Click();
    f.form.FrmPasswordhlc.Txtpassword.text = "abc";
    f.form.Txtpassword_KeyPress('\r');
    f.form.FrmPasswordhlc.TxtPassconfirm.text = "abc";
    f.form.TxtPassconfirm_KeyPress('\r');
    EXPECT_EQ(f.dialogs.last(), "The password could not be stored. The lock stays as it was.");
    EXPECT_EQ(f.sounds.count(Cue::PasswordSaved), 0);
    EXPECT_EQ(f.form.password, "");
    f.form.Optrnd4_Click();
    EXPECT_EQ(f.form.Totrnd, "4");  // still no lock
}

// A password file holding no hash locks for good: the check says once how to
// get out, Cancel still restores the rule, and removing the file frees the
// choice at once.
TEST(Password, AStoreHoldingNoHashSaysHowToReset) {
    FormFixture f;
    f.passwords.stored = "not a hash at all";
    f.form.Form_Load();
    const std::string hint =
        "The stored password cannot be read; remove the file "
        "/home/clerk/.config/Hourleaf/password to reset it.";
    EXPECT_TRUE(f.dialogs.shown.empty());  // nothing said until the lock is met

    const auto inForce = std::make_tuple(f.form.Totrnd, f.form.LblRound.text);
    f.form.Optrnd4_Click();
    EXPECT_TRUE(f.form.FrmPasswordCk.loaded);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.last(), hint);
    EXPECT_EQ(f.dialogs.shown.back().icon, form::Icon::Exclamation);
    f.form.OptrndT4_Click();  // the open check is only raised: said once
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    f.form.FrmPasswordCk_Cancel_Click();
    EXPECT_EQ(std::make_tuple(f.form.Totrnd, f.form.LblRound.text), inForce);

    // The padlock cannot ask for an old password no hash can check.
    f.form.Image3_Click();
    EXPECT_EQ(f.dialogs.last(), hint);
    EXPECT_TRUE(f.dialogs.prompts.empty());
    EXPECT_FALSE(f.form.FrmPasswordhlc.loaded);

    f.passwords.stored.clear();  // the file removed by hand
    f.form.Optrnd4_Click();
    EXPECT_FALSE(f.form.FrmPasswordCk.loaded);
    EXPECT_EQ(f.form.Totrnd, "4");
}

TEST(Password, AStoredLockDoesNotAskAtStartUp) {
    FormFixture f;
    f.passwords.stored = hl::prefs::hashPassword("x");
    f.settings.save("RoundTotals", "4");
    f.form.Form_Load();
    EXPECT_FALSE(f.form.FrmPasswordCk.loaded);
    EXPECT_EQ(f.form.Totrnd, "4");
    EXPECT_TRUE(f.form.Optrnd4.value);
}

TEST(Colours, OneAreaColoursExactlyItsControls) {
    FormFixture f;
    f.form.Form_Load();
    const auto before = f.form.txtout.back;
    f.dialogs.colours = {form::rgb(255, 0, 0)};
    f.form.mnuColour_Click(ColourArea::TimeInBack);
    EXPECT_EQ(f.form.TimeInback, "255");
    EXPECT_EQ(f.form.txtin.back, 255);
    EXPECT_EQ(f.form.txtout.back, before);
    EXPECT_EQ(f.form.txtin.fore, 0);
    f.dialogs.colours = {form::rgb(0, 0, 255)};
    f.form.mnuColour_Click(ColourArea::EmplCurText);
    for (const form::Control* c : {&f.form.lblempl, &f.form.txtempl, &f.form.TxtHlcdate})
        EXPECT_EQ(c->fore, form::rgb(0, 0, 255)) << c->name;
    EXPECT_EQ(f.form.emptext, "16711680");
    // The picker opens on the colour of its last use.
    ASSERT_EQ(f.dialogs.colourStarts.size(), 2u);
    EXPECT_EQ(f.dialogs.colourStarts[1], 255);
}

TEST(Colours, CancelChangesNothing) {
    FormFixture f;
    f.form.Form_Load();
    f.dialogs.colours = {std::nullopt};
    f.form.mnuColour_Click(ColourArea::GridBack);
    EXPECT_EQ(f.form.gridback, "");
    EXPECT_EQ(f.form.gridColours.back, form::rgb(255, 255, 128));
}

TEST(Colours, DefaultsNowAndAtTheNextStart) {
    FormFixture f;
    f.settings.save("Gridback", "255");
    f.settings.save("TimeOutText", "not a colour");
    f.settings.save("gridlines", "16777216");
    f.form.Form_Load();
    EXPECT_EQ(f.form.gridColours.back, 255);
    EXPECT_EQ(f.form.txtout.fore, 0);                         // garbage gives the default
    EXPECT_EQ(f.form.gridColours.grid, form::kSysButtonText);  // out of range too
    f.form.mnuColDefault_Click();
    EXPECT_EQ(f.form.gridback, "");
    EXPECT_EQ(f.form.gridColours.back, form::rgb(255, 255, 128));
    EXPECT_EQ(f.form.gridColours.fore, 0);
    EXPECT_EQ(f.form.gridColours.backFixed, form::kSysHighlight);
    EXPECT_EQ(f.form.gridColours.grid, form::kSysButtonText);
    EXPECT_EQ(f.form.txtGrandtot.back, form::kSys3DHighlight);
    f.form.Form_Unload();
    FormFixture next;
    next.settings.values = f.settings.values;
    next.form.Form_Load();
    EXPECT_EQ(next.form.gridColours.back, form::rgb(255, 255, 128));
    EXPECT_EQ(next.form.gridback, "");
}

}  // namespace
