// Saving the card to an .hlc file, opening one for viewing, and the list of
// cards saved in this run.
#include <QFileInfo>
#include <QString>
#include <optional>
#include <string>

#include "documents/card_file.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

void MainForm::saveCardClicked() { saveCard(); }

bool MainForm::saveCard() {
    if (!sheet.hasAnyEntry()) {
        warningCue();
        m_svc.dialogs.message(texts::kNoEntriesToSave, Icon::None);
        return true;  // nothing to lose
    }
    std::optional<std::string> newName;
    if (sheet.cellText(1, 3).empty()) {
        warningCue();
        newName = m_svc.dialogs.inputBox(joinLines(texts::kNeedName), kAppTitle, false,
                                         texts::kNameForbidden);
        if (!newName || newName->empty()) return false;
    }

    // Refuse what the file cannot carry before the user picks a file, and
    // before a name that could never be saved sticks to the card.
    docs::CardCells cells = sheet.dump();
    if (newName) cells[1][3] = *newName;
    cells[Sheet::SpareRow][3] = total.hoursBox.text;
    if (const auto encoded = docs::encodeCard(cells); !encoded.ok) {
        warn(encoded.reason.toStdString());
        return false;
    }
    if (newName) {
        sheet.setCellText(1, 3, *newName);
        employee.name.text = *newName;
    }

    const int row = sheet.cursorRow;
    const int col = sheet.cursorCol;
    const auto path = m_svc.dialogs.saveFile({});
    if (!path || path->empty()) {
        punch.inBox.enabled = true;
        punch.outBox.enabled = false;
        return false;
    }
    sheet.setCellText(Sheet::SpareRow, 3, total.hoursBox.text);
    const auto written =
        docs::writeCardFile(QString::fromStdString(*path), sheet.dump(), saveFaults);
    sheet.cursorRow = row;
    sheet.cursorCol = col;
    if (!written.ok) {
        // The card was not saved: callers must not clear it.
        warn(written.reason.toStdString());
        return false;
    }
    saved.list.items.push_back(employee.name.text);
    return true;
}

void MainForm::openCardClicked() {
    if (optionsOpen()) {
        warningCue();
        m_svc.dialogs.message(texts::kCloseOptionsScreen, Icon::None);
        return;
    }
    // Opening replaces the card on screen: offer to keep a working one first.
    if (!viewingSavedCard() && sheet.hasAnyEntry() && askToSave() && !saveCard()) {
        setFocus(&punch.inBox);
        return;
    }
    sheet.enabled = true;
    const auto path = m_svc.dialogs.openFile();
    if (!path || path->empty()) {
        if (sheet.hasAnyEntry()) {
            punch.inBox.enabled = true;
            punch.outBox.enabled = false;
            setFocus(&punch.inBox);
        } else {
            punch.setBoxesEnabled(false);
            setFocus(&startPanel.startButton);
        }
        return;
    }
    openPath(*path);
}

void MainForm::openPath(const std::string& path) {
    const QString full = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    // The whole file is checked before the card on screen is touched.
    const docs::DecodeResult read = docs::readCardFile(full);
    if (!read.ok) {
        warn(std::string(texts::kOpenRefused) + lineBreak + lineBreak + read.reason.toStdString());
        return;
    }
    showOpenedCard(full.toStdString(), read.cells);
}

void MainForm::showOpenedCard(const std::string& path, const docs::CardCells& cells) {
    employee.frame.visible = false;
    showSavedCardView(true);
    saved.filePath.text = texts::kFilePath + path;
    sheet.load(cells);
    sheet.cursorRow = 1;
    sheet.cursorCol = 1;
    // The total as it was saved, under the rounding of that time.
    total.hoursBox.text = sheet.cellText(Sheet::SpareRow, 3);
    total.savedRoundingNote.text = texts::kRoundOpenFile;
    const std::string& name = sheet.cellText(1, 3);
    employee.name.text = name.empty() ? texts::kNoNameEntered : name;
    // The frame too: a file opened before any card leaves it off from start-up.
    for (Control* c : {&total.hoursLabel, &total.hoursBox, &punch.frame, &total.frame})
        c->enabled = true;
    punch.setBoxesEnabled(false);
    setFileCommands(true);
    // The card that had an inserted row pending is gone.
    editor.insertedRowOpen = false;
}

void MainForm::showSavedCardView(bool on) {
    saved.viewing = on;
    for (Control* c : {&saved.notice, &saved.filePath, &total.savedRoundingNote}) c->visible = on;
}

}  // namespace hl::form
