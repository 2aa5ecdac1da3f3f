// The file name a save dialog suggests: made of the employee and the date,
// with what a file name cannot hold (here or on the desktops the files are
// taken to) replaced, so the dialog never starts on a name it would misread.
#pragma once

#include <string>
#include <string_view>

namespace hl::form {

// Longest name suggested, in bytes with the suffix: under the 255 of the
// usual file systems, with room for a copy's " (2)".
inline constexpr std::size_t kMaxSuggestedNameBytes = 200;

// `words` made a file name with the suffix ("pdf"): control characters and
// / \ : * ? " < > | become "_", runs of blanks one blank, blanks and dots
// trimmed at both ends (no hidden file, no "." or ".."), cut at a character
// boundary to fit; "Hourleaf" when nothing is left.
std::string suggestedFileName(std::string_view words, std::string_view suffix);

}  // namespace hl::form
