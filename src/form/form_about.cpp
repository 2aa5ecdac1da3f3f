// Help and the About box.
#include "form1.h"
#include "texts.h"

#ifndef HOURLEAF_WEBSITE
#error "HOURLEAF_WEBSITE is set by the build"
#endif

namespace hl::form {

void Form1::mnuAbout_Click() {
    auto& a = About;
    if (a.loaded) {
        ++a.raiseRequests;  // one box at a time
        return;
    }
    a.loaded = true;
    a.Label9.text = HOURLEAF_WEBSITE;
    a.Label4.text = HOURLEAF_SUPPORT_EMAIL;
    a.Label1.text = HOURLEAF_LOGO_WORD;
    a.LblVersion.text = std::string("Hourleaf Calculator ") + HOURLEAF_VERSION_TEXT;
    a.Image5.visible = true;
    a.Image6.visible = true;
    a.timerRunning = true;
}

void Form1::About_Timer1_Timer() {
    auto& a = About;
    if (!a.loaded) return;
    if (a.Image5.visible) {
        a.Image6.visible = true;
        a.Image5.visible = false;
    } else {
        a.Image5.visible = true;
        a.Image6.visible = false;
    }
}

void Form1::About_Label9_Click() {
    const std::string url = About.Label9.text;
    if (!m_svc.desktop.openUrl(url))
        m_svc.dialogs.message(texts::kLinkFailed + url, Icon::Exclamation);
}

void Form1::About_Label4_Click() {
    const std::string url = "mailto:" + About.Label4.text;
    if (!m_svc.desktop.openUrl(url))
        m_svc.dialogs.message(texts::kLinkFailed + url, Icon::Exclamation);
}

void Form1::About_Command1_Click() {
    About.loaded = false;
    About.timerRunning = false;
}

}  // namespace hl::form
