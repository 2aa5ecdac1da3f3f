// Punch entry: the IN and OUT boxes in the 12-hour, 24-hour and decimal formats.
#include "engine/hour_math.h"
#include "engine/punch_entry.h"
#include "main_form.h"
#include "key_codes.h"
#include "prefs/cues.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr int kEnter = 13;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
}  // namespace

char MainForm::punchInKeyPress(char key) { return hl::translateKeyPress(key); }
char MainForm::punchOutKeyPress(char key) { return hl::translateKeyPress(key); }

void MainForm::punchInKeyDown(int keyCode) {
    if (savedCardNotice.visible) {
        warningCue();
        m_svc.dialogs.message(texts::kSavedCardNoEdit, Icon::None);
        punchInBox.text.clear();
        punchOutBox.text.clear();
        for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel})
            c->enabled = false;
        return;
    }
    if (keyCode == keys::kEscape) {
        escapePressed();
        return;
    }
    if (keyCode == kInsert) addBreakRow();
    if (keyCode == kDelete) deductBreakRow();
    if (keyCode == kEnter) {
        const int clock = clockFormat();
        if (clock == 12 || clock == 24) enterClockIn();
        if (clock == 0) enterDecimalIn();
    }
}

void MainForm::punchOutKeyDown(int keyCode) {
    if (keyCode == keys::kEscape) {
        escapePressed();
        return;
    }
    if (keyCode == kInsert || keyCode == kDelete) {
        warn(joinLines(texts::kNoBreakAtOut));
        setFocus(&punchOutBox);
        return;
    }
    if (keyCode == kEnter) {
        const int clock = clockFormat();
        if (clock == 12 || clock == 24) enterClockOut();
        if (clock == 0) enterDecimalOut();
    }
}

void MainForm::inRefused() {
    punchInBox.enabled = true;
    punchInBox.text.clear();
    setFocus(&punchInBox);
    punchInLabel.enabled = true;
    punchOutBox.enabled = false;
    punchOutLabel.enabled = false;
}

void MainForm::outRefused() {
    punchOutBox.enabled = true;
    punchOutBox.text.clear();
    setFocus(&punchOutBox);
    punchOutLabel.enabled = true;
    punchInBox.enabled = false;
    punchInLabel.enabled = false;
}

void MainForm::sheetFullRefusal() {
    // No entry row is free (break rows can fill the card): nothing is written
    // and the entry closes; the grid takes clicks so a row can be deleted.
    warn(texts::kLastEntry);
    punchInBox.text.clear();
    punchOutBox.text.clear();
    for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel})
        c->enabled = false;
    sheet.enabled = true;
    setFocus(&startButton);
}

void MainForm::showPunchRefusal(int code, bool isIn) {
    switch (static_cast<hl::PunchCode>(code)) {
        case hl::PunchCode::NotValid: warn(texts::kNotValidEntry); break;
        case hl::PunchCode::NoAmPm:
            if (isIn)
                warn(joinLines(texts::kNeedAmPmIn), texts::kTwelveHourTitle);
            else
                warn(joinLines(texts::kNeedAmPmOut));
            break;
        case hl::PunchCode::AmPmIn24Hour: warn(joinLines(texts::kNoAmPmIn24Hour)); break;
        case hl::PunchCode::NotTwelveHour: warn(joinLines(texts::kNotTwelveHourTime)); break;
        case hl::PunchCode::NoDecimalPoint: warn(texts::kNeedDecimalPoint); break;
        // At the OUT the decimal refusals NotDecimalTime and PointOnly come without the cue.
        case hl::PunchCode::NotDecimalTime:
            if (isIn) warningCue();
            m_svc.dialogs.message(texts::kNotDecimalTime, Icon::Exclamation);
            break;
        case hl::PunchCode::PointOnly:
            if (isIn) warningCue();
            m_svc.dialogs.message(texts::kNotValidDecimalTime, Icon::Exclamation);
            break;
        case hl::PunchCode::Accepted: break;
    }
}

void MainForm::inAccepted(const std::string& text) {
    sheet.setCellText(sheet.cursorRow, 1, text);
    acceptedIn = sheet.cellText(sheet.cursorRow, 1);
    punchInBox.text.clear();
    punchInBox.enabled = false;
    punchOutBox.enabled = true;
    setFocus(&punchOutBox);
    punchInLabel.enabled = false;
    punchOutLabel.enabled = true;
    setFileCommands(false);
}

void MainForm::outAccepted(const std::string& text) {
    sheet.setCellText(sheet.cursorRow, 2, text);
    sheet.enabled = true;
    acceptedOut = sheet.cellText(sheet.cursorRow, 2);
    setTotal(hl::writeElapsed(sheet, acceptedIn, acceptedOut, clockFormat(), roundingMode()));
    punchOutBox.text.clear();
    punchOutBox.enabled = false;
    if (entryFrame.text == texts::kTimeEditor) restoreEntryLook();
    insertedRowOpen = 0;
    setFileCommands(true);
    if (lastRowReached != 1) {
        punchInBox.enabled = true;
        punchInLabel.enabled = true;
        punchOutLabel.enabled = false;
        setFocus(&punchInBox);
    } else {
        m_svc.dialogs.message(texts::kLastEntry, Icon::Exclamation);
        for (Control* c : {&punchInBox, &punchOutBox, &punchInLabel, &punchOutLabel})
            c->enabled = false;
        setFocus(&startButton);
    }
}

// Finds the row for the next IN, scrolling to it; false when none is free.
bool MainForm::findInRow() {
    const int row = sheet.nextInRow();
    if (row < 0) return false;
    sheet.cursorRow = row;
    sheet.scrollToEntry(row);
    return true;
}

bool MainForm::findOutRow() {
    const int row = sheet.nextOutRow();
    if (row < 0) return false;
    sheet.cursorRow = row;
    if (row == hl::Sheet::LastEntryRow) lastRowReached = 1;
    return true;
}

// The four entries share one shape: a blank box is refused before the row is
// found, the grammar decides, and the accepted text goes into the row.
void MainForm::enterPunch(bool isIn, bool decimal) {
    const bool inEditor = rowEditorOpen();
    const CardState before = captureCardState();
    Control& box = isIn ? punchInBox : punchOutBox;
    if (isIn) {
        sheet.enabled = false;
        if (!decimal) punchInBox.enabled = false;
        sheet.cursorCol = 1;
    } else {
        if (!decimal) {
            sheet.cursorCol = 2;
            punchOutBox.enabled = false;
        }
        lastRowReached = 0;
    }
    const bool blank = decimal ? hl::decimalIsBlank(box.text) : box.text.empty();
    if (blank) {
        warn(texts::kNotValidEntry);
        return isIn ? inRefused() : outRefused();
    }
    if (!isIn) sheet.cursorCol = 2;
    if (!(isIn ? findInRow() : findOutRow())) return sheetFullRefusal();
    const auto result = decimal ? hl::decimalGrammar(box.text)
                                : hl::normaliseTwelve24(box.text, clockFormat(), isIn);
    if (!result.accepted()) {
        showPunchRefusal(static_cast<int>(result.code), isIn);
        return isIn ? inRefused() : outRefused();
    }
    isIn ? inAccepted(result.text) : outAccepted(result.text);
    // A punch that completes an edited row closes the editor: that edit is the step.
    if (inEditor && !rowEditorOpen())
        recordEditorStep(texts::kStepRowEdit);
    else
        recordStep(isIn ? texts::kStepInPunch : texts::kStepOutPunch, before);
}

void MainForm::enterClockIn() { enterPunch(true, false); }
void MainForm::enterClockOut() { enterPunch(false, false); }
void MainForm::enterDecimalIn() { enterPunch(true, true); }
void MainForm::enterDecimalOut() { enterPunch(false, true); }

void MainForm::restoreEntryLook() {
    toolButtons[3].enabled = true;
    toolButtons[4].enabled = true;
    // Open and Save go back on with their buttons, menu items included.
    openCardItem.enabled = true;
    saveCardItem.enabled = true;
    entryFrame.text = texts::kTimePunched;
    for (Control* c : {&entryFrame, &clockHeading, &punchInLabel, &punchOutLabel})
        c->back = kSysButtonFace;
    sheet.resetCellBackColours();
    updateMenus();
}

void MainForm::updateTotal() { setTotal(hl::totalHours(sheet, roundingMode())); }

}  // namespace hl::form
