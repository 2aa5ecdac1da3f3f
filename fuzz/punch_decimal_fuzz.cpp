// The decimal punch grammar. An accepted punch is two blanks and "hh.hh" with
// a value from 0 to 24.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/hour_math.h"
#include "engine/number_format.h"
#include "engine/punch_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const hl::PunchResult r = hl::decimalGrammar(typed);
    if (!r.accepted()) {
        if (!r.text.empty()) __builtin_trap();
        return 0;
    }
    const std::string& t = r.text;
    if (t.size() != 7 || t[0] != ' ' || t[1] != ' ' || t[4] != '.') __builtin_trap();
    for (std::size_t i : {2u, 3u, 5u, 6u})
        if (t[i] < '0' || t[i] > '9') __builtin_trap();
    const double v = hl::leadingNumber(t);
    if (!(v >= 0 && v <= 24)) __builtin_trap();
    // The accepted text as both punches of a row.
    const std::string e =
        hl::elapsedCellText(t, "  12.00", hl::ClockFormat::Decimal, hl::Rounding::Minute);
    if (e.find_first_not_of(' ') != 11 && e.find_first_not_of(' ') != 13) __builtin_trap();
    return 0;
}
