// A crew's cards summarized together: one line per card file (or the reason
// it was refused) and the crew's totals, as CSV for payroll programs. Built
// on the single-card summary and pay figures. Lines are made one at a time,
// so a caller can stream them: memory does not grow with the crew.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "card_file.h"
#include "corrections_file.h"
#include "crew_duplicates.h"
#include "crew_terms.h"
#include "csv_writer.h"
#include "tab_date.h"
#include "engine/card_summary.h"
#include "engine/hour_math.h"
#include "engine/pay_figures.h"
#include "engine/sheet.h"
#include "engine/workdays.h"

namespace hl::docs {

struct CrewOptions {
    // Money per hour in ten-thousandths; none: no pay figures, only hours.
    std::optional<std::int64_t> rate;
    std::int64_t overtimeAfter = 40'00;    // hundredths of an hour
    std::int64_t overtimeFactor = 1'5000;  // ten-thousandths
    // Used only for a card saved without its total: the total is then worked
    // out from the rows under this mode. A card's stored total is taken as
    // it stands.
    Rounding rounding = Rounding::Minute;
    QLocale locale = QLocale::c();  // reads the tabulation date's month name
    // Every other pay term (rate, overtime after and factor are the fields
    // above): the overtime rule and its numbers.
    PayTerms terms;
    // The gap between punch rows that starts a new workday.
    int workdayGapMinutes = kDefaultWorkdayGapMinutes;
    // Each card's employee and terms (a roster); none: the terms above for all.
    EmployeeTermsLookup employeeTerms;
    // Read each card's corrections trail (a window shows it; the CSV has no
    // column for it, so the command line spares the look).
    bool readCorrections = false;
};

// The terms a card is priced at, and the options set from terms (priced:
// a rate was given).
PayTerms payTermsOf(const CrewOptions& options);
void setPayTerms(CrewOptions& options, const PayTerms& terms, bool priced);

enum class CrewLineKind {
    Card,       // read, with figures
    NoFigures,  // read, but its total is not a number (saved with the row editor open)
    Refused,    // not read: see reason
};

struct CrewLine {
    CrewLineKind kind = CrewLineKind::Refused;
    QString path;    // as reached: the argument, or the folder joined with the name
                     // (see pathFromNative; shownPath for display)
    QString reason;  // why a file was refused
    std::string employee;
    std::string tabulationDate;  // yyyy-mm-dd when it reads as a date
    int filledRows = 0;
    std::int64_t paidHundredths = 0;
    std::int64_t exactTenths = 0;
    PayFigures pay;
    int findings = 0;  // the summary's check findings, and a possible duplicate
    std::int64_t roundingTenths() const { return paidHundredths * 6 - exactTenths; }
    EmployeeTerms payee;   // who the employee is to payroll, the terms priced with
    QByteArray bytesHash;  // BLAKE2b-256 of the file's bytes
    QString duplicateOf;   // path of an earlier card of the run this may repeat
    // For pricing again under the daily rule; the line's copies (a window's
    // view) share them.
    std::shared_ptr<const std::vector<Workday>> workdays;
    // The card's corrections trail when asked for: none when it has none;
    // unreadable: a trail is there but was refused (the card is not).
    std::optional<CorrectionsSummary> corrections;
    bool correctionsUnreadable = false;
};

struct CrewTotals {
    int cards = 0;  // read, with figures
    int noFigures = 0;
    int refused = 0;
    // Sums over the cards with figures; a refused card adds nothing.
    std::int64_t filledRows = 0;
    std::int64_t paidHundredths = 0;
    std::int64_t exactTenths = 0;
    std::int64_t regularHundredths = 0;
    std::int64_t overtimeHundredths = 0;
    std::int64_t doubleTimeHundredths = 0;
    std::int64_t grossCents = 0;
    std::int64_t findings = 0;
    int pricedCards = 0;  // with a rate (the options' or the employee's own)
    std::int64_t roundingTenths() const { return paidHundredths * 6 - exactTenths; }
    void add(const CrewLine& line);
};

// Reads one card file through the checked reader and summarizes it. Every
// refusal of the reader (not a regular file, too large, not a card,
// unreadable) gives a Refused line with the reader's reason.
CrewLine summarizeCrewCard(const QString& path, const CrewOptions& options);

struct CrewInput;

// The same for card after card, loading each into one sheet kept for the
// whole run rather than made anew for every card.
class CrewSummarizer {
public:
    explicit CrewSummarizer(CrewOptions options)
        : m_options(std::move(options)), m_dates(m_options.locale) {}
    CrewLine card(const QString& path);
    // A refusal as a Refused line, a file as card().
    CrewLine input(const CrewInput& input);

private:
    CrewOptions m_options;
    SheetDateReader m_dates;
    CardCells m_cells;  // the last card's, decoded into again
    Sheet m_sheet;
    CrewDuplicates m_duplicates;
};

// What the arguments name, in order. A folder gives the .hlc files directly
// in it (any case of the suffix, hidden names and subfolders left out),
// sorted by the bytes of their names; anything else is passed on as named,
// for the reader to accept or refuse. The same file reached twice (same
// device and inode) comes once. A folder that cannot be listed comes as a
// refusal. Arguments and paths are as pathFromNative gives them, so a name
// that is not valid UTF-8 is still opened by its bytes.
struct CrewInput {
    QString path;
    QString refusal;  // non-empty: refused before reading
};
void forEachCrewInput(const QStringList& arguments,
                      const std::function<void(const CrewInput&)>& visit);

// Summarizes an input: a refusal as a Refused line, a file as summarizeCrewCard.
CrewLine summarizeCrewInput(const CrewInput& input, const CrewOptions& options);

// The crew CSV in pieces, for streaming (its columns: the table in
// crew_summary.cpp, English, data, never translated): the header (with the byte-order
// mark), then one line per card, then the total line; each piece stands alone. Same conventions as the
// card CSV: RFC 4180, CR LF, "." as the decimal point.
class CrewCsv {
public:
    explicit CrewCsv(const CrewOptions& options);
    std::string header();
    std::string line(const CrewLine& line);
    std::string total(const CrewTotals& totals);

private:
    CrewOptions m_options;
    CsvWriter m_csv;
};

// The whole crew at once, for a window's list and its export: every line in
// the order forEachCrewInput gives, and the totals.
struct CrewSummary {
    std::vector<CrewLine> lines;
    CrewTotals totals;
};
CrewSummary summarizeCrew(const QStringList& arguments, const CrewOptions& options);

// The same, telling `progress` how many cards are done of how many (the
// folders are listed first); nullopt once `progress` returns false. For a
// reader off the window's thread, which the window can call off.
std::optional<CrewSummary> summarizeCrew(
    const QStringList& arguments, const CrewOptions& options,
    const std::function<bool(std::size_t done, std::size_t count)>& progress);

// The terms a card's employee is priced with (the options' lookup, else the
// options' own terms as defaults).
EmployeeTerms payeeOf(const std::string& employee, const CrewOptions& options);

// The pay figures and totals worked out again under other terms, without
// reading the cards again (the workdays stay as grouped when read).
void repriceCrew(CrewSummary& summary, const CrewOptions& options);

// The crew CSV of a whole summary: the same bytes `hourleaf --summary` writes.
std::string crewCsv(const CrewSummary& summary, const CrewOptions& options);

// Text of a fixed-point amount with at least `minDecimals` decimals and
// trailing zeros beyond them dropped: (153750, 4, 2) gives "15.375".
std::string fixedText(std::int64_t value, int scale, int minDecimals);

}  // namespace hl::docs
