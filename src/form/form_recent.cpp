// Other ways to open a card: the recent list under Open Recent, a file dropped
// on the window, and the list of cards saved in this run. Each goes the way
// Open does, its questions first.
#include <sys/stat.h>

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <string>

#include "main_form.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

std::vector<std::string> MainForm::recentCardCaptions() const {
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < m_recentCards.size(); ++i) {
        std::string caption = "&" + std::to_string(i + 1) + " ";
        // An ampersand of the path is shown, not taken for a mnemonic.
        for (char c : m_recentCards[i]) caption += c == '&' ? std::string("&&") : std::string(1, c);
        captions.push_back(std::move(caption));
    }
    return captions;
}

void MainForm::rememberRecentCard(const std::string& path) {
    const std::string full =
        QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
    std::erase(m_recentCards, full);
    m_recentCards.insert(m_recentCards.begin(), full);
    if (m_recentCards.size() > kRecentCardCount) m_recentCards.resize(kRecentCardCount);
    m_svc.settings.saveList(prefs::kRecentCardsSection, prefs::kRecentCardKeyStem, m_recentCards);
    updateMenus();
}

// Open's own checks and question, before the card on screen is replaced: the
// options panel must be closed, and a working card may be saved first.
bool MainForm::readyToReplaceCard() {
    if (optionsOpen()) {
        warningCue();
        m_svc.dialogs.message(texts::kCloseOptionsScreen, Icon::None);
        return false;
    }
    if (!viewingSavedCard() && sheet.hasAnyEntry() && askToSave() && !saveCard()) {
        setFocus(&punch.inBox);
        return false;
    }
    return true;
}

bool MainForm::openFromList(const std::string& path, bool fromRecentList) {
    // Where Open is not available (a row half entered, the row editor open),
    // neither is any other way to open.
    if (!menus.openCard.enabled || modalOpen()) return false;
    // By the path's own bytes: a name that is not valid UTF-8 is still found.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        warningCue();
        const ShownText& after = fromRecentList ? texts::kTakenOffRecent : texts::kMovedOrDeleted;
        if (fromRecentList) {
            std::erase(m_recentCards, path);
            m_svc.settings.saveList(prefs::kRecentCardsSection, prefs::kRecentCardKeyStem,
                                    m_recentCards);
            updateMenus();
        }
        m_svc.dialogs.message(
            std::string(texts::kCardFileMissing) + lineBreak + path + lineBreak + lineBreak + after,
            Icon::Exclamation);
        return false;
    }
    if (!readyToReplaceCard()) return false;
    openPath(path);
    return true;
}

void MainForm::openRecent(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_recentCards.size()) return;
    const std::string path = m_recentCards[static_cast<std::size_t>(index)];
    openFromList(path, true);
}

bool MainForm::acceptsDrop(const std::string& path) const {
    if (!menus.openCard.enabled || modalOpen()) return false;
    return QFileInfo(QString::fromStdString(path)).suffix().compare(u"hlc", Qt::CaseInsensitive) ==
           0;
}

void MainForm::openDroppedFile(const std::string& path) {
    if (!acceptsDrop(path)) return;
    if (!readyToReplaceCard()) return;
    openPath(path);
}

void MainForm::savedListActivated(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_savedListPaths.size()) return;
    const std::string path = m_savedListPaths[static_cast<std::size_t>(index)];
    openFromList(path, false);
}

}  // namespace hl::form
