#include "number_format.h"

#include <charconv>
#include <cmath>

namespace hl {

namespace {

// Digits of |v| as decimal text "III.FFF" in the shortest form that reads back
// as the same double.
std::string shortestFixed(double v) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

// Rounds a non-negative decimal text to `decimals` places, half away from zero.
void roundDecimalText(std::string& intPart, std::string& fracPart, size_t decimals) {
    bool carry = false;
    if (fracPart.size() > decimals) {
        carry = fracPart[decimals] >= '5';
        fracPart.resize(decimals);
    }
    while (fracPart.size() < decimals) fracPart.push_back('0');
    for (size_t i = fracPart.size(); carry && i-- > 0;) {
        if (fracPart[i] == '9') {
            fracPart[i] = '0';
        } else {
            ++fracPart[i];
            carry = false;
        }
    }
    for (size_t i = intPart.size(); carry && i-- > 0;) {
        if (intPart[i] == '9') {
            intPart[i] = '0';
        } else {
            ++intPart[i];
            carry = false;
        }
    }
    if (carry) intPart.insert(intPart.begin(), '1');
}

}  // namespace

std::string formatNumber(double v, std::string_view pattern) {
    if (!std::isfinite(v)) v = 0;
    const auto dot = pattern.find('.');
    const std::string_view intPat = pattern.substr(0, dot);
    const size_t decimals = dot == std::string_view::npos ? 0 : pattern.size() - dot - 1;
    // Integer digits are forced from the first "0" placeholder on.
    const auto firstZero = intPat.find('0');
    const size_t minInt = firstZero == std::string_view::npos ? 0 : intPat.size() - firstZero;

    const std::string digits = shortestFixed(v);
    const auto p = digits.find('.');
    std::string intPart = digits.substr(0, p);
    std::string fracPart = p == std::string::npos ? std::string() : digits.substr(p + 1);
    roundDecimalText(intPart, fracPart, decimals);

    // Drop insignificant leading zeros, then pad to the forced width.
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    while (intPart.size() < minInt) intPart.insert(intPart.begin(), '0');

    const bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                        fracPart.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (v < 0 && !isZero) out.push_back('-');
    out += intPart;
    if (decimals > 0) {
        out.push_back('.');
        out += fracPart;
    }
    return out;
}

namespace {
// Length of the leading number after blanks, and where it starts.
struct NumberSpan {
    size_t start = 0;
    size_t length = 0;
    bool hasDigits = false;
};

NumberSpan scanLeading(std::string_view text) {
    NumberSpan s;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    s.start = i;
    if (i < text.size() && text[i] == '-') ++i;
    bool dot = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            s.hasDigits = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    s.length = i - s.start;
    return s;
}
}  // namespace

double leadingNumber(std::string_view text) {
    const NumberSpan s = scanLeading(text);
    if (!s.hasDigits) return 0;
    // from_chars, not strtod: the C locale of a Qt program follows the desktop.
    std::string_view num = text.substr(s.start, s.length);
    const bool negative = !num.empty() && num.front() == '-';
    if (negative) num.remove_prefix(1);
    double value = 0;
    std::from_chars(num.data(), num.data() + num.size(), value, std::chars_format::fixed);
    return negative ? -value : value;
}

bool startsWithNumber(std::string_view text) { return scanLeading(text).hasDigits; }

bool readsAsNumber(std::string_view text) {
    const NumberSpan s = scanLeading(text);
    if (!s.hasDigits) return false;
    const std::string_view rest = text.substr(s.start + s.length);
    return rest.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace hl
