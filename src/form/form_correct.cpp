// Correct This Card: a saved card becomes a working card again, and its save
// records every changed cell in the corrections file beside it.
#include <pwd.h>
#include <unistd.h>

#include <QFileInfo>

#include "documents/corrections_file.h"
#include "engine/card_correction.h"
#include "engine/stored_punch.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

// The format the card's punches were typed in: its first punch tells.
std::optional<ClockFormat> cardClockFormat(const Sheet& card) {
    for (int r = Sheet::FirstEntryRow; r <= Sheet::LastEntryRow; ++r) {
        const auto p = parseStoredPunch(card.cellText(r, Sheet::InCol));
        if (!p) continue;
        if (!p->isClock()) return ClockFormat::Decimal;
        return p->marker != '\0' ? ClockFormat::Twelve : ClockFormat::TwentyFour;
    }
    return std::nullopt;
}

namespace {
std::string trimmedLine(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

// The time with its offset, as the trail records it.
std::string trailTime(const QDateTime& t) {
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

std::string loginName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
    return std::to_string(::geteuid());
}

void MainForm::correctCardClicked() {
    if (!viewingSavedCard() || modalOpen() || m_openedPath.empty()) return;
    // A trail that cannot be read would refuse the save: said now, before any work.
    const QString trail = docs::correctionsPathFor(docs::pathFromNative(QByteArray::fromStdString(m_openedPath)));
    if (const auto read = docs::readCorrectionsFile(trail); !read.ok) {
        warn(texts::kCorrectionRefused + lineBreak + read.reason.toStdString());
        return;
    }
    std::string reason;
    while (reason.empty()) {
        // One line: the trail keeps it in one field.
        const auto typed = m_svc.dialogs.inputBox(texts::kCorrectionReason, texts::kCorrectionTitle,
                                                  false, "\r\n\t");
        if (!typed) return;  // Escape: the card and its files stay as they are
        reason = trimmedLine(*typed);
        if (reason.empty()) warn(texts::kCorrectionNeedsReason, texts::kCorrectionTitle);
    }

    Correction c;
    c.path = m_openedPath;
    c.stored = sheet;
    c.reason = reason;
    const auto inferred = inferRounding(sheet);
    c.rounding = inferred.value_or(rounding());
    c.clock = cardClockFormat(sheet).value_or(clockFormat().value_or(ClockFormat::TwentyFour));
    if (!inferred) m_svc.dialogs.message(texts::kNoRoundingFits, Icon::Information, texts::kCorrectionTitle);

    docs::CardCells cells = sheet.dump();
    const std::string storedTotal = cells[Sheet::SpareRow][Sheet::ElapsedCol];
    m_correction = std::move(c);
    restoreCard(cells);
    // Every cell as stored, the total too, until a row is changed.
    total.hoursBox.text = storedTotal;
    m_savedCard = cells;
    updateCommandState();
}

bool MainForm::saveCorrection() {
    Sheet corrected = sheet;
    corrected.setCellText(Sheet::SpareRow, Sheet::ElapsedCol, total.hoursBox.text);
    const auto changes = cardChanges(m_correction->stored, corrected);
    if (changes.empty()) {
        m_svc.dialogs.message(texts::kNothingCorrected, Icon::Information, texts::kCorrectionTitle);
        return true;
    }
    const docs::CardCells cells = corrected.dump();
    if (const auto encoded = docs::encodeCard(cells); !encoded.ok) {
        warn(encoded.reason.toStdString());
        return false;
    }
    // The original file first; another name only when the user says so.
    std::string path;
    Answer replace = m_svc.dialogs.questionOrCancel(
        texts::kReplaceOriginal + lineBreak + m_correction->path + lineBreak + texts::kReplaceOriginalNo,
        texts::kCorrectionTitle);
    if (replace == Answer::Cancel) return false;
    // A correction resumed after a restart may be days old: a file changed or
    // gone since it began is not replaced, nor its trail told wrong old values.
    if (replace == Answer::Yes) {
        const auto now =
            docs::readCardFile(docs::pathFromNative(QByteArray::fromStdString(m_correction->path)));
        if (!now.ok || now.cells != m_correction->stored.dump()) {
            warn(texts::kOriginalChanged, texts::kCorrectionTitle);
            replace = Answer::No;
        }
    }
    if (replace == Answer::Yes) {
        path = m_correction->path;
    } else {
        const auto chosen = m_svc.dialogs.saveFile(suggestCardFile(prefs::FileKind::Card, "hlc"));
        if (!chosen || chosen->empty()) return false;
        path = *chosen;
    }
    const QString cardPath = docs::pathFromNative(QByteArray::fromStdString(path));
    const QString trail = docs::correctionsPathFor(cardPath);
    // An unreadable trail is never overwritten: the card is not saved either.
    if (const auto read = docs::readCorrectionsFile(trail); !read.ok) {
        warn(read.reason.toStdString());
        return false;
    }
    const auto written = docs::writeCardFile(cardPath, cells, m_saveFaults);
    if (!written.ok) {
        warn(written.reason.toStdString());
        return false;
    }
    const auto lines = docs::correctionLines(changes, trailTime(m_svc.clock.now()), m_userName,
                                             m_correction->reason);
    const auto logged = docs::appendCorrections(trail, lines, m_trailFaults);
    const std::string full = QFileInfo(cardPath).absoluteFilePath().toStdString();
    rememberRecentCard(full);
    rememberSavedFolder(prefs::FileKind::Card, full);
    // The corrected card is shown as saved, as Open shows it.
    showOpenedCard(full, cells);
    if (!logged.ok) warn(texts::kTrailNotWritten + lineBreak + logged.reason.toStdString());
    return true;
}

}  // namespace hl::form
