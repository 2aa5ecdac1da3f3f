// The password lock on the rounding choice: setting, changing or removing it
// through the padlock, and the check before a rounding change. Only an
// Argon2id hash of the password is ever kept.
#include <QString>

#include "form1.h"
#include "prefs/cues.h"
#include "prefs/password_store.h"
#include "texts.h"

namespace hl::form {

namespace {
std::string lowerCase(const std::string& s) {
    return QString::fromStdString(s).toLower().toStdString();
}
}  // namespace

void Form1::readPassword() { password = m_svc.passwords.hash(); }

void Form1::closePasswordWindows() {
    FrmPasswordhlc.loaded = false;
    FrmPasswordCk.loaded = false;
}

void Form1::Image3_Click() {
    readPassword();
    if (!password.empty()) {
        const auto typed = m_svc.dialogs.inputBox(
            std::string(texts::kChangePassword1) + cr + texts::kChangePassword2,
            texts::kChangePasswordTitle, true);
        if (!prefs::verifyPassword(password, typed.value_or(std::string()))) {
            m_svc.dialogs.message(texts::kIncorrectPassword, Icon::Exclamation);
            return;
        }
    }
    auto& w = FrmPasswordhlc;
    if (w.loaded) {
        ++w.raiseRequests;
        return;
    }
    w.loaded = true;
    w.Txtpassword.text.clear();
    w.TxtPassconfirm.text.clear();
    w.Label2.visible = false;
    w.TxtPassconfirm.visible = false;
    w.focused = &w.Txtpassword;
}

char Form1::Txtpassword_KeyPress(char key) {
    if (key != '\r') return key;
    auto& w = FrmPasswordhlc;
    w.Txtpassword.text = lowerCase(w.Txtpassword.text);
    w.Label2.visible = true;
    w.TxtPassconfirm.visible = true;
    w.focused = &w.TxtPassconfirm;
    return 0;
}

char Form1::TxtPassconfirm_KeyPress(char key) {
    if (key != '\r') return key;
    auto& w = FrmPasswordhlc;
    w.TxtPassconfirm.text = lowerCase(w.TxtPassconfirm.text);
    if (w.TxtPassconfirm.text != w.Txtpassword.text) {
        m_svc.dialogs.message(texts::kReconfirm, Icon::Exclamation);
        w.TxtPassconfirm.text.clear();
        w.focused = &w.TxtPassconfirm;
        return 0;
    }
    const std::string& chosen = w.TxtPassconfirm.text;
    // The empty password removes the lock.
    const std::string hash = chosen.empty() ? std::string() : prefs::hashPassword(chosen);
    const bool stored = (chosen.empty() || !hash.empty()) && m_svc.passwords.write(hash);
    readPassword();  // the lock in force is what the store holds
    w.loaded = false;
    w.Txtpassword.text.clear();
    w.TxtPassconfirm.text.clear();
    if (!stored) {
        warn(texts::kPasswordNotStored);
        return 0;
    }
    m_svc.sounds.play(prefs::Cue::PasswordSaved);
    m_svc.dialogs.message(texts::kPasswordSaved, Icon::Exclamation);
    return 0;
}

void Form1::FrmPasswordhlc_Cancel_Click() {
    FrmPasswordhlc.loaded = false;
    FrmPasswordhlc.Txtpassword.text.clear();
    FrmPasswordhlc.TxtPassconfirm.text.clear();
}

void Form1::selectRoundingButton(int n) {
    OptionButton* buttons[] = {&Optrnd1, &Optrnd4, &OptrndT4};
    for (int i = 0; i < 3; ++i) buttons[i]->value = i + 1 == n;
}

void Form1::openPasswordCheck(int clickedOption) {
    auto& w = FrmPasswordCk;
    if (w.loaded) {
        // The first click's check is still open: it alone decides.
        selectRoundingButton(previousrndopts);
        ++w.raiseRequests;
        return;
    }
    w.loaded = true;
    w.TxtPasswordCk.text.clear();
    w.focused = &w.TxtPasswordCk;
    previousrndopts2 = previousrndopts;
    previousrndopts = clickedOption;
    // The clicked button shows selected; the rule in force is unchanged.
    selectRoundingButton(clickedOption);
}

void Form1::showRoundingCaption(int n) {
    const struct {
        Colour colour;
        ShownText caption;
    } rows[] = {{rgb(128, 128, 255), texts::kRound1},
                {rgb(128, 255, 128), texts::kRound2},
                {rgb(255, 128, 128), texts::kRound3}};
    LblRound.back = rows[n - 1].colour;
    LblRound.text = rows[n - 1].caption;
}

char Form1::TxtPasswordCk_KeyPress(char key) {
    if (key != '\r') return key;
    auto& w = FrmPasswordCk;
    readPassword();
    if (prefs::verifyPassword(password, w.TxtPasswordCk.text)) {
        selectRoundingButton(previousrndopts);
        showRoundingOption(previousrndopts);
    } else {
        m_svc.dialogs.message(texts::kIncorrectPassword, Icon::Exclamation);
        if (previousrndopts2 >= 1 && previousrndopts2 <= 3) {
            previousrndopts = previousrndopts2;
            selectRoundingButton(previousrndopts2);
            const char* values[] = {"1", "4", "41"};
            Totrnd = values[previousrndopts2 - 1];
            showRoundingCaption(previousrndopts2);
        }
    }
    w.TxtPasswordCk.text.clear();
    w.loaded = false;
    return 0;
}

void Form1::FrmPasswordCk_Cancel_Click() {
    auto& w = FrmPasswordCk;
    if (previousrndopts2 >= 1 && previousrndopts2 <= 3) {
        // Selecting the button runs its click, which only clears cancelck.
        cancelck = 1;
        selectRoundingButton(previousrndopts2);
        switch (previousrndopts2) {
            case 1: Optrnd1_Click(); break;
            case 2: Optrnd4_Click(); break;
            default: OptrndT4_Click(); break;
        }
        showRoundingCaption(previousrndopts2);
        previousrndopts = previousrndopts2;
    }
    w.TxtPasswordCk.text.clear();
    w.loaded = false;
}

}  // namespace hl::form
