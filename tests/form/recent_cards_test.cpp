// Opening a card other ways than the Open dialog: the recent list kept in the
// settings store, a file dropped on the window, the list of saved cards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "support/card_fixture.h"
#include "support/form_test_access.h"

namespace {

using hl::test::joined;
using Paths = std::vector<std::string>;

// The settings list the recent paths are kept under. stored() reads it back from the store.
const char* const kRecent = "RecentCards";
const char* const kOptionsOpen = "Please close the options screen";
const char* const kSaveQuestion = "Do you want to save the Hourleaf?";

// A started 24-hour card with a temporary folder, so every file the tests write lives in it.
struct Recent : hl::test::StartedCard {
    Recent() : StartedCard("24") { EXPECT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
    std::string file(const std::string& name) const {
        return QDir(dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    // Saves the card on screen to a new file of that name.
    std::string saveAs(const std::string& name) {
        const std::string path = file(name);
        dialogs.saveAnswers.push_back(path);
        form.saveCardClicked();
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << path;
        return path;
    }
    // A saved card of one row of `hours` hours, and then a fresh card on screen.
    std::string savedCard(const std::string& name, const char* out) {
        // One pair with the IN at 8, so an OUT of "9" saves 1.00 hours and "10" saves 2.00. The
        // erase question is answered No, which erases the already saved card before a new one
        // starts.
        pair("8", out);
        const std::string path = saveAs(name);
        dialogs.answers.push_back(false);
        form.eraseCardClicked();  // saved: asks, No erases
        startCard();
        return path;
    }
    void startCard() {
        form.startClicked();
        form.startPanel.employeeBox.text = "Crew 12";
        form.employeeKeyPress('\r');
        form.startOkClicked();
    }
    // True only when the saved-card notice is up and its path label names exactly this file.
    bool showing(const std::string& path) const {
        return form.saved.notice.visible && form.saved.filePath.text == "File Path = " + path;
    }
    Paths stored() const { return settings.readList(kRecent, "Card"); }
};

// Newest first: after saving a and then b the list is {b, a}, and opening a again moves it to the
// front. Eight opened copies then fill the list, so c7 leads, c0 ends it, and a and b fall off.
TEST(RecentCards, SavedAndOpenedCardsComeFirstWithoutRepeatsAndEightAtMost) {
    Recent r;
    const std::string a = r.savedCard("a.hlc", "9");
    const std::string b = r.savedCard("b.hlc", "10");
    EXPECT_EQ(r.form.recentCards(), (Paths{b, a}));
    r.dialogs.openAnswers = {a};
    r.form.openCardClicked();
    EXPECT_EQ(r.form.recentCards(), (Paths{a, b})) << "opened again: moved to the front";

    for (int i = 0; i < 8; ++i) {
        QFile::copy(QString::fromStdString(a),
                    QString::fromStdString(r.file("c" + std::to_string(i) + ".hlc")));
        r.form.openDroppedFile(r.file("c" + std::to_string(i) + ".hlc"));
    }
    ASSERT_EQ(r.form.recentCards().size(), 8u);
    EXPECT_EQ(r.form.recentCards().front(), r.file("c7.hlc"));
    EXPECT_EQ(r.form.recentCards().back(), r.file("c0.hlc"));
    EXPECT_EQ(r.stored(), r.form.recentCards()) << "kept in the store as it changes";
    // Its own section only: the settings' section holds no card.
    for (const auto& [key, value] : r.settings.saves) EXPECT_NE(key.rfind("Card", 0), 0u) << key;
    // Beside them only the folder the saves went to, in a section of its own.
    EXPECT_EQ(r.settings.lists.size(), 2u);
    EXPECT_EQ(r.settings.lists.count(std::string(hl::prefs::kLastFoldersSection)), 1u);
    EXPECT_TRUE(r.form.menus.openRecent.enabled);
}

// At load the list is cleaned: the empty entry and the repeated a are dropped, keeping the first
// place, and the rest is cut at eight. So after a and R&D come n0 to n5, and n6 and n7 are lost.
TEST(RecentCards, ReadAtStartUpCleanedAndCaptionedForTheMenu) {
    {
        hl::test::FormFixture f;
        f.form.load();
        EXPECT_FALSE(f.form.menus.openRecent.enabled) << "nothing stored";
    }
    hl::test::FormFixture f;
    Paths stored{"/cards/a.hlc", "", "/cards/R&D.hlc", "/cards/a.hlc"};
    for (int i = 0; i < 8; ++i) stored.push_back("/cards/n" + std::to_string(i) + ".hlc");
    f.settings.lists[kRecent] = stored;
    f.form.load();
    const Paths& got = f.form.recentCards();
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], "/cards/a.hlc");
    EXPECT_EQ(got[1], "/cards/R&D.hlc");
    EXPECT_EQ(got[7], "/cards/n5.hlc");
    const auto captions = f.form.recentCardCaptions();
    EXPECT_EQ(captions[0], "&1 /cards/a.hlc");
    // Captions get an "&N " prefix, and a '&' in a path is doubled so the menu shows it instead of
    // treating it as a shortcut.
    EXPECT_EQ(captions[1], "&2 /cards/R&&D.hlc");
    EXPECT_TRUE(f.form.menus.openRecent.enabled);
}

TEST(RecentCards, OpensAsOpenDoesAndDropsAFileThatIsGone) {
    Recent r;
    const std::string a = r.savedCard("a.hlc", "9");
    const std::string b = r.savedCard("b.hlc", "10");
    r.pair("8", "12");  // a working card

    // Its question first: No, and the card is replaced.
    r.dialogs.shown.clear();
    // The list is {b, a} here, so entry 1 is a. The working card's save question is the only
    // dialog, and a's single hour replaces the card.
    r.form.openRecent(1);
    ASSERT_EQ(r.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.dialogs.shown[0].text, kSaveQuestion);
    EXPECT_TRUE(r.showing(a));
    EXPECT_EQ(r.form.total.hoursBox.text, "1.00");

    ASSERT_TRUE(QFile::remove(QString::fromStdString(b)));
    r.dialogs.shown.clear();
    r.sounds.played.clear();
    // After a's opening the list is {a, b}, so entry 1 is now the removed b. It is reported, taken
    // off the list and the store, and the card on screen stays.
    r.form.openRecent(1);
    ASSERT_EQ(r.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.dialogs.last(), joined({"The Hourleaf file could not be found:", b.c_str(), "",
                                        "It has been taken off the list of recent Hourleafs."}));
    EXPECT_EQ(r.dialogs.shown[0].icon, hl::form::Icon::Exclamation);
    EXPECT_EQ(r.sounds.count(hl::prefs::Cue::Warning), 1);
    EXPECT_TRUE(r.showing(a)) << "the card on screen stays";
    EXPECT_EQ(r.form.recentCards(), (Paths{a}));
    EXPECT_EQ(r.stored(), (Paths{a}));
    r.form.openRecent(5);  // no such entry
    EXPECT_EQ(r.dialogs.shown.size(), 1u);
}

// An entry that is there but is no file at all is not called missing: the
// message says what it is.
TEST(RecentCards, AnEntryThatIsNotAFileSaysWhatItIs) {
    // Three paths that exist but are not regular files: a folder and a named pipe, both named like
    // cards, and a device.
    QTemporaryDir dir;
    const std::string folder = QDir(dir.path()).filePath("cards.hlc").toStdString();
    const std::string pipe = QDir(dir.path()).filePath("pipe.hlc").toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* what;
    } cases[] = {{folder, "it is a folder, not a regular file."},
                 {pipe, "it is a named pipe, not a regular file."},
                 {"/dev/zero", "it is a device, not a regular file."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        hl::test::FormFixture f;
        f.settings.lists[kRecent] = {c.path};
        f.form.load();
        f.form.openRecent(0);
        ASSERT_EQ(f.dialogs.shown.size(), 1u);
        EXPECT_EQ(f.dialogs.last(),
                  joined({"The Hourleaf could not be opened.", c.path.c_str(), "",
                          (std::string("The file is not an Hourleaf card: ") + c.what).c_str(),
                          "", "It has been taken off the list of recent Hourleafs."}));
        EXPECT_TRUE(f.form.recentCards().empty());
    }
}

// A path longer than a screen is shown with its middle left out, in the menu
// and in the message, cut between characters.
TEST(RecentCards, ALongPathIsShortenedInTheMiddle) {
    // The path is over 4000 characters, with a four-byte character in its last part. The caption
    // holds the "&1 " prefix plus exactly kShownPathLength QString units, with an ellipsis between
    // the a's and the b's. The emoji survives whole at the end.
    const std::string path =
        "/cards/" + std::string(2000, 'a') + std::string(2000, 'b') + "/\xf0\x9f\x93\x85.hlc";
    hl::test::FormFixture f;
    f.settings.lists[kRecent] = {path};
    f.form.load();
    ASSERT_EQ(f.form.recentCards(), Paths{path});
    const std::string caption = f.form.recentCardCaptions()[0];
    const QString shown = QString::fromStdString(caption);
    EXPECT_EQ(shown.size(), 3 + static_cast<qsizetype>(hl::form::kShownPathLength));
    EXPECT_TRUE(shown.startsWith("&1 /cards/aaa"));
    EXPECT_TRUE(shown.contains(QStringLiteral("a\u2026b")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("b/\U0001F4C5.hlc")));

    f.form.openRecent(0);
    const std::string message = f.dialogs.last();
    EXPECT_LT(message.size(), 300u);
    // The message carries the same shortened path, without the menu prefix, and stays under 300
    // bytes.
    EXPECT_NE(message.find(caption.substr(3)), std::string::npos) << message;
    // A short path is shown whole.
    EXPECT_EQ(hl::form::elidedPath("/cards/a.hlc"), "/cards/a.hlc");
}

// While a row is half entered, or the row editor is open, the recent menu is off and drops are
// refused. Calls made anyway open nothing and say nothing. An accepted OUT, or Escape, turns the
// menu back on.
TEST(RecentCards, WaitWhereOpenIsNotAvailable) {
    Recent r;
    const std::string a = r.savedCard("a.hlc", "9");
    r.pair("8", "12");
    r.in("13");  // a row half entered: Open is off
    r.dialogs.shown.clear();
    EXPECT_FALSE(r.form.menus.openRecent.enabled);
    EXPECT_FALSE(r.form.acceptsDrop(a));
    r.form.openRecent(0);
    r.form.openDroppedFile(a);
    EXPECT_FALSE(r.form.saved.notice.visible);
    EXPECT_TRUE(r.dialogs.shown.empty());
    r.out("17");
    EXPECT_TRUE(r.form.menus.openRecent.enabled);

    r.form.gridClicked(3);  // the row editor
    EXPECT_FALSE(r.form.menus.openRecent.enabled);
    r.form.openRecent(0);
    EXPECT_FALSE(r.form.saved.notice.visible);
    r.form.escapePressed();
    EXPECT_TRUE(r.form.menus.openRecent.enabled);
}

// Only a name ending in ".hlc", in any case, is accepted. "/x/hlc" has no such ending and is
// refused. A refused drop opens nothing.
TEST(DroppedFile, OnlyCardFilesAndAsOpenWithItsQuestions) {
    Recent r;
    const std::string a = r.savedCard("a.hlc", "9");
    EXPECT_TRUE(r.form.acceptsDrop(a));
    EXPECT_TRUE(r.form.acceptsDrop("/x/Card.HLC"));
    EXPECT_FALSE(r.form.acceptsDrop("/x/card.txt"));
    EXPECT_FALSE(r.form.acceptsDrop("/x/hlc"));
    r.form.openDroppedFile(r.file("a.txt"));
    EXPECT_FALSE(r.form.saved.notice.visible);

    r.form.eraseCardClicked();  // options open only without a card
    r.form.optionsClicked();
    ASSERT_TRUE(r.form.optionsOpen());
    r.dialogs.shown.clear();
    // The options screen blocks the drop with its own message.
    r.form.openDroppedFile(a);
    EXPECT_EQ(r.dialogs.last(), kOptionsOpen);
    EXPECT_FALSE(r.form.saved.notice.visible);
    r.form.closeOptionsClicked();
    r.startCard();
    r.pair("8", "12");

    // Yes saves the working card first; a cancelled save keeps it.
    r.dialogs.shown.clear();
    r.dialogs.answers = {true};
    r.form.openDroppedFile(a);  // no file chosen for the save
    EXPECT_EQ(r.dialogs.shown.front().text, kSaveQuestion);
    EXPECT_FALSE(r.form.saved.notice.visible);
    EXPECT_EQ(r.form.sheet.cellText(3, 2), "12:00");

    // Yes with a file to save to keeps the working card there, then opens a, which moves to the
    // front of the recent list.
    const std::string working = r.file("working.hlc");
    r.dialogs.answers = {true};
    r.dialogs.saveAnswers = {working};
    r.form.openDroppedFile(a);
    EXPECT_TRUE(r.showing(a));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(working)));
    EXPECT_EQ(r.form.recentCards().front(), a);
}

// A file that exists but is no card is refused. It never enters the recent list, so a stays first.
TEST(DroppedFile, ADamagedFileIsRefusedAndNothingActsBehindAModalBox) {
    Recent r;
    const std::string a = r.savedCard("a.hlc", "9");
    const std::string bad = r.file("bad.hlc");
    {
        QFile f(QString::fromStdString(bad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a card");
    }
    r.dialogs.shown.clear();
    r.form.openDroppedFile(bad);
    ASSERT_EQ(r.dialogs.shown.size(), 1u);
    EXPECT_EQ(r.dialogs.last().rfind("The Hourleaf could not be opened.", 0), 0u);
    EXPECT_FALSE(r.form.saved.notice.visible);
    EXPECT_EQ(r.form.recentCards().front(), a) << "a file never opened is not recent";

    r.pair("8", "12");
    bool tried = false;
    // Runs while the erase's save question is open. Drops, recent entries and saved-list entries
    // must all do nothing behind that box.
    r.dialogs.whileOpen = [&] {
        EXPECT_FALSE(r.form.acceptsDrop(a));
        r.form.openDroppedFile(a);
        r.form.openRecent(0);
        r.form.savedListActivated(0);
        EXPECT_FALSE(r.form.saved.notice.visible);
        tried = true;
    };
    r.dialogs.answers = {false};
    r.form.eraseCardClicked();  // its save question is open
    EXPECT_TRUE(tried);
}

// The saved list of this run shows each card's employee name, and the path list lines up with it
// by index. The card saved with an OUT of "10" opens with 2.00 hours.
TEST(SavedList, AnEntryOpensTheCardSavedUnderIt) {
    Recent r;
    const std::string a = r.savedCard("a.hlc", "9");
    const std::string b = r.savedCard("b.hlc", "10");
    EXPECT_EQ(r.form.saved.list.items, (Paths{"Crew 12", "Crew 12"}));
    EXPECT_EQ(r.form.savedListPaths(), (Paths{a, b}));

    r.form.savedListActivated(1);
    EXPECT_TRUE(r.showing(b));
    EXPECT_EQ(r.form.total.hoursBox.text, "2.00");
    r.form.savedListActivated(0);
    EXPECT_TRUE(r.showing(a));

    ASSERT_TRUE(QFile::remove(QString::fromStdString(b)));
    r.dialogs.shown.clear();
    // A saved card that has gone is reported with its own wording, and the list keeps the entry.
    // Indexes -1 and 2 fall outside the list, so they show nothing.
    r.form.savedListActivated(1);
    EXPECT_EQ(r.dialogs.last(), joined({"The Hourleaf file could not be found:", b.c_str(), "",
                                        "It may have been moved or deleted."}));
    EXPECT_TRUE(r.showing(a));
    EXPECT_EQ(r.form.saved.list.items.size(), 2u) << "the list of this run keeps its entries";
    r.form.savedListActivated(-1);
    r.form.savedListActivated(2);
    EXPECT_EQ(r.dialogs.shown.size(), 1u);
}

TEST(SavedList, AFailedSaveAddsNoEntry) {
    Recent r;
    r.pair("8", "9");
    // Making the save fail at its second step leaves no entry in the saved list and none in the
    // recent list.
    hl::form::FormTestAccess::saveFaults(r.form).failAtStep = 2;
    r.dialogs.saveAnswers = {r.file("x.hlc")};
    r.form.saveCardClicked();
    EXPECT_TRUE(r.form.saved.list.items.empty());
    EXPECT_TRUE(r.form.savedListPaths().empty());
    EXPECT_TRUE(r.form.recentCards().empty());
}

}  // namespace
