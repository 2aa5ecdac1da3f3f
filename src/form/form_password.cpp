// The password lock on the rounding choice: setting, changing or removing it
// through the padlock, and the check before a rounding change. Only an
// Argon2id hash of the password is ever kept.
#include <QString>

#include "choices.h"
#include "key_codes.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "prefs/password_store.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

namespace {
std::string lowerCase(const std::string& s) {
    return QString::fromStdString(s).toLower().toStdString();
}
}  // namespace

void MainForm::readPassword() { passwordHash = m_svc.passwords.hash(); }

bool MainForm::tellIfPasswordUnreadable() {
    if (passwordHash.empty()) return false;
    // The library is opened only now; without it the hash is not damaged,
    // only out of reach.
    if (!prefs::passwordCheckingAvailable()) {
        m_svc.dialogs.message(texts::kPasswordCheckUnavailable, Icon::Exclamation);
        return true;
    }
    if (prefs::isPasswordHash(passwordHash)) return false;
    m_svc.dialogs.message(
        texts::kPasswordUnreadable + m_svc.passwords.location() + texts::kPasswordUnreadableEnd,
        Icon::Exclamation);
    return true;
}

void MainForm::closePasswordWindows() {
    passwordSetWindow.loaded = false;
    passwordCheckWindow.loaded = false;
}

void MainForm::padlockClicked() {
    readPassword();
    // No old password could ever match: say how to get out instead of asking.
    if (tellIfPasswordUnreadable()) return;
    if (!passwordHash.empty()) {
        const auto typed = m_svc.dialogs.inputBox(
            std::string(texts::kChangePassword1) + lineBreak + texts::kChangePassword2,
            texts::kChangePasswordTitle, true);
        if (!prefs::verifyPassword(passwordHash, typed.value_or(std::string()))) {
            m_svc.dialogs.message(texts::kIncorrectPassword, Icon::Exclamation);
            return;
        }
    }
    auto& w = passwordSetWindow;
    if (w.loaded) {
        ++w.raiseRequests;
        return;
    }
    w.loaded = true;
    w.passwordBox.text.clear();
    w.confirmBox.text.clear();
    w.confirmPrompt.visible = false;
    w.confirmBox.visible = false;
    w.focused = &w.passwordBox;
}

char MainForm::passwordKeyPress(char key) {
    if (key != keys::kEnterChar) return key;
    auto& w = passwordSetWindow;
    w.passwordBox.text = lowerCase(w.passwordBox.text);
    w.confirmPrompt.visible = true;
    w.confirmBox.visible = true;
    w.focused = &w.confirmBox;
    return 0;
}

char MainForm::confirmKeyPress(char key) {
    if (key != keys::kEnterChar) return key;
    auto& w = passwordSetWindow;
    w.confirmBox.text = lowerCase(w.confirmBox.text);
    if (w.confirmBox.text != w.passwordBox.text) {
        m_svc.dialogs.message(texts::kReconfirm, Icon::Exclamation);
        w.confirmBox.text.clear();
        w.focused = &w.confirmBox;
        return 0;
    }
    const std::string& chosen = w.confirmBox.text;
    // The empty password removes the lock.
    const std::string hash = chosen.empty() ? std::string() : prefs::hashPassword(chosen);
    const bool stored = (chosen.empty() || !hash.empty()) && m_svc.passwords.write(hash);
    readPassword();  // the lock in force is what the store holds
    w.loaded = false;
    w.passwordBox.text.clear();
    w.confirmBox.text.clear();
    if (!stored) {
        warn(texts::kPasswordNotStored);
        return 0;
    }
    m_svc.sounds.play(prefs::Cue::PasswordSaved);
    m_svc.dialogs.message(texts::kPasswordSaved, Icon::Exclamation);
    return 0;
}

void MainForm::passwordSetCancelled() {
    passwordSetWindow.loaded = false;
    passwordSetWindow.passwordBox.text.clear();
    passwordSetWindow.confirmBox.text.clear();
}

void MainForm::selectRoundingButton(std::optional<Rounding> rounding) {
    OptionButton* buttons[] = {&options.roundMinuteOption, &options.roundRowQuarterOption,
                               &options.roundTotalQuarterOption};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        buttons[i]->value = rounding && optionIndex(*rounding) == i;
}

void MainForm::openPasswordCheck(Rounding clickedOption) {
    auto& w = passwordCheckWindow;
    if (w.loaded) {
        // The first click's check is still open: it alone decides.
        selectRoundingButton(options.roundingChoice);
        ++w.raiseRequests;
        return;
    }
    w.loaded = true;
    w.passwordBox.text.clear();
    w.focused = &w.passwordBox;
    // The window stays: Cancel puts the option back as ever.
    tellIfPasswordUnreadable();
    options.roundingBeforeCheck = options.roundingChoice;
    options.roundingChoice = clickedOption;
    // The clicked button shows selected; the rule in force is unchanged.
    selectRoundingButton(clickedOption);
}

char MainForm::passwordCheckKeyPress(char key) {
    if (key != keys::kEnterChar) return key;
    auto& w = passwordCheckWindow;
    readPassword();
    if (prefs::verifyPassword(passwordHash, w.passwordBox.text)) {
        selectRoundingButton(options.roundingChoice);
        if (options.roundingChoice) showRoundingOption(*options.roundingChoice);
    } else {
        m_svc.dialogs.message(prefs::passwordCheckingAvailable() ? texts::kIncorrectPassword
                                                                 : texts::kPasswordCheckUnavailable,
                              Icon::Exclamation);
        if (const auto before = options.roundingBeforeCheck) {
            options.roundingChoice = before;
            selectRoundingButton(before);
            roundingText = prefs::storedText(*before);
            showRoundingCaption(*before);
        }
    }
    w.passwordBox.text.clear();
    w.loaded = false;
    return 0;
}

void MainForm::passwordCheckCancelled() {
    auto& w = passwordCheckWindow;
    if (const auto before = options.roundingBeforeCheck) {
        // Selecting the button runs its click, which only clears cancellingCheck.
        options.cancellingCheck = true;
        selectRoundingButton(before);
        switch (*before) {
            case Rounding::Minute:
                roundMinuteClicked();
                break;
            case Rounding::RowQuarter:
                roundRowQuarterClicked();
                break;
            case Rounding::TotalQuarter:
                roundTotalQuarterClicked();
                break;
        }
        showRoundingCaption(*before);
        options.roundingChoice = before;
    }
    w.passwordBox.text.clear();
    w.loaded = false;
}

}  // namespace hl::form
