// Verify Card: a saved card keyed again without its stored rows in sight,
// each completed row compared with the stored one, and the agreement kept in
// the card's corrections file.
#include <QString>

#include "documents/corrections_file.h"
#include "engine/hour_math.h"
#include "engine/stored_punch.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {

std::string fieldName(CardField field, bool breakRow) {
    switch (field) {
        case CardField::In: return texts::kFieldIn;
        case CardField::Out: return breakRow ? texts::kFieldBreakKind : texts::kFieldOut;
        case CardField::Elapsed:
        case CardField::Total: return texts::kFieldHours;
    }
    return {};
}

// An empty side still shows as something.
QString shownValue(const std::string& value) {
    return value.empty() ? QStringLiteral("\u2013") : QString::fromStdString(value);
}

}  // namespace

void MainForm::verifyCardClicked() {
    if (!viewingSavedCard() || modalOpen() || m_openedPath.empty()) return;
    // The agreement goes to the trail: one that cannot be read is said now,
    // before any keying.
    const QString trail =
        docs::correctionsPathFor(docs::pathFromNative(QByteArray::fromStdString(m_openedPath)));
    if (const auto read = docs::readCorrectionsFile(trail); !read.ok) {
        warn(texts::kVerifyRefused + lineBreak + read.reason.toStdString(), texts::kVerifyTitle);
        return;
    }
    Verification check(sheet);
    if (check.storedRows() == 0) {
        m_svc.dialogs.message(texts::kNothingToVerify, Icon::Information, texts::kVerifyTitle);
        return;
    }
    const auto inferred = inferRounding(sheet);
    const Rounding rowRounding = inferred.value_or(rounding());
    const ClockFormat clock =
        cardClockFormat(sheet).value_or(clockFormat().value_or(ClockFormat::TwentyFour));
    m_verify = Verifying{m_openedPath, sheet, std::move(check), inferred, rowRounding, clock};

    // The same employee and date; the rows are keyed again from nothing.
    docs::CardCells cells = sheet.dump();
    for (int r = Sheet::FirstEntryRow; r <= Sheet::SpareRow; ++r)
        for (int c = Sheet::InCol; c < Sheet::Cols; ++c) cells[r][c].clear();
    restoreCard(cells);
    punch.frame.text = texts::kVerifyTitle;
    updateCommandState();
}

void MainForm::verifyKeyedRow() {
    if (!m_verify || m_verify->check.awaitingChoice()) return;
    Verification& check = m_verify->check;
    const int row = check.nextRow();
    if (row > Sheet::LastEntryRow) return;
    CardRow keyed;
    for (int c = 0; c < Sheet::Cols; ++c) keyed[c] = sheet.cellText(row, c);
    const auto differences = check.keyRow(keyed);
    if (!differences.empty()) {
        // The fields compared are the keyed row's when the kinds differ, so its kind names them.
        const bool breakRow = keyed[Sheet::InCol] == kBreakText;
        std::string text = QString::fromStdString(texts::kRowDiffers)
                               .arg(row - Sheet::FirstEntryRow + 1)
                               .toStdString() +
                           lineBreak;
        for (const auto& d : differences)
            text += lineBreak + QString::fromStdString(texts::kFieldStoredKeyed)
                                    .arg(QString::fromStdString(fieldName(d.field, breakRow)),
                                         shownValue(d.stored), shownValue(d.keyed))
                                    .toStdString();
        warningCue();
        // Escape keys the row again: nothing is decided by it.
        const int chosen = m_svc.dialogs.chooseButton(
            text, texts::kVerifyTitle,
            {texts::kKeepStoredValue, texts::kTakeNewValue, texts::kKeyRowAgain}, 2);
        const auto choice = chosen == 0   ? Verification::Choice::KeepStored
                            : chosen == 1 ? Verification::Choice::TakeNew
                                          : Verification::Choice::KeyAgain;
        check.choose(choice);
        if (choice == Verification::Choice::KeyAgain) {
            // The row is emptied and waits for its IN again.
            sheet.clearEntryRows(row, row);
            sheet.cursorRow = row;
            sheet.cursorCol = Sheet::InCol;
            sheet.enabled = true;
            punch.acceptedIn.clear();
            punch.acceptedOut.clear();
            punch.lastRowReached = false;
            if (row == Sheet::FirstEntryRow)
                total.hoursBox.text.clear();
            else
                updateTotal();
            punch.inBox.text.clear();
            punch.outBox.text.clear();
            punch.inBox.enabled = punch.inLabel.enabled = true;
            punch.outBox.enabled = punch.outLabel.enabled = false;
            setOutPunchAwaited(false);
            setFocus(&punch.inBox);
            return;
        }
    }
    if (check.allKeyed()) endVerification();
}

bool MainForm::askToEndVerification() {
    if (!m_verify || modalOpen()) return false;
    if (!m_svc.dialogs.question(texts::kEndVerification, texts::kVerifyTitle)) return false;
    endVerification();
    return true;
}

void MainForm::endVerification() {
    if (!m_verify) return;
    Verifying v = std::move(*m_verify);
    m_verify.reset();
    punch.frame.text = texts::kTimePunched;
    const Agreement agreement = v.check.agreement();
    const QString cardPath = docs::pathFromNative(QByteArray::fromStdString(v.path));
    const QString trail = docs::correctionsPathFor(cardPath);
    // Through the checked save: a trail spoilt meanwhile is refused, not overwritten.
    const auto logged = docs::appendCorrections(
        trail, {docs::verificationLine(agreement, trailTime(m_svc.clock.now()), m_userName)},
        m_trailFaults);

    std::string said = QString::fromStdString(texts::kAgreement)
                           .arg(agreement.agreeing)
                           .arg(agreement.fields)
                           .arg(agreement.percent())
                           .toStdString();
    if (v.check.anyTaken()) {
        // The values taken make a correction of the card, saved as one.
        const Sheet corrected = v.check.corrected(v.rounding);
        docs::CardCells cells = corrected.dump();
        const std::string correctedTotal = cells[Sheet::SpareRow][Sheet::ElapsedCol];
        m_correction = Correction{v.path, v.stored, docs::kVerificationReason, v.rounding, v.clock};
        restoreCard(cells);
        total.hoursBox.text = correctedTotal;
        m_savedCard = v.stored.dump();
        if (const auto read = docs::readCorrectionsFile(trail); read.ok && read.exists)
            m_openedCorrections = docs::summarizeCorrections(read.lines);
        said += lineBreak + lineBreak + texts::kVerifiedTakeNew;
        if (!v.inferred) said += lineBreak + lineBreak + texts::kNoRoundingFits;
        updateCommandState();
    } else {
        showOpenedCard(v.path, v.stored.dump());
    }
    m_svc.dialogs.message(said, Icon::Information, texts::kVerifyTitle);
    if (!logged.ok)
        warn(texts::kVerificationNotWritten + lineBreak + logged.reason.toStdString(),
             texts::kVerifyTitle);
}

}  // namespace hl::form
