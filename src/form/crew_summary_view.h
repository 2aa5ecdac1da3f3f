// The crew summary as its window shows it: one line per card file in the
// user's language, sorted by a column, with the crew's totals, the pay at the
// card summary's pay fields, the tab-separated copy and the printed pages.
// Headless: the window only lays these texts out.
#pragma once

#include <QLocale>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "card_summary_view.h"
#include "documents/crew_summary.h"
#include "documents/report_layout.h"

namespace hl::form {

enum CrewColumn : int {
    kCrewFile,
    kCrewEmployee,
    kCrewDate,
    kCrewRows,
    kCrewPaid,
    kCrewPaidHm,
    kCrewExactHm,
    kCrewRounding,
    kCrewRegular,
    kCrewOvertime,
    kCrewGross,
    kCrewFindings,
    kCrewNote,
    kCrewColumnCount
};
using CrewCells = std::array<std::string, kCrewColumnCount>;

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
};

struct CrewViewLine {
    CrewCells cells;
    std::size_t index = 0;  // in the summary's lines
    bool refused = false;
};

struct CrewView {
    std::vector<CrewViewLine> lines;  // in the order shown
    CrewCells totals;
    PayFieldReasons payReasons;
    // The pay terms when every field is taken; a crew with none cannot be
    // exported, printed or copied.
    std::optional<docs::CrewOptions> options;
};

// The reading options with the pay fields' terms; nullopt when a field is refused.
std::optional<docs::CrewOptions> crewPayOptions(const docs::CrewOptions& read,
                                                const PayFieldTexts& fields,
                                                const QLocale& locale = QLocale());

CrewView buildCrewView(const docs::CrewSummary& summary, const docs::CrewOptions& read,
                       const PayFieldTexts& fields, int sortColumn, bool ascending,
                       const QLocale& locale = QLocale());

// The summary's lines in the view's order, priced at its terms, for the CSV.
docs::CrewSummary crewAsShown(const docs::CrewSummary& summary, const CrewView& view);

CrewCells crewColumnHeadings();

// Headings, lines and the total as tab-separated lines; card texts that would
// start a formula are defused with an apostrophe.
std::string crewTabText(const CrewView& view);

// The crew on report pages, a line per card in a smaller type than the card's.
std::vector<docs::ReportPage> crewPages(const CrewView& view, int lineHeightTwips);
inline constexpr int kCrewPointSize = 7;

}  // namespace hl::form
