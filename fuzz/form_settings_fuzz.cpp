// Start-up with whatever the settings file holds. Input lines (split on '\n'):
// the 22 stored settings in start-up order, an IN punch, an OUT punch, and a
// line of actions, one digit each (see act()). The window loads, runs the
// actions and ends; nothing may crash whatever was stored. The actions are
// chosen by the input so that each run stays short and the fuzzer finds the
// orders that matter.
#include <QDate>
#include <QLocale>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form/key_codes.h"
#include "form/main_form.h"
#include "form/services.h"
#include "prefs/cues.h"
#include "prefs/password_store.h"
#include "prefs/settings_store.h"

namespace {

using hl::form::Colour;
using hl::form::Icon;

// Every service answers "no" or "cancel": the run stays inside the program.
class QuietDialogs : public hl::form::Dialogs {
  public:
    int shown = 0;
    void message(const std::string&, Icon, const std::string&) override { ++shown; }
    bool question(const std::string&, const std::string&) override {
        ++shown;
        return false;
    }
    hl::form::Answer questionOrCancel(const std::string&, const std::string&) override {
        ++shown;
        return hl::form::Answer::No;
    }
    int chooseButton(const std::string&, const std::string&, const std::vector<std::string>&,
                     int escapeIndex) override {
        ++shown;
        return escapeIndex;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, bool,
                                        const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFile(const hl::form::SuggestedFile&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFile() override { return std::nullopt; }
    std::vector<std::string> openFiles() override { return {}; }
    std::optional<std::string> chooseFolder() override { return std::nullopt; }
    std::optional<std::string> saveOtherFile(const std::string&, const std::string&,
                                             const hl::form::SuggestedFile&) override {
        return std::nullopt;
    }
    std::optional<Colour> pickColour(Colour) override { return std::nullopt; }
    bool editEmployees() override { return false; }
};

class QuietSounds : public hl::form::Sounds {
  public:
    void play(hl::prefs::Cue) override {}
    void playAndWait(hl::prefs::Cue) override {}
    bool hasOutputDevice() override { return device; }
    bool device = false;
};

// The 22 values by their position in the start-up order; keys match without
// regard to case, as in the real store.
class FuzzedSettings : public hl::prefs::SettingsStore {
  public:
    std::array<std::string, hl::prefs::kSettingCount> values;
    std::string get(std::string_view key) const override {
        const std::size_t i = indexOf(key);
        return i < values.size() ? values[i] : std::string();
    }
    void saveAll(std::span<const hl::prefs::SettingText> texts) override {
        for (const auto& t : texts) {
            const std::size_t i = indexOf(t.key);
            if (i >= values.size()) __builtin_trap();  // the program writes only its own keys
            values[i] = std::string(t.value);
        }
    }
    // The recent cards' own section: none to start with, and kept nowhere.
    std::vector<std::string> readList(std::string_view, std::string_view) const override {
        return {};
    }
    void saveList(std::string_view section, std::string_view,
                  const std::vector<std::string>&) override {
        if (hl::prefs::isSettingsSection(section)) __builtin_trap();
    }

  private:
    static bool sameKey(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }
    static std::size_t indexOf(std::string_view key) {
        // The program's own spellings first: this runs 44 times an input.
        for (std::size_t i = 0; i < hl::prefs::kSettingKeys.size(); ++i)
            if (key == hl::prefs::kSettingKeys[i].read || key == hl::prefs::kSettingKeys[i].written)
                return i;
        for (std::size_t i = 0; i < hl::prefs::kSettingKeys.size(); ++i)
            if (sameKey(key, hl::prefs::kSettingKeys[i].read)) return i;
        return hl::prefs::kSettingCount;
    }
};

class NoDesktop : public hl::form::Desktop {
  public:
    bool openUrl(const std::string&) override { return false; }
    bool startCalculator() override { return false; }
};

class NoHelp : public hl::form::HelpViewer {
  public:
    void showContents(const std::string&) override {}
    void quit() override {}
};

class FixedClock : public hl::form::Clock {
  public:
    QDate today() const override { return QDate(2026, 12, 13); }
};

// No lock set; a new one is kept in memory only.
class MemoryPasswords : public hl::prefs::PasswordStore {
  public:
    std::string stored;
    std::string hash() const override { return stored; }
    std::string location() const override { return "password"; }
    bool write(std::string_view h) override {
        stored = std::string(h);
        return true;
    }
};

class PaperlessPrinter : public hl::form::Printer {
  public:
    bool hasDefaultPrinter() override { return true; }
    int lineHeightTwips(int pointSize) override { return pointSize * 24; }
    std::string print(const std::vector<hl::docs::ReportPage>& pages) override {
        if (pages.empty()) __builtin_trap();  // the form prints only a laid-out report
        return {};
    }
    std::string exportPdf(const std::vector<hl::docs::ReportPage>&, const std::string&) override {
        return {};
    }
};

// Nothing is kept for a next start.
class NoRecovery : public hl::form::CardRecovery {
  public:
    std::string keep(const hl::form::KeptCard&) override { return {}; }
    std::vector<std::string> kept() override { return {}; }
    bool claim(const std::string&) override { return false; }
    void release(const std::string&) override {}
    std::optional<hl::form::KeptCard> read(const std::string&) override { return std::nullopt; }
    void discard(const std::string&) override {}
};

struct World {
    QuietDialogs dialogs;
    QuietSounds sounds;
    FuzzedSettings settings;
    NoDesktop desktop;
    NoHelp help;
    FixedClock clock;
    MemoryPasswords passwords;
    PaperlessPrinter printer;
    NoRecovery recovery;
    hl::form::Services services() {
        return {dialogs, sounds, settings, desktop, help, clock, passwords, printer, recovery};
    }
};

constexpr std::size_t kMaxActions = 12;

void act(hl::form::MainForm& form, char action, const std::string& inPunch,
         const std::string& outPunch) {
    switch (static_cast<unsigned char>(action - '0') % 10) {
        case 0: form.optionsClicked(); break;
        case 1: form.toolButtonClicked(9); break;
        case 2:  // a card, the start panel filled in as a user would
            form.startClicked();
            form.startPanel.employeeBox.text = "Fuzz";
            form.employeeKeyPress('\r');
            form.dateKeyPress('\r');
            form.startOkClicked();
            break;
        case 3:
            form.punch.inBox.text = inPunch;
            form.punchInKeyDown(hl::form::keys::kEnter);
            break;
        case 4:
            form.punch.outBox.text = outPunch;
            form.punchOutKeyDown(hl::form::keys::kEnter);
            break;
        case 5: form.punchInKeyDown(hl::form::keys::kInsert); break;
        case 6: form.punchInKeyDown(hl::form::keys::kDelete); break;
        case 7: form.printClicked(); break;
        case 8:
            form.breakAdditionLostFocus();
            form.breakDeductionLostFocus();
            break;
        default: form.eraseCardClicked(); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A settings file is small; long input only slows the search.
    if (size > 4096) return 0;
    static World world;  // the fakes are made once; each run refills them
    std::vector<std::string> lines;
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= in.size();) {
        const std::size_t nl = in.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? in.size() : nl;
        lines.emplace_back(in.substr(start, end - start));
        start = end + 1;
    }
    const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    for (std::size_t i = 0; i < hl::prefs::kSettingCount; ++i) world.settings.values[i] = line(i);
    world.sounds.device = size % 2 == 0;
    world.passwords.stored.clear();

    hl::form::MainForm form(world.services());
    form.load();
    const std::string actions = line(hl::prefs::kSettingCount + 2);
    const std::string inPunch = line(hl::prefs::kSettingCount);
    const std::string outPunch = line(hl::prefs::kSettingCount + 1);
    for (std::size_t k = 0; k < actions.size() && k < kMaxActions; ++k)
        act(form, actions[k], inPunch, outPunch);
    form.unload();
    return 0;
}
