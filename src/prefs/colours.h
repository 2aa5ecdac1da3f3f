// The sixteen colour areas of the main window, their stored keys and
// defaults, and the colour value red + 256 * green + 65536 * blue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "prefs/settings_store.h"

namespace hl::prefs {

// In the order of the Settings > Color menu.
enum class ColourArea {
    EmplCurBack,
    EmplCurText,
    EmplListBack,
    EmplListText,
    GridFixed,
    GridFixedText,
    FixedGridlines,
    GridBack,
    GridText,
    Gridlines,
    TimeInBack,
    TimeInText,
    TimeOutBack,
    TimeOutText,
    TotHoursBack,
    TotHoursText,
};

// Desktop colours by role; only ever defaults, never stored.
enum class SystemColour { Highlight3D, Highlight, HighlightText, ButtonText };

inline constexpr std::uint32_t kMaxColourValue = 0xFFFFFF;

constexpr std::uint32_t colourValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return std::uint32_t{red} + 256u * green + 65536u * blue;
}

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Bits above the 24 colour bits are ignored.
constexpr Rgb toRgb(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

inline constexpr std::uint32_t kBlack = colourValue(0, 0, 0);
inline constexpr std::uint32_t kWhite = colourValue(255, 255, 255);
inline constexpr std::uint32_t kPaleYellow = colourValue(255, 255, 128);  // 8454143

using ColourDefault = std::variant<SystemColour, std::uint32_t>;

struct ColourAreaInfo {
    ColourArea area;
    std::string_view menuItem;  // e.g. "mnuColTimeInBack"
    Setting setting;            // its key, as read and as written: settingKey(setting)
    ColourDefault fallback;     // shown while the area's text is empty
};

inline constexpr std::array<ColourAreaInfo, 16> kColourAreas{{
    {ColourArea::EmplCurBack, "mnuColEmplCurBack", Setting::Empback,
     SystemColour::Highlight3D},
    {ColourArea::EmplCurText, "mnuColEmplCurText", Setting::EmpText, kBlack},
    {ColourArea::EmplListBack, "mnuColEmplListback", Setting::Listback,
     SystemColour::Highlight3D},
    {ColourArea::EmplListText, "mnuColEmplListText", Setting::ListText, kBlack},
    {ColourArea::GridFixed, "mnuColGridFixed", Setting::Gridfixedback,
     SystemColour::Highlight},
    {ColourArea::GridFixedText, "mnuColGridFixedText", Setting::Gridfixedtext,
     SystemColour::HighlightText},
    {ColourArea::FixedGridlines, "mnuColFixedGridlines", Setting::FixedGridlines,
     SystemColour::Highlight},
    {ColourArea::GridBack, "mnuColGridBack", Setting::Gridback, kPaleYellow},
    {ColourArea::GridText, "mnuColGridText", Setting::GridText, kBlack},
    {ColourArea::Gridlines, "mnuColGridlines", Setting::Gridlines,
     SystemColour::ButtonText},
    {ColourArea::TimeInBack, "mnuColTimeInBack", Setting::TimeInback, kWhite},
    {ColourArea::TimeInText, "mnuColTimeInText", Setting::TimeInText, kBlack},
    {ColourArea::TimeOutBack, "mnuColTimeOutBack", Setting::TimeOutback, kWhite},
    {ColourArea::TimeOutText, "mnuColTimeOutText", Setting::TimeOutText, kBlack},
    {ColourArea::TotHoursBack, "mnuColTotHoursBack", Setting::TotHoursback,
     SystemColour::Highlight3D},
    {ColourArea::TotHoursText, "mnuColTotHoursText", Setting::TotHoursText, kBlack},
}};

constexpr const ColourAreaInfo& colourArea(ColourArea area) {
    return kColourAreas[static_cast<std::size_t>(area)];
}

// A stored colour text: a whole number from 0 to 16777215 in plain decimal
// digits. Anything else (empty, blanks, sign, fraction, too large) is nullopt,
// which stands for the area's default.
std::optional<std::uint32_t> parseColourText(std::string_view text);

// The stored text of a colour value: the decimal digits of its 24 colour bits
// ("255" for pure red).
std::string colourText(std::uint32_t value);

}  // namespace hl::prefs
