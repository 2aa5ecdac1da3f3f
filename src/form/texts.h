// Texts the user sees, collected per area so that they can be read side by side.
// Lines of a multi-line text are listed separately and joined with cr.
#pragma once

#include <initializer_list>
#include <string>

namespace hl::form::texts {

// Options panel.
inline constexpr const char* kOptionsInUse1 = "You cannot change Options when a Hourleaf is in use.";
inline constexpr const char* kOptionsInUse2 = "Erase the Hourleaf first to change the Options.";
inline constexpr const char* kTwelveHourHelp1 =
    "Select this format if your Time Clock prints in 12 hour time entries.";
inline constexpr const char* kTwelveHourHelp2 =
    "You must enter \"a\" for AM and \"p\" for PM with this format.";
inline constexpr const char* kTwentyFourHourHelp1 =
    "Select this format if your Time Clock prints in 24 hour time entries.";
inline constexpr const char* kTwentyFourHourHelp2 =
    "You do not need to use AM or PM with this format.";
inline constexpr const char* kDecimalHelp1 =
    "Select this format if your time clock prints the In and Out entries in decimal format "
    "already.";
inline constexpr const char* kDecimalHelp2 =
    "That is Hours and hundreths of an hour for the minutes.";
inline constexpr const char* kTwelveHourCaption = "   12 Hour";
inline constexpr const char* kTwentyFourHourCaption = "   24 Hour";
inline constexpr const char* kDecimalCaption = "   Decimal";
inline constexpr const char* kRoundMinuteCaption =
    "Elapsed Hours will be rounded to nearest Minute";
inline constexpr const char* kRoundRowQuarterCaption =
    "Elapsed Hours will be rounded to nearest Quarter Hour";
inline constexpr const char* kRoundTotalQuarterCaption =
    "Total Hours ONLY will be rounded to nearest Quarter Hour ";
inline constexpr const char* kOptionsCaption = "                                   Options";

// Break boxes.
inline constexpr const char* kBreakAdditionRange =
    "Please enter a positive number from 1 to 60 minutes.";
inline constexpr const char* kBreakAdditionZero =
    "You can place a \"0\" zero to cancel this option";
inline constexpr const char* kBreakDeductionRange =
    "Please enter a negative number from 1 to 60 minutes.";
inline constexpr const char* kBreakDeductionZero =
    "You can place a \"0\" zero to cancel this option.";

// Sound test.
inline constexpr const char* kSoundTestTitle = "Sound Test";
inline constexpr const char* kSoundTest1 = "Your system cannot play Sound Files.";
inline constexpr const char* kSoundTest2 = "Make sure you set the Sound Settings to \"NO\".";

// The toolbar's tips.
inline constexpr const char* kOpenTip = "Open Hourleaf";
inline constexpr const char* kSaveTip = "Save Hourleaf";
inline constexpr const char* kEraseTip = "Erase Hourleaf";
inline constexpr const char* kPrintTip = "Print Hourleaf";
inline constexpr const char* kOptionsTip = "Options";
inline constexpr const char* kCalculatorTip = "Calculator";
inline constexpr const char* kHelpTip = "Help";
inline constexpr const char* kExitTip = "Exit";

// The keypad help pop-up, line by line; each line ends with CR LF when shown.
inline constexpr std::initializer_list<const char*> kKeypadHelp = {
    "Certain Keys on the ",
    "Keypad of your ",
    "keyboard can be used ",
    "to speed up entry of ",
    "special characters.      ",
    "                                   ",
    "( / ) slash = \"a\"  for AM ",
    "                 ",
    "( * ) asterisk = \"p\"      ",
    "       for PM                   ",
    "                             ",
    "( + ) plus = ( : ) colon",
    "                                    ",
    "( . ) decimal = decimal",
    "                                    ",
    "   Click here  to close   ",
    "         this window"};
// The keyboard help pop-up: Insert enters the addition and Delete the deduction.
inline constexpr std::initializer_list<const char*> kKeyboardHelp = {
    "The Insert Key to the left of the Home and ",
    "End keys on your keyboard will enter your ",
    "Break Addition to the Hourleaf.              ",
    "                                                                  ",
    "The Delete key will enter your Break ",
    "Deduction to the Hourleaf.",
    "                                                                    ",
    "Click here to close this window."};
// The tip over the total hours.
inline constexpr std::initializer_list<const char*> kWageTip = {
    "Multiply this number by the ",
    "Employee's hourly wage to give ",
    "you the Total wage earned for ",
    "the Employee's Hourleaf."};

// Calculator (our own: the desktop may have none).
inline constexpr const char* kNoCalculator =
    "No calculator could be started. Install a desktop calculator such as GNOME Calculator, "
    "KCalc or Galculator.";

// Exit.
inline constexpr const char* kExitQuestion = "Are you sure you want to Exit the Program?";
inline constexpr const char* kSaveQuestion = "Do you want to save the Hourleaf?";

// The start panel's instruction.
inline constexpr const char* kNameInstructions =
    "   Press enter after you add the name of       the Employee on the time card.    (You may "
    "subtitute any other identification reference)";

// Punch entry. Lines of multi-line texts; "" is an empty line.
inline constexpr const char* kNotValidEntry = "********** Not a Valid Entry **********";
inline constexpr const char* kTwelveHourTitle = "12 Hour Clock Format";
inline constexpr std::initializer_list<const char*> kNeedAmPmIn = {
    "You must place \"a\" for AM or \"p\" for PM to Enter a time.",
    "Use the slash ( / ) on the keypad to enter \"a\" for AM",
    "or the asterisk ( * ) on the keypad to enter a \"p\" for PM.",
    "",
    "There is no need for \"a\" or \"p\" in 24 Hour Format.",
    " You can change to 24 Hour format through the Options menu."};
inline constexpr std::initializer_list<const char*> kNeedAmPmOut = {
    "You must place \"a\" for AM or \"p\" for PM to Enter.",
    " Use the slash ( / ) on the keypad to enter \"a\" for AM",
    "or the asterisk ( * ) on the keypad to enter a \"p\" for PM.",
    "",
    "There is no need for \"a\" or \"p\" in 24 Hour Format.",
    " You can change to 24 Hour format through Time Format menu."};
inline constexpr std::initializer_list<const char*> kNoAmPmIn24Hour = {
    "Please do not use \"a\" for AM or", "\"p\" for PM with 24 Hour format.", "",
    "If you want to use AM or PM with your entries,",
    "then change the entry format to 12 Hour."};
inline constexpr std::initializer_list<const char*> kNotTwelveHourTime = {
    " This is not a proper 12 Hour clock format.",
    " Redo the entry or change the Format settings to", " 24 Hour and redo the Hourleaf."};
inline constexpr const char* kLastEntry = "This is the last entry for the hourleaf";
inline constexpr std::initializer_list<const char*> kNoBreakAtOut = {
    "You cannot enter a Break time with the OUT Entry button.", "",
    "Please enter the Break time during the IN Entry."};
inline constexpr const char* kSavedCardNoEdit =
    "You cannot edit a previously saved file....See the help file for more details.";
inline constexpr const char* kNeedDecimalPoint = " You must use a decimal point for Decimal Entry";
inline constexpr const char* kNotDecimalTime = " This is not a valid time for decimal entry";
inline constexpr const char* kNotValidDecimalTime = "Not a Valid Time for Decimal Entry";

// Lifecycle: starting, erasing and leaving a card.
inline constexpr const char* kCloseOptions = "Please close Options.  Thank You.";
inline constexpr const char* kNoTabDate = "You must enter a Tabulation date to continue.";
inline constexpr const char* kNoNameEntered = "No name entered.";
inline constexpr const char* kEraseInEditor = "You cannot Erase a Hourleaf when the Editor is in use.";
inline constexpr const char* kAlreadyErased = "The Hourleaf is already erased";
// Characters the card file cannot carry in a name.
inline constexpr const char* kNameForbidden = "\"\t\r\n";

// Files: saving, opening and the saved list.
inline constexpr const char* kNoEntriesToSave = "There are no Entries to be saved";
inline constexpr std::initializer_list<const char*> kNeedName = {
    "The Hourleaf must have an Employee name", "or other identification to save the file."};
inline constexpr const char* kCloseOptionsScreen = "Please close the options screen";
inline constexpr const char* kFilePath = "File Path = ";
inline constexpr const char* kRoundOpenFile =
    "Total Hours for an opened file reflects how rounding was when saved.";
inline constexpr const char* kOpenRefused = "The Hourleaf could not be opened.";

// The punch entry frame's caption, and the row editor's in the same frame.
inline constexpr const char* kTimePunched = "Time Punched";
inline constexpr const char* kTimeEditor = "Time Editor";

// Row editor.
inline constexpr const char* kRowNumber = "     Row #";
inline constexpr const char* kTotalPending = "XXXX";
inline constexpr std::initializer_list<const char*> kInsertedRowOpen = {
    "You cannot select another row until you fill the row you inserted.", "",
    "If you want to delete the inserted row then fill it first and delete it."};
inline constexpr std::initializer_list<const char*> kNoEditSavedCard = {
    "You are not allowed to edit a previously saved Hourleaf.",
    "If you need to recalculate this Hourleaf then Print a copy and ",
    "re-enter the changes as a New Hourleaf.",
    "You may then save the new file replacing the old file."};
inline constexpr const char* kSelectBetween = "You must select a row between #1 and #";
inline constexpr const char* kSelectBetweenEnd = " to Edit a time entry";
inline constexpr const char* kNoBreakMinutes =
    "Please enter a positive or negative number of minutes for the Break Entry";
inline constexpr const char* kBreakMinutesRange =
    "Please enter a number from 1 to 60 minutes. Positive or negative";
// Our own: a full card has no room to open a row.
inline constexpr const char* kInsertCardFull =
    "The Hourleaf is full. Delete a row before you insert one.";

// Password lock.
inline constexpr const char* kIncorrectPassword = "Incorrect Password";
inline constexpr const char* kReconfirm = "Please reconfirm your password";
inline constexpr const char* kPasswordSaved = "Your Password has been saved";
inline constexpr const char* kPasswordNotStored =
    "The password could not be stored. The lock stays as it was.";

// Printing.
inline constexpr const char* kNothingToPrint = " There are no entries on the Hourleaf to print.";
inline constexpr const char* kSelectReportFont = "Please Select \"Report Font\" under Settings Menu.";
inline constexpr const char* kNoPrinter =
    "No printer is installed. Install a printer, or use Export to PDF to keep the Hourleaf as a "
    "file.";
inline constexpr const char* kPrintFailed = "The Hourleaf could not be printed: ";
inline constexpr const char* kPdfFilter = "PDF files (*.pdf)";
inline constexpr const char* kPdfFailed = "The PDF file could not be written: ";

// About.
inline const std::string kLinkFailed = "The desktop could not open ";

}  // namespace hl::form::texts
