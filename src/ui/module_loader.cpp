/*
 * Tries each folder in order and keeps the first library that both loads and exports the symbol,
 * gathering one error string per folder tried.
 */
#include "module_loader.h"

#include <QDir>
#include <QLibrary>

namespace hl::ui {

std::unique_ptr<QLibrary> loadModule(const QStringList& folders, const char* name,
                                     const char* symbol, QString* error) {
    QStringList errors;
    for (const QString& folder : folders) {
        // Empty folders add no error, so a list of only empty folders reports that there was none
        // to look in.
        if (folder.isEmpty()) continue;
        auto library = std::make_unique<QLibrary>(QDir(folder).filePath(QString::fromLatin1(name)));
        if (library->load() && library->resolve(symbol) != nullptr) return library;
        errors << library->errorString();
    }
    if (error != nullptr)
        *error = errors.isEmpty() ? QStringLiteral("no folder to look in") : errors.join("; ");
    return nullptr;
}

}  // namespace hl::ui
