/*
 * Turns a crew summary into the texts the crew window shows, copies and prints. The constexpr
 * table kCrewColumns gives each column its heading, kind, pay part, printed place and plain
 * function pointers that make a line's cell, the total's cell and a sort key, and a static_assert
 * checks it against the CrewColumn enum. buildCrewView reads the pay fields into options (with
 * roster terms over them), reprices a copy of the summary, decides which pay columns show and
 * works out the shown order through shownOrder. CrewView then makes each cell from the table only
 * when it is asked for. crewAsShown, crewTabText and crewPages each take a built view and turn it
 * into the CSV lines, the tab-separated copy and the report pages.
 */
#include "crew_summary_view.h"

#include <QCollator>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>

#include "documents/card_file.h"
#include "documents/employee_roster.h"
#include "summary_texts.h"

namespace hl::form {

namespace {

QString qt(const std::string& s) { return QString::fromStdString(s); }

// Keeps only the last path part, so "/crew/week/a.card" gives "a.card".
std::string fileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

using Line = docs::CrewLine;
using Totals = docs::CrewTotals;
using Key = std::optional<std::int64_t>;

// Which pay a column shows: none, the hours' split (shown when every pay
// field is taken) or money (and a rate given).
enum class PayPart { None, Hours, Money };

// One column of the window, the copy and the printed page. `line` makes a
// line's cell (a number column's only for a line with figures), `total` the
// total line's (null: empty), `key` a number column's sort value.
struct CrewColumnInfo {
    CrewColumn column;
    ShownText heading;
    CrewCellKind kind;
    PayPart pay;
    int printedAt;     // left edge on the page in twips; -1: not a column there
    int printedChars;  // cut to this many characters on the page; 0: never
    // Plain function pointers, and lambdas without captures that convert to them, keep the table a
    // constexpr literal, which std::function would not allow.
    std::string (*line)(const Line&, const QLocale&);
    std::string (*total)(const Totals&, const QLocale&);
    Key (*key)(const Line&);
};

// Turns hundredths of an hour into the locale's decimal hours text. Every decimal hours column and
// total goes through it.
std::string hours(std::int64_t hundredths, const QLocale& locale) {
    return localHoursText(hundredths, locale);
}

// A file named in a note: by its name when it lies beside the line's own
// card (the File column shows names), else by its whole path.
QString nearName(const QString& path, const QString& besides) {
    const QFileInfo file(path);
    // Compares only the folders, so with duplicateOf "/w/a.card" and path "/w/b.card" the note
    // names "a.card".
    if (file.path() == QFileInfo(besides).path()) return file.fileName();
    return docs::shownPath(path);
}

// Returns the refusal's reason for a refused card and fixed text for one without figures. A card
// with figures gets a note only when it was marked as a possible duplicate.
std::string noteOf(const Line& l, const QLocale&) {
    switch (l.kind) {
        case docs::CrewLineKind::Refused:
            return l.reason.toStdString();
        case docs::CrewLineKind::NoFigures:
            return texts::kSummaryTotalUnreadable;
        case docs::CrewLineKind::Card:
            break;
    }
    // The duplicate text's %1 is filled with the other file, by name or by shown path as nearName
    // decides.
    if (l.duplicateOf.isEmpty()) return {};
    return QString::fromStdString(translated(docs::kPossibleDuplicate))
        .arg(nearName(l.duplicateOf, l.path))
        .toStdString();
}

// The rule a card was priced with; only a card with figures was priced.
std::string termsOf(const Line& l, const QLocale&) {
    if (l.kind != docs::CrewLineKind::Card) return {};
    // An unmatched payee is priced with the defaults. A matched one shows the daily text only for
    // OvertimeRule::Daily, and any other rule shows the weekly text.
    if (!l.payee.matched) return texts::kCrewTermsDefaults;
    return l.payee.terms.rule == OvertimeRule::Daily ? texts::kCrewTermsDaily
                                                     : texts::kCrewTermsWeekly;
}

std::string correctionsOf(const Line& l, const QLocale&) {
    // An unreadable trail takes the place of everything else. Without a summary the cell is empty.
    if (l.correctionsUnreadable) return texts::kCrewTrailUnreadable;
    if (!l.corrections) return {};
    const docs::CorrectionsSummary& c = *l.corrections;
    QStringList parts;
    // One correction and several corrections use different texts. With 0 corrections and no
    // verification the parts stay empty and the cell is "".
    if (c.corrections == 1)
        parts << QString::fromStdString(texts::kCrewCorrectedOnce);
    else if (c.corrections > 1)
        parts << QString::fromStdString(texts::kCrewCorrectedTimes).arg(c.corrections);
    if (c.verified) {
        const std::optional<int> percent = docs::agreementPercent(c.agreement);
        // Shows the verified text with a percentage only when agreementPercent yields one;
        // otherwise it shows the plain verified text.
        parts << (percent ? QString::fromStdString(texts::kCrewVerifiedPercent).arg(*percent)
                          : QString::fromStdString(texts::kCrewVerified));
    }
    // With 2 corrections and a verification there are two parts, joined into one text with "; ".
    return parts.join(QStringLiteral("; ")).toStdString();
}

std::string countsOf(const Totals& t, const QLocale&) {
    // Fills the counts text's %1, %2 and %3 with cards, cards without figures and refused cards,
    // in that order.
    return QString::fromStdString(std::string(texts::kCrewCounts))
        .arg(t.cards)
        .arg(t.noFigures)
        .arg(t.refused)
        .toStdString();
}

constexpr auto kNumber = CrewCellKind::Number;
constexpr auto kText = CrewCellKind::Text;

// Printed: headings on two lines over columns that fit a portrait page (A4
// or Letter) in the small monospaced type, some 72 twips a character. The
// filled rows and the paid hours in h:mm (the decimal paid hours again) are
// left off there; the corrections and the note go on a line under the card's.
// clang-format off
constexpr std::array<CrewColumnInfo, kCrewColumnCount> kCrewColumns{{
    {kCrewFile, texts::kCrewColumnFile, kText, PayPart::None, 0, 14,
     [](const Line& l, const QLocale&) { return fileName(l.path); },
     [](const Totals&, const QLocale&) { return std::string(texts::kCrewTotal); }, nullptr},
    {kCrewEmployee, texts::kCrewColumnEmployee, kText, PayPart::None, 1085, 11,
     [](const Line& l, const QLocale&) { return l.employee; }, nullptr, nullptr},
    {kCrewEmployeeId, texts::kCrewColumnEmployeeId, kText, PayPart::None, 1950, 8,
     [](const Line& l, const QLocale&) { return l.payee.employeeId.toStdString(); }, nullptr,
     nullptr},
    {kCrewDate, texts::kCrewColumnDate, kText, PayPart::None, 2600, 0,
     [](const Line& l, const QLocale&) { return l.tabulationDate; }, nullptr, nullptr},
    {kCrewRows, texts::kCrewColumnRows, kNumber, PayPart::None, -1, 0,
     [](const Line& l, const QLocale&) { return std::to_string(l.filledRows); },
     [](const Totals& t, const QLocale&) { return std::to_string(t.filledRows); },
     [](const Line& l) -> Key { return l.filledRows; }},
    {kCrewPaid, texts::kColumnPaid, kNumber, PayPart::None, 3400, 0,
     [](const Line& l, const QLocale& q) { return hours(l.paidHundredths, q); },
     [](const Totals& t, const QLocale& q) { return hours(t.paidHundredths, q); },
     [](const Line& l) -> Key { return l.paidHundredths; }},
    {kCrewPaidHm, texts::kCrewColumnPaidHm, kNumber, PayPart::None, -1, 0,
     [](const Line& l, const QLocale&) { return hoursMinutesText(l.paidHundredths * 6); },
     [](const Totals& t, const QLocale&) { return hoursMinutesText(t.paidHundredths * 6); },
     [](const Line& l) -> Key { return l.paidHundredths; }},
    {kCrewExactHm, texts::kColumnExact, kNumber, PayPart::None, 3980, 0,
     [](const Line& l, const QLocale&) { return hoursMinutesText(l.exactTenths); },
     [](const Totals& t, const QLocale&) { return hoursMinutesText(t.exactTenths); },
     [](const Line& l) -> Key { return l.exactTenths; }},
    {kCrewRounding, texts::kColumnRounding, kNumber, PayPart::None, 4700, 0,
     [](const Line& l, const QLocale& q) { return localMinutesText(l.roundingTenths(), q); },
     [](const Totals& t, const QLocale& q) { return localMinutesText(t.roundingTenths(), q); },
     [](const Line& l) -> Key { return l.roundingTenths(); }},
    {kCrewRegular, texts::kPayRegularHours, kNumber, PayPart::Hours, 5500, 0,
     [](const Line& l, const QLocale& q) { return hours(l.pay.regularHundredths, q); },
     [](const Totals& t, const QLocale& q) { return hours(t.regularHundredths, q); },
     [](const Line& l) -> Key { return l.pay.regularHundredths; }},
    {kCrewOvertime, texts::kPayOvertimeHours, kNumber, PayPart::Hours, 6150, 0,
     [](const Line& l, const QLocale& q) { return hours(l.pay.overtimeHundredths, q); },
     [](const Totals& t, const QLocale& q) { return hours(t.overtimeHundredths, q); },
     [](const Line& l) -> Key { return l.pay.overtimeHundredths; }},
    {kCrewDoubleTime, texts::kPayDoubleTimeHours, kNumber, PayPart::Hours, 6800, 0,
     [](const Line& l, const QLocale& q) { return hours(l.pay.doubleTimeHundredths, q); },
     [](const Totals& t, const QLocale& q) { return hours(t.doubleTimeHundredths, q); },
     [](const Line& l) -> Key { return l.pay.doubleTimeHundredths; }},
    {kCrewGross, texts::kPayGross, kNumber, PayPart::Money, 7750, 0,
     [](const Line& l, const QLocale& q) { return localMoneyText(l.pay.grossCents, q); },
     [](const Totals& t, const QLocale& q) { return localMoneyText(t.grossCents, q); },
     [](const Line& l) -> Key { return l.pay.grossCents; }},
    {kCrewTerms, texts::kCrewColumnTerms, kText, PayPart::Hours, 8470, 11, termsOf, nullptr,
     nullptr},
    {kCrewFindings, texts::kCrewColumnFindings, kNumber, PayPart::None, 9350, 0,
     [](const Line& l, const QLocale&) { return std::to_string(l.findings); },
     [](const Totals& t, const QLocale&) { return std::to_string(t.findings); },
     [](const Line& l) -> Key { return l.findings; }},
    {kCrewCorrections, texts::kCrewColumnCorrections, kText, PayPart::None, -1, 0, correctionsOf,
     nullptr, nullptr},
    // Printed in place of the figures on a line without them.
    {kCrewNote, texts::kCrewColumnNote, kText, PayPart::None, -1, 0, noteOf, countsOf, nullptr},
}};
// clang-format on

// Every column once, in the enum's order; a number column, and only one, has
// a sort key.
constexpr bool crewColumnsComplete() {
    for (std::size_t i = 0; i < kCrewColumns.size(); ++i) {
        const CrewColumnInfo& c = kCrewColumns[i];
        // Entry i must be column i, because info() finds a column by indexing with its enum value.
        // Every column must also be able to make a line's cell.
        if (static_cast<std::size_t>(c.column) != i || !c.line) return false;
        // cell() and buildCrewView rely on this pairing: a number column always has a key, and a
        // text column never has one.
        if ((c.kind == CrewCellKind::Number) != (c.key != nullptr)) return false;
    }
    return true;
}
// An entry left off the end of the table is value-initialised with a null line function, so it
// also fails the build.
static_assert(crewColumnsComplete(), "every crew column needs one entry in kCrewColumns, in order");

// Has no range check of its own. cell, totalCell and buildCrewView check the column before they
// call it.
const CrewColumnInfo& info(int column) { return kCrewColumns[static_cast<std::size_t>(column)]; }

// The Terms column counts as an hours part, so it empties together with the split whenever the pay
// fields are refused.
bool shownPart(PayPart part, bool showPay, bool showGross) {
    switch (part) {
        case PayPart::None:
            return true;
        case PayPart::Hours:
            return showPay;
        case PayPart::Money:
            break;
    }
    return showGross;
}

}  // namespace

CrewCellKind crewColumnKind(int column) { return info(column).kind; }

CrewCells crewColumnHeadings() {
    CrewCells out;
    // Each heading is placed by its column value, not by where it stands in the table.
    for (const CrewColumnInfo& c : kCrewColumns) out[static_cast<std::size_t>(c.column)] = c.heading;
    return out;
}

CrewView::CrewView(docs::CrewSummary priced, std::vector<std::size_t> order, bool showPay,
                   bool showGross, QLocale locale)
    : m_priced(std::move(priced)),
      m_order(std::move(order)),
      m_showPay(showPay),
      m_showGross(showGross),
      m_locale(std::move(locale)) {}

bool CrewView::refused(std::size_t row) const {
    // Has no range check; row must be below size().
    return m_priced.lines[m_order[row]].kind == docs::CrewLineKind::Refused;
}

std::string CrewView::cell(std::size_t row, int column) const {
    // A row or column out of range gives an empty cell instead of reading past the arrays.
    if (row >= m_order.size() || column < 0 || column >= kCrewColumnCount) return {};
    const CrewColumnInfo& c = info(column);
    const docs::CrewLine& l = m_priced.lines[m_order[row]];
    // Number cells of refused lines and of lines without figures stay empty. crewPages relies on
    // this when it reads an empty Rows cell as "no figures".
    if (c.kind == CrewCellKind::Number && l.kind != docs::CrewLineKind::Card) return {};
    // A hidden pay column is empty, so with showGross false the Gross cell of every line is "".
    if (!shownPart(c.pay, m_showPay, m_showGross)) return {};
    return c.line(l, m_locale);
}

CrewCells CrewView::cells(std::size_t row) const {
    CrewCells out;
    for (int c = 0; c < kCrewColumnCount; ++c) out[static_cast<std::size_t>(c)] = cell(row, c);
    return out;
}

std::string CrewView::totalCell(int column) const {
    if (column < 0 || column >= kCrewColumnCount) return {};
    const CrewColumnInfo& c = info(column);
    // Columns without a total function (Employee, ID, Date, Terms, Corrections) stay empty on the
    // total line. The Note column's total is the crew's counts.
    if (!c.total || !shownPart(c.pay, m_showPay, m_showGross)) return {};
    return c.total(m_priced.totals, m_locale);
}

CrewCells CrewView::totals() const {
    CrewCells out;
    for (int c = 0; c < kCrewColumnCount; ++c) out[static_cast<std::size_t>(c)] = totalCell(c);
    return out;
}

void priceWithRoster(docs::CrewOptions& options, const SharedRoster& roster) {
    // Cleared first so that a roster which is now missing or empty no longer prices the cards.
    options.employeeTerms = nullptr;
    if (!roster || roster->empty()) return;
    options.employeeTerms =
        docs::rosterLookup(roster, docs::payTermsOf(options), options.rate.has_value());
}

std::optional<docs::CrewOptions> crewPayOptions(const docs::CrewOptions& read,
                                                const PayFieldTexts& fields, const QLocale& locale,
                                                const SharedRoster& roster) {
    const PayReading pay = readPayFields(fields, locale);
    // Any refused field refuses all the terms. Callers then price with the reading options and
    // hide the pay columns.
    if (!pay.accepted) return std::nullopt;
    docs::CrewOptions options = read;
    // The last argument tells setPayTerms whether the fields made terms at all.
    docs::setPayTerms(options, pay.values, pay.terms.has_value());
    // The fields are the defaults of the roster's employees.
    priceWithRoster(options, roster);
    return options;
}

std::vector<std::size_t> shownOrder(std::size_t count,
                                    const std::function<std::optional<std::int64_t>(std::size_t)>& number,
                                    const std::function<std::string(std::size_t)>& text,
                                    bool ascending, const QLocale& locale) {
    std::vector<std::size_t> order(count);
    // Starts from the order read, 0..count-1. With no key this is the result, and it is also the
    // base that the stable sort keeps ties in.
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!number && !text) return order;
    std::vector<Key> numbers;
    std::vector<QCollatorSortKey> texts;
    std::function<bool(std::size_t, std::size_t)> less;
    // When both keys are given the number wins. buildCrewView passes both for a number column.
    if (number) {
        // A line without the number sorts first.
        numbers.reserve(count);
        // Each key is computed once per line here, not once per comparison.
        for (std::size_t i = 0; i < count; ++i) numbers.push_back(number(i));
        // An empty optional compares below any value. A line without the number therefore comes
        // first ascending and last descending.
        less = [&numbers](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; };
    } else {
        QCollator collator(locale);
        // Numeric mode sorts "card 9" before "card 10". Case-insensitivity puts "b" and "B"
        // together.
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        texts.reserve(count);
        // Collator sort keys are made once, so sorting compares bytes without collating again.
        for (std::size_t i = 0; i < count; ++i) texts.push_back(collator.sortKey(qt(text(i))));
        less = [&texts](std::size_t a, std::size_t b) { return texts[a].compare(texts[b]) < 0; };
    }
    // Stable, so equal lines keep their first order in either direction.
    if (ascending)
        std::stable_sort(order.begin(), order.end(), less);
    else
        std::stable_sort(order.begin(), order.end(),
                         [&less](std::size_t a, std::size_t b) { return less(b, a); });
    return order;
}

CrewView buildCrewView(const docs::CrewSummary& summary, const docs::CrewOptions& read,
                       const PayFieldTexts& fields, int sortColumn, bool ascending,
                       const QLocale& locale, const SharedRoster& roster) {
    const std::optional<docs::CrewOptions> options = crewPayOptions(read, fields, locale, roster);
    // Refused terms leave the pay columns empty rather than show stale figures.
    docs::CrewSummary priced = summary;
    // With refused fields the copy is repriced at the reading options, so no line keeps figures
    // from earlier terms.
    docs::repriceCrew(priced, options.value_or(read));
    const bool showPay = options.has_value();
    // Gross needs both accepted fields and a rate. Without a rate only the hours' split shows.
    const bool showGross = showPay && options->rate.has_value();

    std::vector<std::size_t> order;
    if (sortColumn >= 0 && sortColumn < kCrewColumnCount) {
        const CrewColumnInfo& c = info(sortColumn);
        const auto& lines = priced.lines;
        // Stays empty for a text column, so shownOrder sorts by the shown text instead.
        std::function<Key(std::size_t)> number;
        // A line without figures has no number.
        if (c.key)
            number = [&lines, &c](std::size_t i) {
                // Refused lines and lines without figures give no key, whatever their stored
                // fields hold.
                return lines[i].kind == docs::CrewLineKind::Card ? c.key(lines[i]) : Key();
            };
        // The lambdas refer to priced's lines and to the table entry. They are used only here,
        // before priced is moved into the view.
        order = shownOrder(lines.size(), number,
                           [&lines, &c, &locale](std::size_t i) { return c.line(lines[i], locale); },
                           ascending, locale);
    } else {
        // A sort column of -1, or any value out of range, keeps the order read.
        order = shownOrder(priced.lines.size(), {}, {}, true, locale);
    }
    CrewView view(std::move(priced), std::move(order), showPay, showGross, locale);
    // Reads the fields a second time, only for the reasons shown next to refused fields.
    view.payReasons = readPayFields(fields, locale).reasons;
    // Left empty when a field is refused. The header says a view without options cannot be
    // exported, printed or copied.
    view.options = options;
    return view;
}

docs::CrewSummary crewAsShown(const docs::CrewSummary& summary, const CrewView& view) {
    docs::CrewSummary shown;
    shown.lines.reserve(view.size());
    for (std::size_t row = 0; row < view.size(); ++row)
        shown.lines.push_back(summary.lines.at(view.lineIndex(row)));
    // Without options the lines keep the summary's own pricing.
    if (view.options) docs::repriceCrew(shown, *view.options);
    return shown;
}

std::string crewTabText(const CrewView& view) {
    return tabTable(crewColumnHeadings(), view);
}

namespace {

// A heading on two lines, broken at the blank nearest its middle; one word
// stays on the first line.
std::pair<QString, QString> headingLines(const QString& heading) {
    // Example: "Overtime Hours" has 14 characters, so middle is 7. The blank at 8 is nearest,
    // giving "Overtime" and "Hours".
    const qsizetype middle = heading.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < heading.size(); ++i)
        if (heading[i] == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    // A heading with no blank stays whole on the first line, and the second line is empty.
    if (best < 0) return {heading, QString()};
    return {heading.left(best), heading.mid(best + 1)};
}

// The text cut to `limit` characters, an ellipsis in the last one; 0: never.
std::string clippedText(const std::string& text, int limit) {
    if (limit == 0) return text;
    const QString t = qt(text);
    const auto most = static_cast<qsizetype>(limit);
    // Counts UTF-16 units. With limit 11, "Weekly terms" (12) becomes "Weekly ter" plus the
    // ellipsis, 11 in all.
    return t.size() <= most ? text : (t.left(most - 1) + QChar(0x2026)).toStdString();
}

// The line under a card's: its corrections, and its note where the card's
// own line has figures (else the note stands in their place, cut shorter).
constexpr int kUnderLineChars = 120;
// The note in place of figures starts at the Paid column's edge, which lies further right than the
// under line at the Employee column.
constexpr int kNoteInPlaceChars = 95;

}  // namespace

std::vector<docs::ReportPage> crewPages(const CrewView& view, int lineHeightTwips) {
    // With no measured height it falls back to 6 × 24 = 144 twips per line.
    const int advance = lineHeightTwips > 0 ? lineHeightTwips : kCrewPointSize * 24;
    std::vector<docs::ReportPage> pages(1);
    int y = docs::ReportTopTwips;
    // x is relative to the report's left margin. y is read when put is called, so the current line
    // is used.
    const auto put = [&](const std::string& text, int x, bool bold) {
        pages.back().lines.push_back({text, docs::ReportLeftTwips + x, y, kCrewPointSize, bold});
    };
    // Moves down a line and starts a new page once the break is passed. Only rows call it, so the
    // title and headings never split across pages.
    const auto next = [&] {
        y += advance;
        if (y > docs::ReportPageBreakTwips) {
            pages.emplace_back();
            y = docs::ReportTopTwips;
        }
    };
    // The under line starts at the Employee column, indented past the File name.
    const int underAt = info(kCrewEmployee).printedAt;
    const auto row = [&](const CrewCells& cells, bool bold) {
        // Only the Rows cell is tested, because cell() leaves it empty on every line that is not a
        // card with figures. The total line always counts as having figures.
        const bool figures = !cells[kCrewRows].empty();
        for (const CrewColumnInfo& c : kCrewColumns) {
            const std::string& text = cells[static_cast<std::size_t>(c.column)];
            // Columns with printedAt -1 (Rows, PaidHm, Corrections, Note) and empty cells put
            // nothing.
            if (c.printedAt >= 0 && !text.empty())
                put(clippedText(text, c.printedChars), c.printedAt, bold);
        }
        if (!figures && !cells[kCrewNote].empty())
            put(clippedText(cells[kCrewNote], kNoteInPlaceChars), info(kCrewPaid).printedAt, bold);
        next();
        QStringList under;
        if (!cells[kCrewCorrections].empty()) under << qt(cells[kCrewCorrections]);
        if (figures && !cells[kCrewNote].empty()) under << qt(cells[kCrewNote]);
        // A line with neither corrections nor a note in its under text takes one line height, not
        // two.
        if (under.isEmpty()) return;
        put(clippedText(under.join(QStringLiteral("; ")).toStdString(), kUnderLineChars), underAt,
            false);
        next();
    };
    put(texts::kCrewTitle, 0, true);
    // The title is followed by a blank line before the headings.
    y += advance * 2;
    for (const CrewColumnInfo& c : kCrewColumns) {
        if (c.printedAt < 0) continue;
        const auto [first, second] = headingLines(qt(c.heading));
        put(first.toStdString(), c.printedAt, true);
        if (second.isEmpty()) continue;
        // The second heading line is put one line lower, and y is restored so every column's first
        // line stays on the same line.
        y += advance;
        put(second.toStdString(), c.printedAt, true);
        y -= advance;
    }
    // Skips both heading lines before the first card's line.
    y += advance * 2;
    for (std::size_t r = 0; r < view.size(); ++r) row(view.cells(r), false);
    // Leaves a blank line between the last card and the total.
    y += advance;
    // The total's note is the crew's counts: a line of its own.
    CrewCells totals = view.totals();
    const std::string counts = totals[kCrewNote];
    // Cleared so row() does not put the counts on an under line. They are put at the left edge of
    // the next line instead.
    totals[kCrewNote].clear();
    row(totals, true);
    // Placed at the y that row()'s next() left, which may be on a newly started page.
    put(counts, 0, false);
    if (pages.back().lines.empty()) pages.pop_back();
    return pages;
}

}  // namespace hl::form
