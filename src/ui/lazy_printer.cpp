#include "lazy_printer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTemporaryFile>
#include <QtDebug>

#include "documents/card_file.h"
#include "module_loader.h"

namespace hl::ui {

namespace {
// The reasons, in the user's language, that follow "could not be printed: ".
std::string shown(const char* pattern, const QString& name) {
    return QCoreApplication::translate("Hourleaf", pattern).arg(name).toStdString();
}
}  // namespace

LazyPrinter::LazyPrinter(QStringList folders) : m_folders(std::move(folders)) {}

LazyPrinter::~LazyPrinter() = default;

bool LazyPrinter::load() {
    if (m_tried) return m_impl != nullptr;
    m_tried = true;
    m_library = loadModule(m_folders, hl::print::kModuleName, hl::print::kCreateSymbol, &m_error);
    if (!m_library) {
        qWarning().noquote() << "Hourleaf: printing is off, the print module did not load:"
                             << m_error;
        return false;
    }
    const auto create = reinterpret_cast<hl::print::CreatePrintDevice>(
        m_library->resolve(hl::print::kCreateSymbol));
    m_impl.reset(create());
    return true;
}

std::string LazyPrinter::unavailable() const {
    return shown(QT_TRANSLATE_NOOP("Hourleaf", "the print module could not be loaded (%1)."),
                 m_error);
}

bool LazyPrinter::hasDefaultPrinter() { return !load() || m_impl->hasDefaultPrinter(); }

int LazyPrinter::lineHeightTwips(int pointSize) {
    return load() ? m_impl->lineHeightTwips(pointSize) : 0;
}

std::string LazyPrinter::print(const std::vector<hl::docs::ReportPage>& pages) {
    return load() ? m_impl->print(pages) : unavailable();
}

std::string LazyPrinter::exportPdf(const std::vector<hl::docs::ReportPage>& pages,
                                   const std::string& path) {
    const QString target = QString::fromStdString(path);
    // Refused before drawing: QPrinter would open a named pipe and wait.
    if (const QString why = hl::docs::replaceRefusal(target); !why.isEmpty())
        return why.toStdString();
    if (!load()) return unavailable();
    // QPrinter writes in place; the document is drawn into a private file
    // first and then goes through the cards' safe save, so a failure leaves
    // an older file whole and a pipe or a link put there meanwhile untouched.
    QTemporaryFile drawn;
    if (!drawn.open())
        return shown(QT_TRANSLATE_NOOP("Hourleaf", "the file %1 could not be written."), target);
    if (std::string error = m_impl->drawPdf(pages, drawn.fileName(), target); !error.empty())
        return error;
    drawn.seek(0);
    const QByteArray bytes = drawn.readAll();
    if (drawn.error() != QFileDevice::NoError || bytes.isEmpty())
        return shown(QT_TRANSLATE_NOOP("Hourleaf", "the file %1 could not be written."), target);
    const auto written = hl::docs::writeFileSafely(target, bytes, hl::docs::SavedFile::Pdf);
    return written.ok ? std::string() : written.reason.toStdString();
}

}  // namespace hl::ui
