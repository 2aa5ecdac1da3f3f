// The card summary and crew summary windows as a presentation model, apart
// from the main window's: they read the card on screen through CardOnScreen
// and reach the outside through the services they are given, so they see
// nothing else of the main window. Handlers: form_summary.cpp, form_crew.cpp.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "card_summary_view.h"
#include "crew_employee_view.h"
#include "crew_summary_view.h"
#include "documents/card_file.h"
#include "documents/employee_roster.h"
#include "engine/hour_math.h"
#include "engine/sheet.h"
#include "prefs/last_folders.h"
#include "prefs/program_folders.h"
#include "services.h"

namespace hl::prefs {
class SettingsStore;
}

namespace hl::form {

// What the summary windows read of the main window's card, and the one thing
// they ask of it.
class CardOnScreen {
  public:
    virtual ~CardOnScreen() = default;
    virtual const hl::Sheet& sheet() const = 0;
    virtual std::string totalText() const = 0;  // as the total box shows it
    virtual Rounding rounding() const = 0;
    virtual bool editorOpen() const = 0;
    virtual std::string employeeName() const = 0;  // as shown above the grid
    // How the card was corrected, read from its trail when it was opened.
    virtual std::optional<docs::CorrectionsSummary> corrections() const = 0;
    // Where a save dialog for a file of this card starts.
    virtual SuggestedFile suggestCardFile(prefs::FileKind kind, const char* suffix,
                                          const std::string& extra) const = 0;
    // Opens a listed card file as Open does, its questions first. True when
    // that card is now the one on screen.
    virtual bool openListedCard(const std::string& path) = 0;
};

struct SummaryServices {
    Dialogs& dialogs;
    Sounds& sounds;
    prefs::SettingsStore& settings;  // the pay terms and the last folders
    Printer& printer;
    Clock& clock;
};

class SummaryWindows {
  public:
    // `faults` makes steps of a CSV save fail, for tests.
    SummaryWindows(CardOnScreen& card, SummaryServices services, const docs::WriteFaults& faults)
        : m_card(card), m_svc(services), m_faults(faults) {}
    SummaryWindows(const SummaryWindows&) = delete;
    SummaryWindows& operator=(const SummaryWindows&) = delete;

    // --- the card summary window and the CSV export (form_summary.cpp) ---------
    SummaryWindowState summaryWindow;
    // Opens the summary window, or raises it when open; its pay fields are
    // read from the store when it opens.
    void cardSummaryClicked();
    void summaryClosed();
    // A pay field as typed: kept, and stored when every field is taken.
    void summaryPayFieldEdited(PayField field, const std::string& text);
    // The summary of the card on screen as it stands.
    SummaryView summaryView() const;
    void summaryPrintClicked();
    void summaryExportPdfClicked();
    // The summary as tab-separated text under the employee and date lines, for
    // the clipboard; the window's status then says what was copied.
    std::string summaryCopyClicked();
    // The card's rows as CSV through a save dialog; the row editor must be closed.
    void exportCsvClicked();
    // The kept employees list the Card Summary prices with; read when the
    // window opens and after the Employees window's OK, never per keystroke.
    QString employeesFile = prefs::employeesFile();
    // The Employees window's OK kept the list: an open summary reads it again.
    void employeesListKept();

    // --- the crew summary window: many cards' figures (form_crew.cpp) ---------
    CrewWindowState crewWindow;
    // Opens the crew window, or raises it when open.
    void summarizeCardsClicked();
    // Ask for cards or a folder; the window then reads what was chosen off its
    // thread, with crewReadOptions(), and hands the result to crewRead.
    void crewChooseCardsClicked();
    void crewChooseFolderClicked();
    docs::CrewOptions crewReadOptions() const;
    void crewRead(docs::CrewSummary summary);
    void crewSortChanged(int column, bool ascending);
    // The crew as shown: sorted, priced at the pay fields (shared with the
    // card summary window).
    CrewView crewView() const;
    // Opens the card of the summary's line `index` as Open does, its questions
    // first. True when that card is now on screen.
    bool crewLineActivated(std::size_t index);
    void crewExportCsvClicked();
    void crewPrintClicked();
    void crewExportPdfClicked();
    void crewClosed();
    // Where a save dialog for a crew file starts: the folder that kind was
    // last saved to, a name of the crew's folder, today's date and `word`.
    SuggestedFile suggestCrewFile(prefs::FileKind kind, const char* suffix,
                                  const std::string& word = {}) const;
    // The Employees window closed: an open crew window prices with the list
    // as it is kept now.
    void employeesWindowClosed();

    // --- the crew by employee and the payroll export (form_crew_employees.cpp) ---
    // Copy, CSV, print and PDF act on the view shown.
    CrewEmployeeState crewByEmployee;
    void crewByEmployeeToggled(bool shown);
    void crewEmployeeSortChanged(int column, bool ascending);
    CrewEmployeeView crewEmployeeView() const;
    // The payroll CSV of the crew as priced, one line per employee by name.
    void crewExportPayrollClicked();

  private:
    void crewEmployeesExportCsv();
    // The pages of the view shown; none (said) when a pay field is refused.
    std::optional<std::vector<docs::ReportPage>> crewShownPages();
    // Writes a crew CSV through the checked save path; the folder is remembered.
    void saveCrewCsv(const std::string& bytes, const std::string& word);
    void warn(const std::string& text);
    // Reads employeesFile for the card summary; one that cannot be read is
    // said once, here, and the card is priced with the defaults.
    void readCardRoster();
    void rememberSavedFolder(prefs::FileKind kind, const std::string& path);
    // Reads the kept employees list for the crew window (crewWindow.rosterProblem).
    void crewReadRoster();
    SharedRoster m_crewRoster;
    CardOnScreen& m_card;
    SummaryServices m_svc;
    const docs::WriteFaults& m_faults;
    docs::EmployeeRoster m_cardRoster;
    bool m_cardRosterUnreadable = false;
};

}  // namespace hl::form
