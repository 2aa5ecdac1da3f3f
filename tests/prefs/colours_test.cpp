/*
 * Checks the colour helpers. parseColourText must accept only whole decimal texts whose value lies
 * from 0 to 16777215. colourValue and toRgb must pack red into the lowest byte and undo each
 * other, and colourText must give text that parses back to the same value. kColourAreas must hold
 * one entry per area, in the order of the area enum, each with a setting of its own. The text
 * cases all run through one parameterised test, and the name generator plus PrintTo label each
 * case by its name.
 */
#include "prefs/colours.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace {

using hl::prefs::parseColourText;

// One stored text and the value parsing must give, or nullopt where the text must be refused.
struct ColourTextCase {
    const char* name;
    std::string text;
    std::optional<std::uint32_t> value;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ColourTextCase& c, std::ostream* os) { *os << c.name; }

class ColourTextTest : public ::testing::TestWithParam<ColourTextCase> {};

TEST_P(ColourTextTest, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(parseColourText(GetParam().text), GetParam().value);
}

// The cases bracket the range at 0 and 16777215, and 16777216 is one past it. Blanks, signs,
// fractions, exponents, hex, words and trailing letters all refuse, so the whole text must be
// digits. The NUL case is built with an explicit length of 4 so the NUL stays inside the string.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, ColourTextTest,
    ::testing::Values(
        ColourTextCase{"Black", "0", 0u}, ColourTextCase{"PureRed", "255", 255u},
        ColourTextCase{"PaleYellow", "8454143", 8454143u},
        ColourTextCase{"White", "16777215", 16777215u},
        ColourTextCase{"LeadingZeros", "000255", 255u}, ColourTextCase{"Empty", "", std::nullopt},
        ColourTextCase{"Blank", " ", std::nullopt},
        ColourTextCase{"LeadingBlank", " 255", std::nullopt},
        ColourTextCase{"TrailingBlank", "255 ", std::nullopt},
        ColourTextCase{"OnePastWhite", "16777216", std::nullopt},
        ColourTextCase{"Negative", "-1", std::nullopt}, ColourTextCase{"Plus", "+5", std::nullopt},
        ColourTextCase{"Fraction", "12.5", std::nullopt},
        ColourTextCase{"Exponent", "1e3", std::nullopt},
        ColourTextCase{"Hex", "0xFF", std::nullopt}, ColourTextCase{"Word", "red", std::nullopt},
        ColourTextCase{"TrailingJunk", "255abc", std::nullopt},
        ColourTextCase{"Huge", "99999999999999999999999999", std::nullopt},
        ColourTextCase{"EmbeddedNul",
                       std::string("25\0"
                                   "5",
                                   4),
                       std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Red is the lowest byte: 255 + 255*256 + 128*65536 = 8454143, and blue 255 alone gives 255*65536
// = 16711680.
TEST(ColourValue, ComposesRedLowest) {
    EXPECT_EQ(hl::prefs::colourValue(255, 255, 128), 8454143u);
    EXPECT_EQ(hl::prefs::colourValue(0, 0, 255), 16711680u);
    EXPECT_EQ(hl::prefs::toRgb(8454143u), (hl::prefs::Rgb{255, 255, 128}));
    EXPECT_EQ(hl::prefs::toRgb(0x00123456u), (hl::prefs::Rgb{0x56, 0x34, 0x12}));
    // 1, 256 and 65536 each set the lowest bit of red, green and blue in turn, so any swapped byte
    // shows in the round trip.
    for (std::uint32_t v : {0u, 1u, 256u, 65536u, 8454143u, 16777215u}) {
        const auto c = hl::prefs::toRgb(v);
        EXPECT_EQ(hl::prefs::colourValue(c.red, c.green, c.blue), v);
        EXPECT_EQ(parseColourText(hl::prefs::colourText(v)), v);
    }
    EXPECT_EQ(hl::prefs::colourText(255), "255");
}

TEST(ColourAreas, EachAreaHasItsOwnEntryAndKey) {
    std::set<hl::prefs::Setting> settings;
    // The area's enum value must equal its index so the table can be indexed by area; the set then
    // catches two areas sharing one setting.
    for (std::size_t i = 0; i < hl::prefs::kColourAreas.size(); ++i) {
        const auto& a = hl::prefs::kColourAreas[i];
        EXPECT_EQ(static_cast<std::size_t>(a.area), i) << a.menuItem;
        settings.insert(a.setting);
    }
    EXPECT_EQ(settings.size(), hl::prefs::kColourAreas.size());
    // Noise and Reports are not colour settings, so no area may map to them.
    EXPECT_EQ(settings.count(hl::prefs::Setting::Noise), 0u);
    EXPECT_EQ(settings.count(hl::prefs::Setting::Reports), 0u);

    const auto& grid = hl::prefs::colourArea(hl::prefs::ColourArea::GridBack);
    EXPECT_EQ(std::get<std::uint32_t>(grid.fallback), 8454143u);
    const auto& list = hl::prefs::colourArea(hl::prefs::ColourArea::EmplListBack);
    // The read and written spellings of one key differ only in case.
    EXPECT_EQ(hl::prefs::settingKey(list.setting).read, "listback");
    EXPECT_EQ(hl::prefs::settingKey(list.setting).written, "Listback");
}

}  // namespace
