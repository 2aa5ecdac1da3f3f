/*
 * Reads decimal text into an exact whole count of 10^-scale units, and divides integers with
 * rounding half away from zero. Each reader finds the sign, integer digits and fraction digits in
 * its own way, then passes them to scaleDigits, which sets value, inRange and decimals the same
 * way for both. readLeadingFixed takes whatever number starts the text and ignores what follows.
 * readTypedFixed accepts only a complete number, with the locale's point and group separators.
 * divideRounded stands apart from the readers.
 */
#include "fixed_decimal.h"

#include <string>

namespace hl {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// intDigits and fracDigits hold only '0'..'9'. Sets value, inRange and decimals.
void scaleDigits(FixedReading& r, std::string_view intDigits, std::string_view fracDigits,
                 int scale) {
    while (!intDigits.empty() && intDigits.front() == '0') intDigits.remove_prefix(1);
    // The count is of digits as typed, before rounding to scale: "8.333" at scale 2 gives decimals
    // 3, which lets a caller reject extra decimals instead of rounding them.
    r.decimals = static_cast<int>(fracDigits.size());
    std::int64_t unit = 1;
    for (int k = 0; k < scale; ++k) unit *= 10;
    // More digits than the limit has: out of range, and not worth adding up.
    if (intDigits.size() > 8) {
        r.inRange = false;
        r.value = 0;
        return;
    }
    std::int64_t whole = 0;
    for (char c : intDigits) whole = whole * 10 + (c - '0');
    std::int64_t frac = 0;
    // The fraction is cut or zero-padded to exactly scale digits: at scale 2, "8.5" gives 50 and
    // "8.333" gives 33.
    for (int k = 0; k < scale; ++k) {
        const size_t i = static_cast<size_t>(k);
        frac = frac * 10 + (i < fracDigits.size() ? fracDigits[i] - '0' : 0);
    }
    // "12.345" at scale 2: 12 x 100 + 34 = 1234, then the dropped 5 rounds it up to 1235.
    std::int64_t magnitude = whole * unit + frac;
    // The first dropped digit decides: 5 or more is at least half a unit.
    if (fracDigits.size() > static_cast<size_t>(scale) &&
        fracDigits[static_cast<size_t>(scale)] >= '5')
        ++magnitude;
    // The check comes after rounding, so exactly kMaxWholeUnits passes but a text that rounds up
    // past it does not; an out-of-range value reads as 0, so callers must test inRange.
    r.inRange = magnitude <= kMaxWholeUnits * unit;
    if (!r.inRange) magnitude = 0;
    // "-0.00" gives value 0 with negative still true.
    r.value = r.negative ? -magnitude : magnitude;
}

}  // namespace

// "8.50x" still gives 850, with wholeText false; a lone "-" or "." has no digits, and negative is
// then cleared so the text reads as a plain zero.
FixedReading readLeadingFixed(std::string_view text, int scale) {
    FixedReading r;
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '-') {
        r.negative = true;
        ++i;
    }
    const size_t intStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);
    std::string_view fracDigits;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    r.hasNumber = !intDigits.empty() || !fracDigits.empty();
    if (!r.hasNumber) {
        r.negative = false;
        return r;
    }
    while (i < text.size() && isBlank(text[i])) ++i;
    r.wholeText = i == text.size();
    scaleDigits(r, intDigits, fracDigits, scale);
    return r;
}

FixedReading readTypedFixed(std::string_view text, int scale, std::string_view decimalPoint,
                            std::string_view groupSeparator) {
    FixedReading r;
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '-') {
        r.negative = true;
        text.remove_prefix(1);
    }
    // Separators are left out of the copy, so the integer digits are not one contiguous piece of
    // the text and need their own string.
    std::string intDigits;
    size_t i = 0;
    int groupLength = 0;  // digits since the last separator
    bool grouped = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            intDigits.push_back(text[i]);
            ++groupLength;
            ++i;
        } else if (!groupSeparator.empty() && text.substr(i).starts_with(groupSeparator)) {
            // A separator needs 1 to 3 digits before the first, exactly 3 between.
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) return {};
            grouped = true;
            groupLength = 0;
            i += groupSeparator.size();
        } else {
            break;
        }
    }
    if (grouped && groupLength != 3) return {};
    std::string_view fracDigits;
    if (!decimalPoint.empty() && text.substr(i).starts_with(decimalPoint)) {
        i += decimalPoint.size();
        const size_t fracStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    // Leftover text such as a second point or a letter rejects the whole input; "5." and ".5" are
    // accepted.
    if (i != text.size() || (intDigits.empty() && fracDigits.empty())) return {};
    r.hasNumber = true;
    r.wholeText = true;
    scaleDigits(r, intDigits, fracDigits, scale);
    return r;
}

// C++ division truncates toward zero and the remainder takes n's sign, so twice its magnitude is
// compared with d: -7 / 2 gives q -3, rest -1, twice 2 >= 2, so -4; 7 / 3 gives 2.
std::int64_t divideRounded(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    const std::int64_t rest = n % d;
    const std::int64_t twice = rest < 0 ? -2 * rest : 2 * rest;
    if (twice >= d) return n < 0 ? q - 1 : q + 1;
    return q;
}

}  // namespace hl
