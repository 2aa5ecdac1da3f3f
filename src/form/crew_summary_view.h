// The crew summary as its window shows it: one line per card file in the
// user's language, sorted by a column, with the crew's totals, the pay at the
// card summary's pay fields, the tab-separated copy and the printed pages.
// Headless: the window only lays these texts out.
#pragma once

#include <QLocale>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card_summary_view.h"
#include "documents/crew_summary.h"
#include "documents/report_layout.h"

namespace hl::form {

// The crew window's columns, in the order shown. Each has one entry in the
// column table (kCrewColumns in crew_summary_view.cpp, checked when built).
enum CrewColumn : int {
    kCrewFile,
    kCrewEmployee,
    kCrewEmployeeId,
    kCrewDate,
    kCrewRows,
    kCrewPaid,
    kCrewPaidHm,
    kCrewExactHm,
    kCrewRounding,
    kCrewRegular,
    kCrewOvertime,
    kCrewDoubleTime,
    kCrewGross,
    kCrewTerms,
    kCrewFindings,
    kCrewCorrections,
    kCrewNote,
    kCrewColumnCount
};
using CrewCells = std::array<std::string, kCrewColumnCount>;

// What a column holds: a text (left-aligned, sorted as shown, numbers in it
// by value) or a number (right-aligned, sorted by its value, empty on a line
// without figures).
enum class CrewCellKind { Text, Number };
CrewCellKind crewColumnKind(int column);

// The crew window's state in the model.
struct CrewWindowState {
    bool open = false;
    int raiseCount = 0;
    std::vector<std::string> sources;  // the cards or the folder last chosen
    int readRequest = 0;               // grows with each choice: the window reads the sources
    std::optional<docs::CrewSummary> summary;  // as last read
    int sortColumn = -1;                       // -1: in the order read
    bool ascending = true;
    int revision = 0;  // grows with every change of what the window lists
    // Why the kept employees list could not be read (translated); "" when it
    // was, or there is none. The cards are then priced with the pay fields.
    std::string rosterProblem;
};

// The crew as the window lists it: the lines priced at the pay fields' terms,
// in the order shown, each cell made in the user's language when asked for,
// so a crew of many cards holds no text per cell.
class CrewView {
  public:
    CrewView() = default;
    CrewView(docs::CrewSummary priced, std::vector<std::size_t> order, bool showPay,
             bool showGross, QLocale locale);

    std::size_t size() const { return m_order.size(); }
    // The line shown at `row`: its index in the summary's lines, and a cell.
    std::size_t lineIndex(std::size_t row) const { return m_order[row]; }
    bool refused(std::size_t row) const;
    std::string cell(std::size_t row, int column) const;
    CrewCells cells(std::size_t row) const;
    // The crew's total line.
    std::string totalCell(int column) const;
    CrewCells totals() const;

    PayFieldReasons payReasons;
    // The pay terms when every field is taken; a crew with none cannot be
    // exported, printed or copied.
    std::optional<docs::CrewOptions> options;

  private:
    docs::CrewSummary m_priced;
    std::vector<std::size_t> m_order;  // indices in m_priced.lines, in the order shown
    bool m_showPay = false;            // the hours' split (every pay field taken)
    bool m_showGross = false;          // and a rate given
    QLocale m_locale;
};

using SharedRoster = std::shared_ptr<const docs::EmployeeRoster>;

// Each card priced with its employee's terms from the roster, the options'
// own terms standing as the defaults; no roster (or an empty one): the
// options' terms for every card, as the command line without --roster.
void priceWithRoster(docs::CrewOptions& options, const SharedRoster& roster);

// The reading options with the pay fields' terms (and the roster's over
// them); nullopt when a field is refused.
std::optional<docs::CrewOptions> crewPayOptions(const docs::CrewOptions& read,
                                                const PayFieldTexts& fields,
                                                const QLocale& locale,
                                                const SharedRoster& roster);

// The order in which `count` lines are shown: as they come when neither key
// is given, else by `number` (a line without one first) or, without it, by
// `text` in the locale's collation (numbers in it by value, case ignored);
// stable in either direction.
std::vector<std::size_t> shownOrder(std::size_t count,
                                    const std::function<std::optional<std::int64_t>(std::size_t)>& number,
                                    const std::function<std::string(std::size_t)>& text,
                                    bool ascending, const QLocale& locale);

CrewView buildCrewView(const docs::CrewSummary& summary, const docs::CrewOptions& read,
                       const PayFieldTexts& fields, int sortColumn, bool ascending,
                       const QLocale& locale, const SharedRoster& roster);

// The summary's lines in the view's order, priced at its terms, for the CSV.
docs::CrewSummary crewAsShown(const docs::CrewSummary& summary, const CrewView& view);

CrewCells crewColumnHeadings();

// Headings, lines and the total as tab-separated lines; card texts that would
// start a formula are defused with an apostrophe.
std::string crewTabText(const CrewView& view);

// The crew on report pages, a line per card in a smaller type than the card's;
// its note and corrections, when it has them, on a line under it.
std::vector<docs::ReportPage> crewPages(const CrewView& view, int lineHeightTwips);
inline constexpr int kCrewPointSize = 6;

}  // namespace hl::form
