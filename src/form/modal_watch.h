// The dialogs as the model uses them, counting the modal boxes open at the
// moment: while one is, commands that would act behind it are refused.
#pragma once

#include "services.h"

namespace hl::form {

// Wraps another Dialogs and forwards each call to it unchanged, while counting how many forwarded
// calls are still running; modalOpen() reports whether that count is above zero. Each override
// builds an Open guard on m_open before forwarding, so the count stays raised for exactly as long
// as the inner box is up. If a second box starts before the first returns, the count reaches two
// and modalOpen() stays true until both have returned.
class ModalWatch : public Dialogs {
  public:
    // Only a reference is kept: the wrapped Dialogs must outlive this object.
    explicit ModalWatch(Dialogs& inner) : m_inner(inner) {}

    bool modalOpen() const { return m_open > 0; }

    void message(const std::string& text, Icon icon, const std::string& title) override {
        // The guard is built before the forwarded call, so the count is already raised while the
        // inner box is showing.
        Open open(m_open);
        m_inner.message(text, icon, title);
    }
    bool question(const std::string& text, const std::string& title) override {
        Open open(m_open);
        return m_inner.question(text, title);
    }
    Answer questionOrCancel(const std::string& text, const std::string& title) override {
        Open open(m_open);
        return m_inner.questionOrCancel(text, title);
    }
    int chooseButton(const std::string& text, const std::string& title,
                     const std::vector<std::string>& buttons, int escapeIndex) override {
        Open open(m_open);
        return m_inner.chooseButton(text, title, buttons, escapeIndex);
    }
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        bool masked, const std::string& forbidden) override {
        Open open(m_open);
        return m_inner.inputBox(prompt, title, masked, forbidden);
    }
    std::optional<std::string> saveFile(const SuggestedFile& suggested) override {
        Open open(m_open);
        return m_inner.saveFile(suggested);
    }
    std::optional<std::string> openFile() override {
        Open open(m_open);
        return m_inner.openFile();
    }
    std::vector<std::string> openFiles() override {
        Open open(m_open);
        return m_inner.openFiles();
    }
    std::optional<std::string> chooseFolder() override {
        Open open(m_open);
        return m_inner.chooseFolder();
    }
    std::optional<std::string> saveOtherFile(const std::string& filter, const std::string& suffix,
                                             const SuggestedFile& suggested) override {
        Open open(m_open);
        return m_inner.saveOtherFile(filter, suffix, suggested);
    }
    std::optional<Colour> pickColour(Colour initial) override {
        Open open(m_open);
        return m_inner.pickColour(initial);
    }
    bool editEmployees() override {
        Open open(m_open);
        return m_inner.editEmployees();
    }

  private:
    // Counts one box for as long as it is open, however it is left.
    struct Open {
        explicit Open(int& n) : count(n) { ++count; }
        // Runs on a normal return and during exception unwinding alike, so a throwing dialog never
        // leaves the count raised.
        ~Open() { --count; }
        // A copy would decrement twice for one increment.
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;
        int& count;
    };
    Dialogs& m_inner;
    int m_open = 0;
};

}  // namespace hl::form
