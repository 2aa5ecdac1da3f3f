// The sound cues and where their wave files are found.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hl::prefs {

enum class Cue { Warning, OptionsOpen, OptionsClose, Start, Print, Exit, Erase, PasswordSaved };

inline constexpr std::array<Cue, 8> kAllCues{Cue::Warning, Cue::OptionsOpen,  Cue::OptionsClose,
                                             Cue::Start,   Cue::Print,        Cue::Exit,
                                             Cue::Erase,   Cue::PasswordSaved};

// The cue's file name, e.g. "chord.wav" (names are case-sensitive here).
std::string_view cueFileName(Cue cue);

// Folders searched for cue files, in order: <program folder>/sounds, the
// program folder itself, then the data folder's sounds/ (see
// program_folders.h). Without an argument, those of the running program
// (none without an application object).
std::vector<std::string> cueSearchDirs(const std::string& programFolder);
std::vector<std::string> cueSearchDirs();

// Full path of the first existing cue file in dirs, or "" when there is none.
std::string findCueFile(Cue cue, const std::vector<std::string>& dirs);
std::string findCueFile(Cue cue);

}  // namespace hl::prefs
