// The life of a card: starting it on the start panel, erasing it, and leaving
// the program. Each of them offers to save unsaved work first.
#include <QLocale>
#include <QString>
#include <string_view>

#include "documents/tab_date.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr char kEnter = '\r';
constexpr int kFirst = hl::Sheet::FirstEntryRow;
constexpr int kLast = hl::Sheet::LastEntryRow;
constexpr int kSpare = hl::Sheet::SpareRow;
}  // namespace

bool MainForm::askToSave() {
    warningCue();
    return m_svc.dialogs.question(texts::kSaveQuestion);
}

void MainForm::startClicked() {
    // A row in hand is put back first: the card is saved or cleared as it was.
    if (rowEditorOpen()) escapePressed();
    if (savedCardNotice.visible) {
        sheet.clearEntryRows(kFirst, kSpare);
        savedRoundingNote.visible = false;
    } else {
        if (sheet.isCardStarted() && sheet.hasAnyEntry()) {
            if (askToSave()) {
                saveCardClicked();
                if (saveCancelled == 1) {
                    saveCancelled = 0;
                    setFocus(&punchInBox);
                    return;
                }
                // Saved and cleared; the next click opens the start panel.
                employeeName.text.clear();
                totalHoursBox.text.clear();
                sheet.clearEntryRows(kFirst, kSpare);
                sheet.clearHeaderValues();
                insertedRowOpen = 0;
                clearHistory();
                return;
            }
            totalHoursBox.text.clear();
            sheet.clearEntryRows(kFirst, kSpare);
            sheet.clearHeaderValues();
            insertedRowOpen = 0;
            clearHistory();
        }
        if (isOptionsOpen()) {
            warn(texts::kCloseOptions);
            return;
        }
    }
    savedCardNotice.visible = false;
    savedFilePath.visible = false;
    sheet.enabled = false;
    if (soundsOn()) m_svc.sounds.play(prefs::Cue::Start);
    totalHoursBox.text.clear();
    sheet.clearEntryRows(kFirst, kLast);
    sheet.cursorRow = 1;
    sheet.cursorCol = 1;
    sheet.topRow = kFirst;
    insertedRowOpen = 0;
    clearHistory();
    punchInBox.text.clear();
    punchOutBox.text.clear();
    employeeFrame.visible = false;
    startFrame.visible = true;
    setFocus(&employeeBox);
    for (Control* c : {&punchInBox, &punchInLabel, &punchOutBox, &punchOutLabel})
        c->enabled = false;
}

char MainForm::employeeKeyPress(char key) {
    // The card file has no way to carry these inside a cell.
    if (key == '"' || key == '\t' || key == '\n') return 0;
    if (key != kEnter) return key;
    dateBox.text = docs::todayForNameBox(m_svc.clock.today(), QLocale()).toStdString();
    setFocus(&dateBox);
    return 0;
}

char MainForm::dateKeyPress(char key) {
    if (key != kEnter) return key;
    const auto date =
        docs::parseDateBox(QString::fromStdString(dateBox.text), QLocale(), m_svc.clock.today());
    if (date) {
        setFocus(&startOkButton);
    } else {
        warn(texts::kNoTabDate);
        dateBox.text.clear();
        setFocus(&dateBox);
    }
    return 0;
}

void MainForm::startOkClicked() {
    // Only the panel on screen confirms: an opened card closed it.
    if (!startFrame.visible) return;
    // A pasted name may still hold what the key filter keeps out.
    std::string name;
    for (char c : employeeBox.text)
        if (std::string_view(texts::kNameForbidden).find(c) == std::string_view::npos) name += c;
    employeeBox.text = name;
    employeeName.text = name.empty() ? texts::kNoNameEntered : name;
    const auto date =
        docs::parseDateBox(QString::fromStdString(dateBox.text), QLocale(), m_svc.clock.today());
    if (!date) {
        warn(texts::kNoTabDate);
        dateBox.text.clear();
        setFocus(&dateBox);
        return;
    }
    sheet.setCellText(0, 3, docs::sheetDate(*date, QLocale()).toStdString());
    sheet.setCellText(1, 3, name);
    employeeFrame.visible = true;
    sheet.enabled = true;
    for (Control* c : {&punchInBox, &totalFrame, &entryFrame, &totalHoursBox, &punchInLabel,
                       &totalHoursLabel, &savedListHeading, static_cast<Control*>(&savedList)})
        c->enabled = true;
    punchOutBox.enabled = false;
    punchOutLabel.enabled = false;
    dateHeading.visible = false;
    employeeBox.text.clear();
    dateBox.text.clear();
    startFrame.visible = false;
    setFocus(&punchInBox);
}

void MainForm::fullErase() {
    if (soundsOn()) m_svc.sounds.play(prefs::Cue::Erase);
    sheet.clearEntryRows(kFirst, kSpare);
    punchInBox.enabled = false;
    punchOutBox.enabled = false;
    sheet.enabled = false;
    totalHoursBox.text.clear();
    sheet.cursorRow = 1;
    sheet.cursorCol = 1;
    employeeFrame.visible = false;
    setFocus(&startButton);
    entryFrame.visible = true;
    punchInBox.text.clear();
    punchOutBox.text.clear();
    savedRoundingNote.visible = false;
    punchInLabel.enabled = false;
    punchOutLabel.enabled = false;
    savedCardNotice.visible = false;
    savedFilePath.visible = false;
    sheet.clearHeaderValues();
    insertedRowOpen = 0;
    clearHistory();
}

void MainForm::shortErase() {
    sheet.clearEntryRows(kFirst, kSpare);
    employeeName.text.clear();
    sheet.clearHeaderValues();
    totalHoursBox.text.clear();
    setFocus(&startButton);
    insertedRowOpen = 0;
    clearHistory();
}

void MainForm::eraseCardClicked() {
    if (entryFrame.text != texts::kTimePunched) {
        warn(texts::kEraseInEditor);
        return;
    }
    if (!sheet.isCardStarted()) {
        warn(texts::kAlreadyErased);
        return;
    }
    if (savedCardNotice.visible) {
        // An opened file is only a view: its erase always sounds.
        m_svc.sounds.play(prefs::Cue::Erase);
        savedCardNotice.visible = false;
        savedRoundingNote.visible = false;
        savedFilePath.visible = false;
        shortErase();
        return;
    }
    if (!sheet.hasAnyEntry() || !askToSave()) {
        fullErase();
        return;
    }
    saveCardClicked();
    if (saveCancelled == 1) {
        saveCancelled = 0;
        punchInBox.enabled = true;
        punchOutBox.enabled = false;
        setFocus(&punchInBox);
        punchInBox.text.clear();
        punchOutBox.text.clear();
        return;
    }
    shortErase();
}

bool MainForm::confirmExit() {
    if (!savedCardNotice.visible && !totalHoursBox.text.empty()) {
        if (askToSave()) {
            // A row in hand is put back first, so the card saved is whole.
            if (rowEditorOpen()) escapePressed();
            saveCardClicked();
            if (saveCancelled == 1) {
                saveCancelled = 0;
                return false;
            }
        }
    } else {
        warningCue();
        if (!m_svc.dialogs.question(texts::kExitQuestion)) return false;
    }
    if (soundsOn()) m_svc.sounds.playAndWait(prefs::Cue::Exit);
    return true;
}

void MainForm::exitClicked() {
    if (confirmExit()) closeRequested = true;
}

bool MainForm::mayClose() {
    // After the exit command the questions were already asked; when the
    // program is ended from outside, the card is kept and nothing is asked.
    if (closeRequested) return true;
    if (m_endedFromOutside) {
        closeRequested = true;
        return true;
    }
    if (!confirmExit()) return false;
    closeRequested = true;
    return true;
}

}  // namespace hl::form
