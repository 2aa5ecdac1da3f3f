// The card summary window's commands and the CSV export of the card.
#include <QLocale>

#include "card_summary_view.h"
#include "documents/card_csv.h"
#include "main_form.h"
#include "summary_texts.h"
#include "texts.h"

namespace hl::form {

void MainForm::cardSummaryClicked() {
    // The crew window shares the pay fields: open, it holds them as typed.
    if (!summaryWindow.open && !crewWindow.open)
        summaryWindow.fields = storedPayFields(m_svc.settings);
    if (!summaryWindow.open) summaryWindow.status.clear();
    summaryWindow.open = true;
    ++summaryWindow.raiseCount;
}

void MainForm::summaryClosed() { summaryWindow.open = false; }

void MainForm::summaryPayFieldEdited(PayField field, const std::string& text) {
    PayFieldTexts& f = summaryWindow.fields;
    switch (field) {
        case PayField::Rate:
            f.rate = text;
            break;
        case PayField::OvertimeAfter:
            f.overtimeAfter = text;
            break;
        case PayField::OvertimeFactor:
            f.overtimeFactor = text;
            break;
    }
    storePayFields(m_svc.settings, f);
    ++crewWindow.revision;
}

SummaryView MainForm::summaryView() const {
    SummaryInput in;
    in.sheet = &sheet;
    in.totalText = total.hoursBox.text;
    in.rounding = rounding();
    in.editorOpen = editorOpen();
    in.pay = summaryWindow.fields;
    in.corrections = m_openedCorrections;
    return buildSummaryView(in);
}

void MainForm::summaryPrintClicked() {
    const SummaryView view = summaryView();
    if (!view.figures) {
        warn(view.notice);
        return;
    }
    if (!m_svc.printer.hasDefaultPrinter()) {
        warn(texts::kNoPrinter);
        return;
    }
    const auto pages =
        summaryPages(view, employee.name.text, m_svc.printer.lineHeightTwips(kSummaryPointSize));
    const std::string error = m_svc.printer.print(pages);
    if (!error.empty()) warn(std::string(texts::kPrintFailed) + error);
}

void MainForm::summaryExportPdfClicked() {
    const SummaryView view = summaryView();
    if (!view.figures) {
        warn(view.notice);
        return;
    }
    const auto path = m_svc.dialogs.saveOtherFile(
        texts::kPdfFilter, "pdf",
        suggestCardFile(prefs::FileKind::Pdf, "pdf", texts::kSummaryFileWord));
    if (!path || path->empty()) return;
    const auto pages =
        summaryPages(view, employee.name.text, m_svc.printer.lineHeightTwips(kSummaryPointSize));
    const std::string error = m_svc.printer.exportPdf(pages, *path);
    if (!error.empty()) {
        warn(std::string(texts::kPdfFailed) + error);
        return;
    }
    rememberSavedFolder(prefs::FileKind::Pdf, *path);
}

std::string MainForm::summaryCopyClicked() {
    const SummaryView view = summaryView();
    summaryWindow.status = summaryCopiedText(view);
    return summaryTabText(view);
}

void MainForm::exportCsvClicked() {
    if (editorOpen()) {
        warn(texts::kFinishEditFirst);
        return;
    }
    SummaryOptions options;
    options.rounding = rounding();
    options.shownTotal = total.hoursBox.text;
    const CardSummary summary = summarizeCard(sheet, options);
    if (summary.status == SummaryStatus::Ready && summary.rows.empty()) {
        warn(texts::kNothingToExport);
        return;
    }
    const auto bytes = docs::cardCsv(sheet, summary, QLocale());
    if (!bytes) {
        warn(texts::kSummaryTotalUnreadable);
        return;
    }
    const auto path = m_svc.dialogs.saveOtherFile(texts::kCsvFilter, "csv",
                                                  suggestCardFile(prefs::FileKind::Csv, "csv"));
    if (!path || path->empty()) return;
    const auto written = docs::writeCsvFile(QString::fromStdString(*path), *bytes, saveFaults);
    if (!written.ok) {
        warn(written.reason.toStdString());
        return;
    }
    rememberSavedFolder(prefs::FileKind::Csv, *path);
}

}  // namespace hl::form
