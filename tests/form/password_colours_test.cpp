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

// Every test built on this fixture starts with a lock already set. The set's own saved message and
// cue are cleared afterwards, so each test's checks on dialogs and sounds see only what the test
// itself caused.
struct Locked : FormFixture {
    Locked() {
        form.load();
        setPassword("Secret");
        dialogs.shown.clear();
        sounds.played.clear();
    }
    // Drives the two-step set window. Enter in the first box reveals the confirm box, and Enter in
    // the confirm box compares the two texts. Passing an empty text to both boxes removes the lock
    // instead of setting one.
    void setPassword(const std::string& p) {
        form.padlockClicked();
        form.passwordSetWindow.passwordBox.text = p;
        form.passwordKeyPress('\r');
        form.passwordSetWindow.confirmBox.text = p;
        form.confirmKeyPress('\r');
    }
    // Only has an effect while the check window is open. A rounding click made under the lock is
    // what opens it.
    void check(const std::string& typed) {
        form.passwordCheckWindow.passwordBox.text = typed;
        form.passwordCheckKeyPress('\r');
    }
    // roundingText, the caption of roundingCaption and the colour of option 1's label.
    std::tuple<std::string, std::string, form::Colour, form::Colour> rule() const {
        // Packing the rounding text, caption and both colours into one tuple lets a single
        // EXPECT_EQ prove that nothing visible about the rule moved.
        return {form.roundingText, form.total.roundingCaption.text, form.total.roundingCaption.back,
                form.options.roundMinuteLabel.back};
    }
};

// Searching for "ecret" rules out the password being kept as plain text in either case of its
// first letter. The hash verifying against "secret" shows the text was lower-cased before it was
// hashed.
TEST(Password, SettingStoresOnlyAHashOfTheLowerCasedText) {
    Locked f;
    EXPECT_FALSE(f.form.passwordSetWindow.loaded);
    EXPECT_NE(f.passwords.stored, "");
    EXPECT_EQ(f.passwords.stored.find("ecret"), std::string::npos);
    EXPECT_EQ(f.form.passwordHash, f.passwords.stored);
    EXPECT_TRUE(hl::prefs::verifyPassword(f.passwords.stored, "secret"));
}

// The confirm box appears and takes focus only after Enter in the first box. A mismatch ("abd")
// clears just the confirm box and keeps the window open. "ABC" is then accepted against "abc", so
// the confirm step ignores case.
TEST(Password, SavedMessageFollowsTheCue) {
    FormFixture f;
    f.form.load();
    f.form.padlockClicked();
    EXPECT_TRUE(f.form.passwordSetWindow.loaded);
    EXPECT_FALSE(f.form.passwordSetWindow.confirmBox.visible);
    f.form.passwordSetWindow.passwordBox.text = "abc";
    f.form.passwordKeyPress('\r');
    EXPECT_TRUE(f.form.passwordSetWindow.confirmBox.visible);
    EXPECT_EQ(f.form.passwordSetWindow.focused, &f.form.passwordSetWindow.confirmBox);
    f.form.passwordSetWindow.confirmBox.text = "abd";
    f.form.confirmKeyPress('\r');
    EXPECT_EQ(f.dialogs.last(), "Please reconfirm your password");
    EXPECT_EQ(f.form.passwordSetWindow.confirmBox.text, "");
    EXPECT_EQ(f.form.passwordSetWindow.passwordBox.text, "abc");
    EXPECT_TRUE(f.form.passwordSetWindow.loaded);
    f.form.passwordSetWindow.confirmBox.text = "ABC";
    f.form.confirmKeyPress('\r');
    EXPECT_EQ(f.dialogs.last(), "Your Password has been saved");
    EXPECT_EQ(f.dialogs.shown.back().icon, form::Icon::Exclamation);
    ASSERT_FALSE(f.sounds.played.empty());
    EXPECT_EQ(f.sounds.played.back(), Cue::PasswordSaved);
    EXPECT_EQ(f.sounds.count(Cue::Warning), 0);  // password boxes come without the chord
}

// Under the lock, a rounding click selects its option button at once, but the rule itself waits
// for the check to decide.
TEST(Password, RightWrongAndCancelledChecks) {
    Locked f;
    const auto inForce = f.rule();
    // Right password: the clicked rule takes effect.
    f.form.roundRowQuarterClicked();
    EXPECT_TRUE(f.form.passwordCheckWindow.loaded);
    EXPECT_TRUE(f.form.options.roundRowQuarterOption.value);
    EXPECT_EQ(f.rule(), inForce);  // nothing changes until the check decides
    f.check("secret");
    EXPECT_FALSE(f.form.passwordCheckWindow.loaded);
    // "4" is the stored text for the row-quarter rule. In the other tests, "1" is the rule a new
    // form starts with and "41" is the total-quarter rule.
    EXPECT_EQ(f.form.roundingText, "4");
    EXPECT_EQ(f.form.options.roundingChoice, hl::Rounding::RowQuarter);
    EXPECT_EQ(f.form.total.roundingCaption.text,
              "Elapsed Hours will be rounded to nearest Quarter Hour");
    const auto quarter = f.rule();
    // Cancel, then a wrong password: both go back to the rule in force.
    f.form.roundTotalQuarterClicked();
    f.form.passwordCheckCancelled();
    EXPECT_EQ(f.rule(), quarter);
    EXPECT_TRUE(f.form.options.roundRowQuarterOption.value);
    EXPECT_FALSE(f.form.options.roundTotalQuarterOption.value);
    // The flag reads false once Cancel has finished, so a later click is checked in the normal
    // way.
    EXPECT_FALSE(f.form.options.cancellingCheck);
    EXPECT_EQ(f.form.options.roundingChoice, hl::Rounding::RowQuarter);
    f.form.roundMinuteClicked();
    f.check("wrong");
    EXPECT_EQ(f.dialogs.last(), "Incorrect Password");
    EXPECT_EQ(f.rule(), quarter);
    EXPECT_TRUE(f.form.options.roundRowQuarterOption.value);
    EXPECT_FALSE(f.form.passwordCheckWindow.loaded);
    EXPECT_EQ(f.form.options.roundingChoice, hl::Rounding::RowQuarter);
}

// Setting "Secret" stored the hash of "secret", and the check compares the typed text as it is. So
// "Secret" is refused and the rule stays at "1", while "secret" is accepted.
TEST(Password, CaseMatters) {
    Locked f;
    f.form.roundRowQuarterClicked();
    f.check("Secret");
    EXPECT_EQ(f.dialogs.last(), "Incorrect Password");
    EXPECT_EQ(f.form.roundingText, "1");
    f.form.roundRowQuarterClicked();
    f.check("secret");
    EXPECT_EQ(f.form.roundingText, "4");
}

// A click while the check is open raises the window once. It does not change which option waits,
// so the accepted check applies the first click's rule ("4").
TEST(Password, ASecondClickWhileTheCheckIsOpenOnlyRaisesIt) {
    Locked f;
    f.form.roundRowQuarterClicked();
    f.form.roundTotalQuarterClicked();
    EXPECT_EQ(f.form.passwordCheckWindow.raiseRequests, 1);
    EXPECT_TRUE(f.form.options.roundRowQuarterOption.value);
    EXPECT_FALSE(f.form.options.roundTotalQuarterOption.value);
    f.check("secret");
    EXPECT_EQ(f.form.roundingText, "4");
}

// With a lock in place, the padlock first asks for the old password through an input prompt. A
// cancelled prompt counts as a wrong answer. "Secret" is refused just as it is in the check
// window, so the set window stays closed.
TEST(Password, ChangingNeedsTheOldOne) {
    Locked f;
    f.dialogs.inputs = {std::nullopt};  // cancelled
    f.form.padlockClicked();
    EXPECT_EQ(f.dialogs.last(), "Incorrect Password");
    EXPECT_FALSE(f.form.passwordSetWindow.loaded);
    f.dialogs.inputs = {std::string("Secret")};
    f.form.padlockClicked();
    EXPECT_FALSE(f.form.passwordSetWindow.loaded);
    // Each padlock click made one prompt.
    ASSERT_EQ(f.dialogs.prompts.size(), 2u);
    EXPECT_EQ(f.dialogs.prompts[0], "      You are about to change your password.\n\rPlease Enter the "
                                    "Old Password to allow a change.");
    // Two empty Enters remove the lock.
    f.dialogs.inputs = {std::string("secret")};
    f.setPassword("");
    EXPECT_EQ(f.passwords.stored, "");
    EXPECT_EQ(f.dialogs.last(), "Your Password has been saved");
    f.form.roundTotalQuarterClicked();
    EXPECT_FALSE(f.form.passwordCheckWindow.loaded);
    EXPECT_EQ(f.form.roundingText, "41");
}

// The store is made unwritable before the set window is used. A failed write leaves the form's
// hash empty and plays no saved cue, so a rounding click then applies at once.
TEST(Password, AnUnwritableStoreIsReported) {
    FormFixture f;
    f.form.load();
    f.passwords.writable = false;
    f.form.padlockClicked();
    f.form.passwordSetWindow.passwordBox.text = "abc";
    f.form.passwordKeyPress('\r');
    f.form.passwordSetWindow.confirmBox.text = "abc";
    f.form.confirmKeyPress('\r');
    EXPECT_EQ(f.dialogs.last(), "The password could not be stored. The lock stays as it was.");
    EXPECT_EQ(f.sounds.count(Cue::PasswordSaved), 0);
    EXPECT_EQ(f.form.passwordHash, "");
    f.form.roundRowQuarterClicked();
    EXPECT_EQ(f.form.roundingText, "4");  // still no lock
}

// A password file holding no hash locks for good: the check says once how to
// get out, Cancel still restores the rule, and removing the file frees the
// choice at once.
TEST(Password, AStoreHoldingNoHashSaysHowToReset) {
    FormFixture f;
    // The unreadable value is in place before load, so the form reads it at start-up.
    f.passwords.stored = "not a hash at all";
    f.form.load();
    const std::string hint =
        "The stored password cannot be read; remove the file "
        "/home/clerk/.config/Hourleaf/password to reset it.";
    EXPECT_TRUE(f.dialogs.shown.empty());  // nothing said until the lock is met

    // Only the text and the caption are taken here. Option 1's label colour is not part of this
    // comparison.
    const auto inForce = std::make_tuple(f.form.roundingText, f.form.total.roundingCaption.text);
    f.form.roundRowQuarterClicked();
    EXPECT_TRUE(f.form.passwordCheckWindow.loaded);
    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.last(), hint);
    EXPECT_EQ(f.dialogs.shown.back().icon, form::Icon::Exclamation);
    f.form.roundTotalQuarterClicked();  // the open check is only raised: said once
    EXPECT_EQ(f.dialogs.shown.size(), 1u);
    f.form.passwordCheckCancelled();
    EXPECT_EQ(std::make_tuple(f.form.roundingText, f.form.total.roundingCaption.text), inForce);

    // The padlock cannot ask for an old password no hash can check.
    f.form.padlockClicked();
    EXPECT_EQ(f.dialogs.last(), hint);
    EXPECT_TRUE(f.dialogs.prompts.empty());
    EXPECT_FALSE(f.form.passwordSetWindow.loaded);

    f.passwords.stored.clear();  // the file removed by hand
    f.form.roundRowQuarterClicked();
    EXPECT_FALSE(f.form.passwordCheckWindow.loaded);
    EXPECT_EQ(f.form.roundingText, "4");
}

// A stored lock does not stop start-up from applying the stored rule. The form loads with "4" in
// force and no check window opens.
TEST(Password, AStoredLockDoesNotAskAtStartUp) {
    FormFixture f;
    f.passwords.stored = hl::prefs::hashPassword("x");
    f.settings.save("RoundTotals", "4");
    f.form.load();
    EXPECT_FALSE(f.form.passwordCheckWindow.loaded);
    EXPECT_EQ(f.form.roundingText, "4");
    EXPECT_TRUE(f.form.options.roundRowQuarterOption.value);
}

// A chosen colour is kept as the decimal text of its rgb value. Red rgb(255,0,0) becomes "255",
// and blue rgb(0,0,255) becomes 255×65536 = "16711680". Only the clicked area's controls change:
// the OUT box and the IN box's fore colour keep their values.
TEST(Colours, OneAreaColoursExactlyItsControls) {
    FormFixture f;
    f.form.load();
    const auto before = f.form.punch.outBox.back;
    f.dialogs.colours = {form::rgb(255, 0, 0)};
    f.form.colourItemClicked(ColourArea::TimeInBack);
    EXPECT_EQ(f.form.punchInBackColour, "255");
    EXPECT_EQ(f.form.punch.inBox.back, 255);
    EXPECT_EQ(f.form.punch.outBox.back, before);
    EXPECT_EQ(f.form.punch.inBox.fore, 0);
    f.dialogs.colours = {form::rgb(0, 0, 255)};
    f.form.colourItemClicked(ColourArea::EmplCurText);
    for (const form::Control* c :
         {&f.form.employee.name, &f.form.startPanel.employeeBox, &f.form.startPanel.dateBox})
        EXPECT_EQ(c->fore, form::rgb(0, 0, 255)) << c->name;
    EXPECT_EQ(f.form.employeeTextColour, "16711680");
    // The picker opens on the colour of its last use.
    ASSERT_EQ(f.dialogs.colourStarts.size(), 2u);
    EXPECT_EQ(f.dialogs.colourStarts[1], 255);
}

// A cancelled picker (nullopt) writes no setting text and leaves the grid's default back colour.
TEST(Colours, CancelChangesNothing) {
    FormFixture f;
    f.form.load();
    f.dialogs.colours = {std::nullopt};
    f.form.colourItemClicked(ColourArea::GridBack);
    EXPECT_EQ(f.form.gridBackColour, "");
    EXPECT_EQ(f.form.gridColours.back, form::rgb(255, 255, 128));
}

// Stored values are checked one by one at load. "255" is used as it is. Text that is not a number
// falls back to the default. "16777216" is one past the largest 24-bit colour, so it also gets the
// default.
TEST(Colours, DefaultsNowAndAtTheNextStart) {
    FormFixture f;
    f.settings.save("Gridback", "255");
    f.settings.save("TimeOutText", "not a colour");
    f.settings.save("gridlines", "16777216");
    f.form.load();
    EXPECT_EQ(f.form.gridColours.back, 255);
    EXPECT_EQ(f.form.punch.outBox.fore, 0);                         // garbage gives the default
    EXPECT_EQ(f.form.gridColours.grid, form::kSysButtonText);  // out of range too
    // Defaults clear the stored text and reset every area at once, system colours included.
    f.form.defaultColoursClicked();
    EXPECT_EQ(f.form.gridBackColour, "");
    EXPECT_EQ(f.form.gridColours.back, form::rgb(255, 255, 128));
    EXPECT_EQ(f.form.gridColours.fore, 0);
    EXPECT_EQ(f.form.gridColours.backFixed, form::kSysHighlight);
    EXPECT_EQ(f.form.gridColours.grid, form::kSysButtonText);
    EXPECT_EQ(f.form.total.hoursBox.back, form::kSys3DHighlight);
    f.form.unload();
    FormFixture next;
    // Copying the stored values into a second fixture shows that the cleared texts were written
    // out, so defaults hold at the next start too.
    next.settings.values = f.settings.values;
    next.form.load();
    EXPECT_EQ(next.form.gridColours.back, form::rgb(255, 255, 128));
    EXPECT_EQ(next.form.gridBackColour, "");
}

}  // namespace
