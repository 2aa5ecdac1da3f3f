// The program's own check of its installation: every file it reads at run
// time (help, sound cues, pictures) and the sound, output probe and print
// modules, each found or missing. Run by `hourleaf --self-check` before any window system is needed.
#pragma once

#include <QString>
#include <QTextStream>
#include <vector>

namespace hl::ui {

struct ResourceCheck {
    QString what;   // e.g. "sound cue", "About logo"
    QString path;   // where it was found, else where it belongs
    bool found = false;
    QString error;  // why it is missing, when there is more to say
};

// Looks up every resource as the running program would, from its folder.
std::vector<ResourceCheck> checkResources(const QString& programFolder);

// One line per resource, "found" or "missing", then the path; true when
// every resource was found.
bool reportResources(const std::vector<ResourceCheck>& checks, QTextStream& out);

}  // namespace hl::ui
