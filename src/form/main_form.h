// The main window as a presentation model: every control as plain state, the
// shared variables of the running program, and the event handlers.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls.h"
#include "about_window.h"
#include "modal_watch.h"
#include "password_windows.h"
#include "documents/card_file.h"
#include "engine/sheet.h"
#include "services.h"

namespace hl::prefs {
class SettingsStore;
class PasswordStore;
enum class Setting;
enum class ColourArea;
}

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

// Window sizes in twips.
inline constexpr int kNarrowWidth = 7100;
inline constexpr int kNarrowHeight = 7560;
inline constexpr int kWideWidth = 11820;
inline constexpr int kWideHeight = 8550;

class MainForm {
public:
    explicit MainForm(Services services);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // --- the window ---------------------------------------------------
    int width = 0;   // twips
    int height = 0;  // twips
    Control* focused = nullptr;
    bool closeRequested = false;  // the exit command closes every window
    std::string helpFile;         // kept at start-up for help requests
    std::string programFolder = ".";

    std::array<ToolButton, 14> toolButtons{};  // 1-based; [0] unused

    // Menus.
    MenuItem fileMenu{"mnuFile", QT_TRANSLATE_NOOP("Hourleaf", "&Hourleaf")};
    MenuItem openCardItem{"mnuFileOpen", QT_TRANSLATE_NOOP("Hourleaf", "&Open Hourleaf")};
    // The cards opened or saved last: the window lists recentCardCaptions() under it.
    MenuItem openRecentMenu{"openRecentMenu", QT_TRANSLATE_NOOP("Hourleaf", "Open &Recent")};
    MenuItem saveCardItem{"mnufilesave", QT_TRANSLATE_NOOP("Hourleaf", "&Save Hourleaf")};
    MenuItem eraseCardItem{"mnuWipe", QT_TRANSLATE_NOOP("Hourleaf", "&Erase Hourleaf")};
    MenuItem printCardItem{"mnuPrint", QT_TRANSLATE_NOOP("Hourleaf", "&Print Hourleaf")};
    MenuItem exportPdfItem{"mnuExportPdf", QT_TRANSLATE_NOOP("Hourleaf", "Export to P&DF\u2026")};
    MenuItem exitItem{"mnuFileExit", QT_TRANSLATE_NOOP("Hourleaf", "E&xit")};
    MenuItem editMenu{"editMenu", QT_TRANSLATE_NOOP("Hourleaf", "&Edit")};
    // Each names its step once there is one: "&Undo Break Deduction".
    MenuItem undoItem{"undoItem", QT_TRANSLATE_NOOP("Hourleaf", "&Undo")};
    MenuItem redoItem{"redoItem", QT_TRANSLATE_NOOP("Hourleaf", "&Redo")};
    MenuItem optionsItem{"mnuOpt", QT_TRANSLATE_NOOP("Hourleaf", "&Options")};
    MenuItem settingsMenu{"mnuSettings", QT_TRANSLATE_NOOP("Hourleaf", "&Settings")};
    MenuItem reportsMenu{"mnuReports", QT_TRANSLATE_NOOP("Hourleaf", "Reports")};
    MenuItem smallFontItem{"mnuRepSmFont", QT_TRANSLATE_NOOP("Hourleaf", "Small Font")};
    MenuItem largeFontItem{"mnuRepLrgFont", QT_TRANSLATE_NOOP("Hourleaf", "Large Font")};
    MenuItem soundsMenu{"mnuSounds", QT_TRANSLATE_NOOP("Hourleaf", "Sounds")};
    MenuItem soundsOnItem{"mnuSoundsOn", QT_TRANSLATE_NOOP("Hourleaf", "On")};
    MenuItem soundsOffItem{"mnuSoundsOff", QT_TRANSLATE_NOOP("Hourleaf", "Off")};
    // Alt+H belongs to the Hourleaf menu.
    MenuItem helpMenu{"mnuHelp", QT_TRANSLATE_NOOP("Hourleaf", "He&lp")};
    MenuItem aboutItem{"mnuAbout", QT_TRANSLATE_NOOP("Hourleaf", "&About")};
    MenuItem helpContentsItem{"mnuHelpHelp", QT_TRANSLATE_NOOP("Hourleaf", "&Help")};

    // Main area.
    Control startButton{"cmdstart", QT_TRANSLATE_NOOP("Hourleaf", "Start Hourleaf")};
    Control entryFrame{"frameEntry", QT_TRANSLATE_NOOP("Hourleaf", "Time Punched")};
    Control clockHeading{"Txtclock", QT_TRANSLATE_NOOP("Hourleaf", "Clock Format")};
    Control clockFormatLabel{"LblClock"};
    Control punchInLabel{"lblIN", QT_TRANSLATE_NOOP("Hourleaf", "IN")};
    Control punchInBox{"txtin"};
    Control punchOutLabel{"lblOUT", QT_TRANSLATE_NOOP("Hourleaf", "OUT")};
    Control punchOutBox{"txtout"};
    Control breakEditHint{
        "Lblbreakinst",
        QT_TRANSLATE_NOOP("Hourleaf",
                          "Edit the break time below in minutes, positive or negative")};
    Control deleteRowButton{"CmdDel", QT_TRANSLATE_NOOP("Hourleaf", "Delete Row")};
    Control editRowButton{"CmdEdit", QT_TRANSLATE_NOOP("Hourleaf", "Edit Row")};
    Control insertRowButton{"CmdInsert", QT_TRANSLATE_NOOP("Hourleaf", "Insert Row")};
    Control rowBox{"TxtRow"};
    Control savedListHeading{"lblListinst",
                             QT_TRANSLATE_NOOP("Hourleaf", "List of Hourleafs Saved.")};
    ListBox savedList{"List1"};
    Control employeeFrame{"frameempl"};
    Control employeeHeading{"Label5", QT_TRANSLATE_NOOP("Hourleaf", "Hourleaf Calculations for:")};
    Control employeeName{"lblempl"};
    Control savedCardNotice{
        "Lblsavedfile",
        QT_TRANSLATE_NOOP("Hourleaf", "The Grid is showing a  previously saved hourleaf.")};
    Control savedFilePath{"Txtsavedfilename"};
    Control startFrame{"framestart"};
    Control nameInstructions{"lblEmplInstr"};
    Control employeeBox{"txtempl"};
    Control dateHeading{"Lbltabdate", QT_TRANSLATE_NOOP("Hourleaf", "Tabulation Date")};
    Control dateBox{"TxtHlcdate"};
    Control startOkButton{"CmdStartOK", QT_TRANSLATE_NOOP("Hourleaf", "OK")};
    Control gridShadow{"Label2"};  // the grid's drop shadow
    Control totalFrame{"frametot"};
    Control roundingHeading{"Label3", QT_TRANSLATE_NOOP("Hourleaf", "Rounding")};
    Control roundingCaption{"LblRound"};
    Control savedRoundingNote{"LblRoundopenfile"};
    Control totalHoursBox{"txtGrandtot"};
    Control totalHoursLabel{"lbltotHours", QT_TRANSLATE_NOOP("Hourleaf", "Total Hours")};
    Control wageTip{"txtgttip"};
    Control keypadHelp{"Txtkeypad"};
    Control keyboardHelp{"Txtkeyboard"};

    // Options panel.
    Control optionsFrame{"FrameOptions"};
    Control clockFormatFrame{"FrameEntryStyle", QT_TRANSLATE_NOOP("Hourleaf", "Clock Format")};
    Control twelveHourLabel{"Lbl12H", QT_TRANSLATE_NOOP("Hourleaf", "            12 Hour")};
    Control twentyFourHourLabel{"Lbl24H", QT_TRANSLATE_NOOP("Hourleaf", "            24 Hour")};
    Control decimalLabel{"LblDec", QT_TRANSLATE_NOOP("Hourleaf", "            Decimal")};
    OptionButton twelveHourOption{"Opt12H"};
    OptionButton twentyFourHourOption{"Opt24H"};
    OptionButton decimalOption{"OptDec"};
    Control clockInstructions{"LblEntryinst"};
    Control keypadHelpPicture{"Image1"};
    Control keypadHelpLink{"Lblkeypad", QT_TRANSLATE_NOOP("Hourleaf", "Keypad Help")};
    Control roundingFrame{"FrameRounding", QT_TRANSLATE_NOOP("Hourleaf", "Rounding")};
    Control roundMinuteLabel{
        "lblrnd1",
        QT_TRANSLATE_NOOP("Hourleaf",
                          "    Round Elapsed         Hours to           nearest minute.")};
    Control roundRowQuarterLabel{
        "Lblrnd4",
        QT_TRANSLATE_NOOP(
            "Hourleaf",
            "          Round             Elapsed Hours         to nearest        Quarter "
            "Hour")};
    Control roundTotalQuarterLabel{
        "LblrndT4",
        QT_TRANSLATE_NOOP(
            "Hourleaf",
            "      Round Total         Hours ONLY           to nearest        Quarter "
            "Hour")};
    OptionButton roundMinuteOption{"Optrnd1"};
    OptionButton roundRowQuarterOption{"Optrnd4"};
    OptionButton roundTotalQuarterOption{"OptrndT4"};
    Control padlock{"Image3"};
    Control padlockSquare{"Label14"};
    Control passwordCaption{"Label13", QT_TRANSLATE_NOOP("Hourleaf", "Set or Change Password")};
    Control breaksFrame{"FrameBreaks", QT_TRANSLATE_NOOP("Hourleaf", "Automatic Break Entries")};
    Control breakAdditionHeading{"lblBraddCaption",
                            QT_TRANSLATE_NOOP("Hourleaf", "Enter Break Addition in Minutes")};
    Control breakAdditionBox{"txtBradd"};
    Control breakAdditionHours{"LblBradd"};
    Control breakDeductionHeading{"lblBrdedCaption",
                            QT_TRANSLATE_NOOP("Hourleaf", "Enter Break Deduction in Minutes")};
    Control breakDeductionBox{"Txtbrded"};
    Control breakDeductionHours{"LblBrded"};
    Control keyboardHelpPicture{"Image2"};
    Control keyboardHelpLink{"Label9", QT_TRANSLATE_NOOP("Hourleaf", "Keyboard help")};
    Control closeOptionsButton{"CmdCloseOptions", QT_TRANSLATE_NOOP("Hourleaf", "Close Options")};

    // The sheet and its total.
    hl::Sheet sheet;
    // The grid as a control: where the keyboard is while the row cursor moves.
    Control grid{"Grid1"};
    // The grid's own colours: fixed cells, other cells, and their lines.
    struct GridColours {
        Colour backFixed = kDesigned, foreFixed = kDesigned, gridFixed = kDesigned;
        Colour back = kDesigned, fore = kDesigned, grid = kDesigned;
    } gridColours;

    // --- shared variables ---------------------------------------------
    std::string lineBreak;
    // Kept as the texts they were stored as, and stored back unchanged; read as
    // numbers only through clockFormat(), rounding(), reportFont() and
    // soundSwitch(), the break values only through their boxes.
    std::string clockFormatText;
    std::string roundingText;
    std::string breakAdditionText;
    std::string breakDeductionText;
    std::string soundsText;
    std::string reportFontText;
    int roundingChoice = 0;
    int roundingBeforeCheck = 0;
    int cancellingCheck = 0;
    std::string acceptedIn;
    std::string acceptedOut;
    int lastRowReached = 0;
    int insertedRowOpen = 0;
    Colour editedRowColour = kDesigned;
    int saveCancelled = 0;
    std::string passwordHash;  // the stored hash; empty when no lock is set
    // The sixteen colour choices, as decimal texts or empty.
    std::string employeeTextColour, employeeBackColour, gridTextColour, gridBackColour,
        fixedBackColour, fixedTextColour, gridLineColour, fixedLineColour, listBackColour,
        listTextColour, punchInTextColour, punchInBackColour, punchOutTextColour,
        punchOutBackColour, totalTextColour, totalBackColour;

    // The variable a stored setting is read into and saved from.
    std::string& setting(prefs::Setting key);
    // Stores these settings, in this order, in one write of the store.
    void saveSettings(std::span<const prefs::Setting> keys);

    // The stored choices above, read one way wherever they are used: the text
    // as a number, so "01" is 1; -1 when it is not one of the values.
    int clockFormat() const;  // 12, 24 or 0 (decimal)
    int roundingMode() const;     // 1, 4 or 41
    int reportFont() const;   // 1 small or 2 large
    int soundSwitch() const;  // 1 on or 2 off

    // Moves the focus; a break box that loses it validates itself.
    void setFocus(Control* c);

    // Every control, for the window to bind by name.
    std::vector<Control*> controls();
    std::vector<MenuItem*> menuItems();

    // --- start-up and the window --------------------------------------
    // With soundCheckAfterShow set, load leaves the sound device check
    // to checkSoundDevice(), which the window calls once it is on screen:
    // the sound system is then loaded after the first paint.
    bool soundCheckAfterShow = false;
    void load();
    void checkSoundDevice();
    void unload();
    void centreWindow() {}  // the window centres itself after each change of size
    void toolButtonClicked(int index);
    void calculatorClicked();

    // --- options panel ------------------------------------------------
    void optionsClicked();
    void closeOptionsClicked();
    void twelveHourClicked();
    void twentyFourHourClicked();
    void decimalClicked();
    void roundMinuteClicked();
    void roundRowQuarterClicked();
    void roundTotalQuarterClicked();
    void showRoundingOption(int n);
    bool isOptionsOpen() const { return width == kWideWidth; }

    // --- break boxes --------------------------------------------------
    // KeyPress handlers return the character to type, or 0 when swallowed.
    char breakAdditionKeyPress(char key);
    char breakDeductionKeyPress(char key);
    void breakAdditionLostFocus();
    void breakDeductionLostFocus();

    // --- menus and pop-ups --------------------------------------------
    void soundsOnClicked();
    void soundsOffClicked();
    void smallFontClicked();
    void largeFontClicked();
    void keypadPictureClicked() { keypadHelp.visible = true; }
    void keypadLinkClicked() { keypadHelp.visible = true; }
    void keypadHelpClicked() { keypadHelp.visible = false; }
    void keyboardPictureClicked() { keyboardHelp.visible = true; }
    void keyboardLinkClicked() { keyboardHelp.visible = true; }
    void keyboardHelpClicked() { keyboardHelp.visible = false; }
    void totalHoursMouseMoved() { wageTip.visible = true; }
    void wageTipMouseMoved() { wageTip.visible = false; }
    void totalFrameMouseMoved() { wageTip.visible = false; }
    void windowMouseMoved() { wageTip.visible = false; }
    void helpContentsClicked();

    // --- punch entry --------------------------------------------------
    char punchInKeyPress(char key);
    char punchOutKeyPress(char key);
    void punchInKeyDown(int keyCode);
    void punchOutKeyDown(int keyCode);
    void enterClockIn();
    void enterClockOut();
    void enterDecimalIn();
    void enterDecimalOut();

    // --- lifecycle and files ------------------------------------------
    void startClicked();
    char employeeKeyPress(char key);
    char dateKeyPress(char key);
    void startOkClicked();
    void eraseCardClicked();
    void exitClicked();
    // The title-bar close box: true when the window may close.
    bool mayClose();
    void saveCardClicked();
    void openCardClicked();
    void openPath(const std::string& path);
    // Test seam: makes a step of every later save fail.
    hl::docs::WriteFaults saveFaults;

    // --- breaks and the row editor ------------------------------------
    void addBreakRow();
    void deductBreakRow();
    void gridClicked(int row);
    void editRowClicked();
    void insertRowClicked();
    void deleteRowClicked();
    char rowBoxKeyPress(char key);

    // --- the grid's row cursor and the row editor by keyboard ----------
    // The row Enter or Space selects: an entry row from the first to the last
    // one holding an IN cell (the first when none does).
    int rowCursor() const;
    void moveRowCursor(int row);
    // Up, Down, Page Up, Page Down, Home and End move the cursor, by
    // gridPageRows for a page; Enter and Space select its row as a click on it
    // does. False for any other key, and when the grid takes no clicks.
    bool gridKeyPressed(int keyCode);
    int gridPageRows = 10;
    bool rowEditorOpen() const;
    // Leaves the row editor as if the row had never been selected: the card,
    // the total, the entry boxes and the commands as they were. False when
    // the editor is not open.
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

    // --- password lock ------------------------------------------------
    PasswordSetWindow passwordSetWindow;
    PasswordCheckWindow passwordCheckWindow;
    void padlockClicked();
    char passwordKeyPress(char key);
    char confirmKeyPress(char key);
    void passwordSetCancelled();
    char passwordCheckKeyPress(char key);
    void passwordCheckCancelled();

    // --- colours ------------------------------------------------------
    // The sixteen items of Settings > Color, each opening the colour picker.
    void colourItemClicked(prefs::ColourArea area);
    void defaultColoursClicked();

    // --- help and About -----------------------------------------------
    AboutWindow aboutWindow;
    void aboutClicked();
    void aboutTimerTicked();
    void websiteClicked();
    void supportEmailClicked();
    void aboutExitClicked();

    // --- printing -----------------------------------------------------
    void printClicked();
    void exportPdfClicked();

    // --- the end of the program from outside --------------------------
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

protected:
    // Declared before m_svc, which reaches the dialogs through it.
    ModalWatch m_dialogWatch;
    Services m_svc;

    void warn(const std::string& text, const std::string& title = kAppTitle);
    void warningCue();
    bool soundsOn() const { return soundsOnItem.checked; }
    void setFileCommands(bool enabled);
    void setTotal(const std::string& total) { totalHoursBox.text = total; }
    void updateTotal();
    void restoreEntryLook();
    std::string joinLines(std::initializer_list<ShownText> parts) const;

    // Start-up step 12: the stored colours or each area's default.
    void applyColours();
    // The password windows are closed at the end of start-up and of the program.
    void closePasswordWindows();
    // A rounding click while a password is set waits for the check window.
    void openPasswordCheck(int clickedOption);

    // lifecycle and files
    bool askToSave();          // the warning cue and the save question; true for Yes
    bool confirmExit();        // the exit command's questions and cue; true to end
    void fullErase();
    void shortErase();
    void showOpenedCard(const std::string& path, const docs::CardCells& cells);
    // The cells of the last successful save, to tell an unsaved card.
    std::optional<docs::CardCells> m_savedCard;

    // row editor
    void openRowEditor(int row);
    void closeRowEditor();
    void paintRow(int row, Colour colour);

private:
    // What a step of the card changes, to be put back exactly.
    struct CardState {
        hl::Sheet sheet;
        std::vector<Control> controls;  // entryControls(), in order
        std::vector<bool> commands;     // fileCommandFlags(), in order
        std::string total;              // the total box's text
        std::string inText, outText;  // the IN and OUT cells just written
        int lastRowFlag = 0;
        int insertedRowFlag = 0;
        Colour selectionColour = kDesigned;
        Control* focus = nullptr;
        int rowCursor = 0;
    };
    struct UndoStep {
        ShownText name;
        CardState state;
    };
    std::vector<Control*> entryControls();
    std::vector<bool*> fileCommandFlags();
    CardState captureCardState();
    void restoreCardState(const CardState& state);
    // Keeps `before` as an undo step named `name` when the card differs from
    // it; changes made inside the row editor wait for the editor's own step.
    void recordStep(ShownText name, const CardState& before);
    // The row editor closed after a change: one step back to before the selection.
    void recordEditorStep(ShownText name);
    void clearHistory();
    // The Edit menu and Open Recent follow the history, the editor and Open.
    void updateMenus();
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

    // The settings the end of the program saves, in their order.
    void saveEndOfRunSettings();
    void restoreCard(docs::CardCells cells);
    std::string m_keptName;  // the card this run kept for the next start
    bool m_endedFromOutside = false;
    // The report's pages after the checks Print and Export make; empty when refused.
    std::vector<docs::ReportPage> preparedReport();
    void readPassword();
    // A stored password that is no hash locks for good: tell where to remove
    // it. True when told.
    bool tellIfPasswordUnreadable();
    void selectRoundingButton(int n);
    void showRoundingCaption(int n);
    void paintArea(prefs::ColourArea area, Colour c);
    Colour m_lastPickedColour = 0;
    void enterPunch(bool isIn, bool decimal);
    void inRefused();
    void outRefused();
    void sheetFullRefusal();
    void showPunchRefusal(int code, bool isIn);
    void inAccepted(const std::string& text);
    void outAccepted(const std::string& text);
    bool findInRow();
    bool findOutRow();
    void initToolbar();
    void selectClockOption(OptionButton& opt);
    void roundingClick(int n, OptionButton& opt);
    void clockFormatClick(OptionButton& opt, int value, Colour colour, const char* caption,
                          const std::string& instructions);
    void validateBreakBox(bool addition);
};

}  // namespace hl::form
