#include "punch_entry.h"

#include <algorithm>
#include <optional>

#include "fixed_decimal.h"
#include "number_format.h"
#include "stored_punch.h"

namespace hl {

namespace {

// Marker detection on the text as typed: an "a" counts only as the last
// character and only when it is the first "a"; with no "a" at all, a "p"
// anywhere makes the last character the marker, whatever it is.
char takeMarker(std::string& t) {
    const auto a = t.find('a');
    if (a != std::string::npos) {
        if (a + 1 != t.size()) return '\0';
        t.pop_back();
        return 'a';
    }
    if (t.find('p') != std::string::npos) {
        t.pop_back();
        return 'p';
    }
    return '\0';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The shaped text, its marker taken off, as a stored clock punch with the hour within the bounds.
std::optional<StoredPunch> clockTime(std::string_view t, int minHour, int maxHour) {
    auto p = parseStoredPunch(t);
    if (!p || !p->isClock() || p->marker != '\0' || p->hour < minHour || p->hour > maxHour)
        return std::nullopt;
    return p;
}

// The "hh:mm" shape by length and first colon; false for 6 characters or more.
bool normaliseLength(std::string& t) {
    const auto colon = t.find(':');
    const size_t p = colon == std::string::npos ? 0 : colon + 1;  // 1-based, 0 for none
    switch (t.size()) {
        case 0:
            return true;
        case 1:
            t = "0" + t + ":00";
            return true;
        case 2:
            t += ":00";
            return true;
        case 3:
            if (p == 0) {
                t = "0" + t.substr(0, 1) + ":" + t.substr(1);
            } else if (p == 1) {
                t = "00:" + t.substr(1);
            } else if (p == 2) {
                t = "0" + t.substr(0, 1) + ":" + t.substr(2) + "0";
            }
            return true;
        case 4:
            if (p == 0) {
                t = t.substr(0, 2) + ":" + t.substr(2);
            } else if (p == 2) {
                t = "0" + t.substr(0, 1) + ":" + t.substr(2);
            } else if (p == 3) {
                t = t.substr(0, 2) + ":" + t.substr(3) + "0";
            }
            return true;
        case 5:
            t[2] = ':';
            return true;
        default:
            return false;
    }
}

PunchResult refuse(PunchCode code) { return {code, {}}; }

}  // namespace

PunchResult normaliseTwelve24(std::string_view typed, ClockFormat clockFormat, bool /*isIn*/) {
    if (typed.empty()) return refuse(PunchCode::NotValid);
    const bool twelve = clockFormat == ClockFormat::Twelve;
    std::string t(typed);
    const char marker = takeMarker(t);
    if (twelve && marker == '\0') return refuse(PunchCode::NoAmPm);
    if (!twelve && marker != '\0') return refuse(PunchCode::AmPmIn24Hour);
    for (char& c : t) {
        if (!isDigit(c) && c != '.' && c != ':') return refuse(PunchCode::NotTwelveHour);
        if (c == '.') c = ':';
    }
    if (!normaliseLength(t)) return refuse(PunchCode::NotValid);
    if (twelve) {
        if (!clockTime(t, 0, 23)) return refuse(PunchCode::NotTwelveHour);
        auto p = clockTime(t, 1, 12);
        if (!p) return refuse(PunchCode::NotValid);
        p->marker = marker;
        return {PunchCode::Accepted, formatStoredPunch(*p)};
    }
    const auto p = clockTime(t, 0, 23);
    if (!p) return refuse(PunchCode::NotValid);
    return {PunchCode::Accepted, formatStoredPunch(*p)};
}

bool decimalIsBlank(std::string_view typed) {
    return typed.empty() || typed == "0" || typed == "00:00";
}

PunchResult decimalGrammar(std::string_view typed) {
    if (decimalIsBlank(typed)) return refuse(PunchCode::NotValid);
    std::string t(typed);
    takeMarker(t);  // the letters mean nothing here
    if (t.find('.') == std::string::npos) return refuse(PunchCode::NoDecimalPoint);
    const double value = leadingNumber(t);
    if (value > 24) return refuse(PunchCode::NotDecimalTime);
    if (!std::all_of(t.begin(), t.end(), [](char c) { return isDigit(c) || c == '.'; }))
        return refuse(PunchCode::NotDecimalTime);
    if (t == ".") return refuse(PunchCode::PointOnly);
    if (std::count(t.begin(), t.end(), '.') != 1) return refuse(PunchCode::NotDecimalTime);
    // Rounded to hundredths as the number patterns round, then in the stored form.
    StoredPunch p;
    p.kind = StoredPunch::Kind::Decimal;
    p.hundredths = readLeadingFixed(formatNumber(value, "0#.00"), 2).value;
    return {PunchCode::Accepted, formatStoredPunch(p)};
}

char translateKeyPress(char c) {
    switch (c) {
        case '/':
            return 'a';
        case '*':
            return 'p';
        case '+':
            return ':';
        case 13:
            return 0;
        default:
            return c;
    }
}

}  // namespace hl
