// The folder each kind of file was last saved to, so that the next save
// dialog of that kind starts there. Kept in a section of their own, as
// Folder1 (cards), Folder2 (PDF files) and Folder3 (CSV files).
#pragma once

#include <string>
#include <string_view>

#include "settings_store.h"

namespace hl::prefs {

inline constexpr std::string_view kLastFoldersSection = "LastFolders";
inline constexpr std::string_view kLastFolderKeyStem = "Folder";

enum class FileKind { Card, Pdf, Csv };

// "" when none is kept.
std::string lastFolder(const SettingsStore& store, FileKind kind);
// Keeps the folder of the file at path (absolute); the other kinds stay.
void rememberFolderOf(SettingsStore& store, FileKind kind, const std::string& path);

}  // namespace hl::prefs
