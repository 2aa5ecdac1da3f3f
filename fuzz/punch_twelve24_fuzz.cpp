// The 12/24-hour punch normaliser. Input: one byte of options (bit 0: 24-hour
// clock, bit 1: OUT side, bits 2-3: rounding), then the IN punch, a newline and
// the OUT punch. An accepted punch is "hh:mm" (24) or "hh:mma"/"hh:mmp" (12),
// and the elapsed hours of two accepted punches are a well-formed cell.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/hour_math.h"
#include "engine/number_format.h"
#include "engine/punch_entry.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void checkAccepted(const hl::PunchResult& r, hl::ClockFormat clock) {
    const std::string& t = r.text;
    const std::size_t want = clock == hl::ClockFormat::Twelve ? 6 : 5;
    if (t.size() != want) __builtin_trap();
    if (!isDigit(t[0]) || !isDigit(t[1]) || t[2] != ':' || !isDigit(t[3]) || !isDigit(t[4]))
        __builtin_trap();
    if (clock == hl::ClockFormat::Twelve && t[5] != 'a' && t[5] != 'p') __builtin_trap();
}

// "hh.mm" with 11 or 13 leading blanks, within one day.
void checkElapsed(const std::string& e) {
    const std::size_t blanks = e.find_first_not_of(' ');
    if (blanks != 11 && blanks != 13) __builtin_trap();
    const double hours = hl::leadingNumber(e);
    if (!(hours >= 0 && hours <= 24.25)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const hl::ClockFormat clock =
        (data[0] & 1) ? hl::ClockFormat::TwentyFour : hl::ClockFormat::Twelve;
    const bool outSide = (data[0] & 2) != 0;
    static constexpr hl::Rounding kRounding[] = {hl::Rounding::Minute, hl::Rounding::RowQuarter,
                                                 hl::Rounding::TotalQuarter, hl::Rounding::Minute};
    const hl::Rounding rounding = kRounding[(data[0] >> 2) & 3];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t nl = rest.find('\n');
    const std::string_view first = rest.substr(0, nl);
    const std::string_view second = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);

    const hl::PunchResult in = hl::normaliseTwelve24(first, clock, !outSide);
    const hl::PunchResult out = hl::normaliseTwelve24(second, clock, outSide);
    for (const hl::PunchResult* r : {&in, &out}) {
        if (r->accepted())
            checkAccepted(*r, clock);
        else if (!r->text.empty())
            __builtin_trap();
    }
    // Against a fixed partner too, so that one accepted punch is enough.
    const char* partner = clock == hl::ClockFormat::Twelve ? "12:00p" : "12:00";
    if (in.accepted()) checkElapsed(hl::elapsedCellText(in.text, partner, clock, rounding));
    if (out.accepted()) checkElapsed(hl::elapsedCellText(partner, out.text, clock, rounding));
    if (in.accepted() && out.accepted())
        checkElapsed(hl::elapsedCellText(in.text, out.text, clock, rounding));
    return 0;
}
