#include "prefs/cues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef HOURLEAF_DATADIR
#error "HOURLEAF_DATADIR must name the installed data folder"
#endif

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
    return {};
}

std::vector<std::string> cueSearchDirs() {
    std::vector<std::string> dirs;
    // Without an application object there is no program folder to look in.
    if (QCoreApplication::instance() != nullptr) {
        const QString app = QCoreApplication::applicationDirPath();
        dirs.push_back((app + QStringLiteral("/sounds")).toStdString());
        dirs.push_back(app.toStdString());
    }
    dirs.push_back(std::string(HOURLEAF_DATADIR) + "/hourleaf/sounds");
    return dirs;
}

std::string findCueFile(Cue cue, const std::vector<std::string>& dirs) {
    const std::string_view name = cueFileName(cue);
    const QString qname = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    for (const std::string& d : dirs) {
        if (d.empty()) continue;
        const QFileInfo f(QDir(QString::fromStdString(d)), qname);
        if (f.isFile() && f.isReadable()) return f.absoluteFilePath().toStdString();
    }
    return {};
}

std::string findCueFile(Cue cue) { return findCueFile(cue, cueSearchDirs()); }

}  // namespace hl::prefs
