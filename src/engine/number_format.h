// Number patterns ("00.00", "#0.00", "##.00", "0#.00", "0.#0", "##") and the
// leading-number reader used for every cell or caption read as a number.
#pragma once

#include <string>
#include <string_view>

namespace hl {

// Formats v by a pattern: "0" always shows a digit, "#" only a significant one.
// Rounds half away from zero on the value's shortest decimal form, so 12.345
// gives 12.35 although the double lies a little below it. "." always.
std::string formatNumber(double v, std::string_view pattern);

// Blanks skipped, an optional minus sign, digits with at most one decimal
// point; 0 when the text begins with no number.
double leadingNumber(std::string_view text);

// Whether the text begins with a number by the same rule (after blanks).
bool startsWithNumber(std::string_view text);

// Whether the whole text, blanks around it aside, is one number by that rule.
bool readsAsNumber(std::string_view text);

}  // namespace hl
