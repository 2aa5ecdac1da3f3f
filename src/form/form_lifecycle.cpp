// The life of a card: starting it on the start panel, erasing it, and leaving
// the program. Each of them offers to save unsaved work first.
#include <QLocale>
#include <QString>
#include <string_view>

#include "documents/card_file.h"
#include "documents/tab_date.h"
#include "key_codes.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "texts.h"

namespace hl::form {

Answer MainForm::askToSave() {
    warningCue();
    return m_svc.dialogs.questionOrCancel(texts::kSaveQuestion);
}

void MainForm::startClicked() {
    // A verification is ended by Escape, with its agreement recorded.
    if (verifying()) {
        warn(texts::kVerifyFirst, texts::kVerifyTitle);
        return;
    }
    // A row in hand is put back first: the card is saved or cleared as it was.
    if (editorOpen()) escapePressed();
    if (viewingSavedCard()) {
        sheet.clearEntryRows(Sheet::FirstEntryRow, Sheet::SpareRow);
    } else {
        if (sheet.isCardStarted() && sheet.hasAnyEntry()) {
            const Answer answer = askToSave();
            if (answer == Answer::Cancel) return;
            if (answer == Answer::Yes) {
                if (!saveCard()) {
                    setFocus(&punch.inBox);
                    return;
                }
                // Saved and cleared; the next click opens the start panel.
                employee.name.text.clear();
                clearCard();
                return;
            }
            clearCard();
        }
        if (optionsOpen()) {
            warn(texts::kCloseOptions);
            return;
        }
    }
    showSavedCardView(false);
    sheet.enabled = false;
    if (soundsOn()) m_svc.sounds.play(prefs::Cue::Start);
    total.hoursBox.text.clear();
    sheet.clearEntryRows(Sheet::FirstEntryRow, Sheet::LastEntryRow);
    sheet.cursorRow = 1;
    sheet.cursorCol = Sheet::InCol;
    sheet.topRow = Sheet::FirstEntryRow;
    editor.insertedRowOpen = false;
    clearHistory();
    punch.inBox.text.clear();
    punch.outBox.text.clear();
    employee.frame.visible = false;
    startPanel.frame.visible = true;
    // The date box keeps its heading on every start, not the first only.
    startPanel.dateHeading.visible = true;
    setFocus(&startPanel.employeeBox);
    punch.setBoxesEnabled(false);
}

std::string MainForm::startPanelName() const {
    // A pasted name may still hold what the key filter keeps out.
    std::string name;
    for (char c : startPanel.employeeBox.text)
        if (std::string_view(texts::kNameForbidden).find(c) == std::string_view::npos) name += c;
    return name;
}

std::string MainForm::nameRefusal(const std::string& name) const {
    docs::CardCells cells(docs::CardRows);
    cells[1][3] = name;
    const docs::EncodeResult encoded = docs::encodeCard(cells);
    return encoded.ok ? std::string() : encoded.reason.toStdString();
}

char MainForm::employeeKeyPress(char key) {
    // The card file has no way to carry these inside a cell.
    if (key == '"' || key == '\t' || key == '\n') return 0;
    if (key != keys::kEnterChar) return key;
    // Refused now, while the name can still be changed, not at the first save.
    if (const std::string refusal = nameRefusal(startPanelName()); !refusal.empty()) {
        warn(refusal);
        setFocus(&startPanel.employeeBox);
        return 0;
    }
    startPanel.dateBox.text = docs::todayForNameBox(m_svc.clock.today(), QLocale()).toStdString();
    setFocus(&startPanel.dateBox);
    return 0;
}

char MainForm::dateKeyPress(char key) {
    if (key != keys::kEnterChar) return key;
    const auto date = docs::parseDateBox(QString::fromStdString(startPanel.dateBox.text), QLocale(),
                                         m_svc.clock.today());
    if (date) {
        setFocus(&startPanel.okButton);
    } else {
        warn(texts::kNoTabDate);
        startPanel.dateBox.text.clear();
        setFocus(&startPanel.dateBox);
    }
    return 0;
}

void MainForm::startOkClicked() {
    // Only the panel on screen confirms: an opened card closed it.
    if (!startPanel.frame.visible) return;
    const std::string name = startPanelName();
    if (const std::string refusal = nameRefusal(name); !refusal.empty()) {
        warn(refusal);
        setFocus(&startPanel.employeeBox);
        return;
    }
    startPanel.employeeBox.text = name;
    employee.name.text = name.empty() ? texts::kNoNameEntered : name;
    const auto date = docs::parseDateBox(QString::fromStdString(startPanel.dateBox.text), QLocale(),
                                         m_svc.clock.today());
    if (!date) {
        warn(texts::kNoTabDate);
        startPanel.dateBox.text.clear();
        setFocus(&startPanel.dateBox);
        return;
    }
    sheet.setCellText(Sheet::DateRow, Sheet::HeaderValueCol,
                      docs::sheetDate(*date, QLocale()).toStdString());
    sheet.setCellText(Sheet::EmployeeRow, Sheet::HeaderValueCol, name);
    employee.frame.visible = true;
    sheet.enabled = true;
    for (Control* c : {&punch.inBox, &total.frame, &punch.frame, &total.hoursBox, &punch.inLabel,
                       &total.hoursLabel, &saved.listHeading, static_cast<Control*>(&saved.list)})
        c->enabled = true;
    punch.outBox.enabled = false;
    punch.outLabel.enabled = false;
    startPanel.dateHeading.visible = false;
    startPanel.employeeBox.text.clear();
    startPanel.dateBox.text.clear();
    startPanel.frame.visible = false;
    setFocus(&punch.inBox);
}

bool MainForm::closeStartPanel() {
    if (!startPanel.frame.visible || modalOpen()) return false;
    // As if Start had not been clicked on a card: no card is in use.
    startPanel.frame.visible = false;
    startPanel.employeeBox.text.clear();
    startPanel.dateBox.text.clear();
    clearCard();
    employee.name.text.clear();
    employee.frame.visible = false;
    punch.setBoxesEnabled(false);
    sheet.enabled = false;
    setFocus(&startPanel.startButton);
    return true;
}

void MainForm::clearCard() {
    sheet.clearEntryRows(Sheet::FirstEntryRow, Sheet::SpareRow);
    sheet.clearHeaderValues();
    total.hoursBox.text.clear();
    editor.insertedRowOpen = false;
    // A half row cleared with the card leaves no OUT awaited.
    m_outPunchAwaited = false;
    m_correction.reset();
    if (m_verify) {
        m_verify.reset();
        punch.frame.text = texts::kTimePunched;
    }
    m_openedCorrections.reset();
    clearHistory();
}

void MainForm::fullErase() {
    if (soundsOn()) m_svc.sounds.play(prefs::Cue::Erase);
    clearCard();
    punch.setBoxesEnabled(false);
    sheet.enabled = false;
    sheet.cursorRow = 1;
    sheet.cursorCol = Sheet::InCol;
    employee.frame.visible = false;
    setFocus(&startPanel.startButton);
    punch.frame.visible = true;
    punch.inBox.text.clear();
    punch.outBox.text.clear();
    showSavedCardView(false);
}

void MainForm::shortErase() {
    clearCard();
    employee.name.text.clear();
    setFocus(&startPanel.startButton);
}

void MainForm::eraseCardClicked() {
    if (editorOpen()) {
        warn(texts::kEraseInEditor);
        return;
    }
    if (!sheet.isCardStarted()) {
        warn(texts::kAlreadyErased);
        return;
    }
    if (viewingSavedCard()) {
        // An opened file is only a view: its erase always sounds.
        m_svc.sounds.play(prefs::Cue::Erase);
        showSavedCardView(false);
        shortErase();
        return;
    }
    const Answer answer = sheet.hasAnyEntry() ? askToSave() : Answer::No;
    if (answer == Answer::Cancel) return;
    if (answer == Answer::No) {
        fullErase();
        return;
    }
    if (!saveCard()) {
        punch.inBox.enabled = true;
        punch.outBox.enabled = false;
        setFocus(&punch.inBox);
        punch.inBox.text.clear();
        punch.outBox.text.clear();
        return;
    }
    shortErase();
}

bool MainForm::confirmExit() {
    // Rows keyed to verify a card are not offered for saving: the card is on disk.
    if (!viewingSavedCard() && !verifying() && !total.hoursBox.text.empty()) {
        const Answer answer = askToSave();
        if (answer == Answer::Cancel) return false;
        if (answer == Answer::Yes) {
            // A row in hand is put back first, so the card saved is whole.
            if (editorOpen()) escapePressed();
            if (!saveCard()) return false;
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
