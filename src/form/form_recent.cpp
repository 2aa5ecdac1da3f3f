// Other ways to open a card: the recent list under Open Recent, a file dropped
// on the window, and the list of cards saved in this run. Each goes the way
// Open does, its questions first.
#include <sys/stat.h>

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <string>

#include "documents/card_file.h"
#include "main_form.h"
#include "prefs/settings_store.h"
#include "texts.h"

namespace hl::form {

std::string elidedPath(const std::string& path) {
    // Counted and cut in characters, never inside one.
    const QString full = QString::fromStdString(path);
    if (full.size() <= static_cast<qsizetype>(kShownPathLength)) return path;
    const qsizetype keep = static_cast<qsizetype>(kShownPathLength) - 1;
    qsizetype head = keep / 2;
    qsizetype tail = keep - head;
    if (full.at(head - 1).isHighSurrogate()) --head;
    if (full.at(full.size() - tail).isLowSurrogate()) --tail;
    return (full.left(head) + QChar(0x2026) + full.right(tail)).toStdString();
}

std::vector<std::string> MainForm::recentCardCaptions() const {
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < m_recentCards.size(); ++i) {
        std::string caption = "&" + std::to_string(i + 1) + " ";
        // An ampersand of the path is shown, not taken for a mnemonic.
        for (char c : elidedPath(m_recentCards[i]))
            caption += c == '&' ? std::string("&&") : std::string(1, c);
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
    updateCommandState();
}

// Open's own checks and question, before the card on screen is replaced: the
// options panel must be closed, and a working card may be saved first.
bool MainForm::readyToReplaceCard() {
    if (optionsOpen()) {
        warningCue();
        m_svc.dialogs.message(texts::kCloseOptionsScreen, Icon::None);
        return false;
    }
    if (!viewingSavedCard() && sheet.hasAnyEntry()) {
        const Answer answer = askToSave();
        if (answer == Answer::Cancel) return false;
        if (answer == Answer::Yes && !saveCard()) {
            setFocus(&punch.inBox);
            return false;
        }
    }
    return true;
}

bool MainForm::openFromList(const std::string& path, bool fromRecentList) {
    // Where Open is not available (a row half entered, the row editor open),
    // neither is any other way to open.
    if (!command(CommandId::OpenCard).enabled || modalOpen()) return false;
    // By the path's own bytes: a name that is not valid UTF-8 is still found.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists || !S_ISREG(st.st_mode)) {
        warningCue();
        if (fromRecentList) {
            std::erase(m_recentCards, path);
            m_svc.settings.saveList(prefs::kRecentCardsSection, prefs::kRecentCardKeyStem,
                                    m_recentCards);
            updateCommandState();
        }
        std::string text;
        if (exists) {
            // Something is there, but no card can be: the reader says what it is.
            text = std::string(texts::kOpenRefused) + lineBreak + elidedPath(path) + lineBreak +
                   lineBreak + docs::readCardFile(docs::pathFromNative(QByteArray::fromStdString(path))).reason.toStdString();
            if (fromRecentList) text += lineBreak + lineBreak + texts::kTakenOffRecent;
        } else {
            const ShownText& after =
                fromRecentList ? texts::kTakenOffRecent : texts::kMovedOrDeleted;
            text = std::string(texts::kCardFileMissing) + lineBreak + elidedPath(path) + lineBreak +
                   lineBreak + after;
        }
        m_svc.dialogs.message(text, Icon::Exclamation);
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
    if (!command(CommandId::OpenCard).enabled || modalOpen()) return false;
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
