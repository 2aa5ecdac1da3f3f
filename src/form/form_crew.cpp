// The crew summary window's commands: choosing the cards, the list as shown,
// opening a card from it, and its copy, CSV, print and PDF.
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include "crew_employee_texts.h"
#include "crew_employee_view.h"
#include "crew_summary_view.h"
#include "documents/card_csv.h"
#include "documents/card_file.h"
#include "employees_editor.h"
#include "prefs/last_folders.h"
#include "prefs/program_folders.h"
#include "prefs/settings_store.h"
#include "suggested_files.h"
#include "summary_windows.h"
#include "summary_texts.h"
#include "texts.h"

namespace hl::form {

void SummaryWindows::summarizeCardsClicked() {
    // The pay fields are the card summary window's: open, it holds them as typed.
    if (!crewWindow.open && !summaryWindow.open)
        summaryWindow.fields = storedPayFields(m_svc.settings);
    // The roster is read only when the window first opens. Later reads happen on choosing cards or
    // a folder, or when the Employees window closes. Each call raises the window and bumps
    // revision so the view is built again.
    if (!crewWindow.open) crewReadRoster();
    crewWindow.open = true;
    ++crewWindow.raiseCount;
    ++crewWindow.revision;
}

void SummaryWindows::crewClosed() { crewWindow.open = false; }

void SummaryWindows::crewChooseCardsClicked() {
    // An empty choice means the user cancelled, so the earlier sources stay. A new choice replaces
    // them all.
    std::vector<std::string> files = m_svc.dialogs.openFiles();
    if (files.empty()) return;
    crewWindow.sources = std::move(files);
    // The roster is read again before readRequest asks for the cards, so the new reading is priced
    // with the current list.
    crewReadRoster();
    ++crewWindow.readRequest;
}

void SummaryWindows::crewChooseFolderClicked() {
    const auto folder = m_svc.dialogs.chooseFolder();
    if (!folder || folder->empty()) return;
    // A folder becomes the only source, which lets suggestCrewFile name exported files after it.
    crewWindow.sources = {*folder};
    crewReadRoster();
    ++crewWindow.readRequest;
}

void SummaryWindows::crewReadRoster() {
    // Once per reading, not per keystroke: pricing again only looks names up.
    KeptRoster kept = readKeptRoster(prefs::employeesFile());
    // A roster problem becomes a note shown in the window.
    crewWindow.rosterProblem =
        kept.problem.isEmpty()
            ? std::string()
            : QString::fromStdString(texts::kCrewRosterUnused).arg(kept.problem).toStdString();
    m_crewRoster.reset();
    // An empty roster leaves m_crewRoster null, the same as no roster.
    if (!kept.roster.empty())
        m_crewRoster = std::make_shared<const docs::EmployeeRoster>(std::move(kept.roster));
    ++crewWindow.revision;
}

void SummaryWindows::employeesWindowClosed() {
    // Edits made in the Employees window reach an open crew window only when the Employees window
    // closes.
    if (crewWindow.open) crewReadRoster();
}

// Built afresh on every view, CSV and print. Rounding comes from the main card and the locale is
// the current one.
docs::CrewOptions SummaryWindows::crewReadOptions() const {
    docs::CrewOptions options;
    options.rounding = m_card.rounding();
    options.locale = QLocale();
    // Workdays are grouped as the cards are read.
    options.workdayGapMinutes = readPayFields(summaryWindow.fields).workdayGapMinutes;
    options.readCorrections = true;
    priceWithRoster(options, m_crewRoster);
    return options;
}

// Each new reading replaces the whole summary.
void SummaryWindows::crewRead(docs::CrewSummary summary) {
    crewWindow.summary = std::move(summary);
    ++crewWindow.revision;
}

void SummaryWindows::crewSortChanged(int column, bool ascending) {
    crewWindow.sortColumn = column;
    crewWindow.ascending = ascending;
    ++crewWindow.revision;
}

CrewView SummaryWindows::crewView() const {
    // Until cards are read, an empty static summary lets the view still build.
    static const docs::CrewSummary none;
    return buildCrewView(crewWindow.summary ? *crewWindow.summary : none, crewReadOptions(),
                         summaryWindow.fields, crewWindow.sortColumn, crewWindow.ascending,
                         QLocale(), m_crewRoster);
}

bool SummaryWindows::crewLineActivated(std::size_t index) {
    // Returns false when nothing is read or the index is past the end. Otherwise it returns what
    // openListedCard gives for the line's path in native form.
    if (!crewWindow.summary || index >= crewWindow.summary->lines.size()) return false;
    return m_card.openListedCard(
        docs::nativePath(crewWindow.summary->lines[index].path).toStdString());
}

void SummaryWindows::crewExportCsvClicked() {
    if (!crewWindow.summary) return;
    // The by-employee view writes its own CSV.
    if (crewByEmployee.shown) return crewEmployeesExportCsv();
    const CrewView view = crewView();
    // Empty options mean the pay fields could not be priced, so nothing is written.
    if (!view.options) {
        warn(texts::kCrewPayRefused);
        return;
    }
    saveCrewCsv(docs::crewCsv(crewAsShown(*crewWindow.summary, view), *view.options), {});
}

std::optional<std::vector<docs::ReportPage>> SummaryWindows::crewShownPages() {
    // The line height is taken from the printer at the crew point size. Whichever view is shown,
    // refused pay fields give a warning and nullopt.
    const int lineHeight = m_svc.printer.lineHeightTwips(kCrewPointSize);
    if (crewByEmployee.shown) {
        const CrewEmployeeView view = crewEmployeeView();
        if (view.options) return crewEmployeePages(view, lineHeight);
    } else {
        const CrewView view = crewView();
        if (view.options) return crewPages(view, lineHeight);
    }
    warn(texts::kCrewPayRefused);
    return std::nullopt;
}

void SummaryWindows::crewPrintClicked() {
    if (!crewWindow.summary) return;
    const auto pages = crewShownPages();
    if (!pages) return;
    // The printer is checked only after the pages are built, so refused pay fields are reported
    // first.
    if (!m_svc.printer.hasDefaultPrinter()) {
        warn(texts::kNoPrinter);
        return;
    }
    const std::string error = m_svc.printer.print(*pages);
    // An empty error text means the print went through.
    if (!error.empty()) warn(std::string(texts::kPrintFailed) + error);
}

void SummaryWindows::crewExportPdfClicked() {
    if (!crewWindow.summary) return;
    const auto pages = crewShownPages();
    if (!pages) return;
    // The by-employee view adds its word to the suggested file name.
    const std::string word =
        crewByEmployee.shown ? std::string(texts::kByEmployeeFileWord) : std::string();
    const auto path = m_svc.dialogs.saveOtherFile(texts::kPdfFilter, "pdf",
                                                  suggestCrewFile(prefs::FileKind::Pdf, "pdf", word));
    if (!path || path->empty()) return;
    const std::string error = m_svc.printer.exportPdf(*pages, *path);
    if (!error.empty()) {
        warn(std::string(texts::kPdfFailed) + error);
        return;
    }
    // The folder is remembered only after the PDF is written.
    rememberSavedFolder(prefs::FileKind::Pdf, *path);
}

SuggestedFile SummaryWindows::suggestCrewFile(prefs::FileKind kind, const char* suffix,
                                              const std::string& word) const {
    // Named after the one folder read, else a crew of chosen cards.
    const auto& sources = crewWindow.sources;
    // With exactly one source that is a directory, the name is that folder's name. In every other
    // case it is the crew word. Then comes a space and today's date as yyyy-MM-dd, and the extra
    // word if one is given. The file is suggested in the kind's last folder.
    const QFileInfo folder(sources.size() == 1 ? QString::fromStdString(sources.front())
                                               : QString());
    std::string words =
        folder.isDir() ? folder.fileName().toStdString() : std::string(texts::kCrewFileWord);
    words += " " + m_svc.clock.today().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    if (!word.empty()) words += " " + word;
    return {prefs::lastFolder(m_svc.settings, kind), suggestedFileName(words, suffix)};
}

}  // namespace hl::form
