// The main window's controls grouped by what the user sees: the start panel,
// the employee heading, punch entry, the row editor, the total, the saved
// cards, the options panel, the menus and the toolbar. Plain state only; the
// handlers that change it are MainForm's, one source file per area.
#pragma once

#include <array>
#include <tuple>
#include <utility>
#include <optional>
#include <string>

#include "commands.h"
#include "controls.h"
#include "engine/hour_math.h"
#include "texts.h"

namespace hl::form {

// The Start button and the panel it opens over the grid, where a card gets
// its employee and tabulation date (handlers: form_lifecycle.cpp).
struct StartPanel {
    Control startButton{"cmdstart", QT_TRANSLATE_NOOP("Hourleaf", "Start Hourleaf")};
    Control frame{"framestart"};
    Control instructions{"lblEmplInstr"};  // how to enter the employee
    Control employeeBox{"txtempl"};
    Control dateHeading{"Lbltabdate", QT_TRANSLATE_NOOP("Hourleaf", "Tabulation Date")};
    Control dateBox{"TxtHlcdate"};
    Control okButton{"CmdStartOK", QT_TRANSLATE_NOOP("Hourleaf", "OK")};
};

// Above the grid: whose card is on screen.
struct EmployeeHeading {
    Control frame{"frameempl"};
    Control heading{"Label5", QT_TRANSLATE_NOOP("Hourleaf", "Hourleaf Calculations for:")};
    Control name{"lblempl"};
};

// The IN and OUT boxes in their frame (handlers: form_punch.cpp). While the
// row editor is open the frame is captioned for the editor and painted yellow.
struct PunchEntry {
    Control frame{"frameEntry", QT_TRANSLATE_NOOP("Hourleaf", "Time Punched")};
    Control clockHeading{"Txtclock", QT_TRANSLATE_NOOP("Hourleaf", "Clock Format")};
    Control clockLabel{"LblClock"};  // the clock format in use, in its colour
    Control inLabel{"lblIN", QT_TRANSLATE_NOOP("Hourleaf", "IN")};
    Control inBox{"txtin"};
    Control outLabel{"lblOUT", QT_TRANSLATE_NOOP("Hourleaf", "OUT")};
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
    Control deleteButton{"CmdDel", QT_TRANSLATE_NOOP("Hourleaf", "Delete Row")};
    Control editButton{"CmdEdit", QT_TRANSLATE_NOOP("Hourleaf", "Edit Row")};
    Control insertButton{"CmdInsert", QT_TRANSLATE_NOOP("Hourleaf", "Insert Row")};
    Control rowBox{"TxtRow"};  // the row number, or the minutes of a break row
    Control breakHint{
        "Lblbreakinst",
        QT_TRANSLATE_NOOP("Hourleaf",
                          "Edit the break time below in minutes, positive or negative")};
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
    Control roundingHeading{"Label3", QT_TRANSLATE_NOOP("Hourleaf", "Rounding")};
    Control roundingCaption{"LblRound"};
    Control savedRoundingNote{"LblRoundopenfile"};  // over the caption for an opened file
    Control hoursBox{"txtGrandtot"};
    Control hoursLabel{"lbltotHours", QT_TRANSLATE_NOOP("Hourleaf", "Total Hours")};
    Control wageTip{"txtgttip"};  // pops up while the mouse is over the total
};

// The cards saved in this run, and the notice shown over an opened file
// (handlers: form_files.cpp).
struct SavedCards {
    bool viewing = false;  // the grid shows a card opened from a file, read-only
    Control notice{
        "Lblsavedfile",
        QT_TRANSLATE_NOOP("Hourleaf", "The Grid is showing a  previously saved hourleaf.")};
    Control filePath{"Txtsavedfilename"};
    Control listHeading{"lblListinst", QT_TRANSLATE_NOOP("Hourleaf", "List of Hourleafs Saved.")};
    ListBox list{"List1"};
};

// The options panel right of the narrow window's edge, shown when the window
// widens (handlers: form_options.cpp, form_breaks.cpp, form_password.cpp).
struct OptionsPanel {
    bool open = false;  // the window is widened to show the panel
    Control frame{"FrameOptions"};
    Control clockFrame{"FrameEntryStyle", QT_TRANSLATE_NOOP("Hourleaf", "Clock Format")};
    Control twelveHourLabel{"Lbl12H", QT_TRANSLATE_NOOP("Hourleaf", "            12 Hour")};
    Control twentyFourHourLabel{"Lbl24H", QT_TRANSLATE_NOOP("Hourleaf", "            24 Hour")};
    Control decimalLabel{"LblDec", QT_TRANSLATE_NOOP("Hourleaf", "            Decimal")};
    OptionButton twelveHourOption{"Opt12H"};
    OptionButton twentyFourHourOption{"Opt24H"};
    OptionButton decimalOption{"OptDec"};
    Control clockInstructions{"LblEntryinst"};
    Control keypadHelpPicture{"Image1"};
    Control keypadHelpLink{"Lblkeypad", QT_TRANSLATE_NOOP("Hourleaf", "Keypad Help")};
    Control keypadHelp{"Txtkeypad"};  // the pop-up the two above open
    Control roundingFrame{"FrameRounding", QT_TRANSLATE_NOOP("Hourleaf", "Rounding")};
    Control roundMinuteLabel{
        "lblrnd1", QT_TRANSLATE_NOOP(
                       "Hourleaf", "    Round Elapsed         Hours to           nearest minute.")};
    Control roundRowQuarterLabel{
        "Lblrnd4",
        QT_TRANSLATE_NOOP(
            "Hourleaf",
            "          Round             Elapsed Hours         to nearest        Quarter Hour")};
    Control roundTotalQuarterLabel{
        "LblrndT4",
        QT_TRANSLATE_NOOP(
            "Hourleaf",
            "      Round Total         Hours ONLY           to nearest        Quarter Hour")};
    OptionButton roundMinuteOption{"Optrnd1"};
    OptionButton roundRowQuarterOption{"Optrnd4"};
    OptionButton roundTotalQuarterOption{"OptrndT4"};
    Control padlock{"Image3"};         // opens the password window
    Control padlockSquare{"Label14"};  // the red square behind it
    Control passwordCaption{"Label13", QT_TRANSLATE_NOOP("Hourleaf", "Set or Change Password")};
    Control breaksFrame{"FrameBreaks", QT_TRANSLATE_NOOP("Hourleaf", "Automatic Break Entries")};
    Control breakAdditionHeading{"lblBraddCaption",
                                 QT_TRANSLATE_NOOP("Hourleaf", "Enter Break Addition in Minutes")};
    Control breakAdditionBox{"txtBradd"};
    Control breakAdditionHours{"LblBradd"};  // the addition in hours, as shown
    Control breakDeductionHeading{
        "lblBrdedCaption", QT_TRANSLATE_NOOP("Hourleaf", "Enter Break Deduction in Minutes")};
    Control breakDeductionBox{"Txtbrded"};
    Control breakDeductionHours{"LblBrded"};
    // The amounts a break row takes, in hours (the deduction's negative); the
    // two captions above only show them.
    double breakAdditionAmount = 0;
    double breakDeductionAmount = 0;
    Control keyboardHelpPicture{"Image2"};
    Control keyboardHelpLink{"Label9", QT_TRANSLATE_NOOP("Hourleaf", "Keyboard help")};
    Control keyboardHelp{"Txtkeyboard"};  // the pop-up the two above open
    Control closeButton{"CmdCloseOptions", QT_TRANSLATE_NOOP("Hourleaf", "Close Options")};
    // The rounding option in force (none while the stored one is unreadable),
    // the one before a click that waits for the password check, and whether a
    // Cancel in that check is putting the old one back.
    std::optional<Rounding> roundingChoice;
    std::optional<Rounding> roundingBeforeCheck;
    bool cancellingCheck = false;
};

// The menu bar's menus: the commands in them are MainForm's (commands.h).
// The colour items are built by the window from the colour area table.
struct Menus {
    MenuItem file{"mnuFile", QT_TRANSLATE_NOOP("Hourleaf", "&Hourleaf")};
    // The cards opened or saved last: the window lists recentCardCaptions() under it.
    MenuItem openRecent{"openRecentMenu", QT_TRANSLATE_NOOP("Hourleaf", "Open &Recent")};
    MenuItem edit{"editMenu", QT_TRANSLATE_NOOP("Hourleaf", "&Edit")};
    MenuItem settings{"mnuSettings", QT_TRANSLATE_NOOP("Hourleaf", "&Settings")};
    MenuItem reports{"mnuReports", QT_TRANSLATE_NOOP("Hourleaf", "Reports")};
    MenuItem sounds{"mnuSounds", QT_TRANSLATE_NOOP("Hourleaf", "Sounds")};
    // Between Settings and Help.
    MenuItem tools{"toolsMenu", QT_TRANSLATE_NOOP("Hourleaf", "&Tools")};
    // Alt+H belongs to the Hourleaf menu.
    MenuItem help{"mnuHelp", QT_TRANSLATE_NOOP("Hourleaf", "He&lp")};

    // Every menu above, in order.
    std::array<MenuItem*, 8> all() {
        return {&file, &openRecent, &edit, &settings, &reports, &sounds, &tools, &help};
    }
};
// A menu added above and left out of all() would never be rendered.
static_assert(sizeof(Menus) == std::tuple_size_v<decltype(std::declval<Menus&>().all())> *
                                   sizeof(MenuItem));

// The toolbar's items by place, [0] unused (handlers: form_menus.cpp).
struct Toolbar {
    std::array<ToolButton, 14> buttons{};
};

}  // namespace hl::form
