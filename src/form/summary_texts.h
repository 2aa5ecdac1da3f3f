// Texts of the card summary window and the CSV export, translated where used
// (translate.h). Patterns take their numbers through %1 and %2.
#pragma once

#include "translate.h"

namespace hl::form::texts {

// Menus and the window.
inline constexpr ShownText kSummaryTitle{QT_TRANSLATE_NOOP("Hourleaf", "Card Summary")};
// Holds the words of the card and crew summary windows, their copies and exports as constexpr
// ShownText values. Each is wrapped in QT_TRANSLATE_NOOP under the context "Hourleaf", which only
// marks the English text for translation tools and leaves it unchanged here. Where a count can be
// one, a fixed singular text sits beside the %1 pattern, so the caller chooses by the number
// instead of building a plural. An ampersand in a caption marks its Alt shortcut letter, as Qt
// reads it.
inline constexpr ShownText kSummaryEditorOpen{QT_TRANSLATE_NOOP(
    "Hourleaf", "Finish the row edit first: the summary shows its figures once the row is done.")};
inline constexpr ShownText kSummaryTotalUnreadable{
    QT_TRANSLATE_NOOP("Hourleaf", "The card's total does not read as a number.")};
inline constexpr ShownText kSummaryNoRows{
    QT_TRANSLATE_NOOP("Hourleaf", "There are no entries on this card yet.")};

// Column headings.
inline constexpr ShownText kColumnRow{QT_TRANSLATE_NOOP("Hourleaf", "Row")};
// Same words as the IN and OUT captions of the punch entry boxes.
inline constexpr ShownText kColumnIn{QT_TRANSLATE_NOOP("Hourleaf", "IN")};
inline constexpr ShownText kColumnOut{QT_TRANSLATE_NOOP("Hourleaf", "OUT")};
inline constexpr ShownText kColumnKind{QT_TRANSLATE_NOOP("Hourleaf", "Kind")};
inline constexpr ShownText kColumnPaid{QT_TRANSLATE_NOOP("Hourleaf", "Paid hours")};
// The worked time in hours and minutes, beside the rounded paid figure; how far the two differ
// goes in the rounding minutes column.
inline constexpr ShownText kColumnExact{QT_TRANSLATE_NOOP("Hourleaf", "Worked h:mm")};
inline constexpr ShownText kColumnRounding{QT_TRANSLATE_NOOP("Hourleaf", "Rounding minutes")};
inline constexpr ShownText kColumnDay{QT_TRANSLATE_NOOP("Hourleaf", "Day")};

// Workdays.
inline constexpr ShownText kWorkdaysHeading{QT_TRANSLATE_NOOP("Hourleaf", "Hours per workday")};
inline constexpr ShownText kWorkdayLabel{QT_TRANSLATE_NOOP("Hourleaf", "Day %1")};
// %1 is the day's number, as in kWorkdayLabel; %2 adds its hours.
inline constexpr ShownText kWorkdayHours{QT_TRANSLATE_NOOP("Hourleaf", "Day %1: %2")};

// Kinds of row.
inline constexpr ShownText kKindPunch{QT_TRANSLATE_NOOP("Hourleaf", "Punch")};
inline constexpr ShownText kKindBreakAddition{QT_TRANSLATE_NOOP("Hourleaf", "Break addition")};
inline constexpr ShownText kKindBreakDeduction{QT_TRANSLATE_NOOP("Hourleaf", "Break deduction")};
// A row with an IN and no OUT yet.
inline constexpr ShownText kKindOpen{QT_TRANSLATE_NOOP("Hourleaf", "Open (no OUT yet)")};
inline constexpr ShownText kKindUnreadable{QT_TRANSLATE_NOOP("Hourleaf", "Unreadable")};

// Totals.
inline constexpr ShownText kTotalPaid{QT_TRANSLATE_NOOP("Hourleaf", "Paid total")};
inline constexpr ShownText kTotalPaidHm{QT_TRANSLATE_NOOP("Hourleaf", "Paid total in h:mm")};
inline constexpr ShownText kTotalExact{QT_TRANSLATE_NOOP("Hourleaf", "Worked total in h:mm")};
inline constexpr ShownText kTotalRounding{
    QT_TRANSLATE_NOOP("Hourleaf", "Rounding difference in minutes")};
// The sign lies in the choice of text, so %1 takes the size of the difference: 3 minutes over
// reads "paid 3 minutes more", 2 minutes under "paid 2 minutes less".
inline constexpr ShownText kVerdictMore{
    QT_TRANSLATE_NOOP("Hourleaf", "Rounding paid %1 minutes more than worked on this card")};
inline constexpr ShownText kVerdictLess{
    QT_TRANSLATE_NOOP("Hourleaf", "Rounding paid %1 minutes less than worked on this card")};
// Exactly one minute either way takes these fixed texts instead of the patterns above, and zero
// takes kVerdictEven.
inline constexpr ShownText kVerdictOneMore{
    QT_TRANSLATE_NOOP("Hourleaf", "Rounding paid 1 minute more than worked on this card")};
inline constexpr ShownText kVerdictOneLess{
    QT_TRANSLATE_NOOP("Hourleaf", "Rounding paid 1 minute less than worked on this card")};
inline constexpr ShownText kVerdictEven{
    QT_TRANSLATE_NOOP("Hourleaf", "Rounding paid exactly the time worked on this card")};

// Checks.
inline constexpr ShownText kChecksHeading{QT_TRANSLATE_NOOP("Hourleaf", "Checks")};
inline constexpr ShownText kNoFindings{QT_TRANSLATE_NOOP("Hourleaf", "Nothing to point out.")};
// A card its corrections file says was corrected: the count, then the last
// correction's time, login name and reason.
inline constexpr ShownText kCorrectedOnce{
    QT_TRANSLATE_NOOP("Hourleaf", "corrected once; last %1 by %2: %3")};
// %1 is the count, then %2 the time, %3 the login name and %4 the reason; kCorrectedOnce has no
// count, so its numbering starts at the time.
inline constexpr ShownText kCorrectedTimes{
    QT_TRANSLATE_NOOP("Hourleaf", "corrected %1 times; last %2 by %3: %4")};
// The printed summary ends with lines to sign.
inline constexpr ShownText kEmployeeSignature{
    QT_TRANSLATE_NOOP("Hourleaf", "Employee's signature")};
inline constexpr ShownText kSupervisorSignature{
    QT_TRANSLATE_NOOP("Hourleaf", "Supervisor's signature")};
inline constexpr ShownText kSignatureDate{QT_TRANSLATE_NOOP("Hourleaf", "Date")};
// Only the row number varies; the 24.00 hours is fixed in the text.
inline constexpr ShownText kCheckFullDay{QT_TRANSLATE_NOOP(
    "Hourleaf", "Row %1: 24.00 hours from an IN and OUT that are equal (usually a typo)")};
// %1 is the row and %2 the limit in hours the row went past.
inline constexpr ShownText kCheckTooLong{
    QT_TRANSLATE_NOOP("Hourleaf", "Row %1: longer than %2 hours")};
// The one minute is fixed in the text; %1 is the row.
inline constexpr ShownText kCheckOutBeforeIn{
    QT_TRANSLATE_NOOP("Hourleaf", "Row %1: the OUT is one minute before its IN")};
inline constexpr ShownText kCheckNegativeTotal{
    QT_TRANSLATE_NOOP("Hourleaf", "The card's total is negative")};
// Such a row is not left out of the total: its paid hours still count.
inline constexpr ShownText kCheckUnreadable{QT_TRANSLATE_NOOP(
    "Hourleaf", "Row %1: cells this program does not write; counted as the hours it pays")};

// Pay.
inline constexpr ShownText kPayHeading{QT_TRANSLATE_NOOP("Hourleaf", "Pay")};
inline constexpr ShownText kPayRate{QT_TRANSLATE_NOOP("Hourleaf", "Hourly rate")};
inline constexpr ShownText kPayOvertimeAfter{
    QT_TRANSLATE_NOOP("Hourleaf", "Overtime after (hours on the card)")};
inline constexpr ShownText kPayFactor{QT_TRANSLATE_NOOP("Hourleaf", "Overtime factor")};
inline constexpr ShownText kPayRule{QT_TRANSLATE_NOOP("Hourleaf", "Overtime rule")};
inline constexpr ShownText kPayRuleWeekly{QT_TRANSLATE_NOOP("Hourleaf", "Weekly")};
// Captions for choosing the rule; kPayTermsWeekly and kPayTermsDaily say the same in lower case
// for use inside the kPayTermsOf sentence.
inline constexpr ShownText kPayRuleDaily{QT_TRANSLATE_NOOP("Hourleaf", "Daily and weekly")};
inline constexpr ShownText kPayDailyAfter{
    QT_TRANSLATE_NOOP("Hourleaf", "Daily overtime after (hours in a workday)")};
inline constexpr ShownText kPayDailyDoubleAfter{
    QT_TRANSLATE_NOOP("Hourleaf", "Double time after (hours in a workday)")};
inline constexpr ShownText kPayConsecutiveDay{
    QT_TRANSLATE_NOOP("Hourleaf", "Workday in a row paid as overtime from its start")};
// The gap, in hours, after which a new workday begins.
inline constexpr ShownText kPayWorkdayGap{
    QT_TRANSLATE_NOOP("Hourleaf", "New workday after a gap of (hours)")};
inline constexpr ShownText kPayRegularHours{QT_TRANSLATE_NOOP("Hourleaf", "Regular hours")};
inline constexpr ShownText kPayOvertimeHours{QT_TRANSLATE_NOOP("Hourleaf", "Overtime hours")};
inline constexpr ShownText kPayRegular{QT_TRANSLATE_NOOP("Hourleaf", "Regular pay")};
inline constexpr ShownText kPayOvertime{QT_TRANSLATE_NOOP("Hourleaf", "Overtime pay")};
inline constexpr ShownText kPayDoubleTimeHours{QT_TRANSLATE_NOOP("Hourleaf", "Double-time hours")};
inline constexpr ShownText kPayDoubleTime{QT_TRANSLATE_NOOP("Hourleaf", "Double-time pay")};
inline constexpr ShownText kPayGross{QT_TRANSLATE_NOOP("Hourleaf", "Gross pay")};
// Whose terms priced the card: the name and ID as in the employees list, the
// rule, the hourly rate.
inline constexpr ShownText kPayTermsOf{
    QT_TRANSLATE_NOOP("Hourleaf", "Pay terms of %1 (ID %2): %3, %4 an hour")};
// Without an ID the numbering shifts: %2 is the rule and %3 the rate.
inline constexpr ShownText kPayTermsOfNoId{
    QT_TRANSLATE_NOOP("Hourleaf", "Pay terms of %1: %2, %3 an hour")};
inline constexpr ShownText kPayTermsWeekly{QT_TRANSLATE_NOOP("Hourleaf", "weekly")};
inline constexpr ShownText kPayTermsDaily{QT_TRANSLATE_NOOP("Hourleaf", "daily and weekly")};
// Lower case like the rule words above.
inline constexpr ShownText kPayTermsUnreadable{
    QT_TRANSLATE_NOOP("Hourleaf", "the employees list could not be read: defaults used")};
// One message for each reason a pay field is refused; kFieldFactorBelowOne belongs to the overtime
// factor alone.
inline constexpr ShownText kFieldNotANumber{QT_TRANSLATE_NOOP("Hourleaf", "Not a number")};
inline constexpr ShownText kFieldNegative{QT_TRANSLATE_NOOP("Hourleaf", "Must not be negative")};
inline constexpr ShownText kFieldFactorBelowOne{
    QT_TRANSLATE_NOOP("Hourleaf", "Must be at least 1")};
inline constexpr ShownText kFieldTooLarge{QT_TRANSLATE_NOOP("Hourleaf", "Too large")};
inline constexpr ShownText kFieldTooManyDecimals{
    QT_TRANSLATE_NOOP("Hourleaf", "Too many decimals")};

// The window's buttons.
inline constexpr ShownText kCopy{QT_TRANSLATE_NOOP("Hourleaf", "&Copy")};
inline constexpr ShownText kExportCsvButton{QT_TRANSLATE_NOOP("Hourleaf", "Export to C&SV\u2026")};
inline constexpr ShownText kPrintButton{QT_TRANSLATE_NOOP("Hourleaf", "&Print")};
inline constexpr ShownText kExportPdfButton{QT_TRANSLATE_NOOP("Hourleaf", "Export to P&DF\u2026")};
inline constexpr ShownText kCloseButton{QT_TRANSLATE_NOOP("Hourleaf", "Close")};

// Words of the file names the save dialogs suggest.
inline constexpr ShownText kSummaryFileWord{QT_TRANSLATE_NOOP("Hourleaf", "summary")};
inline constexpr ShownText kCrewFileWord{QT_TRANSLATE_NOOP("Hourleaf", "Crew")};

// What Copy put on the clipboard: the rows (%1) with the totals; no rows.
inline constexpr ShownText kCopiedRows{
    QT_TRANSLATE_NOOP("Hourleaf", "Copied %1 rows and the totals, under the employee and date.")};
// The count of one takes this fixed text instead of kCopiedRows with %1 = 1.
inline constexpr ShownText kCopiedOneRow{
    QT_TRANSLATE_NOOP("Hourleaf", "Copied 1 row and the totals, under the employee and date.")};
// The copy when the card has no rows: no totals, only the employee, the date and the notice.
inline constexpr ShownText kCopiedNotice{
    QT_TRANSLATE_NOOP("Hourleaf", "Copied the employee, the date and the notice.")};
inline constexpr ShownText kCopyEmployee{QT_TRANSLATE_NOOP("Hourleaf", "Employee")};
inline constexpr ShownText kCopyDate{QT_TRANSLATE_NOOP("Hourleaf", "Date tabulated")};

// CSV export.
inline constexpr ShownText kCsvFilter{QT_TRANSLATE_NOOP("Hourleaf", "CSV files (*.csv)")};
// Refusals before an export starts, for an empty card and for a row still being edited.
inline constexpr ShownText kNothingToExport{
    QT_TRANSLATE_NOOP("Hourleaf", "There are no entries on the Hourleaf to export.")};
inline constexpr ShownText kFinishEditFirst{
    QT_TRANSLATE_NOOP("Hourleaf", "Finish the row edit first, then export.")};

// The crew summary window.
inline constexpr ShownText kCrewTitle{QT_TRANSLATE_NOOP("Hourleaf", "Crew Summary")};
inline constexpr ShownText kCrewChooseCards{QT_TRANSLATE_NOOP("Hourleaf", "Choose C&ards\u2026")};
// &a and &F give the two choosing buttons different shortcut letters.
inline constexpr ShownText kCrewChooseFolder{QT_TRANSLATE_NOOP("Hourleaf", "Choose &Folder\u2026")};
inline constexpr ShownText kCrewNothingChosen{QT_TRANSLATE_NOOP(
    "Hourleaf", "Choose cards, or a folder whose cards are to be summarized together.")};
inline constexpr ShownText kCrewReading{QT_TRANSLATE_NOOP("Hourleaf", "Reading the cards\u2026")};
// %1, %2 and %3 are the counts of cards read with figures, read without figures and refused.
inline constexpr ShownText kCrewCounts{
    QT_TRANSLATE_NOOP("Hourleaf", "%1 with figures, %2 without figures, %3 refused")};
inline constexpr ShownText kCancelButton{QT_TRANSLATE_NOOP("Hourleaf", "Cancel")};
inline constexpr ShownText kCrewTotal{QT_TRANSLATE_NOOP("Hourleaf", "Crew total")};
// Shown instead of the crew total while a pay field is refused.
inline constexpr ShownText kCrewPayRefused{
    QT_TRANSLATE_NOOP("Hourleaf", "Correct the pay fields first.")};
inline constexpr ShownText kCrewColumnFile{QT_TRANSLATE_NOOP("Hourleaf", "File")};
inline constexpr ShownText kCrewColumnEmployee{QT_TRANSLATE_NOOP("Hourleaf", "Employee")};
inline constexpr ShownText kCrewColumnDate{QT_TRANSLATE_NOOP("Hourleaf", "Tabulation date")};
inline constexpr ShownText kCrewColumnRows{QT_TRANSLATE_NOOP("Hourleaf", "Filled rows")};
inline constexpr ShownText kCrewColumnPaidHm{QT_TRANSLATE_NOOP("Hourleaf", "Paid h:mm")};
inline constexpr ShownText kCrewColumnFindings{QT_TRANSLATE_NOOP("Hourleaf", "Check findings")};
inline constexpr ShownText kCrewColumnNote{QT_TRANSLATE_NOOP("Hourleaf", "Note")};
inline constexpr ShownText kCrewColumnEmployeeId{QT_TRANSLATE_NOOP("Hourleaf", "Employee ID")};
inline constexpr ShownText kCrewColumnTerms{QT_TRANSLATE_NOOP("Hourleaf", "Terms")};
inline constexpr ShownText kCrewColumnCorrections{QT_TRANSLATE_NOOP("Hourleaf", "Corrections")};
// The terms a card was priced with: its employee's rule, or the pay fields'
// when the employee is not in the employees list.
inline constexpr ShownText kCrewTermsWeekly{QT_TRANSLATE_NOOP("Hourleaf", "weekly")};
// Short forms for a column cell, unlike the lower-case words that fill the kPayTermsOf sentence.
inline constexpr ShownText kCrewTermsDaily{QT_TRANSLATE_NOOP("Hourleaf", "daily")};
inline constexpr ShownText kCrewTermsDefaults{QT_TRANSLATE_NOOP("Hourleaf", "defaults")};
// What a card's corrections file says, in short.
inline constexpr ShownText kCrewCorrectedOnce{QT_TRANSLATE_NOOP("Hourleaf", "corrected once")};
inline constexpr ShownText kCrewCorrectedTimes{QT_TRANSLATE_NOOP("Hourleaf", "corrected %1 times")};
// %1 is a number followed by a space and the percent sign.
inline constexpr ShownText kCrewVerifiedPercent{QT_TRANSLATE_NOOP("Hourleaf", "verified %1 %")};
inline constexpr ShownText kCrewVerified{QT_TRANSLATE_NOOP("Hourleaf", "verified")};
inline constexpr ShownText kCrewTrailUnreadable{
    QT_TRANSLATE_NOOP("Hourleaf", "corrections file unreadable")};
// The kept employees list could not be read (%1: why).
inline constexpr ShownText kCrewRosterUnused{QT_TRANSLATE_NOOP(
    "Hourleaf", "%1 Every card is priced with the pay fields below.")};

}  // namespace hl::form::texts
