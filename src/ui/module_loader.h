// Finding and loading one of the program's own modules (sound, print): the
// libraries they bring are only mapped once the module is first needed.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QLibrary;

namespace hl::ui {

// Loads the module <name> from the first of the folders that has a loadable
// one exporting <symbol>, or gives null and says why for each folder.
std::unique_ptr<QLibrary> loadModule(const QStringList& folders, const char* name,
                                     const char* symbol, QString* error);

}  // namespace hl::ui
