// Texts the user sees, collected per area so that they can be read side by side.
// Lines of a multi-line text are listed separately and joined with cr. Each is
// translated where it is used (translate.h). The two plain constants are no
// words to translate: the characters refused in a name, and the placeholder in
// the total box, whose text is the card's total.
#pragma once

#include <initializer_list>

#include "translate.h"

namespace hl::form::texts {

// Options panel.
inline constexpr ShownText kOptionsInUse1{
    QT_TRANSLATE_NOOP("Hourleaf", "You cannot change Options when a Hourleaf is in use.")};
// The second line of the Options-in-use message. Each line is its own source text, so a translator
// sees and translates the two halves separately. Any change to the wording, spacing or punctuation
// of a line makes it a new source text, and existing translations of the old one stop matching it.
inline constexpr ShownText kOptionsInUse2{
    QT_TRANSLATE_NOOP("Hourleaf", "Erase the Hourleaf first to change the Options.")};
// The first of two lines of the 12 hour format's help. The 24 hour and decimal help below split
// the same way into a first and a second line, each translated on its own.
inline constexpr ShownText kTwelveHourHelp1{QT_TRANSLATE_NOOP(
    "Hourleaf", "Select this format if your Time Clock prints in 12 hour time entries.")};
inline constexpr ShownText kTwelveHourHelp2{QT_TRANSLATE_NOOP(
    "Hourleaf", "You must enter \"a\" for AM and \"p\" for PM with this format.")};
inline constexpr ShownText kTwentyFourHourHelp1{QT_TRANSLATE_NOOP(
    "Hourleaf", "Select this format if your Time Clock prints in 24 hour time entries.")};
inline constexpr ShownText kTwentyFourHourHelp2{
    QT_TRANSLATE_NOOP("Hourleaf", "You do not need to use AM or PM with this format.")};
// The two adjacent literals are one string to the compiler, so the translation source is the whole
// sentence, with the space before "already." kept inside it.
inline constexpr ShownText kDecimalHelp1{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "Select this format if your time clock prints the In and Out entries in decimal format "
    "already.")};
inline constexpr ShownText kDecimalHelp2{
    QT_TRANSLATE_NOOP("Hourleaf", "That is Hours and hundreths of an hour for the minutes.")};
// The three rounding captions are separate source texts. The trailing space in the third one's
// text is part of what a translation is matched against.
inline constexpr ShownText kRoundMinuteCaption{
    QT_TRANSLATE_NOOP("Hourleaf", "Elapsed Hours will be rounded to nearest Minute")};
inline constexpr ShownText kRoundRowQuarterCaption{
    QT_TRANSLATE_NOOP("Hourleaf", "Elapsed Hours will be rounded to nearest Quarter Hour")};
inline constexpr ShownText kRoundTotalQuarterCaption{
    QT_TRANSLATE_NOOP("Hourleaf", "Total Hours ONLY will be rounded to nearest Quarter Hour ")};
// The leading spaces belong to the text itself, so they are also part of the source text a
// translation must match.
inline constexpr ShownText kOptionsCaption{
    QT_TRANSLATE_NOOP("Hourleaf", "                                   Options")};
// The three format captions carry the same three leading spaces, which are kept in each source
// text.
inline constexpr ShownText kTwelveHourCaption{QT_TRANSLATE_NOOP("Hourleaf", "   12 Hour")};
inline constexpr ShownText kTwentyFourHourCaption{QT_TRANSLATE_NOOP("Hourleaf", "   24 Hour")};
inline constexpr ShownText kDecimalCaption{QT_TRANSLATE_NOOP("Hourleaf", "   Decimal")};

// Break boxes.
inline constexpr ShownText kBreakAdditionRange{
    QT_TRANSLATE_NOOP("Hourleaf", "Please enter a positive number from 1 to 60 minutes.")};
// The second line under kBreakAdditionRange: a zero turns the addition off.
inline constexpr ShownText kBreakAdditionZero{
    QT_TRANSLATE_NOOP("Hourleaf", "You can place a \"0\" zero to cancel this option")};
// Only the sign word differs from the addition's range text: both keep the bound of 1 to 60
// minutes.
inline constexpr ShownText kBreakDeductionRange{
    QT_TRANSLATE_NOOP("Hourleaf", "Please enter a negative number from 1 to 60 minutes.")};
// Differs from kBreakAdditionZero only by its final period. That makes the two separate source
// texts, each translated on its own.
inline constexpr ShownText kBreakDeductionZero{
    QT_TRANSLATE_NOOP("Hourleaf", "You can place a \"0\" zero to cancel this option.")};

// Sound test.
inline constexpr ShownText kSoundTestTitle{QT_TRANSLATE_NOOP("Hourleaf", "Sound Test")};
// The two lines of the sound test's message, shown under kSoundTestTitle.
inline constexpr ShownText kSoundTest1{
    QT_TRANSLATE_NOOP("Hourleaf", "Your system cannot play Sound Files.")};
inline constexpr ShownText kSoundTest2{
    QT_TRANSLATE_NOOP("Hourleaf", "Make sure you set the Sound Settings to \"NO\".")};

// The toolbar's tips.
inline constexpr ShownText kOpenTip{QT_TRANSLATE_NOOP("Hourleaf", "Open Hourleaf")};
// The toolbar tips, one source text per button.
inline constexpr ShownText kSaveTip{QT_TRANSLATE_NOOP("Hourleaf", "Save Hourleaf")};
inline constexpr ShownText kEraseTip{QT_TRANSLATE_NOOP("Hourleaf", "Erase Hourleaf")};
inline constexpr ShownText kPrintTip{QT_TRANSLATE_NOOP("Hourleaf", "Print Hourleaf")};
inline constexpr ShownText kOptionsTip{QT_TRANSLATE_NOOP("Hourleaf", "Options")};
inline constexpr ShownText kCalculatorTip{QT_TRANSLATE_NOOP("Hourleaf", "Calculator")};
inline constexpr ShownText kHelpTip{QT_TRANSLATE_NOOP("Hourleaf", "Help")};
inline constexpr ShownText kExitTip{QT_TRANSLATE_NOOP("Hourleaf", "Exit")};

// The keypad help pop-up, line by line; each line ends with CR LF when shown.
inline constexpr std::initializer_list<ShownText> kKeypadHelp = {
    QT_TRANSLATE_NOOP("Hourleaf", "Certain Keys on the "),
    QT_TRANSLATE_NOOP("Hourleaf", "Keypad of your "),
    QT_TRANSLATE_NOOP("Hourleaf", "keyboard can be used "),
    QT_TRANSLATE_NOOP("Hourleaf", "to speed up entry of "),
    QT_TRANSLATE_NOOP("Hourleaf", "special characters.      "),
    "                                   ",
    QT_TRANSLATE_NOOP("Hourleaf", "( / ) slash = \"a\"  for AM "),
    "                 ",
    QT_TRANSLATE_NOOP("Hourleaf", "( * ) asterisk = \"p\"      "),
    QT_TRANSLATE_NOOP("Hourleaf", "       for PM                   "),
    "                             ",
    QT_TRANSLATE_NOOP("Hourleaf", "( + ) plus = ( : ) colon"),
    "                                    ",
    QT_TRANSLATE_NOOP("Hourleaf", "( . ) decimal = decimal"),
    "                                    ",
    QT_TRANSLATE_NOOP("Hourleaf", "   Click here  to close   "),
    QT_TRANSLATE_NOOP("Hourleaf", "         this window")};
// The keyboard help pop-up: Insert enters the addition and Delete the deduction.
inline constexpr std::initializer_list<ShownText> kKeyboardHelp = {
    QT_TRANSLATE_NOOP("Hourleaf", "The Insert Key to the left of the Home and "),
    QT_TRANSLATE_NOOP("Hourleaf", "End keys on your keyboard will enter your "),
    QT_TRANSLATE_NOOP("Hourleaf", "Break Addition to the Hourleaf.              "),
    "                                                                  ",
    QT_TRANSLATE_NOOP("Hourleaf", "The Delete key will enter your Break "),
    QT_TRANSLATE_NOOP("Hourleaf", "Deduction to the Hourleaf."),
    "                                                                    ",
    QT_TRANSLATE_NOOP("Hourleaf", "Click here to close this window.")};
// The tip over the total hours.
inline constexpr std::initializer_list<ShownText> kWageTip = {
    QT_TRANSLATE_NOOP("Hourleaf", "Multiply this number by the "),
    QT_TRANSLATE_NOOP("Hourleaf", "Employee's hourly wage to give "),
    QT_TRANSLATE_NOOP("Hourleaf", "you the Total wage earned for "),
    QT_TRANSLATE_NOOP("Hourleaf", "the Employee's Hourleaf.")};

// Calculator (our own: the desktop may have none).
inline constexpr ShownText kNoCalculator{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "No calculator could be started. Install a desktop calculator such as GNOME Calculator, "
    "KCalc or Galculator.")};

// Exit.
inline constexpr ShownText kExitQuestion{
    QT_TRANSLATE_NOOP("Hourleaf", "Are you sure you want to Exit the Program?")};
// The second question of the exit path, kept apart from kExitQuestion so each is translated alone.
inline constexpr ShownText kSaveQuestion{
    QT_TRANSLATE_NOOP("Hourleaf", "Do you want to save the Hourleaf?")};

// The start panel's instruction.
inline constexpr ShownText kNameInstructions{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "   Press enter after you add the name of       the Employee on the time card.    (You may "
    "subtitute any other identification reference)")};

// Punch entry. Lines of multi-line texts; "" is an empty line.
inline constexpr ShownText kNotValidEntry{
    QT_TRANSLATE_NOOP("Hourleaf", "********** Not a Valid Entry **********")};
inline constexpr ShownText kTwelveHourTitle{QT_TRANSLATE_NOOP("Hourleaf", "12 Hour Clock Format")};
// Four translated lines around an empty one. The empty "" is not wrapped in QT_TRANSLATE_NOOP, so
// nothing is extracted for translation from it. It still takes its place as a blank line when the
// list is joined with cr.
inline constexpr std::initializer_list<ShownText> kNeedAmPmIn = {
    QT_TRANSLATE_NOOP("Hourleaf", "You must place \"a\" for AM or \"p\" for PM to Enter a time."),
    QT_TRANSLATE_NOOP("Hourleaf", "Use the slash ( / ) on the keypad to enter \"a\" for AM"),
    QT_TRANSLATE_NOOP("Hourleaf", "or the asterisk ( * ) on the keypad to enter a \"p\" for PM."),
    "",
    QT_TRANSLATE_NOOP("Hourleaf", "There is no need for \"a\" or \"p\" in 24 Hour Format."),
    QT_TRANSLATE_NOOP("Hourleaf", " You can change to 24 Hour format through the Options menu.")};
// A line that matches a line of kNeedAmPmIn character for character is one source text in the
// "Hourleaf" context, so one translation serves both lists. Lines that differ, even by a leading
// space, are translated separately.
inline constexpr std::initializer_list<ShownText> kNeedAmPmOut = {
    QT_TRANSLATE_NOOP("Hourleaf", "You must place \"a\" for AM or \"p\" for PM to Enter."),
    QT_TRANSLATE_NOOP("Hourleaf", " Use the slash ( / ) on the keypad to enter \"a\" for AM"),
    QT_TRANSLATE_NOOP("Hourleaf", "or the asterisk ( * ) on the keypad to enter a \"p\" for PM."),
    "",
    QT_TRANSLATE_NOOP("Hourleaf", "There is no need for \"a\" or \"p\" in 24 Hour Format."),
    QT_TRANSLATE_NOOP("Hourleaf", " You can change to 24 Hour format through Time Format menu.")};
// As in the other lists, the unwrapped "" is a blank line between the two halves and is never
// translated.
inline constexpr std::initializer_list<ShownText> kNoAmPmIn24Hour = {
    QT_TRANSLATE_NOOP("Hourleaf", "Please do not use \"a\" for AM or"),
    QT_TRANSLATE_NOOP("Hourleaf", "\"p\" for PM with 24 Hour format."),
    "",
    QT_TRANSLATE_NOOP("Hourleaf", "If you want to use AM or PM with your entries,"),
    QT_TRANSLATE_NOOP("Hourleaf", "then change the entry format to 12 Hour.")};
// Each line starts with a space, which stays part of its source text and of the shown line.
inline constexpr std::initializer_list<ShownText> kNotTwelveHourTime = {
    QT_TRANSLATE_NOOP("Hourleaf", " This is not a proper 12 Hour clock format."),
    QT_TRANSLATE_NOOP("Hourleaf", " Redo the entry or change the Format settings to"),
    QT_TRANSLATE_NOOP("Hourleaf", " 24 Hour and redo the Hourleaf.")};
inline constexpr ShownText kLastEntry{
    QT_TRANSLATE_NOOP("Hourleaf", "This is the last entry for the hourleaf")};
// The blank "" separates the refusal from the instruction on the line after it.
inline constexpr std::initializer_list<ShownText> kNoBreakAtOut = {
    QT_TRANSLATE_NOOP("Hourleaf", "You cannot enter a Break time with the OUT Entry button."),
    "",
    QT_TRANSLATE_NOOP("Hourleaf", "Please enter the Break time during the IN Entry.")};
// A one-line refusal. kNoEditSavedCard further down is a separate four-line list with its own
// wording.
inline constexpr ShownText kSavedCardNoEdit{QT_TRANSLATE_NOOP(
    "Hourleaf", "You cannot edit a previously saved file....See the help file for more details.")};
// The decimal entry refusals; the first two start with a space, kept in their source texts.
inline constexpr ShownText kNeedDecimalPoint{
    QT_TRANSLATE_NOOP("Hourleaf", " You must use a decimal point for Decimal Entry")};
inline constexpr ShownText kNotDecimalTime{
    QT_TRANSLATE_NOOP("Hourleaf", " This is not a valid time for decimal entry")};
// Differs from kNotDecimalTime in wording and capitals, so the two are separate texts with
// separate translations.
inline constexpr ShownText kNotValidDecimalTime{
    QT_TRANSLATE_NOOP("Hourleaf", "Not a Valid Time for Decimal Entry")};

// Lifecycle: starting, erasing and leaving a card.
inline constexpr ShownText kCloseOptions{
    QT_TRANSLATE_NOOP("Hourleaf", "Please close Options.  Thank You.")};
// A card cannot go on without a tabulation date; this is the refusal shown for it.
inline constexpr ShownText kNoTabDate{
    QT_TRANSLATE_NOOP("Hourleaf", "You must enter a Tabulation date to continue.")};
inline constexpr ShownText kNoNameEntered{QT_TRANSLATE_NOOP("Hourleaf", "No name entered.")};
inline constexpr ShownText kEraseInEditor{
    QT_TRANSLATE_NOOP("Hourleaf", "You cannot Erase a Hourleaf when the Editor is in use.")};
// Said when Erase finds nothing left to erase.
inline constexpr ShownText kAlreadyErased{
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf is already erased")};
// Characters the card file cannot carry in a name.
inline constexpr const char* kNameForbidden = "\"\t\r\n";

// Files: saving, opening and the saved list.
inline constexpr ShownText kNoEntriesToSave{
    QT_TRANSLATE_NOOP("Hourleaf", "There are no Entries to be saved")};
// Two lines of one refusal, joined with cr when shown.
inline constexpr std::initializer_list<ShownText> kNeedName = {
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf must have an Employee name"),
    QT_TRANSLATE_NOOP("Hourleaf", "or other identification to save the file.")};
inline constexpr ShownText kCloseOptionsScreen{
    QT_TRANSLATE_NOOP("Hourleaf", "Please close the options screen")};
// Ends with a space because the file's path is placed right after it: "File Path = " followed by
// the path.
inline constexpr ShownText kFilePath{QT_TRANSLATE_NOOP("Hourleaf", "File Path = ")};
// Tells the user that an opened card's total reflects the rounding used when it was saved, not the
// current Options.
inline constexpr ShownText kRoundOpenFile{QT_TRANSLATE_NOOP(
    "Hourleaf", "Total Hours for an opened file reflects how rounding was when saved.")};
// Correcting a saved card (form_correct.cpp).
inline constexpr ShownText kCorrectionReason{QT_TRANSLATE_NOOP(
    "Hourleaf", "Why is this card corrected? The reason is kept in its corrections file.")};
// The title of the correction's reason prompt, whose question is kCorrectionReason.
inline constexpr ShownText kCorrectionTitle{QT_TRANSLATE_NOOP("Hourleaf", "Correct This Card")};
inline constexpr ShownText kCorrectionNeedsReason{
    QT_TRANSLATE_NOOP("Hourleaf", "A correction needs a reason.")};
// One source text over two literals, joined by the compiler before extraction.
inline constexpr ShownText kNoRoundingFits{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "No rounding gives this card's Elapsed Hours and total again: rows you change are reckoned "
    "with the rounding chosen in the Options.")};
inline constexpr ShownText kNothingCorrected{
    QT_TRANSLATE_NOOP("Hourleaf", "Nothing on the card was changed: there is nothing to save.")};
// The replace question; kReplaceOriginalNo tells what its No does.
inline constexpr ShownText kReplaceOriginal{
    QT_TRANSLATE_NOOP("Hourleaf", "Replace the saved card with the corrected one?")};
// Shown when the saved card changed or vanished after the correction began. The replace does not
// happen, and the text asks for another name instead.
inline constexpr ShownText kOriginalChanged{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "The saved card has changed or is gone since this correction began: it is not replaced. "
    "Save the corrected card under another name.")};
inline constexpr ShownText kReplaceOriginalNo{
    QT_TRANSLATE_NOOP("Hourleaf", "No saves the corrected card under another name.")};
// Ends with a colon, so it reads as the lead-in to what follows it.
inline constexpr ShownText kTrailNotWritten{QT_TRANSLATE_NOOP(
    "Hourleaf", "The card was saved, but its corrections file could not be written:")};
inline constexpr ShownText kCorrectionRefused{
    QT_TRANSLATE_NOOP("Hourleaf", "The card cannot be corrected:")};
// Verifying a saved card by keying it again (form_verify.cpp).
inline constexpr ShownText kVerifyTitle{QT_TRANSLATE_NOOP("Hourleaf", "Verify Card")};
// The verification's refusal lead-in, ending with a colon like kCorrectionRefused.
inline constexpr ShownText kVerifyRefused{
    QT_TRANSLATE_NOOP("Hourleaf", "The card cannot be verified:")};
inline constexpr ShownText kNothingToVerify{
    QT_TRANSLATE_NOOP("Hourleaf", "The card holds no rows to verify.")};
//: %1 is the row's number on the card.
inline constexpr ShownText kRowDiffers{
    QT_TRANSLATE_NOOP("Hourleaf", "Row %1 does not agree with the saved card.")};
//: One field side by side: %1 its name, %2 the saved value, %3 the value keyed now.
inline constexpr ShownText kFieldStoredKeyed{
    QT_TRANSLATE_NOOP("Hourleaf", "%1:   saved %2   keyed %3")};
// The field names that fill kFieldStoredKeyed's %1. For example, "IN" with the values 8:00 and
// 8:05 reads "IN:   saved 8:00   keyed 8:05", with the three spaces of the template kept.
inline constexpr ShownText kFieldIn{QT_TRANSLATE_NOOP("Hourleaf", "IN")};
inline constexpr ShownText kFieldOut{QT_TRANSLATE_NOOP("Hourleaf", "OUT")};
inline constexpr ShownText kFieldBreakKind{QT_TRANSLATE_NOOP("Hourleaf", "Break")};
inline constexpr ShownText kFieldHours{QT_TRANSLATE_NOOP("Hourleaf", "Hours")};
// The & marks the letter after it as the button's keyboard mnemonic in Qt: K, T and A here. A
// translation needs its own & on letters that do not clash within the dialog.
inline constexpr ShownText kKeepStoredValue{
    QT_TRANSLATE_NOOP("Hourleaf", "&Keep Stored Value")};
inline constexpr ShownText kTakeNewValue{QT_TRANSLATE_NOOP("Hourleaf", "&Take New Value")};
// Its mnemonic is the A of "Again", after the &.
inline constexpr ShownText kKeyRowAgain{QT_TRANSLATE_NOOP("Hourleaf", "Key the Row &Again")};
//: %1 agreeing fields of %2, %3 percent.
inline constexpr ShownText kAgreement{
    QT_TRANSLATE_NOOP("Hourleaf", "%1 of %2 fields agree (%3 %)")};
// The question warns that rows not keyed yet count as not agreeing, which lowers the figure in
// kAgreement.
inline constexpr ShownText kEndVerification{QT_TRANSLATE_NOOP(
    "Hourleaf", "End the verification now? The rows not keyed yet count as not agreeing.")};
// Names Escape in the entry boxes as the way to end a verification before another step.
inline constexpr ShownText kVerifyFirst{QT_TRANSLATE_NOOP(
    "Hourleaf", "The card is being verified: press Escape in the entry boxes to end it first.")};
// A lead-in ending with a colon, like kTrailNotWritten.
inline constexpr ShownText kVerificationNotWritten{QT_TRANSLATE_NOOP(
    "Hourleaf", "The verification could not be recorded in the corrections file:")};
// Tells the user that taken values are shown as a correction with the reason "verification" and
// are kept only once the card is saved.
inline constexpr ShownText kVerifiedTakeNew{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "The values you took are shown as a correction with the reason \"verification\": save the "
    "card to keep them.")};
inline constexpr ShownText kOpenRefused{
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf could not be opened.")};
// Our own: a file name holding one of these is refused before anything is
// written. A file dialog reads a double quote as the edge of a name, and the
// file's path is shown on one line.
inline constexpr ShownText kFileNameRefused{
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf cannot be saved: a file name cannot hold ")};
// The end of the file name refusal. The full message is kFileNameRefused, then one of the four
// texts below, then this: "The Hourleaf cannot be saved: a file name cannot hold a tab. Please
// choose another name."
inline constexpr ShownText kFileNameRefusedEnd{
    QT_TRANSLATE_NOOP("Hourleaf", ". Please choose another name.")};
// The quote is escaped in the literal, so the text shown is: a double quote (") in parentheses.
inline constexpr ShownText kDoubleQuote{QT_TRANSLATE_NOOP("Hourleaf", "a double quote (\")")};
inline constexpr ShownText kTab{QT_TRANSLATE_NOOP("Hourleaf", "a tab")};
inline constexpr ShownText kLineBreak{QT_TRANSLATE_NOOP("Hourleaf", "a line break")};
// The fourth piece that can stand between kFileNameRefused and kFileNameRefusedEnd.
inline constexpr ShownText kControlCharacter{
    QT_TRANSLATE_NOOP("Hourleaf", "a control character")};

// A card kept when the program was ended from outside, offered at the next start.
inline constexpr ShownText kRecovered{QT_TRANSLATE_NOOP(
    "Hourleaf", "A card was recovered: it was not saved when the program last ended.")};
// Labels each followed by the recovered card's value: its employee, its tabulation date and its
// total.
inline constexpr ShownText kRecoveredEmployee{QT_TRANSLATE_NOOP("Hourleaf", "Employee: ")};
inline constexpr ShownText kRecoveredDate{QT_TRANSLATE_NOOP("Hourleaf", "Date Tabulated: ")};
inline constexpr ShownText kRecoveredTotal{QT_TRANSLATE_NOOP("Hourleaf", "Total Hours: ")};
// A card kept in the middle of a correction says so, with the file it corrects.
inline constexpr ShownText kRecoveredCorrection{
    QT_TRANSLATE_NOOP("Hourleaf", "Being corrected, from the file: ")};
// Only a card recovered in the middle of a correction shows this label and kRecoveredCorrection,
// each followed by its value.
inline constexpr ShownText kRecoveredReason{
    QT_TRANSLATE_NOOP("Hourleaf", "Reason for the correction: ")};
// The closing question: Yes restores the card to be saved and No discards it.
inline constexpr ShownText kRecoveredChoice{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "Do you want to open it? Yes puts it back on screen to be saved; No discards it.")};

// Row editor. The punch frame's caption tells punching from editing a row.
inline constexpr ShownText kTimePunched{QT_TRANSLATE_NOOP("Hourleaf", "Time Punched")};
// The punch frame's caption while a row is being edited, against kTimePunched while punching.
inline constexpr ShownText kTimeEditor{QT_TRANSLATE_NOOP("Hourleaf", "Time Editor")};
// The leading spaces are part of the text, and the row's number is shown after it.
inline constexpr ShownText kRowNumber{QT_TRANSLATE_NOOP("Hourleaf", "     Row #")};
// A plain const char* rather than a ShownText, so it is never offered for translation. The total
// box shows the same characters in every language.
inline constexpr const char* kTotalPending = "XXXX";
// Two lines around a blank "" line, which is not translated.
inline constexpr std::initializer_list<ShownText> kInsertedRowOpen = {
    QT_TRANSLATE_NOOP("Hourleaf",
                      "You cannot select another row until you fill the row you inserted."),
    "",
    QT_TRANSLATE_NOOP("Hourleaf",
                      "If you want to delete the inserted row then fill it first and delete it.")};
// Four lines, one source text each. The second one ends with a space inside its own text.
inline constexpr std::initializer_list<ShownText> kNoEditSavedCard = {
    QT_TRANSLATE_NOOP("Hourleaf", "You are not allowed to edit a previously saved Hourleaf."),
    QT_TRANSLATE_NOOP("Hourleaf",
                      "If you need to recalculate this Hourleaf then Print a copy and "),
    QT_TRANSLATE_NOOP("Hourleaf", "re-enter the changes as a New Hourleaf."),
    QT_TRANSLATE_NOOP("Hourleaf", "You may then save the new file replacing the old file.")};
// The opening of the row-range refusal, ending at "#" for the highest row number to follow. With
// 12 rows it reads "You must select a row between #1 and #12 to Edit a time entry".
inline constexpr ShownText kSelectBetween{
    QT_TRANSLATE_NOOP("Hourleaf", "You must select a row between #1 and #")};
// Starts with a space so that it sits after the number placed between it and kSelectBetween.
inline constexpr ShownText kSelectBetweenEnd{
    QT_TRANSLATE_NOOP("Hourleaf", " to Edit a time entry")};
inline constexpr ShownText kNoBreakMinutes{QT_TRANSLATE_NOOP(
    "Hourleaf", "Please enter a positive or negative number of minutes for the Break Entry")};
// The break minutes' bound: 1 to 60, either sign.
inline constexpr ShownText kBreakMinutesRange{QT_TRANSLATE_NOOP(
    "Hourleaf", "Please enter a number from 1 to 60 minutes. Positive or negative")};
// Our own: a full card has no room to open a row.
inline constexpr ShownText kInsertCardFull{
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf is full. Delete a row before you insert one.")};

// Undo and redo: the Edit menu's items, which name the step, and the steps.
inline constexpr ShownText kUndoItem{QT_TRANSLATE_NOOP("Hourleaf", "&Undo")};
// The bare Edit menu items. The & before U and R marks them as the items' mnemonics.
inline constexpr ShownText kRedoItem{QT_TRANSLATE_NOOP("Hourleaf", "&Redo")};
// The %1 takes a step's name from the texts below. For example, kUndoStepItem with kStepDeleteRow
// gives "&Undo Delete Row", shown as "Undo Delete Row" with the U as its mnemonic.
inline constexpr ShownText kUndoStepItem{QT_TRANSLATE_NOOP("Hourleaf", "&Undo %1")};
inline constexpr ShownText kRedoStepItem{QT_TRANSLATE_NOOP("Hourleaf", "&Redo %1")};
// The same wording with %1 but without a mnemonic mark.
inline constexpr ShownText kUndoStep{QT_TRANSLATE_NOOP("Hourleaf", "Undo %1")};
inline constexpr ShownText kRedoStep{QT_TRANSLATE_NOOP("Hourleaf", "Redo %1")};
// The steps' names, one per kind of change, that fill the %1 of the undo and redo texts above.
inline constexpr ShownText kStepInPunch{QT_TRANSLATE_NOOP("Hourleaf", "In Punch")};
inline constexpr ShownText kStepOutPunch{QT_TRANSLATE_NOOP("Hourleaf", "Out Punch")};
inline constexpr ShownText kStepBreakAddition{QT_TRANSLATE_NOOP("Hourleaf", "Break Addition")};
inline constexpr ShownText kStepBreakDeduction{
    QT_TRANSLATE_NOOP("Hourleaf", "Break Deduction")};
inline constexpr ShownText kStepRowEdit{QT_TRANSLATE_NOOP("Hourleaf", "Row Edit")};
inline constexpr ShownText kStepBreakEdit{QT_TRANSLATE_NOOP("Hourleaf", "Break Edit")};
inline constexpr ShownText kStepInsertRow{QT_TRANSLATE_NOOP("Hourleaf", "Insert Row")};
inline constexpr ShownText kStepDeleteRow{QT_TRANSLATE_NOOP("Hourleaf", "Delete Row")};

// Opening a card from the recent list, a drop or the saved list.
inline constexpr ShownText kCardFileMissing{
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf file could not be found:")};
// A follow-up line to kCardFileMissing, telling the user the entry was taken off the recent list.
inline constexpr ShownText kTakenOffRecent{
    QT_TRANSLATE_NOOP("Hourleaf", "It has been taken off the list of recent Hourleafs.")};
// A second follow-up line to kCardFileMissing.
inline constexpr ShownText kMovedOrDeleted{
    QT_TRANSLATE_NOOP("Hourleaf", "It may have been moved or deleted.")};

// Password lock.
inline constexpr ShownText kChangePasswordTitle{QT_TRANSLATE_NOOP("Hourleaf", "Password Change")};
// The leading spaces are kept in its source text.
inline constexpr ShownText kChangePassword1{
    QT_TRANSLATE_NOOP("Hourleaf", "      You are about to change your password.")};
// Asks for the old password before a change is allowed.
inline constexpr ShownText kChangePassword2{
    QT_TRANSLATE_NOOP("Hourleaf", "Please Enter the Old Password to allow a change.")};
inline constexpr ShownText kIncorrectPassword{QT_TRANSLATE_NOOP("Hourleaf", "Incorrect Password")};
// Asks for the new password a second time.
inline constexpr ShownText kReconfirm{
    QT_TRANSLATE_NOOP("Hourleaf", "Please reconfirm your password")};
inline constexpr ShownText kPasswordSaved{
    QT_TRANSLATE_NOOP("Hourleaf", "Your Password has been saved")};
// Says the lock is unchanged when the password could not be stored.
inline constexpr ShownText kPasswordNotStored{
    QT_TRANSLATE_NOOP("Hourleaf", "The password could not be stored. The lock stays as it was.")};
// Our own: the password file holds something that is not a password hash, so
// no typed password can ever pass.
inline constexpr ShownText kPasswordUnreadable{
    QT_TRANSLATE_NOOP("Hourleaf", "The stored password cannot be read; remove the file ")};
// The end of kPasswordUnreadable, with the file's path between the two: "remove the file <path> to
// reset it."
inline constexpr ShownText kPasswordUnreadableEnd{QT_TRANSLATE_NOOP("Hourleaf", " to reset it.")};
// Our own: the hashing library could not be opened, so a stored password can
// be neither checked nor changed (standard error says why).
inline constexpr ShownText kPasswordCheckUnavailable{QT_TRANSLATE_NOOP(
    "Hourleaf", "Passwords cannot be checked or set now: the password library could not be loaded.")};

// Printing.
inline constexpr ShownText kNothingToPrint{
    QT_TRANSLATE_NOOP("Hourleaf", " There are no entries on the Hourleaf to print.")};
// Starts with a space, like kNothingToPrint.
inline constexpr ShownText kSelectReportFont{
    QT_TRANSLATE_NOOP("Hourleaf", "Please Select \"Report Font\" under Settings Menu.")};
// Points to Export to PDF when no printer is installed.
inline constexpr ShownText kNoPrinter{QT_TRANSLATE_NOOP(
    "Hourleaf",
    "No printer is installed. Install a printer, or use Export to PDF to keep the Hourleaf as a "
    "file.")};
// Ends with ": " so that the reason for the failure can follow on the same line; kPdfFailed ends
// the same way.
inline constexpr ShownText kPrintFailed{
    QT_TRANSLATE_NOOP("Hourleaf", "The Hourleaf could not be printed: ")};
// A Qt file dialog filter: the pattern in parentheses is what the dialog matches. A translation
// must keep "(*.pdf)" as it is and change only the words before it.
inline constexpr ShownText kPdfFilter{QT_TRANSLATE_NOOP("Hourleaf", "PDF files (*.pdf)")};
inline constexpr ShownText kPdfFailed{
    QT_TRANSLATE_NOOP("Hourleaf", "The PDF file could not be written: ")};

// About.
inline constexpr ShownText kLinkFailed{
    QT_TRANSLATE_NOOP("Hourleaf", "The desktop could not open ")};

}  // namespace hl::form::texts
