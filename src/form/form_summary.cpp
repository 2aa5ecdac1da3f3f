// The card summary window's commands and the CSV export of the card.
#include <QLocale>

#include "card_summary_view.h"
#include "documents/card_csv.h"
#include "employees_editor.h"
#include "prefs/cues.h"
#include "prefs/last_folders.h"
#include "prefs/settings_store.h"
#include "summary_texts.h"
#include "summary_windows.h"
#include "texts.h"

namespace hl::form {

// The pay fields are reloaded from the settings only when neither window is open, so text typed in
// an open crew window is not overwritten. Each click bumps raiseCount, even on an open window, but
// only an opening clears the status and reads the roster.
void SummaryWindows::cardSummaryClicked() {
    // The crew window shares the pay fields: open, it holds them as typed.
    if (!summaryWindow.open && !crewWindow.open)
        summaryWindow.fields = storedPayFields(m_svc.settings);
    const bool opening = !summaryWindow.open;
    if (opening) summaryWindow.status.clear();
    summaryWindow.open = true;
    ++summaryWindow.raiseCount;
    if (opening) readCardRoster();
}

void SummaryWindows::readCardRoster() {
    // The roster is kept even when a problem is reported; the flag alone marks it unreadable, and
    // the problem text is shown as the warning.
    KeptRoster kept = readKeptRoster(employeesFile);
    m_cardRoster = std::move(kept.roster);
    m_cardRosterUnreadable = !kept.problem.isEmpty();
    if (m_cardRosterUnreadable) warn(kept.problem.toStdString());
}

// With the window closed nothing is read: the roster is read again when the window next opens.
void SummaryWindows::employeesListKept() {
    if (summaryWindow.open) readCardRoster();
}

void SummaryWindows::warn(const std::string& text) {
    m_svc.sounds.play(prefs::Cue::Warning);
    m_svc.dialogs.message(text, Icon::Exclamation, kAppTitle);
}

void SummaryWindows::rememberSavedFolder(prefs::FileKind kind, const std::string& path) {
    prefs::rememberFolderOf(m_svc.settings, kind, path);
}

void SummaryWindows::summaryClosed() {
    summaryWindow.open = false;
    m_cardRoster = {};  // read anew when the window opens again
    m_cardRosterUnreadable = false;
}

void SummaryWindows::summaryPayFieldEdited(PayField field, const std::string& text) {
    // A field index at or past kPayFieldCount is ignored.
    if (static_cast<std::size_t>(field) >= kPayFieldCount) return;
    PayFieldTexts& f = summaryWindow.fields;
    // The gap is taken before the edit so the stored result can be compared with it, e.g. 480
    // before and 600 after triggers a crew re-read.
    const int gap = readPayFields(f).workdayGapMinutes;
    f[field] = text;
    storePayFields(m_svc.settings, f);
    // Every stored edit bumps the crew window's revision, whatever the field.
    ++crewWindow.revision;
    // Another workday gap groups the crew's cards anew: they are read again.
    if (crewWindow.summary && readPayFields(f).workdayGapMinutes != gap) ++crewWindow.readRequest;
}

// The view is rebuilt from the card's present state on each call, so print, PDF and copy all use
// the same figures.
SummaryView SummaryWindows::summaryView() const {
    SummaryInput in;
    in.sheet = &m_card.sheet();
    in.totalText = m_card.totalText();
    in.rounding = m_card.rounding();
    in.editorOpen = m_card.editorOpen();
    in.pay = summaryWindow.fields;
    in.corrections = m_card.corrections();
    in.roster = &m_cardRoster;
    in.rosterUnreadable = m_cardRosterUnreadable;
    return buildSummaryView(in);
}

void SummaryWindows::summaryPrintClicked() {
    const SummaryView view = summaryView();
    // Without figures there is nothing to print; the view's notice says why.
    if (!view.figures) {
        warn(view.notice);
        return;
    }
    // The printer is checked before any pages are laid out.
    if (!m_svc.printer.hasDefaultPrinter()) {
        warn(texts::kNoPrinter);
        return;
    }
    const auto pages =
        summaryPages(view, m_card.employeeName(), m_svc.printer.lineHeightTwips(kSummaryPointSize));
    const std::string error = m_svc.printer.print(pages);
    if (!error.empty()) warn(std::string(texts::kPrintFailed) + error);
}

void SummaryWindows::summaryExportPdfClicked() {
    const SummaryView view = summaryView();
    if (!view.figures) {
        warn(view.notice);
        return;
    }
    const auto path = m_svc.dialogs.saveOtherFile(
        texts::kPdfFilter, "pdf",
        m_card.suggestCardFile(prefs::FileKind::Pdf, "pdf", texts::kSummaryFileWord));
    // A cancelled dialog or an empty path ends quietly.
    if (!path || path->empty()) return;
    const auto pages =
        summaryPages(view, m_card.employeeName(), m_svc.printer.lineHeightTwips(kSummaryPointSize));
    const std::string error = m_svc.printer.exportPdf(pages, *path);
    if (!error.empty()) {
        warn(std::string(texts::kPdfFailed) + error);
        return;
    }
    // The folder is remembered only after a successful export.
    rememberSavedFolder(prefs::FileKind::Pdf, *path);
}

std::string SummaryWindows::summaryCopyClicked() {
    const SummaryView view = summaryView();
    summaryWindow.status = summaryCopiedText(view);
    return summaryTabText(view);
}

void SummaryWindows::exportCsvClicked() {
    // An open row editor would leave the rows half-changed, so export waits for it.
    if (m_card.editorOpen()) {
        warn(texts::kFinishEditFirst);
        return;
    }
    SummaryOptions options;
    options.rounding = m_card.rounding();
    // The summary keeps a view of the text: it must outlive the summary.
    const std::string shownTotal = m_card.totalText();
    options.shownTotal = shownTotal;
    const hl::Sheet& sheet = m_card.sheet();
    const CardSummary summary = summarizeCard(sheet, options);
    // Only a Ready summary with no rows is refused here; other statuses go on to the CSV build,
    // whose failure is reported as an unreadable total.
    if (summary.status == SummaryStatus::Ready && summary.rows.empty()) {
        warn(texts::kNothingToExport);
        return;
    }
    // The CSV is built before the save dialog, so a card that cannot be exported is reported
    // without asking for a file.
    const auto bytes = docs::cardCsv(sheet, summary, QLocale());
    if (!bytes) {
        warn(texts::kSummaryTotalUnreadable);
        return;
    }
    const auto path = m_svc.dialogs.saveOtherFile(
        texts::kCsvFilter, "csv", m_card.suggestCardFile(prefs::FileKind::Csv, "csv", {}));
    if (!path || path->empty()) return;
    const auto written = docs::writeCsvFile(QString::fromStdString(*path), *bytes, m_faults);
    if (!written.ok) {
        warn(written.reason.toStdString());
        return;
    }
    rememberSavedFolder(prefs::FileKind::Csv, *path);
}

}  // namespace hl::form
