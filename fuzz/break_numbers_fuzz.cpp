// The break boxes, the break editor and the number reader and patterns.
// Input: one byte choosing the pattern, then the typed text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/break_rows.h"
#include "engine/number_format.h"

namespace {

void checkBox(std::string_view text, hl::BreakBox box) {
    const hl::BreakBoxResult r = hl::validateBreakBox(text, box);
    if (r.code != hl::BreakBoxCode::Ok) {
        if (!r.boxText.empty() || !r.caption.empty()) __builtin_trap();
        return;
    }
    // The caption is what a break row reads its amount from.
    const std::string_view suffix = " Hours";
    if (r.caption.size() <= suffix.size() ||
        std::string_view(r.caption).substr(r.caption.size() - suffix.size()) != suffix)
        __builtin_trap();
    const double hours = hl::leadingNumber(r.caption);
    if (box == hl::BreakBox::Addition ? !(hours >= 0 && hours <= 1.0)
                                      : !(hours >= -1.0 && hours <= 0))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr std::string_view kPatterns[] = {"00.00", "#0.00", "##.00", "0#.00",
                                                     "0.#0",  "##",    "0",     "#.##"};
    const std::string_view pattern = kPatterns[data[0] % 8];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    checkBox(text, hl::BreakBox::Addition);
    checkBox(text, hl::BreakBox::Deduction);

    const hl::BreakEditResult e = hl::breakEditTexts(text);
    if (e.code == hl::BreakEditCode::Written) {
        if (e.kind != "  Add" && e.kind != "Deduct") __builtin_trap();
        const double hours = hl::leadingNumber(e.elapsed);
        if (!(hours >= -1.0 && hours <= 1.0)) __builtin_trap();
    }

    const double v = hl::leadingNumber(text);
    if (std::isnan(v)) __builtin_trap();
    if (!hl::startsWithNumber(text) && v != 0) __builtin_trap();
    const std::string formatted = hl::formatNumber(v, pattern);
    if (formatted.find_first_not_of("-.0123456789") != std::string::npos) __builtin_trap();
    // A formatted number reads back within half a unit of its last place. It
    // rounds the shortest decimal text, not the double, so allow the double's
    // own spacing on top.
    if (std::isfinite(v) && std::fabs(v) < 1e9) {
        const std::size_t dot = pattern.find('.');
        const double unit =
            dot == std::string_view::npos
                ? 1
                : std::pow(10.0, -static_cast<double>(pattern.size() - dot - 1));
        const double slack = std::fabs(v) * 1e-15 + 1e-12;
        if (std::fabs(hl::leadingNumber(formatted) - v) > unit / 2 + slack) __builtin_trap();
    }
    return 0;
}
