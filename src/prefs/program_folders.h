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

// Folders searched in turn for the sound module: beside the program (the
// build tree), then the installed module folder (<bindir>/../lib/hourleaf).
QStringList moduleFolders(const QString& programFolder);

// Folders searched in turn for the pictures read from files.
QStringList pictureFolders(const QString& programFolder);

}  // namespace hl::prefs
