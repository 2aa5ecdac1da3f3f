// The per-user settings store: texts by key under application "Hourleaf",
// section "Settings2", with keys matched without regard to case.
#pragma once

#include <QtGlobal>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/hour_math.h"

class QSettings;

namespace hl::prefs {

inline constexpr std::string_view kApplication = "Hourleaf";
inline constexpr std::string_view kSection = "Settings2";

// The cards opened or saved last, newest first, in a section of their own as
// the keys Card1, Card2, ...
inline constexpr std::string_view kRecentCardsSection = "RecentCards";
inline constexpr std::string_view kRecentCardKeyStem = "Card";

// The stored settings, in the order start-up reads them.
enum class Setting {
    RoundTotals,
    ClockFormat,
    BreakDeduct,
    BreakAdd,
    Reports,
    EmpText,
    Empback,
    GridText,
    Gridback,
    Gridfixedback,
    Gridfixedtext,
    Gridlines,
    FixedGridlines,
    Listback,
    ListText,
    TimeInText,
    TimeInback,
    TimeOutText,
    TimeOutback,
    TotHoursText,
    TotHoursback,
    Noise,
};

// A key is read with one spelling and written with another; the store's
// case-blind matching makes both reach the same entry. The fallback is what a
// missing or empty value stands for; an empty fallback leaves the choice to
// its reader: a colour takes its area's default (colours.h), the sound
// switch is decided by the sound device check at start-up.
struct SettingKey {
    Setting setting;
    std::string_view read;
    std::string_view written;
    std::string_view fallback;
};

inline constexpr std::size_t kSettingCount = 22;

// In start-up read order (index == static_cast<int>(Setting)).
inline constexpr std::array<SettingKey, kSettingCount> kSettingKeys{{
    {Setting::RoundTotals, "RoundTotals", "RoundTotals", "1"},  // to the minute
    {Setting::ClockFormat, "ClockFormat", "clockformat", "12"},
    {Setting::BreakDeduct, "breakdeduct", "breakdeduct", "0"},  // minutes; 0 is none
    {Setting::BreakAdd, "breakadd", "breakadd", "0"},
    {Setting::Reports, "Reports", "Reports", "1"},  // the small report font
    {Setting::EmpText, "EmpText", "EmpText", ""},
    {Setting::Empback, "Empback", "Empback", ""},
    {Setting::GridText, "GridText", "GridText", ""},
    {Setting::Gridback, "Gridback", "Gridback", ""},
    {Setting::Gridfixedback, "Gridfixedback", "Gridfixedback", ""},
    {Setting::Gridfixedtext, "Gridfixedtext", "Gridfixedtext", ""},
    {Setting::Gridlines, "gridlines", "Gridlines", ""},
    {Setting::FixedGridlines, "fixedgridlines", "FixedGridlines", ""},
    {Setting::Listback, "listback", "Listback", ""},
    {Setting::ListText, "listText", "ListText", ""},
    {Setting::TimeInText, "TimeInText", "TimeInText", ""},
    {Setting::TimeInback, "TimeInback", "TimeInback", ""},
    {Setting::TimeOutText, "TimeOutText", "TimeOutText", ""},
    {Setting::TimeOutback, "TimeOutback", "TimeOutback", ""},
    {Setting::TotHoursText, "TotHoursText", "TotHoursText", ""},
    {Setting::TotHoursback, "TotHoursback", "TotHoursback", ""},
    {Setting::Noise, "noise", "noise", ""},
}};

constexpr const SettingKey& settingKey(Setting s) {
    return kSettingKeys[static_cast<std::size_t>(s)];
}

// What closing the options panel saves, in order.
inline constexpr std::array<Setting, 4> kOptionsCloseWriteOrder{
    Setting::RoundTotals, Setting::BreakDeduct, Setting::BreakAdd, Setting::ClockFormat};

// What the end of the program saves, in order.
inline constexpr std::array<Setting, kSettingCount> kEndOfRunWriteOrder{
    Setting::RoundTotals, Setting::BreakDeduct,    Setting::BreakAdd,      Setting::ClockFormat,
    Setting::Noise,       Setting::Reports,        Setting::EmpText,       Setting::Empback,
    Setting::GridText,    Setting::Gridback,       Setting::Gridfixedback, Setting::Gridfixedtext,
    Setting::Gridlines,   Setting::FixedGridlines, Setting::TimeInText,    Setting::TimeInback,
    Setting::TimeOutText, Setting::TimeOutback,    Setting::TotHoursText,  Setting::TotHoursback,
    Setting::Listback,    Setting::ListText,
};

// One text to store under a key.
struct SettingText {
    std::string_view key;
    std::string_view value;
};

class SettingsStore {
  public:
    virtual ~SettingsStore();
    // The stored text, or "" when the key is missing.
    virtual std::string get(std::string_view key) const = 0;
    // Stores every text (the empty text too), each replacing any spelling of
    // its key, in one write of the store.
    virtual void saveAll(std::span<const SettingText> texts) = 0;
    void save(std::string_view key, std::string_view value) {
        const SettingText one{key, value};
        saveAll({&one, 1});
    }
    // A list kept in another section, read and written whole: the texts under
    // <stem>1, <stem>2, ... up to the first one missing. Writing replaces the
    // section's keys with exactly <stem>1 to <stem>N. Never the section above:
    // a list is refused there.
    virtual std::vector<std::string> readList(std::string_view section,
                                              std::string_view keyStem) const = 0;
    virtual void saveList(std::string_view section, std::string_view keyStem,
                          const std::vector<std::string>& values) = 0;
};

// Whether a section name is the settings' own (matched without regard to case).
bool isSettingsSection(std::string_view section);

// The setting's stored text as start-up reads it, or its fallback when the
// key is missing or empty.
std::string storedText(const SettingsStore& store, Setting s);

// The stored choices, one reader each, used wherever a choice is read: the
// whole text is taken as one number, so " 1" and "1.0" are 1; none (-1 for
// the numbered ones) when it is not one of the values. The texts are stored
// back unchanged.
std::optional<ClockFormat> readClockFormat(std::string_view text);  // "12", "24", "0"
std::optional<Rounding> readRounding(std::string_view text);        // "1", "4", "41"
int readReportFont(std::string_view text);   // 1 small or 2 large
int readSoundSwitch(std::string_view text);  // 1 on or 2 off

// What a choice stores: "12", "24" or "0" for the 12-hour, 24-hour and decimal
// formats; "1", "4" or "41" to round to the minute, each row to the quarter
// hour, or only the total.
std::string_view storedText(ClockFormat format);
std::string_view storedText(Rounding rounding);

// The program's own folder under the user's configuration home
// ($XDG_CONFIG_HOME/Hourleaf, or ~/.config/Hourleaf), read at each call.
std::string configDirectory();

// An INI file read and written through QSettings. Every value is plain text.
// A file found unreadable or corrupt when the store is made reads as empty,
// and the first save starts a clean one. So does a file that is not a regular
// file or is larger than kMaxSettingsBytes: it is never read, and standard
// error says why. A refused regular file is not lost: the first save renames
// it beside, with ".refused-<UTC time>" added, and standard error says where;
// when that cannot be done nothing is written.
inline constexpr qint64 kMaxSettingsBytes = 64 * 1024;  // the real file is under 1 KiB

class QSettingsStore : public SettingsStore {
  public:
    // $XDG_CONFIG_HOME/Hourleaf/Hourleaf.conf, fixed when constructed.
    QSettingsStore();
    explicit QSettingsStore(std::string filePath);
    ~QSettingsStore() override;
    QSettingsStore(const QSettingsStore&) = delete;
    QSettingsStore& operator=(const QSettingsStore&) = delete;

    std::string get(std::string_view key) const override;
    void saveAll(std::span<const SettingText> texts) override;
    std::vector<std::string> readList(std::string_view section,
                                      std::string_view keyStem) const override;
    void saveList(std::string_view section, std::string_view keyStem,
                  const std::vector<std::string>& values) override;

    const std::string& filePath() const { return m_path; }

  private:
    void open();
    // False when the file is damaged and a clean one cannot be started.
    bool readyToWrite();
    // Moves a refused file out of the way, keeping a regular one beside;
    // false when it stays where it is.
    bool setAside();

    std::string m_path;
    std::unique_ptr<QSettings> m_settings;  // null while the file is unfit to read
    bool m_damaged = false;                 // the file could not be read or parsed
    std::string m_refusal;                  // why, for standard error
};

}  // namespace hl::prefs
