// The card summary as the summary window shows it: the lines, totals, checks
// and pay of the card on screen in the user's language, the pay fields with
// the reason a field is refused, the tab-separated copy and the printed pages.
// Headless: the window only lays these texts out.
#pragma once

#include "documents/corrections_file.h"

#include <QLocale>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "documents/report_layout.h"
#include "engine/card_summary.h"
#include "engine/pay_figures.h"
#include "engine/sheet.h"

namespace hl::prefs {
class SettingsStore;
}

namespace hl::form {

// The pay terms are kept in a section of their own as Term1 (rate), Term2
// (overtime after, hours) and Term3 (factor), each a plain number with "." as
// its decimal point; an empty rate hides the pay.
inline constexpr const char* kPaySection = "CardSummaryPay";
inline constexpr const char* kPayKeyStem = "Term";

// The three pay fields as typed, in the user's locale.
struct PayFieldTexts {
    std::string rate;
    std::string overtimeAfter = "40";
    std::string overtimeFactor = "1.5";
    bool operator==(const PayFieldTexts&) const = default;
};

// The fields read: each field's refusal reason ("" when taken), and the terms
// when every field is taken. An empty overtime field takes its default.
struct PayReading {
    std::array<std::string, 3> reasons;  // rate, overtime after, factor
    bool accepted = false;                // no field refused
    std::optional<PayTerms> terms;        // accepted and a rate given
    PayTerms values;  // the fields taken, defaults where empty or refused; rate 0 when none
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

// One line per filled row, as shown.
struct SummaryLine {
    std::string row, in, out, kind, paid, exact, rounding;
};

struct SummaryView {
    std::string employee, tabulationDate;  // the card's, as on the sheet
    // Said instead of figures: the row editor is open, the card has no rows.
    std::string notice;
    bool figures = false;  // lines and totals are shown
    std::vector<SummaryLine> lines;
    std::string paidTotal;       // as the total box shows it, in the locale
    std::string paidTotalHm;     // the same in h:mm
    std::string exactTotalHm;
    std::string roundingTotal;   // minutes, paid minus worked
    std::string verdict;         // one plain sentence
    // "corrected 2 times; last 2026-12-14 10:32 by jdoe: wrong OUT on row 4";
    // empty for a card never corrected.
    std::string correction;
    std::vector<std::string> checks;
    std::array<std::string, 3> payReasons;
    bool payShown = false;
    std::string regularHours, overtimeHours, regularPay, overtimePay, grossPay;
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

// The verdict sentence for a rounding difference in tenths of a minute.
std::string roundingVerdictText(std::int64_t tenths, const QLocale& locale = QLocale());

// The column headings of the lines, as shown.
std::array<std::string, 7> summaryColumnHeadings();

}  // namespace hl::form
