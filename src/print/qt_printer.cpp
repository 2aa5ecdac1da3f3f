/*
 * Implements PrintDevice with QPrinter. print and drawPdf each set up a QPrinter, for the default
 * printer or for PDF output to a file, and hand it to render, which draws every ReportPage line at
 * its twip position in the bold fixed-pitch report font. Every method returns "" on success, or a
 * translated reason that follows "could not be printed: ".
 */
#include "qt_printer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>


namespace hl::print {

namespace {
// A fixed-pitch face: the report lines up its columns with spaces.
QFont reportFont(int pointSize) {
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Bold is only the default here; render sets each line's own bold flag after this.
    font.setBold(true);
    font.setPointSize(pointSize);
    return font;
}

// The reasons, in the user's language, that follow "could not be printed: ".
std::string shown(const char* text) {
    return QCoreApplication::translate("Hourleaf", text).toStdString();
}
std::string shown(const char* pattern, const QString& name) {
    return QCoreApplication::translate("Hourleaf", pattern).arg(name).toStdString();
}
}  // namespace

bool QtPrinter::hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

int QtPrinter::lineHeightTwips(int pointSize) {
    // Measured on a printer device, so that screen resolution plays no part.
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    const QFontMetricsF metrics(reportFont(pointSize), &device);
    const double spacing = metrics.lineSpacing();
    // The fallback is 1.2 lines of the size at 20 twips a point, so 10 pt gives 240 twips.
    if (spacing <= 0) return pointSize * 24;  // 1.2 lines of the size, in twips
    // lineSpacing is in device dots and an inch is 1440 twips: 14 dots at 1200 dpi gives
    // lround(16.8) = 17 twips.
    return static_cast<int>(std::lround(spacing * 1440.0 / device.resolution()));
}

std::string QtPrinter::render(QPrinter& printer, const std::vector<hl::docs::ReportPage>& pages,
                              const std::string& cannotOpen) {
    QPainter painter;
    // A painter that will not begin means the printer or the output file could not be opened,
    // hence the caller's reason.
    if (!painter.begin(&printer)) return cannotOpen;
    const double dpiX = printer.resolution();
    const double dpiY = printer.resolution();
    bool first = true;
    for (const auto& page : pages) {
        // A new page is started before every page except the first; if that fails, the painter is
        // ended before returning the reason.
        if (!first && !printer.newPage()) {
            painter.end();
            return shown(QT_TRANSLATE_NOOP("Hourleaf", "a new page could not be started."));
        }
        first = false;
        for (const auto& line : page.lines) {
            QFont font = reportFont(line.pointSize);
            font.setBold(line.bold);
            painter.setFont(font);
            const QFontMetricsF metrics(font, &printer);
            const double x = line.xTwips * dpiX / 1440.0;
            // drawText places the baseline at y, so the ascent is added to make yTwips the top of
            // the line.
            const double y = line.yTwips * dpiY / 1440.0 + metrics.ascent();
            painter.drawText(QPointF(x, y), QString::fromStdString(line.text));
        }
    }
    if (!painter.end())
        return shown(QT_TRANSLATE_NOOP("Hourleaf", "the document could not be finished."));
    return {};
}

std::string QtPrinter::print(const std::vector<hl::docs::ReportPage>& pages) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return shown(QT_TRANSLATE_NOOP("Hourleaf", "no printer is installed."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Hourleaf"));
    // The reason for a printer that will not open is built before rendering and names the printer
    // QPrinter chose.
    return render(printer, pages,
                  shown(QT_TRANSLATE_NOOP("Hourleaf", "the printer %1 could not be opened."),
                        printer.printerName()));
}

std::string QtPrinter::drawPdf(const std::vector<hl::docs::ReportPage>& pages,
                               const QString& path, const QString& shownName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Rendering writes straight to path, while reasons name shownName, the file the user knows.
    printer.setOutputFileName(path);
    printer.setDocName(QStringLiteral("Hourleaf"));
    return render(
        printer, pages,
        shown(QT_TRANSLATE_NOOP("Hourleaf", "the file %1 could not be written."), shownName));
}

}  // namespace hl::print
