/*
 * Keeps one folder per file kind as a numbered list in its own section, indexed by the kind's
 * place in FileKind, so Card is slot 0 and key Folder1.
 */
#include "last_folders.h"

#include <QFileInfo>
#include <QString>
#include <vector>

namespace hl::prefs {

namespace {
constexpr std::size_t kKinds = 3;
std::size_t slot(FileKind kind) { return static_cast<std::size_t>(kind); }
}  // namespace

std::string lastFolder(const SettingsStore& store, FileKind kind) {
    const auto folders = store.readList(kLastFoldersSection, kLastFolderKeyStem);
    // readList stops at the first missing number, so any slot past such a gap reads as "".
    return slot(kind) < folders.size() ? folders[slot(kind)] : std::string();
}

void rememberFolderOf(SettingsStore& store, FileKind kind, const std::string& path) {
    const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
    auto folders = store.readList(kLastFoldersSection, kLastFolderKeyStem);
    // An unchanged folder returns without rewriting the file.
    if (slot(kind) < folders.size() && folders[slot(kind)] == folder) return;
    // Every slot written, empty ones too, so the list reads back whole.
    folders.resize(kKinds);
    folders[slot(kind)] = folder;
    store.saveList(kLastFoldersSection, kLastFolderKeyStem, folders);
}

}  // namespace hl::prefs
