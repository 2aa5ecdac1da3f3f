/*
 * Builds the crew window's by-employee view from a crew summary: the crew is priced at the pay
 * fields' terms, grouped into one line per employee, and a sort order of indices is made over
 * those lines. A single column table, kEmployeeColumns, drives every output: each entry gives a
 * column's heading, its cell text, its numeric sort key, whether it needs pay terms, and where it
 * is printed. CrewEmployeeView keeps the lines in name order with the order vector on top, so
 * sorting never moves a line. The cells, totals, tab-separated copy and report pages are all read
 * from that view.
 */
#include "crew_employee_view.h"

#include <QString>
#include <algorithm>
#include <functional>

#include "crew_employee_texts.h"
#include "summary_texts.h"

namespace hl::form {

namespace {

using Line = docs::EmployeeLine;
using Key = std::optional<std::int64_t>;

// What a column needs to be shown: nothing, every pay field taken, or that
// and the employee's rate.
enum class PayPart { None, Hours, Money };

// One column of the window, the copy and the printed page, as in the
// per-card view's table.
struct EmployeeColumnInfo {
    // Position in EmployeeColumn; employeeColumnsComplete() requires it to equal the entry's index
    // in the table.
    EmployeeColumn column;
    ShownText heading;
    CrewCellKind kind;
    PayPart pay;
    int printedAt;     // left edge on the page in twips; -1: printed on a line of its own
    int printedChars;  // cut to this many characters on the page; 0: never
    // The cell's text in the user's locale; every entry must have one.
    std::string (*line)(const Line&, const QLocale&);
    // The numeric sort key; set exactly when kind is Number, and an empty Key sorts first.
    Key (*key)(const Line&);
};

std::string hours(std::int64_t hundredths, const QLocale& locale) {
    return localHoursText(hundredths, locale);
}

// Any rule other than Daily is shown as weekly.
std::string ruleText(OvertimeRule rule) {
    return rule == OvertimeRule::Daily ? std::string(texts::kPayRuleDaily)
                                       : std::string(texts::kPayRuleWeekly);
}

// An employee not matched in the roster gets the rule inside the "Defaults (%1)" caption, for
// example "Defaults (weekly)".
std::string termsOf(const Line& l, const QLocale&) {
    if (l.matched) return ruleText(l.rule);
    return QString::fromStdString(std::string(texts::kEmpTermsDefaults))
        .arg(QString::fromStdString(ruleText(l.rule)))
        .toStdString();
}

// Empty when the line has no rate, so rateless lines show a blank rather than zero.
std::string rateOf(const Line& l, const QLocale& q) {
    return l.rate ? localNumberText(docs::fixedText(*l.rate, kRateDecimals, 2), q) : std::string();
}

// Joins the lost-time notice and the duplicate count with "; ", for example the lost-time text,
// then "; 3 possible duplicate cards"; a count of one uses its own singular text.
std::string noteOf(const Line& l, const QLocale&) {
    std::string note;
    if (l.lostTimeToRounding()) note = translated(docs::kLostTimeShown);
    if (l.possibleDuplicates > 0) {
        if (!note.empty()) note += "; ";
        note += l.possibleDuplicates == 1
                    ? std::string(texts::kEmpOneDuplicate)
                    : QString::fromStdString(std::string(texts::kEmpDuplicates))
                          .arg(l.possibleDuplicates)
                          .toStdString();
    }
    return note;
}

// Short names so the table's rows stay on a line each.
constexpr auto kNumber = CrewCellKind::Number;
constexpr auto kText = CrewCellKind::Text;

// clang-format off
constexpr std::array<EmployeeColumnInfo, kEmployeeColumnCount> kEmployeeColumns{{
    {kEmpName, texts::kCrewColumnEmployee, kText, PayPart::None, 0, 20,
     [](const Line& l, const QLocale&) { return l.employee.toStdString(); }, nullptr},
    {kEmpId, texts::kEmpColumnId, kText, PayPart::None, 1500, 10,
     [](const Line& l, const QLocale&) { return l.employeeId.toStdString(); }, nullptr},
    {kEmpTerms, texts::kEmpColumnTerms, kText, PayPart::None, 2300, 16, termsOf, nullptr},
    {kEmpCards, texts::kEmpColumnCards, kNumber, PayPart::None, 3500, 0,
     [](const Line& l, const QLocale&) { return std::to_string(l.cards); },
     [](const Line& l) -> Key { return l.cards; }},
    {kEmpPaid, texts::kColumnPaid, kNumber, PayPart::None, 4000, 0,
     [](const Line& l, const QLocale& q) { return hours(l.paidHundredths, q); },
     [](const Line& l) -> Key { return l.paidHundredths; }},
    {kEmpPaidHm, texts::kCrewColumnPaidHm, kNumber, PayPart::None, 4700, 0,
     [](const Line& l, const QLocale&) { return hoursMinutesText(l.paidHundredths * 6); },
     [](const Line& l) -> Key { return l.paidHundredths; }},
    {kEmpExactHm, texts::kColumnExact, kNumber, PayPart::None, 5400, 0,
     [](const Line& l, const QLocale&) { return hoursMinutesText(l.exactTenths); },
     [](const Line& l) -> Key { return l.exactTenths; }},
    {kEmpRounding, texts::kColumnRounding, kNumber, PayPart::None, 6100, 0,
     [](const Line& l, const QLocale& q) { return localMinutesText(l.roundingTenths(), q); },
     [](const Line& l) -> Key { return l.roundingTenths(); }},
    {kEmpRegular, texts::kPayRegularHours, kNumber, PayPart::Hours, 6700, 0,
     [](const Line& l, const QLocale& q) { return hours(l.regularHundredths, q); },
     [](const Line& l) -> Key { return l.regularHundredths; }},
    {kEmpOvertime, texts::kPayOvertimeHours, kNumber, PayPart::Hours, 7400, 0,
     [](const Line& l, const QLocale& q) { return hours(l.overtimeHundredths, q); },
     [](const Line& l) -> Key { return l.overtimeHundredths; }},
    {kEmpDoubleTime, texts::kPayDoubleTimeHours, kNumber, PayPart::Hours, 8100, 0,
     [](const Line& l, const QLocale& q) { return hours(l.doubleTimeHundredths, q); },
     [](const Line& l) -> Key { return l.doubleTimeHundredths; }},
    {kEmpRate, texts::kPayRate, kNumber, PayPart::Money, 8800, 0, rateOf,
     [](const Line& l) -> Key { return l.rate; }},
    {kEmpGross, texts::kPayGross, kNumber, PayPart::Money, 9500, 0,
     [](const Line& l, const QLocale& q) {
         // Without a rate the gross is blank and its key is empty too, so such lines sort first.
         return l.rate ? localMoneyText(l.grossCents, q) : std::string();
     },
     [](const Line& l) -> Key { return l.rate ? Key(l.grossCents) : Key(); }},
    {kEmpNote, texts::kCrewColumnNote, kText, PayPart::None, -1, 0, noteOf, nullptr},
}};
// clang-format on

constexpr bool employeeColumnsComplete() {
    // Checked at compile time by the static_assert below: entries in enum order, each with a line
    // function, and a key exactly for Number columns.
    for (std::size_t i = 0; i < kEmployeeColumns.size(); ++i) {
        const EmployeeColumnInfo& c = kEmployeeColumns[i];
        if (static_cast<std::size_t>(c.column) != i || !c.line) return false;
        if ((c.kind == CrewCellKind::Number) != (c.key != nullptr)) return false;
    }
    return true;
}
static_assert(employeeColumnsComplete(),
              "every by-employee column needs one entry in kEmployeeColumns, in order");

// No range check; callers test the column against kEmployeeColumnCount first.
const EmployeeColumnInfo& info(int column) {
    return kEmployeeColumns[static_cast<std::size_t>(column)];
}

}  // namespace

CrewCellKind employeeColumnKind(int column) { return info(column).kind; }

// Headings land by their column value, so they match the cells' indices.
EmployeeCells employeeColumnHeadings() {
    EmployeeCells out;
    for (const EmployeeColumnInfo& c : kEmployeeColumns)
        out[static_cast<std::size_t>(c.column)] = c.heading;
    return out;
}

// `order` holds indices into `lines`; showPay is true only when every pay field was taken.
CrewEmployeeView::CrewEmployeeView(std::vector<docs::EmployeeLine> lines, docs::CrewTotals totals,
                                   std::vector<std::size_t> order, bool showPay, QLocale locale)
    : m_lines(std::move(lines)),
      m_totals(totals),
      m_order(std::move(order)),
      m_showPay(showPay),
      m_locale(std::move(locale)) {}

// A row past the end is reported as not having lost time.
bool CrewEmployeeView::lostTime(std::size_t row) const {
    return row < m_order.size() && line(row).lostTimeToRounding();
}

std::string CrewEmployeeView::cell(std::size_t row, int column) const {
    // Out-of-range rows or columns give an empty cell instead of failing.
    if (row >= m_order.size() || column < 0 || column >= kEmployeeColumnCount) return {};
    const EmployeeColumnInfo& c = info(column);
    // Refused terms leave the pay columns empty rather than show stale figures.
    if (c.pay != PayPart::None && !m_showPay) return {};
    return c.line(line(row), m_locale);
}

EmployeeCells CrewEmployeeView::cells(std::size_t row) const {
    EmployeeCells out;
    for (int c = 0; c < kEmployeeColumnCount; ++c) out[static_cast<std::size_t>(c)] = cell(row, c);
    return out;
}

// Built from the crew's totals, not by adding the shown lines; Id, Terms and Rate have no total
// and fall to the default.
std::string CrewEmployeeView::totalCell(int column) const {
    const QLocale& q = m_locale;
    const docs::CrewTotals& t = m_totals;
    // Worked out on each call, so the gross total stays blank when no employee has a rate.
    const bool anyRate = std::any_of(m_lines.begin(), m_lines.end(),
                                     [](const Line& l) { return l.rate.has_value(); });
    switch (column) {
        case kEmpName:
            return texts::kCrewTotal;
        case kEmpCards:
            return std::to_string(t.cards);
        case kEmpPaid:
            return hours(t.paidHundredths, q);
        case kEmpPaidHm:
            // Hundredths of an hour times 6 gives tenths of a minute: 150 hundredths (1.5 h)
            // becomes 900 tenths, 90 minutes.
            return hoursMinutesText(t.paidHundredths * 6);
        case kEmpExactHm:
            return hoursMinutesText(t.exactTenths);
        case kEmpRounding:
            return localMinutesText(t.roundingTenths(), q);
        case kEmpRegular:
            return m_showPay ? hours(t.regularHundredths, q) : std::string();
        case kEmpOvertime:
            return m_showPay ? hours(t.overtimeHundredths, q) : std::string();
        case kEmpDoubleTime:
            return m_showPay ? hours(t.doubleTimeHundredths, q) : std::string();
        case kEmpGross:
            // Money needs both the pay terms and at least one rate.
            return m_showPay && anyRate ? localMoneyText(t.grossCents, q) : std::string();
        case kEmpNote:
            // The counts caption is filled with cards, lines without figures and refused cards, in
            // that order.
            return QString::fromStdString(std::string(texts::kCrewCounts))
                .arg(t.cards)
                .arg(t.noFigures)
                .arg(t.refused)
                .toStdString();
        default:
            return {};
    }
}

EmployeeCells CrewEmployeeView::totals() const {
    EmployeeCells out;
    for (int c = 0; c < kEmployeeColumnCount; ++c) out[static_cast<std::size_t>(c)] = totalCell(c);
    return out;
}

// Copies the lines in the shown order, so the CSV follows the window's sort.
std::vector<docs::EmployeeLine> CrewEmployeeView::linesAsShown() const {
    std::vector<docs::EmployeeLine> out;
    out.reserve(m_order.size());
    for (const std::size_t i : m_order) out.push_back(m_lines[i]);
    return out;
}

// The summary is copied and repriced; when a pay field is refused, options is empty and the
// reading options price it instead.
PricedCrew priceCrew(const docs::CrewSummary& summary, const docs::CrewOptions& read,
                     const PayFieldTexts& fields, const QLocale& locale,
                     const SharedRoster& roster) {
    PricedCrew priced{summary, crewPayOptions(read, fields, locale, roster)};
    docs::repriceCrew(priced.summary, priced.options.value_or(read));
    return priced;
}

// Every priced card line is added to the grouping, which returns one line per employee.
std::vector<docs::EmployeeLine> crewEmployees(const docs::CrewSummary& priced) {
    docs::CrewByEmployee byEmployee;
    for (const docs::CrewLine& line : priced.lines) byEmployee.add(line);
    return byEmployee.employees();
}

CrewEmployeeView buildCrewEmployeeView(const docs::CrewSummary& summary,
                                       const docs::CrewOptions& read, const PayFieldTexts& fields,
                                       int sortColumn, bool ascending, const QLocale& locale,
                                       const SharedRoster& roster) {
    const PricedCrew priced = priceCrew(summary, read, fields, locale, roster);
    std::vector<docs::EmployeeLine> lines = crewEmployees(priced.summary);

    std::vector<std::size_t> order;
    // Any out-of-range column, including the default -1, falls to the else branch: ascending, with
    // no comparators.
    if (sortColumn >= 0 && sortColumn < kEmployeeColumnCount) {
        // Equal lines keep the order by name. A line without the number (no
        // rate) sorts first.
        const EmployeeColumnInfo& c = info(sortColumn);
        // Left empty for text columns, so those sort by their shown text alone.
        std::function<Key(std::size_t)> number;
        if (c.key) number = [&lines, &c](std::size_t i) { return c.key(lines[i]); };
        // The lambdas capture the local lines by reference, which is safe because shownOrder
        // returns before lines is moved into the view.
        order = shownOrder(lines.size(), number,
                           [&lines, &c, &locale](std::size_t i) { return c.line(lines[i], locale); },
                           ascending, locale);
    } else {
        order = shownOrder(lines.size(), {}, {}, true, locale);
    }
    CrewEmployeeView view(std::move(lines), priced.summary.totals, std::move(order),
                          priced.options.has_value(), locale);
    // The fields are read a second time here to keep the reasons each refused field was refused.
    view.payReasons = readPayFields(fields, locale).reasons;
    view.options = priced.options;
    return view;
}

std::string crewEmployeeTabText(const CrewEmployeeView& view) {
    return tabTable(employeeColumnHeadings(), view);
}

std::vector<docs::ReportPage> crewEmployeePages(const CrewEmployeeView& view, int lineHeightTwips) {
    const int advance = lineHeightTwips > 0 ? lineHeightTwips : kCrewPointSize * 24;
    std::vector<docs::ReportPage> pages(1);
    int y = docs::ReportTopTwips;
    const auto put = [&](const std::string& text, int x, bool bold) {
        pages.back().lines.push_back({text, docs::ReportLeftTwips + x, y, kCrewPointSize, bold});
    };
    const auto next = [&] {
        y += advance;
        // The page breaks only once y has passed the break line, and the next line starts at the
        // top of a new page.
        if (y > docs::ReportPageBreakTwips) {
            pages.emplace_back();
            y = docs::ReportTopTwips;
        }
    };
    // Counts QString units; with a limit of 20, a 25-character name prints as its first 19
    // characters and an ellipsis.
    const auto clipped = [](const std::string& text, const EmployeeColumnInfo& c) {
        if (c.printedChars == 0) return text;
        const QString t = QString::fromStdString(text);
        const auto limit = static_cast<qsizetype>(c.printedChars);
        return t.size() <= limit ? text : (t.left(limit - 1) + QChar(0x2026)).toStdString();
    };
    const auto row = [&](const EmployeeCells& cells, bool bold, bool warned) {
        for (const EmployeeColumnInfo& c : kEmployeeColumns) {
            const std::string& text = cells[static_cast<std::size_t>(c.column)];
            // Columns printed at -1 (the note) and empty cells are skipped; blank pay cells leave
            // gaps.
            if (c.printedAt >= 0 && !text.empty()) put(clipped(text, c), c.printedAt, bold);
        }
        next();
        // The note under the figures, indented past the name, so it is never cut.
        const std::string& note = cells[kEmpNote];
        if (!note.empty()) {
            // Bold for the totals row, or for an employee whose time was lost to rounding.
            put(note, info(kEmpId).printedAt, bold || warned);
            next();
        }
    };
    put(texts::kByEmployeeTitle, 0, true);
    // A blank line after the title; this step skips next(), so it never breaks the page.
    y += advance * 2;
    for (const EmployeeColumnInfo& c : kEmployeeColumns)
        if (c.printedAt >= 0) put(c.heading, c.printedAt, true);
    next();
    for (std::size_t r = 0; r < view.size(); ++r) row(view.cells(r), false, view.lostTime(r));
    // A blank line between the last employee and the crew total.
    next();
    row(view.totals(), true, false);
    // The final next() may open a page with nothing on it, and that page is dropped here.
    if (pages.back().lines.empty()) pages.pop_back();
    return pages;
}

}  // namespace hl::form
