/*
 * Parses and formats punch cell texts. A colon anywhere sends the text to the clock reader;
 * anything else goes to the decimal reader. formatStoredPunch writes fixed-width forms that parse
 * back to the same punch.
 */
#include "stored_punch.h"

#include "fixed_decimal.h"

namespace hl {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<StoredPunch> parseClock(std::string_view t) {
    StoredPunch p;
    // The marker is stripped first, so what remains must be "h:mm" or "hh:mm".
    if (!t.empty() && (t.back() == 'a' || t.back() == 'p')) {
        p.marker = t.back();
        t.remove_suffix(1);
    }
    const auto colon = t.find(':');
    // The colon must be at index 1 or 2 with exactly two characters after it: "8:30" and "08:30"
    // pass, "8:3" and "108:30" fail.
    if ((colon != 1 && colon != 2) || t.size() != colon + 3) return std::nullopt;
    for (size_t i = 0; i < t.size(); ++i)
        if (i != colon && !isDigit(t[i])) return std::nullopt;
    p.hour = colon == 1 ? t[0] - '0' : (t[0] - '0') * 10 + (t[1] - '0');
    p.minute = (t[colon + 1] - '0') * 10 + (t[colon + 2] - '0');
    // With a marker the hour may still be 0, so "00:30a" parses.
    if (p.minute > 59 || p.hour > (p.marker != '\0' ? 12 : 23)) return std::nullopt;
    return p;
}

std::optional<StoredPunch> parseDecimal(std::string_view t) {
    const FixedReading r = readLeadingFixed(t, 2);
    if (!r.hasNumber || !r.wholeText || r.negative || r.decimals > 2) return std::nullopt;
    // 2400 hundredths is 24 hours, the largest decimal time of day.
    if (r.value > 2400) return std::nullopt;
    StoredPunch p;
    p.kind = StoredPunch::Kind::Decimal;
    p.hundredths = r.value;
    return p;
}

void appendTwoDigits(std::string& s, std::int64_t n) {
    // Only the last two digits are written: hundredths 850 gives 8 and 50, so the decimal form is
    // "  08.50".
    s += static_cast<char>('0' + n / 10 % 10);
    s += static_cast<char>('0' + n % 10);
}

}  // namespace

int StoredPunch::minutesAfterMidnight() const {
    // With a marker, 12a becomes 0 and 1p becomes 13: "01:30p" gives 13 * 60 + 30 = 810.
    const int h = marker == '\0' ? hour : hour % 12 + (marker == 'p' ? 12 : 0);
    return h * 60 + minute;
}

std::optional<StoredPunch> parseStoredPunch(std::string_view cell) {
    if (cell.find(':') != std::string_view::npos) return parseClock(cell);
    return parseDecimal(cell);
}

std::string formatStoredPunch(const StoredPunch& punch) {
    std::string s;
    if (punch.isClock()) {
        appendTwoDigits(s, punch.hour);
        s += ':';
        appendTwoDigits(s, punch.minute);
        if (punch.marker != '\0') s += punch.marker;
    } else {
        s = "  ";
        appendTwoDigits(s, punch.hundredths / 100);
        s += '.';
        appendTwoDigits(s, punch.hundredths % 100);
    }
    return s;
}

}  // namespace hl
