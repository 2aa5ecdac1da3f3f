// The crew window by employee: the switch, its sort, its CSV, print and PDF,
// and the payroll hours export.
#include "crew_employee_texts.h"
#include "crew_employee_view.h"
#include "documents/card_csv.h"
#include "documents/payroll_csv.h"
#include "summary_texts.h"
#include "summary_windows.h"
#include "texts.h"

namespace hl::form {

void SummaryWindows::crewByEmployeeToggled(bool shown) {
    if (crewByEmployee.shown == shown) return;
    crewByEmployee.shown = shown;
    ++crewWindow.revision;
}

void SummaryWindows::crewEmployeeSortChanged(int column, bool ascending) {
    crewByEmployee.sortColumn = column;
    crewByEmployee.ascending = ascending;
    ++crewWindow.revision;
}

CrewEmployeeView SummaryWindows::crewEmployeeView() const {
    static const docs::CrewSummary none;
    return buildCrewEmployeeView(crewWindow.summary ? *crewWindow.summary : none, crewReadOptions(),
                                 summaryWindow.fields, crewByEmployee.sortColumn,
                                 crewByEmployee.ascending, QLocale(), m_crewRoster);
}

void SummaryWindows::saveCrewCsv(const std::string& bytes, const std::string& word) {
    const auto path = m_svc.dialogs.saveOtherFile(
        texts::kCsvFilter, "csv", suggestCrewFile(prefs::FileKind::Csv, "csv", word));
    if (!path || path->empty()) return;
    const auto written = docs::writeCsvFile(QString::fromStdString(*path), bytes, m_faults);
    if (!written.ok) {
        warn(written.reason.toStdString());
        return;
    }
    rememberSavedFolder(prefs::FileKind::Csv, *path);
}

// The same bytes as `hourleaf --summary --by-employee` in the order shown
// (by name until a column is sorted).
void SummaryWindows::crewEmployeesExportCsv() {
    const CrewEmployeeView view = crewEmployeeView();
    if (!view.options) {
        warn(texts::kCrewPayRefused);
        return;
    }
    saveCrewCsv(docs::byEmployeeCsv(view.linesAsShown(), view.crewTotals()),
                texts::kByEmployeeFileWord);
}

// Whichever view is shown: payroll programs take one line per employee, and
// the same bytes as `hourleaf --payroll`.
void SummaryWindows::crewExportPayrollClicked() {
    if (!crewWindow.summary) return;
    const PricedCrew priced =
        priceCrew(*crewWindow.summary, crewReadOptions(), summaryWindow.fields, QLocale(),
                  m_crewRoster);
    if (!priced.options) {
        warn(texts::kCrewPayRefused);
        return;
    }
    saveCrewCsv(docs::payrollCsv(crewEmployees(priced.summary)), texts::kPayrollFileWord);
}

}  // namespace hl::form
