/*
 * Tests punch entry. normaliseTwelve24 checks a typed clock punch against the 12- or 24-hour
 * format and turns it into one stored text. decimalGrammar does the same for decimal-hour punches,
 * and decimalIsBlank is the blank check it uses. translateKeyPress maps keypad keys onto punch
 * characters. Each accepted punch comes back as stored text: "hh:mm" with a lowercase a or p in
 * 12-hour, "hh:mm" in 24-hour, or two blanks then "hh.hh" for decimals. Each refusal comes back as
 * a code with empty text.
 */
#include "engine/punch_entry.h"

#include <gtest/gtest.h>

#include "support/stored_choices.h"

namespace {

using hl::PunchCode;

// `clock` goes through clockFormatOf. `isIn` says whether the punch is an in or an out punch.
// `stored` is checked only when the expected code is Accepted.
struct PunchCase {
    const char* name;
    const char* typed;
    int clock;
    bool isIn;
    PunchCode code;
    const char* stored;  // for accepted punches
};

// Prints the case name, so gtest messages and parameter listings show the name instead of the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const PunchCase& c) { return os << c.name; }

class TwelveTwentyFour : public ::testing::TestWithParam<PunchCase> {};

// For any refusal the stored text must be empty, so a refused punch never leaves partial text
// behind.
TEST_P(TwelveTwentyFour, StoresOrRefuses) {
    const auto& c = GetParam();
    const auto r = hl::normaliseTwelve24(c.typed, hl::test::clockFormatOf(c.clock), c.isIn);
    EXPECT_EQ(r.code, c.code) << '"' << c.typed << '"';
    EXPECT_EQ(r.text, c.code == PunchCode::Accepted ? c.stored : "");
}

// Names the isIn column so the case table reads as in or out.
constexpr bool In = true;
constexpr bool Out = false;

// Without a colon the last two digits are minutes, as in "1730" to 17:30 and "800" to 08:00. A
// single digit after the colon is the tens of minutes, as in "12:3" to 12:30. In 12-hour format an
// uppercase marker or "am" counts as no marker. A misplaced marker, or a time that fails once the
// marker is removed, gives NotTwelveHour. The in/out pairs for "8:30am" and "8a30" show that the
// direction does not change the code.
INSTANTIATE_TEST_SUITE_P(
    Punches, TwelveTwentyFour,
    ::testing::Values(
        // 12-hour: every typed form of a time ends in the same stored text.
        PunchCase{"Twelve_8a", "8a", 12, In, PunchCode::Accepted, "08:00a"},
        PunchCase{"Twelve_8colon00a", "8:00a", 12, In, PunchCode::Accepted, "08:00a"},
        PunchCase{"Twelve_8dot00a", "8.00a", 12, In, PunchCode::Accepted, "08:00a"},
        PunchCase{"Twelve_800a", "800a", 12, Out, PunchCode::Accepted, "08:00a"},
        PunchCase{"Twelve_12colon30p", "12:30p", 12, In, PunchCode::Accepted, "12:30p"},
        PunchCase{"Twelve_1230p", "1230p", 12, Out, PunchCode::Accepted, "12:30p"},
        PunchCase{"Twelve_12colon3p", "12:3p", 12, In, PunchCode::Accepted, "12:30p"},
        PunchCase{"Twelve_12p", "12p", 12, In, PunchCode::Accepted, "12:00p"},
        PunchCase{"Twelve_830a", "830a", 12, In, PunchCode::Accepted, "08:30a"},
        PunchCase{"Twelve_8colon3a", "8:3a", 12, In, PunchCode::Accepted, "08:30a"},
        PunchCase{"Twelve_8colon30p", "8:30p", 12, Out, PunchCode::Accepted, "08:30p"},
        PunchCase{"Twelve_12a", "12a", 12, In, PunchCode::Accepted, "12:00a"},
        // No marker in the 12-hour format.
        PunchCase{"Twelve_NoMarker", "8", 12, In, PunchCode::NoAmPm, ""},
        PunchCase{"Twelve_NoMarkerColon", "12:30", 12, Out, PunchCode::NoAmPm, ""},
        PunchCase{"Twelve_UpperA", "8A", 12, In, PunchCode::NoAmPm, ""},
        PunchCase{"Twelve_AmOut", "8:30am", 12, Out, PunchCode::NoAmPm, ""},
        PunchCase{"Twelve_AmIn", "8:30am", 12, In, PunchCode::NoAmPm, ""},
        PunchCase{"Twelve_AInsideIn", "8a30", 12, In, PunchCode::NoAmPm, ""},
        // The time test without the marker, and what is left after it.
        PunchCase{"Twelve_Minute60", "8:60a", 12, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"Twelve_Hour24", "24:00p", 12, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"Twelve_MarkerAlone", "a", 12, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"Twelve_PBeforeA", "8pa", 12, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"Twelve_PFirst", "p8", 12, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"Twelve_PInside", "8p3", 12, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"Twelve_HourZero", "0a", 12, In, PunchCode::NotValid, ""},
        PunchCase{"Twelve_Hour13", "13:00p", 12, Out, PunchCode::NotValid, ""},
        PunchCase{"Twelve_ColonLast", "12:a", 12, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"Twelve_SixChars", "08:30:a", 12, In, PunchCode::NotValid, ""},
        // 24-hour.
        PunchCase{"TwentyFour_8", "8", 24, In, PunchCode::Accepted, "08:00"},
        PunchCase{"TwentyFour_8colon00", "8:00", 24, In, PunchCode::Accepted, "08:00"},
        PunchCase{"TwentyFour_800", "800", 24, In, PunchCode::Accepted, "08:00"},
        PunchCase{"TwentyFour_0800", "0800", 24, Out, PunchCode::Accepted, "08:00"},
        PunchCase{"TwentyFour_1730", "1730", 24, Out, PunchCode::Accepted, "17:30"},
        PunchCase{"TwentyFour_17dot30", "17.30", 24, In, PunchCode::Accepted, "17:30"},
        PunchCase{"TwentyFour_0", "0", 24, In, PunchCode::Accepted, "00:00"},
        PunchCase{"TwentyFour_colon30", ":30", 24, In, PunchCode::Accepted, "00:30"},
        PunchCase{"TwentyFour_12345", "12345", 24, In, PunchCode::Accepted, "12:45"},
        PunchCase{"TwentyFour_12colon3", "12:3", 24, In, PunchCode::Accepted, "12:30"},
        PunchCase{"TwentyFour_2359", "2359", 24, In, PunchCode::Accepted, "23:59"},
        PunchCase{"TwentyFour_Hour24", "24:00", 24, In, PunchCode::NotValid, ""},
        PunchCase{"TwentyFour_Minute60", "0860", 24, Out, PunchCode::NotValid, ""},
        PunchCase{"TwentyFour_ColonLast", "12:", 24, In, PunchCode::NotValid, ""},
        PunchCase{"TwentyFour_ColonFirst4", ":830", 24, In, PunchCode::NotValid, ""},
        PunchCase{"TwentyFour_ColonLast4", "830:", 24, In, PunchCode::NotValid, ""},
        PunchCase{"TwentyFour_TwoColons", "8::3", 24, In, PunchCode::NotValid, ""},
        PunchCase{"TwentyFour_Letter", "8x", 24, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"TwentyFour_UpperA", "8A", 24, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"TwentyFour_MarkerA", "8a", 24, In, PunchCode::AmPmIn24Hour, ""},
        PunchCase{"TwentyFour_MarkerP", "1230p", 24, Out, PunchCode::AmPmIn24Hour, ""},
        PunchCase{"TwentyFour_AInsideOut", "8a30", 24, Out, PunchCode::NotTwelveHour, ""},
        PunchCase{"TwentyFour_AInsideIn", "8a30", 24, In, PunchCode::NotTwelveHour, ""},
        PunchCase{"TwentyFour_SixChars", "08:30:", 24, In, PunchCode::NotValid, ""},
        PunchCase{"TwentyFour_Empty", "", 24, In, PunchCode::NotValid, ""},
        PunchCase{"Twelve_Empty", "", 12, Out, PunchCode::NotValid, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds one decimalGrammar case. There is no clock or direction field because the decimal grammar
// takes only the typed text.
struct DecimalCase {
    const char* name;
    const char* typed;
    PunchCode code;
    const char* stored;
};

std::ostream& operator<<(std::ostream& os, const DecimalCase& c) { return os << c.name; }

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

// As with clock punches, a refused decimal punch must come back with empty text.
TEST_P(Decimal, StoresOrRefuses) {
    const auto& c = GetParam();
    const auto r = hl::decimalGrammar(c.typed);
    EXPECT_EQ(r.code, c.code) << '"' << c.typed << '"';
    EXPECT_EQ(r.text, c.code == PunchCode::Accepted ? c.stored : "");
}

// Decimals are rounded to two places, so 12.345 becomes 12.35 and 23.999 becomes 24.00. 24 is the
// highest value: 24.0 is accepted and 24.5 refused. A trailing lowercase a or p is dropped from
// the stored text. Blank input ("", "0", "00:00") is refused as NotValid before the point test.
// Text without a point, a comma included, gives NoDecimalPoint. A point with no digit gives
// PointOnly.
INSTANTIATE_TEST_SUITE_P(
    Punches, Decimal,
    ::testing::Values(DecimalCase{"Half", "8.5", PunchCode::Accepted, "  08.50"},
                      DecimalCase{"Quarter", "12.25", PunchCode::Accepted, "  12.25"},
                      DecimalCase{"NoIntegerPart", ".5", PunchCode::Accepted, "  00.50"},
                      DecimalCase{"NoDecimals", "8.", PunchCode::Accepted, "  08.00"},
                      DecimalCase{"Midnight", "24.", PunchCode::Accepted, "  24.00"},
                      DecimalCase{"MidnightZero", "24.0", PunchCode::Accepted, "  24.00"},
                      DecimalCase{"Zero", "0.0", PunchCode::Accepted, "  00.00"},
                      DecimalCase{"MarkerA", "8.5a", PunchCode::Accepted, "  08.50"},
                      DecimalCase{"MarkerP", "8.5p", PunchCode::Accepted, "  08.50"},
                      DecimalCase{"ThreeDecimals", "12.345", PunchCode::Accepted, "  12.35"},
                      DecimalCase{"RoundsUpToMidnight", "23.999", PunchCode::Accepted, "  24.00"},
                      DecimalCase{"UpperA", "8.5A", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"BlankZero", "0", PunchCode::NotValid, ""},
                      DecimalCase{"BlankClock", "00:00", PunchCode::NotValid, ""},
                      DecimalCase{"Empty", "", PunchCode::NotValid, ""},
                      DecimalCase{"NoPoint", "8", PunchCode::NoDecimalPoint, ""},
                      DecimalCase{"NoPoint3", "830", PunchCode::NoDecimalPoint, ""},
                      DecimalCase{"Colon", "8:30", PunchCode::NoDecimalPoint, ""},
                      DecimalCase{"Comma", "8,5", PunchCode::NoDecimalPoint, ""},
                      DecimalCase{"ZeroWithMarker", "0a", PunchCode::NoDecimalPoint, ""},
                      DecimalCase{"Over24", "24.5", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"Over24Whole", "25.0", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"TwoPoints", "8..5", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"TrailingPoint", "8.5.", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"Letter", "8.3x", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"Sign", "+8.5", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"TrailingBlank", "8.5 ", PunchCode::NotDecimalTime, ""},
                      DecimalCase{"PointAlone", ".", PunchCode::PointOnly, ""},
                      DecimalCase{"PointAndMarker", ".a", PunchCode::PointOnly, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Only "", "0" and "00:00" count as blank. "0.", "00" and "0a" do not.
TEST(Decimal, BlankCheckRunsAlone) {
    EXPECT_TRUE(hl::decimalIsBlank(""));
    EXPECT_TRUE(hl::decimalIsBlank("0"));
    EXPECT_TRUE(hl::decimalIsBlank("00:00"));
    EXPECT_FALSE(hl::decimalIsBlank("0."));
    EXPECT_FALSE(hl::decimalIsBlank("00"));
    EXPECT_FALSE(hl::decimalIsBlank("0a"));
}

// On the keypad, '/', '*' and '+' become 'a', 'p' and ':'. Enter ('\r') becomes '\0'. Every other
// key, '\n' included, passes through unchanged.
TEST(KeyPress, KeypadShortcutsAndEnter) {
    EXPECT_EQ(hl::translateKeyPress('/'), 'a');
    EXPECT_EQ(hl::translateKeyPress('*'), 'p');
    EXPECT_EQ(hl::translateKeyPress('+'), ':');
    EXPECT_EQ(hl::translateKeyPress('\r'), '\0');
    for (char c : std::string("0123456789.:apAPx-\n"))
        EXPECT_EQ(hl::translateKeyPress(c), c) << static_cast<int>(c);
}

TEST(KeyPress, TypedKeysGiveTheStoredPunch) {
    // 8 / on the keypad is "8a"; 8 + 3 0 * is "8:30p".
    std::string in;
    // No Enter is typed here, so each translated key can be appended as it is.
    for (char c : std::string("8/")) in += hl::translateKeyPress(c);
    std::string out;
    // The if drops the '\0' that Enter maps to. Appending it would leave a NUL in the text, and
    // "8:30p" would no longer match.
    for (char c : std::string("8+30*\r"))
        if (char t = hl::translateKeyPress(c)) out += t;
    EXPECT_EQ(in, "8a");
    EXPECT_EQ(out, "8:30p");
    // The keyed texts go through the same normalising as typed ones, so "8a" is stored as "08:00a"
    // and "8:30p" as "08:30p".
    EXPECT_EQ(hl::normaliseTwelve24(in, hl::ClockFormat::Twelve, true).text, "08:00a");
    EXPECT_EQ(hl::normaliseTwelve24(out, hl::ClockFormat::Twelve, false).text, "08:30p");
}

}  // namespace
