// The main window's controls grouped by what the user sees: the start panel,
// the employee heading, punch entry, the row editor, the total, the saved
// cards, the options panel, the menus and the toolbar. Plain state only; the
// handlers that change it are MainForm's, one source file per area.
#pragma once

#include <array>
#include <string>

#include "controls.h"
#include "texts.h"

namespace hl::form {

// The Start button and the panel it opens over the grid, where a card gets
// its employee and tabulation date (handlers: form_lifecycle.cpp).
struct StartPanel {
    Control startButton{"cmdstart", "Start Hourleaf"};
    Control frame{"framestart"};
    Control instructions{"lblEmplInstr"};  // how to enter the employee
    Control employeeBox{"txtempl"};
    Control dateHeading{"Lbltabdate", "Tabulation Date"};
    Control dateBox{"TxtHlcdate"};
    Control okButton{"CmdStartOK", "OK"};
};

// Above the grid: whose card is on screen.
struct EmployeeHeading {
    Control frame{"frameempl"};
    Control heading{"Label5", "Hourleaf Calculations for:"};
    Control name{"lblempl"};
};

// The IN and OUT boxes in their frame (handlers: form_punch.cpp). While the
// row editor is open the frame is captioned for the editor and painted yellow.
struct PunchEntry {
    Control frame{"frameEntry", texts::kTimePunched};
    Control clockHeading{"Txtclock", "Clock Format"};
    Control clockLabel{"LblClock"};  // the clock format in use, in its colour
    Control inLabel{"lblIN", "IN"};
    Control inBox{"txtin"};
    Control outLabel{"lblOUT", "OUT"};
    Control outBox{"txtout"};
    // The two boxes with their labels, all four at once.
    void setBoxesEnabled(bool on) {
        for (Control* c : {&inBox, &outBox, &inLabel, &outLabel}) c->enabled = on;
    }
    void setBoxesVisible(bool on) {
        for (Control* c : {&inBox, &outBox, &inLabel, &outLabel}) c->visible = on;
    }
    // The row's IN and OUT as written to the sheet, for its elapsed hours.
    std::string acceptedIn;
    std::string acceptedOut;
    bool lastRowReached = false;  // the OUT went into the card's last row
};

// The row editor, shown in the punch entry frame after a click on a filled
// row (handlers: form_editor.cpp).
struct RowEditor {
    // From the click that opens the editor until the row is given back: the
    // edited row refilled, the break rewritten, or a row inserted or deleted.
    bool open = false;
    Control deleteButton{"CmdDel", "Delete Row"};
    Control editButton{"CmdEdit", "Edit Row"};
    Control insertButton{"CmdInsert", "Insert Row"};
    Control rowBox{"TxtRow"};  // the row number, or the minutes of a break row
    Control breakHint{"Lblbreakinst",
                      "Edit the break time below in minutes, positive or negative"};
    bool insertedRowOpen = false;  // an inserted row waits to be filled
    // The three buttons and the row box, shown in place of the punch boxes.
    void setButtonsVisible(bool on) {
        for (Control* c : {&deleteButton, &editButton, &insertButton, &rowBox}) c->visible = on;
    }
    Colour rowColour = kDesigned;  // what an edited row is painted back to
};

// The total hours below the grid, with the rounding in force (handlers:
// form_punch.cpp).
struct TotalArea {
    Control frame{"frametot"};
    Control roundingHeading{"Label3", "Rounding"};
    Control roundingCaption{"LblRound"};
    Control savedRoundingNote{"LblRoundopenfile"};  // over the caption for an opened file
    Control hoursBox{"txtGrandtot"};
    Control hoursLabel{"lbltotHours", "Total Hours"};
    Control wageTip{"txtgttip"};  // pops up while the mouse is over the total
};

// The cards saved in this run, and the notice shown over an opened file
// (handlers: form_files.cpp).
struct SavedCards {
    bool viewing = false;  // the grid shows a card opened from a file, read-only
    Control notice{"Lblsavedfile", "The Grid is showing a  previously saved hourleaf."};
    Control filePath{"Txtsavedfilename"};
    Control listHeading{"lblListinst", "List of Hourleafs Saved."};
    ListBox list{"List1"};
};

// The options panel right of the narrow window's edge, shown when the window
// widens (handlers: form_options.cpp, form_breaks.cpp, form_password.cpp).
struct OptionsPanel {
    bool open = false;  // the window is widened to show the panel
    Control frame{"FrameOptions"};
    Control clockFrame{"FrameEntryStyle", "Clock Format"};
    Control twelveHourLabel{"Lbl12H", "            12 Hour"};
    Control twentyFourHourLabel{"Lbl24H", "            24 Hour"};
    Control decimalLabel{"LblDec", "            Decimal"};
    OptionButton twelveHourOption{"Opt12H"};
    OptionButton twentyFourHourOption{"Opt24H"};
    OptionButton decimalOption{"OptDec"};
    Control clockInstructions{"LblEntryinst"};
    Control keypadHelpPicture{"Image1"};
    Control keypadHelpLink{"Lblkeypad", "Keypad Help"};
    Control keypadHelp{"Txtkeypad"};  // the pop-up the two above open
    Control roundingFrame{"FrameRounding", "Rounding"};
    Control roundMinuteLabel{"lblrnd1",
                             "    Round Elapsed         Hours to           nearest minute."};
    Control roundRowQuarterLabel{
        "Lblrnd4",
        "          Round             Elapsed Hours         to nearest        Quarter Hour"};
    Control roundTotalQuarterLabel{
        "LblrndT4",
        "      Round Total         Hours ONLY           to nearest        Quarter Hour"};
    OptionButton roundMinuteOption{"Optrnd1"};
    OptionButton roundRowQuarterOption{"Optrnd4"};
    OptionButton roundTotalQuarterOption{"OptrndT4"};
    Control padlock{"Image3"};        // opens the password window
    Control padlockSquare{"Label14"};  // the red square behind it
    Control passwordCaption{"Label13", "Set or Change Password"};
    Control breaksFrame{"FrameBreaks", "Automatic Break Entries"};
    Control breakAdditionHeading{"lblBraddCaption", "Enter Break Addition in Minutes"};
    Control breakAdditionBox{"txtBradd"};
    Control breakAdditionHours{"LblBradd"};  // the addition in hours, as a break row takes it
    Control breakDeductionHeading{"lblBrdedCaption", "Enter Break Deduction in Minutes"};
    Control breakDeductionBox{"Txtbrded"};
    Control breakDeductionHours{"LblBrded"};
    Control keyboardHelpPicture{"Image2"};
    Control keyboardHelpLink{"Label9", "Keyboard help"};
    Control keyboardHelp{"Txtkeyboard"};  // the pop-up the two above open
    Control closeButton{"CmdCloseOptions", "Close Options"};
    // The rounding option in force (1 minute, 2 row quarter, 3 total
    // quarter), the one before a click that waits for the password check,
    // and whether a Cancel in that check is putting the old one back.
    int roundingChoice = 0;
    int roundingBeforeCheck = 0;
    bool cancellingCheck = false;
};

// The menu bar. The colour items are built by the window from the colour
// area table (handlers: form_files.cpp, form_print.cpp, form_options.cpp,
// form_colours.cpp, form_menus.cpp, form_about.cpp).
struct Menus {
    MenuItem file{"mnuFile", "&Hourleaf"};
    MenuItem openCard{"mnuFileOpen", "&Open Hourleaf"};
    MenuItem saveCard{"mnufilesave", "&Save Hourleaf"};
    MenuItem eraseCard{"mnuWipe", "&Erase Hourleaf"};
    MenuItem printCard{"mnuPrint", "&Print Hourleaf"};
    MenuItem exportPdf{"mnuExportPdf", "Export to P&DF\u2026"};
    MenuItem exit{"mnuFileExit", "E&xit"};
    MenuItem options{"mnuOpt", "&Options"};
    MenuItem settings{"mnuSettings", "&Settings"};
    MenuItem reports{"mnuReports", "Reports"};
    MenuItem smallFont{"mnuRepSmFont", "Small Font"};
    MenuItem largeFont{"mnuRepLrgFont", "Large Font"};
    MenuItem sounds{"mnuSounds", "Sounds"};
    MenuItem soundsOn{"mnuSoundsOn", "On"};
    MenuItem soundsOff{"mnuSoundsOff", "Off"};
    MenuItem help{"mnuHelp", "He&lp"};  // Alt+H belongs to the Hourleaf menu
    MenuItem about{"mnuAbout", "&About"};
    MenuItem helpContents{"mnuHelpHelp", "&Help"};
};

// The toolbar: thirteen items, indexed from 1 as their objectNames are
// (handlers: form_menus.cpp).
struct Toolbar {
    // The buttons' places; the others hold separators and spacers.
    static constexpr int kOpen = 3, kSave = 4, kErase = 6, kPrint = 7, kOptions = 9,
                         kCalculator = 10, kHelp = 11, kExit = 13;
    std::array<ToolButton, 14> buttons{};  // [0] unused
};

}  // namespace hl::form
