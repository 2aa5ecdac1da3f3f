// The main window as a presentation model: every control as plain state, the
// shared variables of the running program, and the event handlers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "controls.h"
#include "about_window.h"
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
};

// Window sizes in twips.
inline constexpr int kNarrowWidth = 7100;
inline constexpr int kNarrowHeight = 7560;
inline constexpr int kWideWidth = 11820;
inline constexpr int kWideHeight = 8550;

class MainForm {
public:
    explicit MainForm(Services services);

    // --- the window ---------------------------------------------------
    int width = 0;   // twips
    int height = 0;  // twips
    Control* focused = nullptr;
    bool closeRequested = false;  // the exit command closes every window
    std::string helpFile;         // kept at start-up for help requests
    std::string programFolder = ".";

    std::array<ToolButton, 14> toolButtons{};  // 1-based; [0] unused

    // Menus.
    MenuItem fileMenu{"mnuFile", "&Hourleaf"};
    MenuItem openCardItem{"mnuFileOpen", "&Open Hourleaf"};
    MenuItem saveCardItem{"mnufilesave", "&Save Hourleaf"};
    MenuItem eraseCardItem{"mnuWipe", "&Erase Hourleaf"};
    MenuItem printCardItem{"mnuPrint", "&Print Hourleaf"};
    MenuItem exportPdfItem{"mnuExportPdf", "Export to P&DF\u2026"};
    MenuItem exitItem{"mnuFileExit", "E&xit"};
    MenuItem optionsItem{"mnuOpt", "&Options"};
    MenuItem settingsMenu{"mnuSettings", "&Settings"};
    MenuItem reportsMenu{"mnuReports", "Reports"};
    MenuItem smallFontItem{"mnuRepSmFont", "Small Font"};
    MenuItem largeFontItem{"mnuRepLrgFont", "Large Font"};
    MenuItem soundsMenu{"mnuSounds", "Sounds"};
    MenuItem soundsOnItem{"mnuSoundsOn", "On"};
    MenuItem soundsOffItem{"mnuSoundsOff", "Off"};
    MenuItem helpMenu{"mnuHelp", "He&lp"};  // Alt+H belongs to the Hourleaf menu
    MenuItem aboutItem{"mnuAbout", "&About"};
    MenuItem helpContentsItem{"mnuHelpHelp", "&Help"};

    // Main area.
    Control startButton{"cmdstart", "Start Hourleaf"};
    Control entryFrame{"frameEntry", "Time Punched"};
    Control clockHeading{"Txtclock", "Clock Format"};
    Control clockFormatLabel{"LblClock"};
    Control punchInLabel{"lblIN", "IN"};
    Control punchInBox{"txtin"};
    Control punchOutLabel{"lblOUT", "OUT"};
    Control punchOutBox{"txtout"};
    Control breakEditHint{"Lblbreakinst",
                         "Edit the break time below in minutes, positive or negative"};
    Control deleteRowButton{"CmdDel", "Delete Row"};
    Control editRowButton{"CmdEdit", "Edit Row"};
    Control insertRowButton{"CmdInsert", "Insert Row"};
    Control rowBox{"TxtRow"};
    Control savedListHeading{"lblListinst", "List of Hourleafs Saved."};
    ListBox savedList{"List1"};
    Control employeeFrame{"frameempl"};
    Control employeeHeading{"Label5", "Hourleaf Calculations for:"};
    Control employeeName{"lblempl"};
    Control savedCardNotice{"Lblsavedfile", "The Grid is showing a  previously saved hourleaf."};
    Control savedFilePath{"Txtsavedfilename"};
    Control startFrame{"framestart"};
    Control nameInstructions{"lblEmplInstr"};
    Control employeeBox{"txtempl"};
    Control dateHeading{"Lbltabdate", "Tabulation Date"};
    Control dateBox{"TxtHlcdate"};
    Control startOkButton{"CmdStartOK", "OK"};
    Control gridShadow{"Label2"};  // the grid's drop shadow
    Control totalFrame{"frametot"};
    Control roundingHeading{"Label3", "Rounding"};
    Control roundingCaption{"LblRound"};
    Control savedRoundingNote{"LblRoundopenfile"};
    Control totalHoursBox{"txtGrandtot"};
    Control totalHoursLabel{"lbltotHours", "Total Hours"};
    Control wageTip{"txtgttip"};
    Control keypadHelp{"Txtkeypad"};
    Control keyboardHelp{"Txtkeyboard"};

    // Options panel.
    Control optionsFrame{"FrameOptions"};
    Control clockFormatFrame{"FrameEntryStyle", "Clock Format"};
    Control twelveHourLabel{"Lbl12H", "            12 Hour"};
    Control twentyFourHourLabel{"Lbl24H", "            24 Hour"};
    Control decimalLabel{"LblDec", "            Decimal"};
    OptionButton twelveHourOption{"Opt12H"};
    OptionButton twentyFourHourOption{"Opt24H"};
    OptionButton decimalOption{"OptDec"};
    Control clockInstructions{"LblEntryinst"};
    Control keypadHelpPicture{"Image1"};
    Control keypadHelpLink{"Lblkeypad", "Keypad Help"};
    Control roundingFrame{"FrameRounding", "Rounding"};
    Control roundMinuteLabel{"lblrnd1",
                             "    Round Elapsed         Hours to           nearest minute."};
    Control roundRowQuarterLabel{"Lblrnd4",
                    "          Round             Elapsed Hours         to nearest        Quarter "
                    "Hour"};
    Control roundTotalQuarterLabel{"LblrndT4",
                     "      Round Total         Hours ONLY           to nearest        Quarter "
                     "Hour"};
    OptionButton roundMinuteOption{"Optrnd1"};
    OptionButton roundRowQuarterOption{"Optrnd4"};
    OptionButton roundTotalQuarterOption{"OptrndT4"};
    Control padlock{"Image3"};
    Control padlockSquare{"Label14"};
    Control passwordCaption{"Label13", "Set or Change Password"};
    Control breaksFrame{"FrameBreaks", "Automatic Break Entries"};
    Control breakAdditionHeading{"lblBraddCaption", "Enter Break Addition in Minutes"};
    Control breakAdditionBox{"txtBradd"};
    Control breakAdditionHours{"LblBradd"};
    Control breakDeductionHeading{"lblBrdedCaption", "Enter Break Deduction in Minutes"};
    Control breakDeductionBox{"Txtbrded"};
    Control breakDeductionHours{"LblBrded"};
    Control keyboardHelpPicture{"Image2"};
    Control keyboardHelpLink{"Label9", "Keyboard help"};
    Control closeOptionsButton{"CmdCloseOptions", "Close Options"};

    // The sheet and its total.
    hl::Sheet sheet;
    // The grid's own colours: fixed cells, other cells, and their lines.
    struct GridColours {
        Colour backFixed = kDesigned, foreFixed = kDesigned, gridFixed = kDesigned;
        Colour back = kDesigned, fore = kDesigned, grid = kDesigned;
    } gridColours;

    // --- shared variables ---------------------------------------------
    std::string lineBreak;
    // Kept as the texts they were stored as; compared as numbers.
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

    // The clock format and rounding as numbers; -1 when the text is not one.
    int clockFormat() const;
    int roundingMode() const;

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

protected:
    Services m_svc;

    void warn(const std::string& text, const std::string& title = kAppTitle);
    void warningCue();
    bool soundsOn() const { return soundsOnItem.checked; }
    void setFileCommands(bool enabled);
    void setTotal(const std::string& total) { totalHoursBox.text = total; }
    void updateTotal();
    void restoreEntryLook();
    std::string joinLines(std::initializer_list<const char*> parts) const;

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

    // row editor
    void openRowEditor(int row);
    void closeRowEditor();
    void paintRow(int row, Colour colour);

private:
    // The report's pages after the checks Print and Export make; empty when refused.
    std::vector<docs::ReportPage> preparedReport();
    void readPassword();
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
