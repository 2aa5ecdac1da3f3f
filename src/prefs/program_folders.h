// Where the program's own files are. Everything is found from the folder of
// the running program, so that one build runs from the build tree, from any
// install prefix, from the Debian package and from an installed tree moved
// elsewhere. No install path is built into the program.
#pragma once

#include <QString>
#include <QStringList>

namespace hl::prefs {

// The folder holding the running program; "" without an application object.
QString programFolder();

// The folder holding help/, icons/ and sounds/: the program's folder itself
// in the build tree (help/index.html sits beside the program there), else the
// installed data folder, relative to the program (<bindir>/../share/hourleaf).
QString dataFolder(const QString& programFolder);

// The employees list: hourleaf/employees.csv in the user's data folder
// (XDG_DATA_HOME), beside the kept cards; "" when there is no data folder.
QString employeesFile();

// Folders searched in turn for the sound module: beside the program (the
// build tree), then the installed module folder (<bindir>/../lib/hourleaf).
QStringList moduleFolders(const QString& programFolder);

// Folders searched in turn for the pictures read from files.
QStringList pictureFolders(const QString& programFolder);

// The help page <page> in <language> ("es": <dataFolder>/help/es/<page>),
// or the English page (<dataFolder>/help/<page>) when that language has no
// such page or the language is English or empty.
QString helpPage(const QString& dataFolder, const QString& language, const QString& page);

// For a help page that does not exist: the English page of the same name when
// the missing one lies in a language folder of the help (help/<language>/),
// else "" (nothing better to show).
QString englishHelpPage(const QString& missingPage);

}  // namespace hl::prefs
