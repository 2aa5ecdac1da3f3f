// The end of the program from outside (a signal, the end of the session):
// the settings are saved and an unsaved card is kept, to be offered at the
// next start and put back as the working card.
#include <string>

#include "documents/card_file.h"
#include "documents/corrections_file.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {
constexpr int kFirst = hl::Sheet::FirstEntryRow;
constexpr int kSpare = hl::Sheet::SpareRow;

// The card file carries Windows-1252 only. A character it cannot carry (typed
// in a name) becomes "?", so that the punches are kept all the same.
docs::CardCells keepable(docs::CardCells cells) {
    for (int tries = 0; tries < 64; ++tries) {
        const docs::EncodeResult encoded = docs::encodeCard(cells);
        if (encoded.ok || encoded.badChar.empty()) break;
        bool replaced = false;
        for (auto& row : cells)
            for (std::string& cell : row)
                for (size_t at = cell.find(encoded.badChar); at != std::string::npos;
                     at = cell.find(encoded.badChar, at + 1)) {
                    cell.replace(at, encoded.badChar.size(), "?");
                    replaced = true;
                }
        if (!replaced) break;
    }
    return cells;
}
}  // namespace

std::optional<docs::CardCells> MainForm::unsavedCard() const {
    // With a row in hand, the card is kept as it was before the row was selected.
    hl::Sheet card = sheet;
    if (m_editorStart) card.restoreEntries(m_editorStart->sheet);
    // Rows keyed to verify a saved card are not a card of their own.
    if (viewingSavedCard() || verifying() || !card.isCardStarted() || !card.hasAnyEntry())
        return std::nullopt;
    docs::CardCells cells = card.dump();
    cells[kSpare][3] = m_editorStart ? m_editorStart->total : total.hoursBox.text;
    if (m_savedCard && *m_savedCard == cells) return std::nullopt;
    return cells;
}

void MainForm::keepForNextStart() {
    saveEndOfRunSettings();
    if (const auto card = unsavedCard()) {
        KeptCard keptCard{keepable(*card), std::nullopt};
        // A correction goes on after the next start: the same file, reason and reckoning.
        if (m_correction)
            keptCard.correction = docs::KeptCorrection{m_correction->path, m_correction->reason,
                                                       m_correction->stored.dump(),
                                                       m_correction->rounding, m_correction->clock};
        const std::string kept = m_svc.recovery.keep(keptCard);
        if (kept.empty()) return;  // a copy kept earlier, if any, is better than none
        if (!m_keptName.empty() && m_keptName != kept) m_svc.recovery.discard(m_keptName);
        m_keptName = kept;
        // Still this program's card while it runs: a program started now must not offer it.
        m_svc.recovery.claim(kept);
    } else if (!m_keptName.empty()) {
        // Saved or erased since it was kept.
        m_svc.recovery.discard(m_keptName);
        m_keptName.clear();
    }
}

void MainForm::endFromOutside() {
    if (m_endedFromOutside) return;
    m_svc.help.quit();
    keepForNextStart();
    m_endedFromOutside = true;
}

void MainForm::offerKeptCards() {
    for (const std::string& name : m_svc.recovery.kept()) {
        if (!m_svc.recovery.claim(name)) continue;  // another program offers it
        const auto kept = m_svc.recovery.read(name);
        if (!kept) {
            m_svc.recovery.release(name);  // left where it is: nothing to offer
            continue;
        }
        const auto& card = kept->cells;
        const std::string& employee = card[hl::Sheet::EmployeeRow][hl::Sheet::HeaderValueCol];
        std::string question =
            std::string(texts::kRecovered) + lineBreak + lineBreak + texts::kRecoveredEmployee +
            (employee.empty() ? std::string(texts::kNoNameEntered) : employee) + lineBreak +
            texts::kRecoveredDate + card[hl::Sheet::DateRow][hl::Sheet::HeaderValueCol] +
            lineBreak + texts::kRecoveredTotal + card[kSpare][hl::Sheet::ElapsedCol] + lineBreak;
        if (kept->correction) {
            const QString file =
                docs::pathFromNative(QByteArray::fromStdString(kept->correction->path));
            question += std::string(texts::kRecoveredCorrection) +
                        docs::shownPath(file).toStdString() + lineBreak + texts::kRecoveredReason +
                        kept->correction->reason + lineBreak;
        }
        question += lineBreak + std::string(texts::kRecoveredChoice);
        warningCue();
        const Answer answer = m_svc.dialogs.questionOrCancel(question);
        // Ended while the question was open, or the question called off: the
        // card and any after it wait for the next start.
        if (m_endedFromOutside || answer == Answer::Cancel) {
            m_svc.recovery.release(name);
            return;
        }
        if (answer == Answer::Yes) {
            if (kept->correction) {
                resumeCorrection(*kept->correction, card);
            } else {
                restoreCard(card);
            }
            m_svc.recovery.discard(name);
            return;  // one working card at a time: any other waits for the next start
        }
        m_svc.recovery.discard(name);
    }
}

// The correction goes on where it was: Save offers its file again and adds
// the cells changed since it was opened to the trail.
void MainForm::resumeCorrection(const docs::KeptCorrection& kept, const docs::CardCells& cells) {
    Correction c;
    c.path = kept.path;
    c.stored.load(kept.stored);
    c.reason = kept.reason;
    c.rounding = kept.rounding;
    c.clock = kept.clock;
    // Before the card: its rows are reckoned under the correction's rounding.
    m_correction = std::move(c);
    restoreCard(cells);
    // The total as it was shown; a total the rows cannot reproduce stays as stored.
    if (const std::string& keptTotal = cells[kSpare][hl::Sheet::ElapsedCol]; !keptTotal.empty())
        total.hoursBox.text = keptTotal;
    m_savedCard = kept.stored;
    m_openedPath = kept.path;
    readOpenedCorrections();
    updateCommandState();
}

// At start the card becomes the working card, as it was when the program
// ended: ready for the next punch, or for the OUT of a row whose IN was
// entered. A card opened from the command line gives way to it.
void MainForm::restoreCard(docs::CardCells cells) {
    const std::string keptTotal = cells[kSpare][3];
    cells[kSpare][3].clear();  // the spare row is empty during work
    sheet.load(cells);
    // What the row editor showed while a row was in hand ("XXXX") is
    // recomputed; a card without a finished row has no total yet.
    if (keptTotal.empty())
        total.hoursBox.text.clear();
    else
        updateTotal();
    showSavedCardView(false);
    for (Control* c : {&startPanel.frame, &startPanel.dateHeading}) c->visible = false;
    const std::string& name = sheet.cellText(hl::Sheet::EmployeeRow, hl::Sheet::HeaderValueCol);
    employee.name.text = name.empty() ? texts::kNoNameEntered : name;
    employee.frame.visible = true;
    for (Control* c : {&total.frame, &punch.frame, &total.hoursBox, &total.hoursLabel,
                       &saved.listHeading, static_cast<Control*>(&saved.list)})
        c->enabled = true;
    punch.inBox.text.clear();
    punch.outBox.text.clear();
    editor.insertedRowOpen = false;
    clearHistory();
    m_savedCard.reset();
    sheet.topRow = kFirst;
    const int nextIn = sheet.nextInRow();
    const int nextOut = sheet.nextOutRow();
    const bool outPending = nextOut >= kFirst && (nextIn < 0 || nextOut < nextIn);
    if (outPending) {
        sheet.cursorRow = nextOut;
        sheet.cursorCol = hl::Sheet::OutCol;
        sheet.scrollToEntry(nextOut);
        punch.acceptedIn = sheet.cellText(nextOut, hl::Sheet::InCol);
        sheet.enabled = false;
        punch.inBox.enabled = punch.inLabel.enabled = false;
        punch.outBox.enabled = punch.outLabel.enabled = true;
        setOutPunchAwaited(true);
        setFocus(&punch.outBox);
    } else {
        sheet.cursorRow = 1;
        sheet.cursorCol = hl::Sheet::InCol;
        if (nextIn >= 0) sheet.scrollToEntry(nextIn);
        sheet.enabled = true;
        punch.inBox.enabled = punch.inLabel.enabled = true;
        punch.outBox.enabled = punch.outLabel.enabled = false;
        setOutPunchAwaited(false);
        setFocus(&punch.inBox);
    }
}

}  // namespace hl::form
