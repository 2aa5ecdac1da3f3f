// The card summary as the summary window shows it: the lines, totals, checks
// and pay of the card on screen in the user's language, the pay fields with
// the reason a field is refused, the tab-separated copy and the printed pages.
// Headless: the window only lays these texts out.
#pragma once

#include "documents/corrections_file.h"
#include "documents/employee_roster.h"

#include <QLocale>
#include <array>
#include <optional>
#include <cstddef>
#include <string>
#include <vector>

#include "documents/report_layout.h"
#include "engine/card_summary.h"
#include "engine/pay_figures.h"
#include "engine/sheet.h"
#include "engine/workdays.h"
#include "summary_texts.h"

namespace hl::prefs {
class SettingsStore;
}

namespace hl::form {

// The pay terms are kept in a section of their own, each field under its own
// key Term<slot> (kPayFields: Term1 rate, Term2 overtime after in hours, Term3
// factor), each a plain number with "." as its decimal point; an empty rate
// hides the pay.
inline constexpr const char* kPaySection = "CardSummaryPay";
inline constexpr const char* kPayKeyStem = "Term";

// What the window shows for each pay field: its caption and the stem of its
// controls' object names.
struct PayFieldCaption {
    PayField field;
    ShownText caption;
    const char* objectName;
};
inline constexpr std::array<PayFieldCaption, kPayFieldCount> kPayFieldCaptions{{
    {PayField::Rate, texts::kPayRate, "Rate"},
    {PayField::OvertimeAfter, texts::kPayOvertimeAfter, "OvertimeAfter"},
    {PayField::OvertimeFactor, texts::kPayFactor, "OvertimeFactor"},
    {PayField::Rule, texts::kPayRule, "OvertimeRule"},
    {PayField::DailyAfter, texts::kPayDailyAfter, "DailyAfter"},
    {PayField::DailyDoubleAfter, texts::kPayDailyDoubleAfter, "DailyDoubleAfter"},
    {PayField::ConsecutiveDay, texts::kPayConsecutiveDay, "ConsecutiveDay"},
    {PayField::WorkdayGap, texts::kPayWorkdayGap, "WorkdayGap"},
}};
constexpr bool payCaptionsComplete() {
    for (std::size_t i = 0; i < kPayFieldCaptions.size(); ++i)
        if (static_cast<std::size_t>(kPayFieldCaptions[i].field) != i) return false;
    return true;
}
static_assert(payCaptionsComplete(), "every pay field needs one caption, in order");

// What the pay fields show when nothing is stored: each term's default as a
// plain number with ".", empty for the rate and the fields that start empty.
std::array<std::string, kPayFieldCount> defaultPayFieldTexts();

// The default of a field that starts empty, in the locale's form, as a hint
// in the empty field ("8"); empty for the others and for the rule.
std::string payFieldHint(PayField field, const QLocale& locale = QLocale());

// The pay fields as typed, in the user's locale, in kPayFields' order.
struct PayFieldTexts {
    std::array<std::string, kPayFieldCount> typed = defaultPayFieldTexts();
    std::string& operator[](PayField f) { return typed[static_cast<std::size_t>(f)]; }
    const std::string& operator[](PayField f) const { return typed[static_cast<std::size_t>(f)]; }
    bool operator==(const PayFieldTexts&) const = default;
};
using PayFieldReasons = std::array<std::string, kPayFieldCount>;

// The fields read: each field's refusal reason ("" when taken), and the terms
// when every field is taken. An empty overtime field takes its default.
struct PayReading {
    PayFieldReasons reasons;
    bool accepted = false;                // no field refused
    std::optional<PayTerms> terms;        // accepted and a rate given
    PayTerms values;  // the fields taken, defaults where empty or refused; rate 0 when none
    int workdayGapMinutes = kDefaultWorkdayGapMinutes;  // the gap field, to the nearest minute
};
PayReading readPayFields(const PayFieldTexts& texts, const QLocale& locale = QLocale());

// The stored terms shown in the locale's form; the defaults when none are stored.
PayFieldTexts storedPayFields(const prefs::SettingsStore& store, const QLocale& locale = QLocale());
// Stores the fields when every one is taken; refused input is never stored.
// True when stored.
bool storePayFields(prefs::SettingsStore& store, const PayFieldTexts& texts,
                    const QLocale& locale = QLocale());

// The summary window's state in the model.
struct SummaryWindowState {
    bool open = false;
    int raiseCount = 0;  // grows each time the command asks for the window again
    PayFieldTexts fields;
    std::string status;  // what the last Copy put on the clipboard
};

// One line per filled row, as shown; day is the number of its workday
// (empty for an open row).
struct SummaryLine {
    std::string row, in, out, kind, paid, exact, rounding, day;
};

// A workday's number and paid hours, as shown.
struct WorkdayLine {
    std::string day, hours;
};

struct SummaryView {
    std::string employee, tabulationDate;  // the card's, as on the sheet
    // Said instead of figures: the row editor is open, the card has no rows.
    std::string notice;
    bool figures = false;  // lines and totals are shown
    std::vector<SummaryLine> lines;
    std::string paidTotal;    // as the total box shows it, in the locale
    std::string paidTotalHm;  // the same in h:mm
    std::string exactTotalHm;
    std::string roundingTotal;  // minutes, paid minus worked
    std::string verdict;        // one plain sentence
    // "corrected 2 times; last 2026-12-14 10:32 by jdoe: wrong OUT on row 4";
    // empty for a card never corrected.
    std::string correction;
    std::vector<std::string> checks;
    std::vector<WorkdayLine> workdays;  // the grouping of the rows, whatever the rule
    bool dailyRule = false;  // the pay is under the daily rule: the copy and print list workdays
    PayFieldReasons payReasons;
    bool payShown = false;
    std::string regularHours, overtimeHours, regularPay, overtimePay, grossPay;
    bool doubleTimeShown = false;  // the rule gives double time on this card
    std::string doubleTimeHours, doubleTimePay;
    // With a kept roster and the pay shown: whose terms priced the card, or
    // why the defaults did. Empty without a roster.
    std::string payTerms;
};

struct SummaryInput {
    const Sheet* sheet = nullptr;
    std::string totalText;  // the total box
    Rounding rounding = Rounding::Minute;
    bool editorOpen = false;
    PayFieldTexts pay;
    QLocale locale = QLocale();
    // What the card's corrections file says; none when it has none.
    std::optional<docs::CorrectionsSummary> corrections;
    // The kept employees list: the card is priced with its employee's terms
    // over the pay fields. None or empty: the pay fields alone, as ever.
    const docs::EmployeeRoster* roster = nullptr;
    bool rosterUnreadable = false;  // the list exists but was refused: defaults, said so
};

SummaryView buildSummaryView(const SummaryInput& in);

// The summary as tab-separated lines (the employee and date, headings, rows,
// totals, checks, pay), which a spreadsheet takes as cells when pasted. Card
// texts that would start a formula are defused with an apostrophe.
std::string summaryTabText(const SummaryView& view);
// What the window says after copying the view.
std::string summaryCopiedText(const SummaryView& view);

// The summary laid out as report pages, for the printer service; the
// employee's caption heads the first page.
std::vector<docs::ReportPage> summaryPages(const SummaryView& view, const std::string& employee,
                                           int lineHeightTwips);
inline constexpr int kSummaryPointSize = 9;

// An amount of hours in hundredths with the locale's decimal point, and money
// in cents in the locale's form without a currency sign.
std::string localHoursText(std::int64_t hundredths, const QLocale& locale);
std::string localMoneyText(std::int64_t cents, const QLocale& locale);

// A text that starts with a number written with "." ("8.50", ".00",
// "-0.25 Hours") with the locale's decimal point instead; any other text as
// it is. Every number shown to the user goes through the locale; the card's
// own cells, its total box, files and settings keep ".".
std::string localNumberText(const std::string& text, const QLocale& locale);
// Minutes as minutesText gives them, with the locale's decimal point.
std::string localMinutesText(std::int64_t tenths, const QLocale& locale);

// A cell of the tab-separated copy: tabs and line breaks made spaces, and
// with fromCard, a text a spreadsheet would run as a formula defused.
std::string tabCell(const std::string& text, bool fromCard);

// A table as tab-separated lines: the headings, each of the view's lines (its
// cells come from cards), then its total line.
template <class View, class Cells>
std::string tabTable(const Cells& headings, const View& view) {
    std::string out;
    const auto put = [&out](const Cells& cells, bool fromCard) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += '\t';
            out += tabCell(cells[i], fromCard);
        }
        out += '\n';
    };
    put(headings, false);
    for (std::size_t row = 0; row < view.size(); ++row) put(view.cells(row), true);
    put(view.totals(), false);
    return out;
}

// The verdict sentence for a rounding difference in tenths of a minute.
std::string roundingVerdictText(std::int64_t tenths, const QLocale& locale = QLocale());

// The column headings of the lines, as shown. The window adds the Day
// column after them; the copy and the print list the workdays below instead.
std::array<std::string, 7> summaryColumnHeadings();

// "Day 1: 8.50   Day 2: 10.00", as the window shows the workdays.
std::string workdayHoursText(const std::vector<WorkdayLine>& workdays);

}  // namespace hl::form
