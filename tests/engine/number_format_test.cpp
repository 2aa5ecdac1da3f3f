/*
 * Tests the text side of the number engine. formatNumber prints a value by a picture pattern,
 * leadingNumber reads whatever number starts a text, and readsAsNumber tells whether a whole text
 * is one number. The pattern cases show "0" always writing a digit and "#" dropping a leading
 * zero, with integer parts wider than the pattern written in full. They also show rounding half
 * away from zero.
 */
#include "engine/number_format.h"

#include <gtest/gtest.h>

namespace {

// Holds one formatNumber case: a value, its pattern and the exact text expected.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, FormatsByPattern) {
    const auto& c = GetParam();
    EXPECT_EQ(hl::formatNumber(c.value, c.pattern), c.expected)
        << c.value << " with " << c.pattern;
}

// Worked example: -0.001 rounds to zero and prints "0.00" with no minus sign. Worked example:
// 9.999 carries into a new integer digit, giving "10.00". Under "##" a zero prints as an empty
// string.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    ::testing::Values(FormatCase{8.5, "00.00", "08.50"}, FormatCase{8.5, "#0.00", "8.50"},
                      FormatCase{8.5, "##.00", "8.50"}, FormatCase{0.5, "##.00", ".50"},
                      FormatCase{0, "##.00", ".00"}, FormatCase{0.5, "0#.00", "00.50"},
                      FormatCase{24, "0#.00", "24.00"}, FormatCase{0.25, "0.#0", "0.25"},
                      FormatCase{-0.33333, "0.#0", "-0.33"}, FormatCase{7.5, "##", "8"},
                      FormatCase{0, "##", ""}, FormatCase{-15, "##", "-15"},
                      FormatCase{-7.5, "##", "-8"},
                      // Half away from zero on the shortest decimal form.
                      FormatCase{12.345, "00.00", "12.35"}, FormatCase{0.125, "#0.00", "0.13"},
                      FormatCase{8.249999999, "00.00", "08.25"},
                      FormatCase{9.999, "#0.00", "10.00"}, FormatCase{-0.001, "#0.00", "0.00"},
                      FormatCase{123.4, "##.00", "123.40"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// leadingNumber skips leading blanks, takes the longest number prefix and ignores the rest. It
// stops at a second point ("1.2.3" reads 1.2), takes a minus only directly before the number ("-
// 5" reads 0), and gives 0 when no digit starts the text.
TEST(LeadingNumber, ReadsTheLeadingNumberOnly) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"             8.50", 8.5}, {"", 0},          {"abc", 0},      {"-0.25 Hours", -0.25},
        {"  12.5x", 12.5},          {"1.2.3", 1.2},    {".5", 0.5},     {"-", 0},
        {"7.", 7},                  {"- 5", 0},        {"15", 15},      {"  -60", -60},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(hl::leadingNumber(c.text), c.value) << c.text;
}

// readsAsNumber allows blanks and tabs around the number but nothing else. It needs at least one
// digit, so "-" and "." fail, and takes at most one point and one leading minus.
TEST(ReadsAsNumber, TheWholeTextIsOneNumber) {
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"1", true},   {"01", true},  {"1.0", true},  {" -15\t", true}, {".5", true},
        {"7.", true},  {"", false},   {"  ", false},  {"-", false},      {".", false},
        {"1a", false}, {"1 2", false}, {"- 5", false}, {"1.2.3", false}, {"--5", false},
    };
    for (const auto& c : cases) EXPECT_EQ(hl::readsAsNumber(c.text), c.number) << c.text;
}

}  // namespace
