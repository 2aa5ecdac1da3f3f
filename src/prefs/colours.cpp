/*
 * Reads and writes the stored decimal text of a 24-bit colour value, turning down anything but
 * plain digits up to 16777215.
 */
#include "prefs/colours.h"

#include <charconv>

namespace hl::prefs {

std::optional<std::uint32_t> parseColourText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Overflow of the 64-bit reader is just another too-large number.
    if (ec != std::errc{} || end != text.data() + text.size() || v > kMaxColourValue) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(v);
}

// Masking keeps only the colour bits, so 16777216 + 255 is stored as "255".
std::string colourText(std::uint32_t value) { return std::to_string(value & kMaxColourValue); }

}  // namespace hl::prefs
