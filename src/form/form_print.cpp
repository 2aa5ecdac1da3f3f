// Printing the report on the default printer, and exporting it to PDF.
#include <QLocale>

#include "documents/report_layout.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "texts.h"

namespace hl::form {

// Every refusal returns an empty page list, which both callers take as a reason to stop. The first
// check looks for any entry on the sheet.
std::vector<docs::ReportPage> MainForm::preparedReport() {
    // A row inserted and not yet filled may stand first: any IN cell counts.
    if (!sheet.hasAnyEntry()) {
        warn(texts::kNothingToPrint);
        setFocus(&startPanel.startButton);
        return {};
    }
    // With no report font chosen, both font commands are unchecked so that neither shows as
    // selected.
    if (reportFontText.empty()) {
        command(CommandId::SmallFont).checked = false;
        command(CommandId::LargeFont).checked = false;
        m_svc.dialogs.message(texts::kSelectReportFont, Icon::Exclamation);
        return {};
    }
    const int font = reportFont();
    // reportPointSize gives no value for a font number it does not know. That case returns no
    // pages and shows no message.
    const auto size = docs::reportPointSize(font);
    if (!size) return {};  // a damaged setting prints nothing
    docs::ReportInput in;
    in.employeeCaption = employee.name.text;
    in.total = total.hoursBox.text;
    in.today = m_svc.clock.today();
    in.locale = QLocale();
    in.reportFont = font;
    // The line height in twips comes from the printer for the chosen point size, so the layout
    // matches the device's metrics.
    in.lineHeightTwips = m_svc.printer.lineHeightTwips(*size);
    return docs::layoutReport(sheet, in);
}

void MainForm::printClicked() {
    const auto pages = preparedReport();
    if (pages.empty()) return;
    // The printer is checked after the report is prepared. A card with no entries therefore
    // reports that first, even when no printer is present.
    if (!m_svc.printer.hasDefaultPrinter()) {
        warn(texts::kNoPrinter);
        return;
    }
    if (soundsOn()) m_svc.sounds.play(prefs::Cue::Print);
    // An empty error string means the print succeeded; any other text is appended to the failure
    // warning.
    const std::string error = m_svc.printer.print(pages);
    if (!error.empty()) warn(std::string(texts::kPrintFailed) + error);
}

void MainForm::exportPdfClicked() {
    const auto pages = preparedReport();
    if (pages.empty()) return;
    const auto path = m_svc.dialogs.saveOtherFile(texts::kPdfFilter, "pdf",
                                                  suggestCardFile(prefs::FileKind::Pdf, "pdf"));
    // A cancelled dialog or an empty path stops silently.
    if (!path || path->empty()) return;
    const std::string error = m_svc.printer.exportPdf(pages, *path);
    if (!error.empty()) {
        warn(std::string(texts::kPdfFailed) + error);
        return;
    }
    // The folder is remembered only after a successful export.
    rememberSavedFolder(prefs::FileKind::Pdf, *path);
}

}  // namespace hl::form
