// The main window as a presentation model: its controls grouped by area
// (panels.h), the stored settings and the event handlers. Each handler lives in
// the source file named beside its group below.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "about_window.h"
#include "controls.h"
#include "panels.h"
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

    // --- the window -------------------------------------------------------
    // The window's size in twips: wide while the options panel shows.
    int width() const { return optionsOpen() ? kWideWidth : kNarrowWidth; }
    int height() const { return optionsOpen() ? kWideHeight : kNarrowHeight; }
    Control* focused = nullptr;
    bool closeRequested = false;  // the exit command closes every window
    std::string programFolder = ".";

    // --- what the window shows, by area (panels.h) --------------------------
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
    struct GridColours {
        Colour backFixed = kDesigned, foreFixed = kDesigned, gridFixed = kDesigned;
        Colour back = kDesigned, fore = kDesigned, grid = kDesigned;
    } gridColours;
    PasswordSetWindow passwordSetWindow;
    PasswordCheckWindow passwordCheckWindow;
    AboutWindow aboutWindow;

    // --- the stored settings, kept as the texts they were stored as and
    // stored back unchanged; the choices are read as numbers only through
    // clockFormat(), roundingMode(), reportFont() and soundSwitch(), the break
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

    // What the window is doing, by name.
    bool optionsOpen() const { return options.open; }
    bool editorOpen() const { return editor.open; }
    bool viewingSavedCard() const { return saved.viewing; }

    // Moves the focus; a break box that loses it validates itself (form_options.cpp).
    void setFocus(Control* c);

    // Every control and menu item, for the window to bind by name.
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
    // Test seam: makes a step of every later save fail.
    hl::docs::WriteFaults saveFaults;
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

    // --- row editor (form_editor.cpp) -----------------------------------------
    void gridClicked(int row);
    void editRowClicked();
    void insertRowClicked();
    void deleteRowClicked();
    char rowBoxKeyPress(char key);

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
    void aboutTimerTicked();
    void websiteClicked();
    void supportEmailClicked();
    void aboutExitClicked();

private:
    Services m_svc;
    std::string m_helpFile;     // kept at start-up for help requests
    Colour m_lastPickedColour = 0;  // where the colour picker opens next

    // Shared by every area (form_startup.cpp).
    void warn(const std::string& text, const std::string& title = kAppTitle);
    void warningCue();
    // The Sounds menu's mark, which the start, erase, print and exit cues follow.
    bool soundsOn() const { return menus.soundsOn.checked; }
    std::string joinLines(std::initializer_list<const char*> parts) const;
    // The stored choices read as numbers (prefs::readClockFormat and its
    // kin); -1 when the text is not one of the values.
    int clockFormat() const;   // 12, 24 or 0 (decimal)
    int roundingMode() const;  // 1, 4 or 41
    int reportFont() const;    // 1 small or 2 large
    int soundSwitch() const;   // 1 on or 2 off
    // Open, Save, Erase and Print, on the toolbar and in the menu (form_menus.cpp).
    void setFileCommands(bool enabled);
    void setOpenAndSave(bool enabled);  // Open and Save alone, while a row is edited
    void initToolbar();
    void calculatorClicked();

    // Start panel, erasing and exit (form_lifecycle.cpp).
    bool askToSave();    // the warning cue and the save question; true for Yes
    bool confirmExit();  // the exit command's questions and cue; true to end
    // Shows or leaves the read-only view of a card opened from a file.
    void showSavedCardView(bool on);
    // The card's rows, date and total; the name shown above the grid stays.
    void clearCard();
    void fullErase();   // the card, the entry and the view back to no card
    void shortErase();  // the card and its name, after a save or over an opened file

    // Files (form_files.cpp) and printing (form_print.cpp).
    void showOpenedCard(const std::string& path, const docs::CardCells& cells);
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
    // The Insert and Delete keys of the IN box.
    void addBreakRow();
    void deductBreakRow();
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
    // The clock format of kClockChoices[index], when its option is selected.
    void clockFormatClick(int index);
    void roundingClick(int n, OptionButton& opt);
    void showRoundingOption(int n);
    void selectRoundingButton(int n);
    void showRoundingCaption(int n);
    void validateBreakBox(bool addition);
    void readPassword();
    // The password windows are closed at the end of start-up and of the program.
    void closePasswordWindows();
    // A rounding click while a password is set waits for the check window.
    void openPasswordCheck(int clickedOption);

    // Colours (form_colours.cpp): the stored colours or each area's default.
    void applyColours();
    void paintArea(prefs::ColourArea area, Colour c);
};

}  // namespace hl::form
