// Recording fakes of the services: each records what it was asked and answers
// from a script set by the test.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "documents/report_layout.h"
#include "form/main_form.h"
#include "form/services.h"
#include "prefs/cues.h"
#include "prefs/password_store.h"
#include "prefs/settings_store.h"

namespace hl::test {

struct ShownMessage {
    std::string text;
    form::Icon icon;
    std::string title;
    bool question = false;
};

// A scripted answer: true and false for Yes and No, or any Answer.
struct Reply {
    Reply(bool yes) : answer(yes ? form::Answer::Yes : form::Answer::No) {}  // NOLINT: scripts
    Reply(form::Answer a) : answer(a) {}                                      // NOLINT: scripts
    form::Answer answer;
};

class FakeDialogs : public form::Dialogs {
public:
    std::vector<ShownMessage> shown;
    // For questions; an empty script answers No. Cancel to a plain question is No,
    // as Escape is there.
    std::deque<Reply> answers;
    std::deque<std::optional<std::string>> inputs;
    std::vector<std::string> prompts;
    std::deque<std::optional<std::string>> saveAnswers, openAnswers;
    std::deque<std::optional<form::Colour>> colours;
    std::vector<form::Colour> colourStarts;
    // Run while the next message or question is open, as a key or a drop the
    // window would pass on behind the box.
    std::function<void()> whileOpen;

    void message(const std::string& text, form::Icon icon, const std::string& title) override {
        shown.push_back({text, icon, title});
        runWhileOpen();
    }
    bool question(const std::string& text, const std::string& title) override {
        shown.push_back({text, form::Icon::None, title, true});
        runWhileOpen();
        return pop(answers, Reply(false)).answer == form::Answer::Yes;
    }
    form::Answer questionOrCancel(const std::string& text, const std::string& title) override {
        shown.push_back({text, form::Icon::None, title, true});
        runWhileOpen();
        return pop(answers, Reply(false)).answer;
    }
    // For chooseButton: the index to answer; an empty script takes Escape's.
    std::deque<int> buttonAnswers;
    std::vector<std::vector<std::string>> buttonSets;  // the captions offered, box by box
    int chooseButton(const std::string& text, const std::string& title,
                     const std::vector<std::string>& buttons, int escapeIndex) override {
        shown.push_back({text, form::Icon::None, title, true});
        buttonSets.push_back(buttons);
        runWhileOpen();
        return pop(buttonAnswers, escapeIndex);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string&, bool,
                                        const std::string&) override {
        prompts.push_back(prompt);
        return pop(inputs, std::optional<std::string>());
    }
    // Where each save dialog started, in order (card saves and exports alike).
    std::vector<form::SuggestedFile> suggested;
    std::optional<std::string> saveFile(const form::SuggestedFile& s) override {
        suggested.push_back(s);
        return pop(saveAnswers, std::optional<std::string>());
    }
    std::optional<std::string> openFile() override {
        return pop(openAnswers, std::optional<std::string>());
    }
    std::deque<std::vector<std::string>> openManyAnswers;
    std::vector<std::string> openFiles() override {
        return pop(openManyAnswers, std::vector<std::string>());
    }
    std::deque<std::optional<std::string>> folderAnswers;
    int employeesEdited = 0;
    // What the employees window does, OK (true) or not; none: closed unchanged.
    std::function<bool()> employeesWindow;
    bool editEmployees() override {
        ++employeesEdited;
        return employeesWindow ? employeesWindow() : false;
    }
    std::optional<std::string> chooseFolder() override {
        return pop(folderAnswers, std::optional<std::string>());
    }
    std::optional<std::string> saveOtherFile(const std::string&, const std::string&,
                                             const form::SuggestedFile& s) override {
        suggested.push_back(s);
        return pop(saveAnswers, std::optional<std::string>());
    }
    std::optional<form::Colour> pickColour(form::Colour initial) override {
        colourStarts.push_back(initial);
        return pop(colours, std::optional<form::Colour>());
    }

    // The text of the last box shown, or "" when none.
    std::string last() const { return shown.empty() ? std::string() : shown.back().text; }

private:
    void runWhileOpen() {
        if (!whileOpen) return;
        const auto run = std::move(whileOpen);
        whileOpen = nullptr;
        run();
    }
    template <class Q, class T>
    static T pop(Q& q, T fallback) {
        if (q.empty()) return fallback;
        T v = q.front();
        q.pop_front();
        return v;
    }
};

class FakeSounds : public form::Sounds {
public:
    std::vector<prefs::Cue> played;
    std::vector<prefs::Cue> waited;
    bool device = true;
    int deviceChecks = 0;
    void play(prefs::Cue cue) override { played.push_back(cue); }
    void playAndWait(prefs::Cue cue) override {
        played.push_back(cue);
        waited.push_back(cue);
    }
    bool hasOutputDevice() override {
        ++deviceChecks;
        return device;
    }
    int count(prefs::Cue cue) const {
        int n = 0;
        for (auto c : played) n += c == cue;
        return n;
    }
};

// Case-blind like the real store; records every text saved, in order, and
// counts the writes of the store.
class FakeSettings : public prefs::SettingsStore {
public:
    std::map<std::string, std::string> values;  // by lower-case key
    std::vector<std::pair<std::string, std::string>> saves;
    int writes = 0;
    std::string get(std::string_view key) const override {
        auto it = values.find(lower(key));
        return it == values.end() ? std::string() : it->second;
    }
    void saveAll(std::span<const prefs::SettingText> texts) override {
        ++writes;
        for (const auto& t : texts) {
            values[lower(t.key)] = std::string(t.value);
            saves.emplace_back(std::string(t.key), std::string(t.value));
        }
    }
    // Lists of the other sections, by section as written.
    std::map<std::string, std::vector<std::string>> lists;
    std::vector<std::string> readList(std::string_view section,
                                      std::string_view) const override {
        auto it = lists.find(std::string(section));
        return it == lists.end() ? std::vector<std::string>() : it->second;
    }
    void saveList(std::string_view section, std::string_view,
                  const std::vector<std::string>& list) override {
        lists[std::string(section)] = list;
    }
    static std::string lower(std::string_view s) {
        std::string out(s);
        for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }
};

class FakeDesktop : public form::Desktop {
public:
    std::vector<std::string> urls;
    bool calculatorStarts = true;
    int calculatorStarted = 0;
    bool urlOpens = true;
    bool openUrl(const std::string& url) override {
        urls.push_back(url);
        return urlOpens;
    }
    bool startCalculator() override {
        calculatorStarted += calculatorStarts;
        return calculatorStarts;
    }
};

class FakeHelp : public form::HelpViewer {
public:
    std::vector<std::string> shown;
    int quits = 0;
    void showContents(const std::string& file) override { shown.push_back(file); }
    void quit() override { ++quits; }
};

class FakeClock : public form::Clock {
public:
    QDate date{2026, 12, 13};
    QDate today() const override { return date; }
    QDateTime moment{QDate{2026, 12, 14}, QTime{10, 32, 5}, Qt::OffsetFromUTC, 3600};
    QDateTime now() const override { return moment; }
};

// Holds the hash in memory; can be made to refuse writes.
class FakePasswordStore : public prefs::PasswordStore {
public:
    std::string stored;
    bool writable = true;
    int writes = 0;
    std::string hash() const override { return stored; }
    std::string location() const override { return "/home/clerk/.config/Hourleaf/password"; }
    bool write(std::string_view h) override {
        ++writes;
        if (!writable) return false;
        stored = std::string(h);
        return true;
    }
};

// Records the pages it is given; no paper, no files.
class FakePrinter : public form::Printer {
public:
    bool installed = true;
    std::string failure;  // returned by print and exportPdf
    std::vector<std::vector<docs::ReportPage>> printed;
    std::vector<std::string> pdfPaths;
    bool hasDefaultPrinter() override { return installed; }
    int lineHeightTwips(int pointSize) override { return pointSize * 24; }
    std::string print(const std::vector<docs::ReportPage>& pages) override {
        if (failure.empty()) printed.push_back(pages);
        return failure;
    }
    std::string exportPdf(const std::vector<docs::ReportPage>& pages,
                          const std::string& path) override {
        if (failure.empty()) {
            printed.push_back(pages);
            pdfPaths.push_back(path);
        }
        return failure;
    }
};

// Keeps cards in memory under names that sort oldest first.
class FakeCardRecovery : public form::CardRecovery {
public:
    std::map<std::string, docs::CardCells> cards;
    std::map<std::string, docs::KeptCorrection> corrections;  // kept with the card of the name
    std::vector<std::string> discarded;
    bool writable = true;
    int keeps = 0;
    std::string keep(const form::KeptCard& card) override {
        ++keeps;
        if (!writable) return {};
        char name[16];
        std::snprintf(name, sizeof name, "card%04d", keeps);
        cards[name] = card.cells;
        if (card.correction) corrections[name] = *card.correction;
        return name;
    }
    std::vector<std::string> kept() override {
        std::vector<std::string> names;
        for (const auto& [name, cells] : cards) names.push_back(name);
        return names;
    }
    std::set<std::string> heldElsewhere;  // claimed by another program
    std::set<std::string> claimed;
    std::vector<std::string> released;
    bool claim(const std::string& name) override {
        if (!cards.contains(name) || heldElsewhere.contains(name)) return false;
        return claimed.insert(name).second;
    }
    void release(const std::string& name) override {
        released.push_back(name);
        claimed.erase(name);
    }
    std::optional<form::KeptCard> read(const std::string& name) override {
        const auto it = cards.find(name);
        if (it == cards.end() || it->second.size() != docs::CardRows) return std::nullopt;
        form::KeptCard card{it->second, std::nullopt};
        if (const auto c = corrections.find(name); c != corrections.end()) card.correction = c->second;
        return card;
    }
    void discard(const std::string& name) override {
        discarded.push_back(name);
        cards.erase(name);
        corrections.erase(name);
        claimed.erase(name);
    }
};

// A main window model wired to fakes.
struct FormFixture {
    FakeDialogs dialogs;
    FakeSounds sounds;
    FakeSettings settings;
    FakeDesktop desktop;
    FakeHelp help;
    FakeClock clock;
    FakePasswordStore passwords;
    FakePrinter printer;
    FakeCardRecovery recovery;
    form::MainForm form{form::Services{dialogs, sounds, settings, desktop, help, clock, passwords,
                                    printer, recovery}};
};

}  // namespace hl::test
