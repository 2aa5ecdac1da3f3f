/*
 * Builds a file name from free text in one pass that replaces refused bytes and collapses blanks,
 * then trims the ends, cuts to the byte limit and appends the suffix.
 */
#include "suggested_files.h"

namespace hl::form {

namespace {

constexpr std::string_view kRefused = "/\\:*?\"<>|";

bool isBlank(char c) { return c == ' '; }

// Whether bytes[i] starts a C1 control (U+0080 to U+009F) in UTF-8.
bool isC1(std::string_view bytes, std::size_t i) {
    // Only the two-byte sequences C2 80 to C2 9F; the size check comes before bytes[i + 1] is
    // read.
    return static_cast<unsigned char>(bytes[i]) == 0xC2 && i + 1 < bytes.size() &&
           static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
}

void trim(std::string& s) {
    const auto edge = [](char c) { return c == ' ' || c == '.'; };
    std::size_t from = 0;
    while (from < s.size() && edge(s[from])) ++from;
    std::size_t to = s.size();
    while (to > from && edge(s[to - 1])) --to;
    s = s.substr(from, to - from);
}

}  // namespace

std::string suggestedFileName(std::string_view words, std::string_view suffix) {
    std::string name;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto c = static_cast<unsigned char>(words[i]);
        char out = words[i];
        if (isC1(words, i)) {
            // Skips the second byte so that the pair becomes a single '_'.
            ++i;
            out = '_';
        } else if (c < 0x20 || c == 0x7F || kRefused.find(words[i]) != std::string_view::npos) {
            out = '_';
        }
        if (isBlank(out) && (name.empty() || isBlank(name.back()))) continue;
        name.push_back(out);
    }
    trim(name);
    // With suffix "pdf": 200 - 1 - 3 = 196 bytes for the name, the 1 being room for the dot.
    const std::size_t room = kMaxSuggestedNameBytes - 1 - suffix.size();
    if (name.size() > room) {
        std::size_t cut = room;
        // Not inside a UTF-8 sequence: back to the byte that starts one.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
        // The cut can leave a trailing blank or dot, so the name is trimmed again.
        trim(name);
    }
    if (name.empty()) name = "Hourleaf";
    return name + "." + std::string(suffix);
}

}  // namespace hl::form
