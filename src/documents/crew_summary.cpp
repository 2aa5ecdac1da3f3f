/*
 * Summarizes a crew run: gathers card paths from the arguments, reads each card into a CrewLine,
 * prices it, sums it into CrewTotals, and writes the crew CSV. forEachCrewInput expands folders
 * and drops files already offered. A CrewSummarizer keeps its Sheet, cell buffer and duplicate
 * finder from card to card, so one summarizer per run finds duplicates across all its cards.
 * summarizeCrewCard and summarizeCrewInput build a new summarizer on each call. repriceCrew redoes
 * the pay from the kept lines without reading the cards again. The CSV comes from a table of
 * columns whose cell functions serve both card lines and the total.
 */
#include "crew_summary.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "card_csv.h"
#include "card_file.h"

namespace hl::docs {

namespace {

const char* const kFolderCannotList =
    QT_TRANSLATE_NOOP("Hourleaf", "The folder %1 could not be read (%2).");

// Only tells identical files apart, so any strong hash does; BLAKE2b is
// several times quicker than SHA-256 on a crew's megabytes of cards. Qt's
// own: the password library stays unloaded until a password is used.
QByteArray contentHash(const QByteArray& bytes) {
    // Equal bytes give equal hashes; CrewDuplicates compares these to spot the same file twice.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

// The last four bytes are compared without regard to ASCII case, so "A.HLC" counts. The name must
// be longer than the suffix, so ".hlc" alone does not.
bool hasCardSuffix(std::string_view name) {
    constexpr std::string_view suffix = ".hlc";
    if (name.size() <= suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
    });
}

// Names of the card files directly in a folder, sorted by their bytes, so the
// order is the same whatever the locale. Empty reason when listed.
std::pair<std::vector<std::string>, QString> listCardNames(const QByteArray& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return {names, QString::fromLocal8Bit(std::strerror(errno))};
    // errno is cleared before each readdir, so a nonzero errno after the loop means a read error
    // rather than the end of the folder.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Names starting with a dot are skipped.
        if (!name.starts_with('.') && hasCardSuffix(name)) names.emplace_back(name);
        errno = 0;
    }
    const int listError = errno;
    ::closedir(dir);
    // On a read error the partial list is thrown away, so the folder is refused as a whole.
    if (listError != 0) return {{}, QString::fromLocal8Bit(std::strerror(listError))};
    std::sort(names.begin(), names.end());
    return {names, QString()};
}

}  // namespace

// The options' own rate and overtime fields win over those inside options.terms. A missing rate
// becomes 0.
PayTerms payTermsOf(const CrewOptions& options) {
    PayTerms terms = options.terms;
    terms.rate = options.rate.value_or(0);
    terms.overtimeAfter = options.overtimeAfter;
    terms.overtimeFactor = options.overtimeFactor;
    return terms;
}

// Does the reverse of payTermsOf. The rate is kept only when priced, so after setPayTerms(o, t,
// false) payTermsOf(o) has rate 0.
void setPayTerms(CrewOptions& options, const PayTerms& terms, bool priced) {
    options.terms = terms;
    options.rate.reset();
    if (priced) options.rate = terms.rate;
    options.overtimeAfter = terms.overtimeAfter;
    options.overtimeFactor = terms.overtimeFactor;
}

namespace {

// As computeCardPay, from the workdays kept with the line.
PayFigures priceLine(const CrewLine& line) {
    // A line without workdays is priced under the daily rule as if it had none.
    static const std::vector<Workday> none;
    if (line.payee.terms.rule == OvertimeRule::Daily)
        return computeDailyPay(line.workdays ? *line.workdays : none, line.paidHundredths,
                               line.payee.terms);
    return computePay(line.paidHundredths, line.payee.terms);
}

// The trail beside the card: a missing one costs one stat.
void readTrail(CrewLine& line) {
    // An unreadable trail is only flagged; a missing one leaves the line's corrections at their
    // defaults.
    const CorrectionsRead trail = readCorrectionsFile(correctionsPathFor(line.path));
    if (!trail.ok)
        line.correctionsUnreadable = true;
    else if (trail.exists)
        line.corrections = summarizeCorrections(trail.lines);
}

}  // namespace

EmployeeTerms payeeOf(const std::string& employee, const CrewOptions& options) {
    // A lookup, when set, decides every employee's terms. Otherwise everyone gets the options'
    // terms, with a rate only when the options have one.
    if (options.employeeTerms) return options.employeeTerms(employee);
    EmployeeTerms payee;
    payee.terms = payTermsOf(options);
    payee.hasRate = options.rate.has_value();
    return payee;
}

// Refused and no-figure lines are only counted; their hours and pay never reach the sums.
void CrewTotals::add(const CrewLine& line) {
    switch (line.kind) {
        case CrewLineKind::Refused:
            ++refused;
            return;
        case CrewLineKind::NoFigures:
            ++noFigures;
            return;
        case CrewLineKind::Card:
            break;
    }
    ++cards;
    filledRows += line.filledRows;
    paidHundredths += line.paidHundredths;
    exactTenths += line.exactTenths;
    regularHundredths += line.pay.regularHundredths;
    overtimeHundredths += line.pay.overtimeHundredths;
    doubleTimeHundredths += line.pay.doubleTimeHundredths;
    if (line.payee.hasRate) ++pricedCards;
    grossCents += line.pay.grossCents;
    findings += line.findings;
}

CrewLine summarizeCrewCard(const QString& path, const CrewOptions& options) {
    return CrewSummarizer(options).card(path);
}

CrewLine CrewSummarizer::card(const QString& path) {
    const CrewOptions& options = m_options;
    Sheet& sheet = m_sheet;
    CrewLine line;
    line.path = path;
    QByteArray bytes;
    // m_cells is handed to the reader and taken back below, so one cell buffer serves the whole
    // run.
    DecodeResult read = readCardFile(path, &bytes, std::move(m_cells));
    if (!read.ok) {
        line.kind = CrewLineKind::Refused;
        line.reason = read.reason;
        return line;
    }
    sheet.load(read.cells);
    m_cells = std::move(read.cells);
    line.employee = sheet.cellText(Sheet::EmployeeRow, Sheet::HeaderValueCol);
    line.tabulationDate = csvTabulationDate(sheet, m_dates);
    line.bytesHash = contentHash(bytes);
    // Must come after the employee, date and hash are set, since check reads them; it also
    // remembers this card for later ones.
    line.duplicateOf = m_duplicates.check(line);
    line.payee = payeeOf(line.employee, options);
    // The trail is read before the figures, so a no-figures line carries it too.
    if (options.readCorrections) readTrail(line);
    SummaryOptions summaryOptions;
    summaryOptions.rounding = options.rounding;
    summaryOptions.shownTotal = sheet.cellText(Sheet::SpareRow, Sheet::ElapsedCol);
    const CardSummary summary = summarizeCard(sheet, summaryOptions);
    if (summary.status != SummaryStatus::Ready) {
        line.kind = CrewLineKind::NoFigures;
        return line;
    }
    line.kind = CrewLineKind::Card;
    line.filledRows = static_cast<int>(summary.rows.size());
    line.paidHundredths = summary.totals.paidHundredths;
    line.exactTenths = summary.totals.exactTenths;
    // Each check finding counts once, plus one for a possible duplicate.
    line.findings = static_cast<int>(summary.checks.size()) + (line.duplicateOf.isEmpty() ? 0 : 1);
    // Exactly as many as there are: kept for every card of the run.
    const std::vector<Workday> days = groupWorkdays(summary, options.workdayGapMinutes).days;
    // Kept in a shared const vector, so copies of the line share one set of days and repriceCrew
    // can price again from them.
    line.workdays = std::make_shared<const std::vector<Workday>>(days.begin(), days.end());
    line.pay = priceLine(line);
    return line;
}

void forEachCrewInput(const QStringList& arguments,
                      const std::function<void(const CrewInput&)>& visit) {
    // A file named twice, or reached both directly and through a folder, is offered once, judged
    // by device and inode. Paths that do not stat are told apart by their text.
    std::set<std::pair<dev_t, ino_t>> seenFiles;
    std::set<QString> seenUnstated;  // names that do not stat: once each
    const auto offer = [&](const QString& path, const struct stat* st) {
        const bool first = st ? seenFiles.emplace(st->st_dev, st->st_ino).second
                              : seenUnstated.insert(path).second;
        if (first) visit(CrewInput{path, QString()});
    };
    for (const QString& argument : arguments) {
        const QByteArray native = nativePath(argument);
        struct stat st {};
        if (::stat(native.constData(), &st) != 0) {
            offer(argument, nullptr);  // the reader says why
            continue;
        }
        if (!S_ISDIR(st.st_mode)) {
            offer(argument, &st);
            continue;
        }
        auto [names, reason] = listCardNames(native);
        if (!reason.isEmpty()) {
            // A folder that cannot be listed is still visited once, carrying its refusal.
            visit(CrewInput{argument, QCoreApplication::translate("Hourleaf", kFolderCannotList)
                                          .arg(argument, reason)});
            continue;
        }
        const QString prefix = argument.endsWith(u'/') ? argument : argument + u'/';
        for (const std::string& name : names) {
            const QString path = prefix + pathFromNative(QByteArray::fromStdString(name));
            struct stat entry {};
            if (::stat(nativePath(path).constData(), &entry) != 0) {
                offer(path, nullptr);  // a dangling link: refused with its reason
                continue;
            }
            // stat follows links, so a link to a folder is skipped as well.
            if (S_ISDIR(entry.st_mode)) continue;  // subfolders are not looked into
            offer(path, &entry);
        }
    }
}

CrewLine summarizeCrewInput(const CrewInput& input, const CrewOptions& options) {
    return CrewSummarizer(options).input(input);
}

CrewLine CrewSummarizer::input(const CrewInput& input) {
    // An input with a refusal is not read; the line only carries its path and reason.
    if (input.refusal.isEmpty()) return card(input.path);
    CrewLine line;
    line.path = input.path;
    line.reason = input.refusal;
    return line;
}

CrewSummary summarizeCrew(const QStringList& arguments, const CrewOptions& options) {
    CrewSummary summary;
    CrewSummarizer summarizer(options);
    // Lines and totals grow together, one input at a time.
    forEachCrewInput(arguments, [&](const CrewInput& input) {
        summary.lines.push_back(summarizer.input(input));
        summary.totals.add(summary.lines.back());
    });
    return summary;
}

std::optional<CrewSummary> summarizeCrew(
    const QStringList& arguments, const CrewOptions& options,
    const std::function<bool(std::size_t done, std::size_t count)>& progress) {
    std::vector<CrewInput> inputs;
    // All inputs are gathered first, so progress knows the count. Progress is asked with 0 before
    // reading and after each card; false drops the partial summary and returns nothing.
    forEachCrewInput(arguments, [&](const CrewInput& input) { inputs.push_back(input); });
    if (!progress(0, inputs.size())) return std::nullopt;
    CrewSummary summary;
    summary.lines.reserve(inputs.size());
    CrewSummarizer summarizer(options);
    for (const CrewInput& input : inputs) {
        summary.lines.push_back(summarizer.input(input));
        summary.totals.add(summary.lines.back());
        if (!progress(summary.lines.size(), inputs.size())) return std::nullopt;
    }
    return summary;
}

void repriceCrew(CrewSummary& summary, const CrewOptions& options) {
    // The totals are rebuilt from zero. Refused lines keep their payee, and Card lines are priced
    // again from their kept workdays.
    summary.totals = CrewTotals();
    for (CrewLine& line : summary.lines) {
        // A card without figures still names its employee's terms (the CSV's
        // rate columns), so they follow the new terms too.
        if (line.kind != CrewLineKind::Refused) line.payee = payeeOf(line.employee, options);
        if (line.kind == CrewLineKind::Card) line.pay = priceLine(line);
        summary.totals.add(line);
    }
}

std::string crewCsv(const CrewSummary& summary, const CrewOptions& options) {
    // The header brings the byte-order mark, then come the lines, and the total comes last.
    CrewCsv csv(options);
    std::string bytes = csv.header();
    for (const CrewLine& line : summary.lines) bytes += csv.line(line);
    bytes += csv.total(summary.totals);
    return bytes;
}

// Rounds nothing: value 123450 with scale 4 and minDecimals 2 gives "12.345". -5 with scale 2
// gives "-0.05", and 1200 with scale 2 and minDecimals 0 gives "12". The magnitude is taken as
// unsigned, so the most negative int64 still prints.
std::string fixedText(std::int64_t value, int scale, int minDecimals) {
    const bool negative = value < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t unit = 1;
    for (int i = 0; i < scale; ++i) unit *= 10;
    std::string fraction = std::to_string(magnitude % unit);
    fraction.insert(0, static_cast<size_t>(scale) - fraction.size(), '0');
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / unit);
    if (!fraction.empty()) text += '.' + fraction;
    return text;
}

namespace {

// What a CSV cell is made from: a card's line, or the crew's total.
struct CsvRow {
    // When line is null the row is the total, and totals must be set.
    const CrewLine* line = nullptr;  // null: the total line
    const CrewTotals* totals = nullptr;
    const CrewOptions* options = nullptr;
    // The total always counts as having figures.
    bool figures() const { return !line || line->kind == CrewLineKind::Card; }
    // The terms the line was priced at: its employee's under a lookup, else
    // the options' (a line may have been read under others and not repriced).
    EmployeeTerms payee() const {
        // With a lookup, a read line shows its own terms; a refused line and the total show the
        // options' terms.
        if (line && options->employeeTerms && line->kind != CrewLineKind::Refused)
            return line->payee;
        EmployeeTerms defaults;
        defaults.terms = payTermsOf(*options);
        defaults.hasRate = options->rate.has_value();
        return defaults;
    }
    bool priced() const {
        if (line) return payee().hasRate;
        // The total shows a gross when the options have a rate or any card was priced.
        return options->rate.has_value() || totals->pricedCards > 0;
    }
};

// A cell and whether a person typed it (then a text a spreadsheet would run
// is defused).
struct CsvCell {
    std::string text;
    // typed cells are written through textField, and other cells through field.
    bool typed = false;
};

// One CSV column: its heading and its cell, for a card's line and the total
// alike. A figure column is empty on a line without figures.
struct CrewCsvColumn {
    const char* heading;
    bool figure;
    // A plain function pointer, so the table can be constexpr and checked at compile time.
    CsvCell (*cell)(const CsvRow&);
};

std::int64_t pick(const CsvRow& r, std::int64_t (*ofLine)(const CrewLine&),
                  std::int64_t (*ofTotals)(const CrewTotals&)) {
    // Picks the line's value, or the totals' value on the total row.
    return r.line ? ofLine(*r.line) : ofTotals(*r.totals);
}

// clang-format off
constexpr CrewCsvColumn kCrewCsvColumns[] = {
    {"Kind", false, [](const CsvRow& r) -> CsvCell {
         if (!r.line) return {"Total"};
         // A no-figures line is also written as "Card"; its Note tells it apart.
         return {r.line->kind == CrewLineKind::Refused ? "Refused" : "Card"};
     }},
    {"File", false, [](const CsvRow& r) -> CsvCell {
         if (!r.line) return {};
         return {shownPath(r.line->path).toStdString(), true};
     }},
    {"Employee", false, [](const CsvRow& r) -> CsvCell {
         if (!r.line) return {};
         return {r.line->employee, true};
     }},
    {"Tabulation Date", false, [](const CsvRow& r) -> CsvCell {
         if (!r.line) return {};
         return {r.line->tabulationDate, true};
     }},
    {"Filled Rows", true, [](const CsvRow& r) -> CsvCell {
         return {std::to_string(pick(r, [](const CrewLine& l) -> std::int64_t { return l.filledRows; },
                                        [](const CrewTotals& t) -> std::int64_t { return t.filledRows; }))};
     }},
    {"Paid Hours", true, [](const CsvRow& r) -> CsvCell {
         return {hoursText(pick(r, [](const CrewLine& l) { return l.paidHundredths; },
                                   [](const CrewTotals& t) { return t.paidHundredths; }))};
     }},
    {"Paid h:mm", true, [](const CsvRow& r) -> CsvCell {
         return {hoursMinutesText(6 * pick(r, [](const CrewLine& l) { return l.paidHundredths; },
                                              [](const CrewTotals& t) { return t.paidHundredths; }))};
     }},
    {"Exact h:mm", true, [](const CsvRow& r) -> CsvCell {
         return {hoursMinutesText(pick(r, [](const CrewLine& l) { return l.exactTenths; },
                                          [](const CrewTotals& t) { return t.exactTenths; }))};
     }},
    {"Rounding Minutes", true, [](const CsvRow& r) -> CsvCell {
         return {minutesText(pick(r, [](const CrewLine& l) { return l.roundingTenths(); },
                                     [](const CrewTotals& t) { return t.roundingTenths(); }))};
     }},
    {"Regular Hours", true, [](const CsvRow& r) -> CsvCell {
         return {hoursText(pick(r, [](const CrewLine& l) { return l.pay.regularHundredths; },
                                   [](const CrewTotals& t) { return t.regularHundredths; }))};
     }},
    {"Overtime Hours", true, [](const CsvRow& r) -> CsvCell {
         return {hoursText(pick(r, [](const CrewLine& l) { return l.pay.overtimeHundredths; },
                                   [](const CrewTotals& t) { return t.overtimeHundredths; }))};
     }},
    // The terms the figures were priced at, on every line.
    {"Rate", false, [](const CsvRow& r) -> CsvCell {
         const EmployeeTerms payee = r.payee();
         if (!payee.hasRate) return {};
         return {fixedText(payee.terms.rate, kRateDecimals, 2)};
     }},
    {"Overtime After", false, [](const CsvRow& r) -> CsvCell {
         return {hoursText(r.payee().terms.overtimeAfter)};
     }},
    {"Overtime Factor", false, [](const CsvRow& r) -> CsvCell {
         return {fixedText(r.payee().terms.overtimeFactor, kFactorDecimals, 2)};
     }},
    {"Gross Pay", true, [](const CsvRow& r) -> CsvCell {
         // Blank when unpriced, even though grossCents is still summed.
         if (!r.priced()) return {};
         return {fixedText(pick(r, [](const CrewLine& l) { return l.pay.grossCents; },
                                   [](const CrewTotals& t) { return t.grossCents; }), 2, 2)};
     }},
    {"Check Findings", true, [](const CsvRow& r) -> CsvCell {
         return {std::to_string(pick(r, [](const CrewLine& l) -> std::int64_t { return l.findings; },
                                        [](const CrewTotals& t) -> std::int64_t { return t.findings; }))};
     }},
    {"Note", false, [](const CsvRow& r) -> CsvCell {
         if (!r.line) {
             const CrewTotals& t = *r.totals;
             return {std::to_string(t.cards) + " with figures, " + std::to_string(t.noFigures) +
                     " without figures, " + std::to_string(t.refused) + " refused"};
         }
         switch (r.line->kind) {
             case CrewLineKind::Refused:
                 // The refusal reason goes through shownPath and is written as typed text.
                 return {shownPath(r.line->reason).toStdString(), true};
             case CrewLineKind::NoFigures:
                 return {"No figures: the total is not a number"};
             case CrewLineKind::Card:
                 break;
         }
         if (r.line->duplicateOf.isEmpty()) return {};
         return {kPossibleDuplicateData + shownPath(r.line->duplicateOf).toStdString(), true};
     }},
};
// clang-format on

constexpr bool csvColumnsComplete() {
    for (const CrewCsvColumn& c : kCrewCsvColumns)
        if (!c.heading || !c.cell) return false;
    return true;
}
// Checked at compile time, so a column without a heading or cell function never builds.
static_assert(csvColumnsComplete(), "every crew CSV column needs its heading and its cell");

}  // namespace

CrewCsv::CrewCsv(const CrewOptions& options) : m_options(options) {
    // The mark is dropped here and added back by header(), so header() must be taken first; line()
    // and total() never carry it.
    m_csv.takeSoFar();  // the byte-order mark comes with the header only
}

std::string CrewCsv::header() {
    for (const CrewCsvColumn& column : kCrewCsvColumns) m_csv.field(column.heading);
    m_csv.endLine();
    return std::string(kUtf8Bom) + m_csv.takeSoFar();
}

namespace {

void writeRow(CsvWriter& csv, const CsvRow& row) {
    for (const CrewCsvColumn& column : kCrewCsvColumns) {
        // A figure column on a line without figures is left blank without calling its cell
        // function.
        if (column.figure && !row.figures()) {
            csv.field("");
            continue;
        }
        const CsvCell cell = column.cell(row);
        if (cell.typed)
            csv.textField(cell.text);
        else
            csv.field(cell.text);
    }
    csv.endLine();
}

}  // namespace

std::string CrewCsv::line(const CrewLine& line) {
    writeRow(m_csv, CsvRow{&line, nullptr, &m_options});
    // takeSoFar returns just this row's bytes, so the caller can write rows one by one.
    return m_csv.takeSoFar();
}

std::string CrewCsv::total(const CrewTotals& totals) {
    writeRow(m_csv, CsvRow{nullptr, &totals, &m_options});
    return m_csv.takeSoFar();
}

}  // namespace hl::docs
