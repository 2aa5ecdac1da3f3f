// The main window as a presentation model: its controls grouped by area
// (panels.h), the stored settings and the event handlers. Each handler lives in
// the source file named beside its group below.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "about_window.h"
#include "commands.h"
#include "card_summary_view.h"
#include "controls.h"
#include "crew_summary_view.h"
#include "summary_windows.h"
#include "documents/card_file.h"
#include "engine/card_correction.h"
#include "engine/hour_math.h"
#include "engine/sheet.h"
#include "modal_watch.h"
#include "panels.h"
#include "password_windows.h"
#include "prefs/last_folders.h"
#include "services.h"

namespace hl::prefs {
class SettingsStore;
class PasswordStore;
enum class Setting;
enum class ColourArea;
}  // namespace hl::prefs

namespace hl::form {

struct Services {
    Dialogs& dialogs;
    Sounds& sounds;
    prefs::SettingsStore& settings;
    Desktop& desktop;
    HelpViewer& help;
    Clock& clock;
    prefs::PasswordStore& passwords;
    Printer& printer;
    CardRecovery& recovery;
};

// How many changes of the card can be undone: a whole card of punches (200)
// and then some.
inline constexpr std::size_t kUndoDepth = 250;
// How many cards Open Recent lists.
inline constexpr std::size_t kRecentCardCount = 8;
// A longer path is shown with its middle left out, in menus and messages.
inline constexpr std::size_t kShownPathLength = 90;
std::string elidedPath(const std::string& path);
// The user's login name, from the account database.
std::string loginName();
// The time with its offset, as the corrections trail records it.
std::string trailTime(const QDateTime& t);
// The format a card's punches were typed in: its first punch tells; none
// for a card without one.
std::optional<ClockFormat> cardClockFormat(const hl::Sheet& card);

// Window sizes in twips.
inline constexpr int kNarrowWidth = 7100;
inline constexpr int kNarrowHeight = 7560;
inline constexpr int kWideWidth = 11820;
inline constexpr int kWideHeight = 8550;

class MainForm {
public:
    explicit MainForm(Services services);
    ~MainForm();
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // --- the window -------------------------------------------------------
    // The window's size in twips: wide while the options panel shows.
    int width() const { return optionsOpen() ? kWideWidth : kNarrowWidth; }
    int height() const { return optionsOpen() ? kWideHeight : kNarrowHeight; }
    Control* focused = nullptr;
    bool closeRequested = false;  // the exit command closes every window
    std::string programFolder = ".";
    // The language of the shown texts ("es"), for the help in that language;
    // empty while they are in English.
    std::string helpLanguage;

    // --- what the window shows, by area (panels.h) --------------------------
    // Every control declared from here to m_controlsEnd is listed by controls().
  private:
    ControlList m_windowControls;

  public:
    Menus menus;
    Toolbar toolbar;
    StartPanel startPanel;
    EmployeeHeading employee;
    PunchEntry punch;
    RowEditor editor;
    TotalArea total;
    SavedCards saved;
    OptionsPanel options;
    // The sheet the grid shows, with its drop shadow and its own colours:
    // fixed cells, other cells, and their lines.
    hl::Sheet sheet;
    Control gridShadow{"Label2"};
    // The grid as a control: where the keyboard is while the row cursor moves.
    Control grid{"Grid1"};

  private:
    ControlList::End m_controlsEnd;

  public:
    struct GridColours {
        Colour backFixed = kDesigned, foreFixed = kDesigned, gridFixed = kDesigned;
        Colour back = kDesigned, fore = kDesigned, grid = kDesigned;
    } gridColours;
    PasswordSetWindow passwordSetWindow;
    PasswordCheckWindow passwordCheckWindow;
    AboutWindow aboutWindow;

    // --- the stored settings, kept as the texts they were stored as and
    // stored back unchanged; the choices are read as numbers only through
    // clockFormat(), rounding(), reportFont() and soundSwitch(), the break
    // amounts through their boxes, the colours through applyColours() -------
    std::string clockFormatText;
    std::string roundingText;
    std::string breakAdditionText;
    std::string breakDeductionText;
    std::string soundsText;
    std::string reportFontText;
    // The sixteen colour choices, as decimal texts or empty.
    std::string employeeTextColour, employeeBackColour, gridTextColour, gridBackColour,
        fixedBackColour, fixedTextColour, gridLineColour, fixedLineColour, listBackColour,
        listTextColour, punchInTextColour, punchInBackColour, punchOutTextColour,
        punchOutBackColour, totalTextColour, totalBackColour;
    std::string passwordHash;  // the stored hash; empty when no lock is set
    std::string lineBreak;  // what multi-line texts are joined with

    // The variable a stored setting is read into and saved from.
    std::string& setting(prefs::Setting key);
    // Stores these settings, in this order, in one write of the store.
    void saveSettings(std::span<const prefs::Setting> keys);

    // The stored choices above, read one way wherever they are used: the text
    // as a number, so "01" is 1; none (-1) when it is not one of the values.
    // A rounding that is none of them reckons to the minute.
    std::optional<ClockFormat> clockFormat() const;
    Rounding rounding() const;
    int reportFont() const;    // 1 small or 2 large
    int soundSwitch() const;   // 1 on or 2 off

    // What the window is doing, by name.
    bool optionsOpen() const { return options.open; }
    bool editorOpen() const { return editor.open; }
    bool viewingSavedCard() const { return saved.viewing; }
    // An IN was written and its OUT is awaited: the card is half a row.
    bool outPunchAwaited() const { return m_outPunchAwaited; }

    // --- the commands (commands.h, form_menus.cpp) ----------------------------
    // Each command's menu item state: caption, availability, check mark, keys.
    MenuItem& command(CommandId id) { return m_commands[static_cast<std::size_t>(id)]; }
    const MenuItem& command(CommandId id) const {
        return m_commands[static_cast<std::size_t>(id)];
    }
    // Runs the command's handler, as its menu item, button or keys do.
    void runCommand(CommandId id);
    // A toolbar button is available as its command is.
    bool toolButtonEnabled(int index) const;

    // Moves the focus; a break box that loses it validates itself (form_options.cpp).
    void setFocus(Control* c);

    // Every control and menu item (the menus and the commands that have one),
    // for the window to bind by name. The controls are those declared between
    // m_windowControls and m_controlsEnd, in that order: declaring one is
    // listing it.
    std::vector<Control*> controls();
    std::vector<MenuItem*> menuItems();

    // --- start-up and the end (form_startup.cpp) -----------------------------
    // With soundCheckAfterShow set, load leaves the sound device check
    // to checkSoundDevice(), which the window calls once it is on screen:
    // the sound system is then loaded after the first paint.
    bool soundCheckAfterShow = false;
    void load();
    void checkSoundDevice();
    void unload();
    // The title-bar close box: true when the window may close (form_lifecycle.cpp).
    bool mayClose();

    // --- menus and toolbar (form_menus.cpp, form_files.cpp, form_print.cpp,
    // form_colours.cpp) ------------------------------------------------------------
    void toolButtonClicked(int index);
    void calculatorClicked();
    void helpContentsClicked();
    void soundsOnClicked();
    void soundsOffClicked();
    void smallFontClicked();
    void largeFontClicked();
    void saveCardClicked();
    // Saves the card through the save dialog. True when the card may be left:
    // it was written, or it holds nothing to save. False when the user
    // cancelled or the file could not be written; the card stays as it was.
    bool saveCard();
    void openCardClicked();
    // Opens a card file for viewing, as the Open command does after its dialog.
    void openPath(const std::string& path);
    void printClicked();
    void exportPdfClicked();
    // The sixteen items of Settings > Color, each opening the colour picker.
    void colourItemClicked(prefs::ColourArea area);
    void defaultColoursClicked();

    // --- start panel, erasing and exit (form_lifecycle.cpp) -------------------
    void startClicked();
    // KeyPress handlers return the character to type, or 0 when swallowed.
    char employeeKeyPress(char key);
    char dateKeyPress(char key);
    void startOkClicked();
    void eraseCardClicked();
    void exitClicked();

    // --- punch entry (form_punch.cpp) -----------------------------------------
    char punchInKeyPress(char key);
    char punchOutKeyPress(char key);
    void punchInKeyDown(int keyCode);
    void punchOutKeyDown(int keyCode);
    // The Insert and Delete keys of the IN box.
    void addBreakRow();
    void deductBreakRow();

    // --- row editor (form_editor.cpp) -----------------------------------------
    void gridClicked(int row);
    void editRowClicked();
    void insertRowClicked();
    void deleteRowClicked();
    char rowBoxKeyPress(char key);

    // --- the grid's row cursor and the editor by keyboard (form_keyboard.cpp) ---
    // The row Enter or Space selects: an entry row from the first to the last
    // one holding an IN cell (the first when none does).
    int rowCursor() const;
    void moveRowCursor(int row);
    // Up, Down, Page Up, Page Down, Home and End move the cursor, by
    // gridPageRows for a page; Enter and Space select its row as a click on it
    // does. False for any other key, and when the grid takes no clicks.
    bool gridKeyPressed(int keyCode);
    int gridPageRows = 10;
    // Leaves the row editor as if the row had never been selected: the card,
    // the total, the entry boxes and the commands as they were; or closes the
    // start panel without starting. False when neither is open.
    bool escapePressed();

    // --- undo and redo of the card --------------------------------------
    // Every change to the card (an accepted punch, a break row, a row edit,
    // a break edit, Insert Row, Delete Row) is one step. Start, Erase and
    // Open forget them; nothing is undone while the row editor or a modal
    // box is open.
    bool canUndo() const;
    bool canRedo() const;
    std::string undoText() const;  // "Undo Break Deduction"; "" when there is none
    std::string redoText() const;
    void undo();
    void redo();
    // A modal box of this window is open: commands that act behind it wait.
    bool modalOpen() const { return m_dialogWatch.modalOpen(); }

    // --- other ways to open a card ---------------------------------------
    // Newest first, at most kRecentCardCount, as full paths.
    const std::vector<std::string>& recentCards() const { return m_recentCards; }
    // The captions of the Open Recent items: "&1 /path/card.hlc".
    std::vector<std::string> recentCardCaptions() const;
    // Each opens as Open does, its questions first; a file that is gone is
    // said so (and taken off the recent list).
    void openRecent(int index);
    // Whether a file dropped on the window would be taken: an .hlc file while
    // Open is available.
    bool acceptsDrop(const std::string& path) const;
    void openDroppedFile(const std::string& path);
    // Double click or Enter on an entry of the saved list: the card saved under it.
    void savedListActivated(int index);
    // The file each entry of the saved list was saved to, entry by entry.
    const std::vector<std::string>& savedListPaths() const { return m_savedListPaths; }

    // --- total (form_punch.cpp) -------------------------------------------------
    void totalHoursMouseMoved();
    void wageTipMouseMoved();
    void totalFrameMouseMoved();
    void windowMouseMoved();

    // --- options panel (form_options.cpp) ---------------------------------------
    void optionsClicked();
    void closeOptionsClicked();
    void twelveHourClicked();
    void twentyFourHourClicked();
    void decimalClicked();
    void roundMinuteClicked();
    void roundRowQuarterClicked();
    void roundTotalQuarterClicked();
    void showRoundingOption(Rounding rounding);
    char breakAdditionKeyPress(char key);
    char breakDeductionKeyPress(char key);
    void breakAdditionLostFocus();
    void breakDeductionLostFocus();
    void keypadPictureClicked();
    void keypadLinkClicked();
    void keypadHelpClicked();
    void keyboardPictureClicked();
    void keyboardLinkClicked();
    void keyboardHelpClicked();

    // --- password lock (form_password.cpp) --------------------------------------
    void padlockClicked();
    char passwordKeyPress(char key);
    char confirmKeyPress(char key);
    void passwordSetCancelled();
    char passwordCheckKeyPress(char key);
    void passwordCheckCancelled();

    // --- About box (form_about.cpp) -----------------------------------------------
    void aboutClicked();
    // Tools > Employees…: the employees list and their pay terms.
    void employeesClicked();
    void aboutTimerTicked();
    void websiteClicked();
    void supportEmailClicked();
    void aboutExitClicked();

    // --- the card summary and crew windows (summary_windows.h) ---------------
    // Their own model, which sees the card on screen and the services only.
    SummaryWindows& summaries() { return *m_summaries; }
    const SummaryWindows& summaries() const { return *m_summaries; }

    // --- correcting a saved card with a trail (form_correct.cpp) ---------------
    // Asks for a reason and turns the card viewed into a working card with the
    // same employee, date and rows, every cell as stored. Rows changed then are
    // reckoned with the rounding the stored cells were written under; Save
    // offers the original file and adds the changed cells to its corrections
    // file. Nothing is written until then.
    void correctCardClicked();
    bool correcting() const { return m_correction.has_value(); }

    // --- verifying a saved card by a blind second keying (form_verify.cpp) -----
    // The stored rows are set aside and the grid shows row numbers only; the
    // user keys the card again in the punch boxes. Each completed row is
    // compared with the stored one; a difference asks to keep the stored
    // value, take the new one or key the row again. When every stored row is
    // keyed, or Escape in the entry ends it early, the agreement is shown and
    // recorded in the corrections file, and the stored card is shown again:
    // as a correction awaiting Save when a new value was taken. Undo is off
    // meanwhile: Key the Row Again takes a row back.
    void verifyCardClicked();
    bool verifying() const { return m_verify.has_value(); }

    // --- the end of the program from outside (form_recovery.cpp) ---------------
    // The session is ending (the session manager asks for unsaved work): the
    // settings are saved and an unsaved card is kept for the next start, in
    // place of one kept earlier in this run. No question is asked; the
    // program goes on.
    void keepForNextStart();
    // A signal or the session manager ends the program now: as
    // keepForNextStart, and from then on closing asks nothing and keeps the
    // kept card.
    void endFromOutside();
    bool endedFromOutside() const { return m_endedFromOutside; }
    // At start: offers the cards kept by earlier runs, oldest first, to be
    // put back as the working card or discarded.
    void offerKeptCards();
    // The working card when it holds entries not saved as they are, with its
    // total in the spare row as a saved card has it.
    std::optional<docs::CardCells> unsavedCard() const;

  private:
    friend struct FormTestAccess;  // tests/support/form_test_access.h
    // Declared before m_svc, which reaches the dialogs through it.
    ModalWatch m_dialogWatch;
    Services m_svc;
    std::string m_helpFile;         // kept at start-up for help requests
    Colour m_lastPickedColour = 0;  // where the colour picker opens next

    // Shared by every area (form_startup.cpp).
    void warn(const std::string& text, const std::string& title = kAppTitle);
    void warningCue();
    // The Sounds menu's mark, which the start, erase, print and exit cues follow.
    bool soundsOn() const { return command(CommandId::SoundsOn).checked; }
    std::string joinLines(std::initializer_list<ShownText> parts) const;
    // The commands and the toolbar (form_menus.cpp).
    void initCommands();
    // Every command's availability and the Edit menu's captions, from the
    // named states above; called after whatever changes one of them.
    void updateCommandState();
    // An IN accepted, its OUT not yet: only Exit and the like are available.
    void setOutPunchAwaited(bool on);
    std::vector<MenuItem> m_commands;  // by CommandId
    bool m_outPunchAwaited = false;

    // Start panel, erasing and exit (form_lifecycle.cpp).
    Answer askToSave();  // the warning cue and the save question
    bool confirmExit();  // the exit command's questions and cue; true to end
    // Shows or leaves the read-only view of a card opened from a file.
    void showSavedCardView(bool on);
    // The card's rows, date and total; the name shown above the grid stays.
    void clearCard();
    void fullErase();   // the card, the entry and the view back to no card
    // The start panel's name without what the key filter keeps out, and why
    // the card file could not carry it ("" when it can).
    std::string startPanelName() const;
    std::string nameRefusal(const std::string& name) const;
    bool closeStartPanel();  // false when it is not open
    void shortErase();  // the card and its name, after a save or over an opened file

    // Files (form_files.cpp) and printing (form_print.cpp).
    void showOpenedCard(const std::string& path, const docs::CardCells& cells);
    // The cells of the last successful save, to tell an unsaved card.
    std::optional<docs::CardCells> m_savedCard;
    // The report's pages after the checks Print and Export make; empty when refused.
    std::vector<docs::ReportPage> preparedReport();

    // Punch entry (form_punch.cpp) and break rows (form_breaks.cpp): the four
    // entries share one shape, 12/24-hour or decimal, IN or OUT.
    void enterClockIn();
    void enterClockOut();
    void enterDecimalIn();
    void enterDecimalOut();
    void enterPunch(bool isIn, bool decimal);
    void inRefused();
    void outRefused();
    void sheetFullRefusal();
    void showPunchRefusal(int code, bool isIn);
    void inAccepted(const std::string& text);
    void outAccepted(const std::string& text);
    bool findInRow();
    bool findOutRow();
    void setTotal(const std::string& text) { total.hoursBox.text = text; }
    void updateTotal();

    // Row editor (form_editor.cpp).
    void openRowEditor(int row);
    void closeRowEditor();
    // The editor's buttons in place of the punch boxes and clock, or back.
    void showEditorButtons(bool on);
    // The punch entry frame back from the editor's look, Open and Save back on.
    void restoreEntryLook();
    void paintRow(int row, Colour colour);

    // Options panel (form_options.cpp, form_breaks.cpp, form_password.cpp).
    void selectClockOption(OptionButton& opt);
    // A clock format's option clicked: it takes effect when the option is selected.
    void clockFormatClick(ClockFormat format);
    void roundingClick(Rounding rounding, OptionButton& opt);
    void selectRoundingButton(std::optional<Rounding> rounding);
    void showRoundingCaption(Rounding rounding);
    void validateBreakBox(bool addition);
    void readPassword();
    // A stored password that is no hash locks for good: tell where to remove
    // it. True when told.
    bool tellIfPasswordUnreadable();
    // The password windows are closed at the end of start-up and of the program.
    void closePasswordWindows();
    // A rounding click while a password is set waits for the check window.
    void openPasswordCheck(Rounding clicked);

    // Colours (form_colours.cpp): the stored colours or each area's default.
    void applyColours();
    void paintArea(prefs::ColourArea area, Colour c);

    // Undo and redo (form_undo.cpp), other ways to open a card (form_recent.cpp).
    // What a step of the card changes, to be put back exactly.
    struct CardState {
        hl::Sheet sheet;
        std::vector<Control> controls;  // entryControls(), in order
        bool outPunchAwaited = false;
        std::string total;              // the total box's text
        std::string inText, outText;    // the IN and OUT cells just written
        bool lastRowReached = false;
        bool insertedRowOpen = false;
        bool editorOpen = false;
        Colour selectionColour = kDesigned;
        Control* focus = nullptr;
        int rowCursor = 0;
    };
    struct UndoStep {
        ShownText name;
        CardState state;
    };
    std::vector<Control*> entryControls();
    CardState captureCardState();
    void restoreCardState(const CardState& state);
    // Keeps `before` as an undo step named `name` when the card differs from
    // it; changes made inside the row editor wait for the editor's own step.
    void recordStep(ShownText name, const CardState& before);
    // The row editor closed after a change: one step back to before the selection.
    void recordEditorStep(ShownText name);
    void clearHistory();
    std::deque<UndoStep> m_undoSteps;
    std::deque<UndoStep> m_redoSteps;
    // The card as it was when the row editor opened, for Escape and the editor's step.
    std::optional<CardState> m_editorStart;
    int m_rowCursor = hl::Sheet::FirstEntryRow;

    // Open, the recent list, the drop and the saved list share these.
    bool readyToReplaceCard();
    bool openFromList(const std::string& path, bool fromRecentList);
    void rememberRecentCard(const std::string& path);
    std::vector<std::string> m_recentCards;
    std::vector<std::string> m_savedListPaths;

    // Where a save dialog starts (form_files.cpp): the folder that kind of
    // file was last saved to, and a name of the card's employee and date
    // (then `extra`), or of the crew's folder and today's date.
    SuggestedFile suggestCardFile(prefs::FileKind kind, const char* suffix,
                                  const std::string& extra = {}) const;
    void rememberSavedFolder(prefs::FileKind kind, const std::string& path);

    // Makes a step of every later save fail (tests).
    hl::docs::WriteFaults m_saveFaults;
    hl::docs::WriteFaults m_trailFaults;  // the same for the corrections file's save
    std::string m_userName = loginName();  // the login name the corrections trail records
    // The summary windows read the card through this (form_files.cpp).
    class SummaryCard;
    void makeSummaryWindows();
    std::unique_ptr<CardOnScreen> m_summaryCard;
    std::unique_ptr<SummaryWindows> m_summaries;

    // The end of the program from outside (form_recovery.cpp): the settings
    // it saves, in their order.
    void saveEndOfRunSettings();
    void restoreCard(docs::CardCells cells);
    // A kept card that was being corrected: put back with its correction.
    void resumeCorrection(const docs::KeptCorrection& kept, const docs::CardCells& cells);
    std::string m_keptName;  // the card this run kept for the next start

    // The correction under way (form_correct.cpp): the file and the card as
    // opened, the reason, and the rounding and clock format rows are reckoned with.
    struct Correction {
        std::string path;
        hl::Sheet stored;
        std::string reason;
        Rounding rounding = Rounding::Minute;
        ClockFormat clock = ClockFormat::TwentyFour;
    };
    std::optional<Correction> m_correction;
    std::string m_openedPath;  // the card file the saved-card view shows
    // What its corrections file says, for the card summary; kept through a correction.
    std::optional<docs::CorrectionsSummary> m_openedCorrections;
    void readOpenedCorrections();  // from the trail beside m_openedPath
    bool saveCorrection();

    // The verification under way (form_verify.cpp): the card as opened and the
    // comparison; rows are keyed and reckoned in the card's format and rounding.
    struct Verifying {
        std::string path;
        hl::Sheet stored;
        hl::Verification check;
        std::optional<Rounding> inferred;
        Rounding rounding = Rounding::Minute;
        ClockFormat clock = ClockFormat::TwentyFour;
    };
    std::optional<Verifying> m_verify;
    // A row was completed in the entry boxes: compared when verifying.
    void verifyKeyedRow();
    // Escape in the entry: true when the user chose to end the verification.
    bool askToEndVerification();
    void endVerification();
    bool m_endedFromOutside = false;
};

}  // namespace hl::form
