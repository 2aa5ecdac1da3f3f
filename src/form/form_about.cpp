// Help and the About box.
#include "main_form.h"
#include "texts.h"

#ifndef HOURLEAF_WEBSITE
#error "HOURLEAF_WEBSITE is set by the build"
#endif

namespace hl::form {

// A second click while the box is loaded only counts a raise request, so the fields and the logo
// timer are set up once for each opening of the box.
void MainForm::aboutClicked() {
    auto& a = aboutWindow;
    if (a.loaded) {
        ++a.raiseRequests;  // one box at a time
        return;
    }
    a.loaded = true;
    a.website.text = HOURLEAF_WEBSITE;
    a.supportEmail.text = HOURLEAF_SUPPORT_EMAIL;
    a.logoWord.text = HOURLEAF_LOGO_WORD;
    a.programVersion.text = std::string("Hourleaf Calculator ") + HOURLEAF_VERSION_TEXT;
    a.firstLogo.visible = true;
    a.secondLogo.visible = true;
    // Both logos start visible: the first tick hides the first logo, and each later tick swaps
    // which of the two is shown.
    a.timerRunning = true;
}

void MainForm::aboutTimerTicked() {
    auto& a = aboutWindow;
    // Ticks that arrive after the box was closed change nothing.
    if (!a.loaded) return;
    if (a.firstLogo.visible) {
        a.secondLogo.visible = true;
        a.firstLogo.visible = false;
    } else {
        a.firstLogo.visible = true;
        a.secondLogo.visible = false;
    }
}

void MainForm::websiteClicked() {
    const std::string url = aboutWindow.website.text;
    if (!m_svc.desktop.openUrl(url))
        m_svc.dialogs.message(texts::kLinkFailed + url, Icon::Exclamation);
}

void MainForm::supportEmailClicked() {
    // The mailto: scheme asks the desktop to open a mail program; if it refuses, the full link is
    // shown to the user.
    const std::string url = "mailto:" + aboutWindow.supportEmail.text;
    if (!m_svc.desktop.openUrl(url))
        m_svc.dialogs.message(texts::kLinkFailed + url, Icon::Exclamation);
}

void MainForm::aboutExitClicked() {
    // Clearing loaded lets the next aboutClicked fill the box again; the logo timer stops with it.
    aboutWindow.loaded = false;
    aboutWindow.timerRunning = false;
}

}  // namespace hl::form
