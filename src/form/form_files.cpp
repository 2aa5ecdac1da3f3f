// Saving the card to an .hlc file, opening one for viewing, and the list of
// cards saved in this run.
#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>

#include "documents/card_file.h"
#include "form1.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr int kSpare = hl::Sheet::SpareRow;

// What the file name (the path's last part) holds that no card's name may:
// an empty text when nothing.
std::string forbiddenInFileName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"') return texts::kDoubleQuote;
        if (c == '\t') return texts::kTab;
        if (c == '\r' || c == '\n') return texts::kLineBreak;
        if (c < 0x20 || c == 0x7F) return texts::kControlCharacter;
    }
    return {};
}
}  // namespace

void Form1::mnufilesave_Click() {
    if (!Grid1.hasAnyEntry()) {
        warningCue();
        m_svc.dialogs.message(texts::kNoEntriesToSave, Icon::None);
        return;
    }
    std::optional<std::string> newName;
    if (Grid1.TextMatrix(1, 3).empty()) {
        warningCue();
        newName = m_svc.dialogs.inputBox(lines(texts::kNeedName), kAppTitle, false,
                                         texts::kNameForbidden);
        if (!newName || newName->empty()) {
            cnclsave = 1;
            return;
        }
    }

    // Refuse what the file cannot carry before the user picks a file, and
    // before a name that could never be saved sticks to the card.
    docs::CardCells cells = Grid1.dump();
    if (newName) cells[1][3] = *newName;
    cells[kSpare][3] = txtGrandtot.text;
    if (const auto encoded = docs::encodeCard(cells); !encoded.ok) {
        warn(encoded.reason.toStdString());
        cnclsave = 1;
        return;
    }
    if (newName) {
        Grid1.setTextMatrix(1, 3, *newName);
        lblempl.text = *newName;
    }

    const int row = Grid1.Row;
    const int col = Grid1.Col;
    const auto path = m_svc.dialogs.saveFile({});
    if (!path || path->empty()) {
        cnclsave = 1;
        txtin.enabled = true;
        txtout.enabled = false;
        return;
    }
    if (const std::string what = forbiddenInFileName(*path); !what.empty()) {
        warn(texts::kFileNameRefused + what + texts::kFileNameRefusedEnd);
        cnclsave = 1;
        return;
    }
    Grid1.setTextMatrix(kSpare, 3, txtGrandtot.text);
    const auto written =
        docs::writeCardFile(QString::fromStdString(*path), Grid1.dump(), saveFaults);
    Grid1.Row = row;
    Grid1.Col = col;
    if (!written.ok) {
        // The card was not saved: callers must not clear it.
        warn(written.reason.toStdString());
        cnclsave = 1;
        return;
    }
    List1.items.push_back(lblempl.text);
    m_savedListPaths.push_back(
        QFileInfo(QString::fromStdString(*path)).absoluteFilePath().toStdString());
    m_savedCard = Grid1.dump();
    rememberRecentCard(*path);
}

void Form1::mnuFileOpen_Click() {
    // Opening replaces the card on screen: offer to keep a working one first.
    if (!readyToReplaceCard()) return;
    Grid1.Enabled = true;
    const auto path = m_svc.dialogs.openFile();
    if (!path || path->empty()) {
        if (Grid1.hasAnyEntry()) {
            txtin.enabled = true;
            txtout.enabled = false;
            setFocus(&txtin);
        } else {
            for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT}) c->enabled = false;
            setFocus(&cmdstart);
        }
        return;
    }
    openPath(*path);
}

void Form1::openPath(const std::string& path) {
    const QString full = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    // The whole file is checked before the card on screen is touched.
    const docs::DecodeResult read = docs::readCardFile(full);
    if (!read.ok) {
        warn(std::string(texts::kOpenRefused) + cr + cr + read.reason.toStdString());
        return;
    }
    showOpenedCard(full.toStdString(), read.cells);
    rememberRecentCard(full.toStdString());
}

void Form1::showOpenedCard(const std::string& path, const docs::CardCells& cells) {
    // The start panel of a card not begun yet closes: the opened card is what
    // is on screen now, and the panel's OK would write over its header.
    if (framestart.visible) {
        framestart.visible = false;
        txtempl.text.clear();
        TxtHlcdate.text.clear();
        setFocus(&cmdstart);
    }
    frameempl.visible = false;
    Lblsavedfile.visible = true;
    Txtsavedfilename.visible = true;
    Txtsavedfilename.text = texts::kFilePath + path;
    Grid1.load(cells);
    Grid1.Row = 1;
    Grid1.Col = 1;
    // The total as it was saved, under the rounding of that time.
    txtGrandtot.text = Grid1.TextMatrix(kSpare, 3);
    LblRoundopenfile.text = texts::kRoundOpenFile;
    LblRoundopenfile.visible = true;
    const std::string& name = Grid1.TextMatrix(1, 3);
    lblempl.text = name.empty() ? texts::kNoNameEntered : name;
    // The frame too: a file opened before any card leaves it off from start-up.
    for (Control* c : {&lbltotHours, &txtGrandtot, &frameEntry, &frametot}) c->enabled = true;
    for (Control* c : {&txtin, &txtout, &lblIN, &lblOUT}) c->enabled = false;
    setFileCommands(true);
    // The card that had an inserted row pending is gone, and so are its steps.
    rwstillopen = 0;
    clearHistory();
}

}  // namespace hl::form
