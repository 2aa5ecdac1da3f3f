// The crew window's "By Employee" view: one line per employee over the cards
// read, priced as the per-card view prices them, in the user's language,
// sorted by a column, with the crew's total, the tab-separated copy and the
// printed pages. Headless: the window only lays these texts out.
#pragma once

#include <QLocale>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "card_summary_view.h"
#include "crew_summary_view.h"
#include "documents/crew_by_employee.h"
#include "documents/crew_summary.h"
#include "documents/report_layout.h"

namespace hl::form {

// The by-employee columns, in the order shown (table: kEmployeeColumns in
// crew_employee_view.cpp, checked when built).
enum EmployeeColumn : int {
    kEmpName,
    kEmpId,
    kEmpTerms,
    kEmpCards,
    kEmpPaid,
    kEmpPaidHm,
    kEmpExactHm,
    kEmpRounding,
    kEmpRegular,
    kEmpOvertime,
    kEmpDoubleTime,
    kEmpRate,
    kEmpGross,
    kEmpNote,
    kEmployeeColumnCount
};
using EmployeeCells = std::array<std::string, kEmployeeColumnCount>;

CrewCellKind employeeColumnKind(int column);
EmployeeCells employeeColumnHeadings();

// Whether the window shows the crew by employee, and that view's own sort
// (its columns are not the per-card view's).
struct CrewEmployeeState {
    bool shown = false;
    int sortColumn = -1;  // -1: by name, as the command line writes them
    bool ascending = true;
};

class CrewEmployeeView {
  public:
    CrewEmployeeView() = default;
    CrewEmployeeView(std::vector<docs::EmployeeLine> lines, docs::CrewTotals totals,
                     std::vector<std::size_t> order, bool showPay, QLocale locale);

    std::size_t size() const { return m_order.size(); }
    const docs::EmployeeLine& line(std::size_t row) const { return m_lines[m_order[row]]; }
    // The employee was paid less than worked over all their cards: the note
    // says so and the window marks the line.
    bool lostTime(std::size_t row) const;
    std::string cell(std::size_t row, int column) const;
    EmployeeCells cells(std::size_t row) const;
    std::string totalCell(int column) const;
    EmployeeCells totals() const;

    // The lines in the order shown, and the crew's totals, for the CSV.
    std::vector<docs::EmployeeLine> linesAsShown() const;
    const docs::CrewTotals& crewTotals() const { return m_totals; }

    PayFieldReasons payReasons;
    // The pay terms when every field is taken; none: nothing is exported.
    std::optional<docs::CrewOptions> options;

  private:
    std::vector<docs::EmployeeLine> m_lines;  // by name, as CrewByEmployee gives them
    docs::CrewTotals m_totals;
    std::vector<std::size_t> m_order;
    bool m_showPay = false;  // every pay field taken: the hours' split and money
    QLocale m_locale;
};

// The crew priced at the pay fields' terms as the per-card view prices it
// (the reading options' when a field is refused), and its terms (none when a
// field is refused).
struct PricedCrew {
    docs::CrewSummary summary;
    std::optional<docs::CrewOptions> options;
};
// `roster`: the employees' own terms over the fields (none: the fields for all).
PricedCrew priceCrew(const docs::CrewSummary& summary, const docs::CrewOptions& read,
                     const PayFieldTexts& fields, const QLocale& locale,
                     const SharedRoster& roster);

// One line per employee of a priced crew, in the order read: by name.
std::vector<docs::EmployeeLine> crewEmployees(const docs::CrewSummary& priced);

CrewEmployeeView buildCrewEmployeeView(const docs::CrewSummary& summary,
                                       const docs::CrewOptions& read, const PayFieldTexts& fields,
                                       int sortColumn, bool ascending, const QLocale& locale,
                                       const SharedRoster& roster);

// Headings, lines and the total as tab-separated lines; names that would
// start a formula are defused with an apostrophe.
std::string crewEmployeeTabText(const CrewEmployeeView& view);

// The view on report pages, in the crew's type size; an employee's note goes
// on a line of its own under the figures, in bold when time was lost.
std::vector<docs::ReportPage> crewEmployeePages(const CrewEmployeeView& view, int lineHeightTwips);

}  // namespace hl::form
