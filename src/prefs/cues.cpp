/*
 * Maps each sound cue to its wave file name and finds the first readable copy in an ordered list
 * of folders, built by default from the running program's folder.
 */
#include "prefs/cues.h"

#include <QDir>
#include <QFileInfo>

#include "prefs/program_folders.h"

namespace hl::prefs {

std::string_view cueFileName(Cue cue) {
    switch (cue) {
        case Cue::Warning:
            return "chord.wav";
        case Cue::OptionsOpen:
            return "optopn.wav";
        case Cue::OptionsClose:
            return "optcls.wav";
        case Cue::Start:
            return "punch2.wav";
        case Cue::Print:
            return "printer1.wav";
        case Cue::Exit:
            return "DOOR.wav";
        case Cue::Erase:
            return "wipe.wav";
        case Cue::PasswordSaved:
            return "musicaop.wav";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::vector<std::string> cueSearchDirs(const std::string& programFolder) {
    // No program folder means no folders at all, so findCueFile then returns "".
    if (programFolder.empty()) return {};
    const QString app = QString::fromStdString(programFolder);
    return {(app + QStringLiteral("/sounds")).toStdString(), programFolder,
            (dataFolder(app) + QStringLiteral("/sounds")).toStdString()};
}

std::vector<std::string> cueSearchDirs() { return cueSearchDirs(programFolder().toStdString()); }

std::string findCueFile(Cue cue, const std::vector<std::string>& dirs) {
    const std::string_view name = cueFileName(cue);
    const QString qname = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    for (const std::string& d : dirs) {
        // An empty entry is skipped, so the current folder is never searched through it.
        if (d.empty()) continue;
        const QFileInfo f(QDir(QString::fromStdString(d)), qname);
        // The first match wins: a file in <program>/sounds hides one of the same name further
        // down, and a folder or unreadable file of that name is passed over.
        if (f.isFile() && f.isReadable()) return f.absoluteFilePath().toStdString();
    }
    return {};
}

std::string findCueFile(Cue cue) { return findCueFile(cue, cueSearchDirs()); }

}  // namespace hl::prefs
