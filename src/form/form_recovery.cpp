// The end of the program from outside (a signal, the end of the session):
// the settings are saved and an unsaved card is kept, to be offered at the
// next start and put back as the working card.
#include <string>

#include "documents/card_file.h"
#include "form1.h"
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

std::optional<docs::CardCells> Form1::unsavedCard() const {
    // With a row in hand, the card is kept as it was before the row was selected.
    hl::Sheet card = Grid1;
    if (m_editorStart) card.restoreEntries(m_editorStart->sheet);
    if (Lblsavedfile.visible || !card.isCardStarted() || !card.hasAnyEntry()) return std::nullopt;
    docs::CardCells cells = card.dump();
    cells[kSpare][3] = m_editorStart ? m_editorStart->total : txtGrandtot.text;
    if (m_savedCard && *m_savedCard == cells) return std::nullopt;
    return cells;
}

void Form1::keepForNextStart() {
    saveEndOfRunSettings();
    if (const auto card = unsavedCard()) {
        const std::string kept = m_svc.recovery.keep(keepable(*card));
        if (kept.empty()) return;  // a copy kept earlier, if any, is better than none
        if (!m_keptName.empty() && m_keptName != kept) m_svc.recovery.discard(m_keptName);
        m_keptName = kept;
    } else if (!m_keptName.empty()) {
        // Saved or erased since it was kept.
        m_svc.recovery.discard(m_keptName);
        m_keptName.clear();
    }
}

void Form1::endFromOutside() {
    if (m_endedFromOutside) return;
    m_svc.help.quit();
    keepForNextStart();
    m_endedFromOutside = true;
}

void Form1::offerKeptCards() {
    for (const std::string& name : m_svc.recovery.kept()) {
        const auto cells = m_svc.recovery.read(name);
        if (!cells) continue;  // left where it is: nothing to offer
        const auto& card = *cells;
        const std::string& employee = card[1][3];
        const std::string question =
            std::string(texts::kRecovered) + cr + cr + texts::kRecoveredEmployee +
            (employee.empty() ? std::string(texts::kNoNameEntered) : employee) + cr +
            texts::kRecoveredDate + card[0][3] + cr + texts::kRecoveredTotal + card[kSpare][3] +
            cr + cr + texts::kRecoveredChoice;
        warningCue();
        const bool restore = m_svc.dialogs.question(question);
        // Ended while the question was open: the card waits for the next start.
        if (m_endedFromOutside) return;
        if (restore) {
            restoreCard(card);
            m_svc.recovery.discard(name);
            return;  // one working card at a time: any other waits for the next start
        }
        m_svc.recovery.discard(name);
    }
}

// At start the card becomes the working card, as it was when the program
// ended: ready for the next punch, or for the OUT of a row whose IN was
// entered. A card opened from the command line gives way to it.
void Form1::restoreCard(docs::CardCells cells) {
    const std::string total = cells[kSpare][3];
    cells[kSpare][3].clear();  // the spare row is empty during work
    Grid1.load(cells);
    // What the row editor showed while a row was in hand ("XXXX") is
    // recomputed; a card without a finished row has no total yet.
    if (total.empty())
        txtGrandtot.text.clear();
    else
        recalcTotal();
    for (Control* c : {&Lblsavedfile, &Txtsavedfilename, &LblRoundopenfile, &framestart,
                       &Lbltabdate})
        c->visible = false;
    const std::string& name = Grid1.TextMatrix(1, 3);
    lblempl.text = name.empty() ? texts::kNoNameEntered : name;
    frameempl.visible = true;
    for (Control* c : {&frametot, &frameEntry, &txtGrandtot, &lbltotHours, &lblListinst,
                       static_cast<Control*>(&List1)})
        c->enabled = true;
    txtin.text.clear();
    txtout.text.clear();
    rwstillopen = 0;
    clearHistory();
    m_savedCard.reset();
    Grid1.TopRow = kFirst;
    const int nextIn = Grid1.nextInRow();
    const int nextOut = Grid1.nextOutRow();
    const bool outPending = nextOut >= kFirst && (nextIn < 0 || nextOut < nextIn);
    if (outPending) {
        Grid1.Row = nextOut;
        Grid1.Col = 2;
        Grid1.scrollToEntry(nextOut);
        timein = Grid1.TextMatrix(nextOut, 1);
        Grid1.Enabled = false;
        txtin.enabled = lblIN.enabled = false;
        txtout.enabled = lblOUT.enabled = true;
        setFileCommands(false);
        setFocus(&txtout);
    } else {
        Grid1.Row = 1;
        Grid1.Col = 1;
        if (nextIn >= 0) Grid1.scrollToEntry(nextIn);
        Grid1.Enabled = true;
        txtin.enabled = lblIN.enabled = true;
        txtout.enabled = lblOUT.enabled = false;
        setFileCommands(true);
        setFocus(&txtin);
    }
}

}  // namespace hl::form
