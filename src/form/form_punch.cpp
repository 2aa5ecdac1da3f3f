// Punch entry: the IN and OUT boxes in the 12-hour, 24-hour and decimal formats.
#include "engine/hour_math.h"
#include "engine/punch_entry.h"
#include "key_codes.h"
#include "main_form.h"
#include "prefs/cues.h"
#include "texts.h"

namespace hl::form {

char MainForm::punchInKeyPress(char key) { return hl::translateKeyPress(key); }
char MainForm::punchOutKeyPress(char key) { return hl::translateKeyPress(key); }

void MainForm::punchInKeyDown(int keyCode) {
    if (viewingSavedCard()) {
        warningCue();
        m_svc.dialogs.message(texts::kSavedCardNoEdit, Icon::None);
        punch.inBox.text.clear();
        punch.outBox.text.clear();
        punch.setBoxesEnabled(false);
        return;
    }
    if (keyCode == keys::kEscape) {
        escapePressed();
        return;
    }
    if (keyCode == keys::kInsert) addBreakRow();
    if (keyCode == keys::kDelete) deductBreakRow();
    if (keyCode == keys::kEnter) {
        // An unreadable stored format takes no punch.
        if (const auto clock = clockFormat())
            *clock == ClockFormat::Decimal ? enterDecimalIn() : enterClockIn();
    }
}

void MainForm::punchOutKeyDown(int keyCode) {
    if (keyCode == keys::kEscape) {
        escapePressed();
        return;
    }
    if (keyCode == keys::kInsert || keyCode == keys::kDelete) {
        warn(joinLines(texts::kNoBreakAtOut));
        setFocus(&punch.outBox);
        return;
    }
    if (keyCode == keys::kEnter) {
        if (const auto clock = clockFormat())
            *clock == ClockFormat::Decimal ? enterDecimalOut() : enterClockOut();
    }
}

void MainForm::inRefused() {
    punch.inBox.enabled = true;
    punch.inBox.text.clear();
    setFocus(&punch.inBox);
    punch.inLabel.enabled = true;
    punch.outBox.enabled = false;
    punch.outLabel.enabled = false;
}

void MainForm::outRefused() {
    punch.outBox.enabled = true;
    punch.outBox.text.clear();
    setFocus(&punch.outBox);
    punch.outLabel.enabled = true;
    punch.inBox.enabled = false;
    punch.inLabel.enabled = false;
}

void MainForm::sheetFullRefusal() {
    // No entry row is free (break rows can fill the card): nothing is written
    // and the entry closes; the grid takes clicks so a row can be deleted.
    warn(texts::kLastEntry);
    punch.inBox.text.clear();
    punch.outBox.text.clear();
    punch.setBoxesEnabled(false);
    sheet.enabled = true;
    setFocus(&startPanel.startButton);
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
    sheet.setCellText(sheet.cursorRow, Sheet::InCol, text);
    punch.acceptedIn = sheet.cellText(sheet.cursorRow, Sheet::InCol);
    punch.inBox.text.clear();
    punch.inBox.enabled = false;
    punch.outBox.enabled = true;
    setFocus(&punch.outBox);
    punch.inLabel.enabled = false;
    punch.outLabel.enabled = true;
    setOutPunchAwaited(true);
}

void MainForm::outAccepted(const std::string& text) {
    sheet.setCellText(sheet.cursorRow, Sheet::OutCol, text);
    sheet.enabled = true;
    punch.acceptedOut = sheet.cellText(sheet.cursorRow, Sheet::OutCol);
    // Only the decimal format reckons differently; a punch is only ever taken
    // in a readable format.
    setTotal(hl::writeElapsed(sheet, punch.acceptedIn, punch.acceptedOut,
                              clockFormat().value_or(ClockFormat::TwentyFour), rounding()));
    punch.outBox.text.clear();
    punch.outBox.enabled = false;
    if (editorOpen()) restoreEntryLook();
    editor.insertedRowOpen = false;
    setOutPunchAwaited(false);
    if (!punch.lastRowReached) {
        punch.inBox.enabled = true;
        punch.inLabel.enabled = true;
        punch.outLabel.enabled = false;
        setFocus(&punch.inBox);
    } else {
        m_svc.dialogs.message(texts::kLastEntry, Icon::Exclamation);
        punch.setBoxesEnabled(false);
        setFocus(&startPanel.startButton);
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
    if (row == hl::Sheet::LastEntryRow) punch.lastRowReached = true;
    return true;
}

// The four entries share one shape: a blank box is refused before the row is
// found, the grammar decides, and the accepted text goes into the row.
void MainForm::enterPunch(bool isIn, bool decimal) {
    const bool inEditor = editorOpen();
    const CardState before = captureCardState();
    Control& box = isIn ? punch.inBox : punch.outBox;
    if (isIn) {
        sheet.enabled = false;
        if (!decimal) punch.inBox.enabled = false;
        sheet.cursorCol = Sheet::InCol;
    } else {
        if (!decimal) {
            sheet.cursorCol = Sheet::OutCol;
            punch.outBox.enabled = false;
        }
        punch.lastRowReached = false;
    }
    const bool blank = decimal ? hl::decimalIsBlank(box.text) : box.text.empty();
    if (blank) {
        warn(texts::kNotValidEntry);
        return isIn ? inRefused() : outRefused();
    }
    if (!isIn) sheet.cursorCol = Sheet::OutCol;
    if (!(isIn ? findInRow() : findOutRow())) return sheetFullRefusal();
    const auto result = decimal
                            ? hl::decimalGrammar(box.text)
                            : hl::normaliseTwelve24(
                                  box.text, clockFormat().value_or(ClockFormat::TwentyFour), isIn);
    if (!result.accepted()) {
        showPunchRefusal(static_cast<int>(result.code), isIn);
        return isIn ? inRefused() : outRefused();
    }
    isIn ? inAccepted(result.text) : outAccepted(result.text);
    // A punch that completes an edited row closes the editor: that edit is the step.
    if (inEditor && !editorOpen())
        recordEditorStep(texts::kStepRowEdit);
    else
        recordStep(isIn ? texts::kStepInPunch : texts::kStepOutPunch, before);
    if (!isIn) verifyKeyedRow();
}

void MainForm::enterClockIn() { enterPunch(true, false); }
void MainForm::enterClockOut() { enterPunch(false, false); }
void MainForm::enterDecimalIn() { enterPunch(true, true); }
void MainForm::enterDecimalOut() { enterPunch(false, true); }

void MainForm::restoreEntryLook() {
    editor.open = false;
    punch.frame.text = texts::kTimePunched;
    for (Control* c : {&punch.frame, &punch.clockHeading, &punch.inLabel, &punch.outLabel})
        c->back = kSysButtonFace;
    sheet.resetCellBackColours();
    updateCommandState();
}

// The wage tip shows while the mouse is over the total, and goes when it
// moves anywhere else.
void MainForm::totalHoursMouseMoved() { total.wageTip.visible = true; }
void MainForm::wageTipMouseMoved() { total.wageTip.visible = false; }
void MainForm::totalFrameMouseMoved() { total.wageTip.visible = false; }
void MainForm::windowMouseMoved() { total.wageTip.visible = false; }

void MainForm::updateTotal() { setTotal(hl::totalHours(sheet, rounding())); }

}  // namespace hl::form
