/*
 * Compares a stored card with a corrected or re-keyed one. inferRounding finds the rounding that
 * reproduces the card's Elapsed cells and total. cardChanges lists each cell the correction
 * altered. Verification copies the stored rows up to the first empty IN cell, then takes keyed
 * rows one at a time through keyRow. A keyed row that differs waits in m_pending until choose()
 * settles it. agreement() and corrected() read the settled rows, where index i is sheet row
 * FirstEntryRow + i.
 */
#include "card_correction.h"

#include <algorithm>

#include "stored_punch.h"

namespace hl {

namespace {

std::string trimmed(const std::string& text) {
    // Only blanks are trimmed; an all-blank cell becomes empty.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isBreakRow(const CardRow& row) { return row[Sheet::InCol] == kBreakText; }

// The two fields the user keys in a row, as the cells of the sheet.
std::array<int, 2> keyedColumns(const CardRow& row) {
    // A break row's IN cell is always kBreakText, so its keyed fields are the kind and the amount.
    if (isBreakRow(row)) return {Sheet::OutCol, Sheet::ElapsedCol};
    return {Sheet::InCol, Sheet::OutCol};
}

CardField fieldOfColumn(int col) {
    // Any column other than IN and OUT is reported as Elapsed.
    return col == Sheet::InCol ? CardField::In : col == Sheet::OutCol ? CardField::Out
                                                                        : CardField::Elapsed;
}

CardRow rowOf(const Sheet& sheet, int row) {
    CardRow cells;
    for (int c = 0; c < Sheet::Cols; ++c) cells[c] = sheet.cellText(row, c);
    return cells;
}

}  // namespace

ClockFormat punchClockFormat(const std::string& punch) {
    const auto p = parseStoredPunch(punch);
    // A text that does not parse as a stored punch counts as a clock punch; only a parsed
    // non-clock punch is Decimal.
    return p && !p->isClock() ? ClockFormat::Decimal : ClockFormat::TwentyFour;
}

std::optional<Rounding> inferRounding(const Sheet& sheet) {
    for (const Rounding rounding : {Rounding::Minute, Rounding::RowQuarter, Rounding::TotalQuarter}) {
        bool fits = true;
        for (int r = Sheet::FirstEntryRow; fits && r <= Sheet::LastEntryRow; ++r) {
            const std::string& in = sheet.cellText(r, Sheet::InCol);
            const std::string& out = sheet.cellText(r, Sheet::OutCol);
            const std::string& elapsed = sheet.cellText(r, Sheet::ElapsedCol);
            // Break rows and rows with neither OUT nor Elapsed are not reckoned. A row with only
            // one of the two, or with no IN, fails the rounding.
            if (in == kBreakText || (out.empty() && elapsed.empty())) continue;
            fits = !in.empty() && !out.empty() &&
                   elapsedCellText(in, out, punchClockFormat(in), rounding) == elapsed;
        }
        // Even when every row fits, the reckoned total must equal the stored one, or the next
        // rounding is tried.
        if (fits && totalHours(sheet, rounding) == sheet.cellText(Sheet::SpareRow, Sheet::ElapsedCol))
            return rounding;
    }
    return std::nullopt;
}

const char* cardFieldWord(CardField field) {
    switch (field) {
        case CardField::In: return "In";
        case CardField::Out: return "Out";
        case CardField::Elapsed: return "Elapsed";
        case CardField::Total: return "Total";
    }
    return "";
}

std::vector<CellChange> cardChanges(const Sheet& stored, const Sheet& corrected) {
    std::vector<CellChange> changes;
    for (int r = Sheet::FirstEntryRow; r <= Sheet::LastEntryRow; ++r)
        for (int c = Sheet::InCol; c < Sheet::Cols; ++c)
            if (stored.cellText(r, c) != corrected.cellText(r, c))
                changes.push_back({r - Sheet::FirstEntryRow + 1, fieldOfColumn(c),
                                   trimmed(stored.cellText(r, c)),
                                   trimmed(corrected.cellText(r, c))});
    // The total is compared apart from the rows and reported as entry 0.
    const std::string& oldTotal = stored.cellText(Sheet::SpareRow, Sheet::ElapsedCol);
    const std::string& newTotal = corrected.cellText(Sheet::SpareRow, Sheet::ElapsedCol);
    if (oldTotal != newTotal) changes.push_back({0, CardField::Total, trimmed(oldTotal), trimmed(newTotal)});
    return changes;
}

int Agreement::percent() const {
    if (fields <= 0) return 0;
    // The product is widened so agreeing times 100 cannot overflow int; the division rounds down,
    // and no fields gives 0.
    return static_cast<int>(static_cast<long long>(agreeing) * 100 / fields);
}

Verification::Verification(const Sheet& stored) : m_sheet(stored) {
    for (int r = Sheet::FirstEntryRow; r <= Sheet::LastEntryRow; ++r) {
        // Stored rows end at the first empty IN cell; filled rows after a gap are never compared.
        if (stored.cellText(r, Sheet::InCol).empty()) break;
        m_stored.push_back(rowOf(stored, r));
    }
}

const CardRow& Verification::storedRow(int sheetRow) const {
    static const CardRow kEmpty{};
    const int i = sheetRow - Sheet::FirstEntryRow;
    // A row past the stored ones reads as an all-empty row.
    return i >= 0 && i < storedRows() ? m_stored[static_cast<size_t>(i)] : kEmpty;
}

std::vector<Verification::Difference> Verification::keyRow(const CardRow& keyed) {
    std::vector<Difference> differences;
    // While a difference waits, or past the last entry row, nothing is counted. The empty result
    // then does not mean agreement, so the caller checks awaitingChoice.
    if (m_pending || nextRow() > Sheet::LastEntryRow) return differences;
    const CardRow& stored = storedRow(nextRow());
    // A break keyed for a punch row (or the other way) differs in both fields.
    const bool sameKind = isBreakRow(stored) == isBreakRow(keyed) && !stored[Sheet::InCol].empty();
    int agreeing = 0;
    // Fields come from the stored row when the kinds match, else from the keyed row.
    for (const int col : keyedColumns(sameKind ? stored : keyed)) {
        if (sameKind && stored[col] == keyed[col]) {
            ++agreeing;
            continue;
        }
        differences.push_back({fieldOfColumn(col), trimmed(stored[col]), trimmed(keyed[col])});
    }
    if (differences.empty())
        m_rows.push_back({agreeing, std::nullopt});
    else
        m_pending.emplace(keyed, agreeing);
    return differences;
}

void Verification::choose(Choice choice) {
    if (!m_pending) return;
    auto [keyed, agreeing] = *m_pending;
    // The pending row is cleared before the choice is applied; after KeyAgain, nextRow stays the
    // same.
    m_pending.reset();
    if (choice == Choice::KeyAgain) return;
    m_rows.push_back({agreeing, choice == Choice::TakeNew ? std::optional(keyed) : std::nullopt});
}

Agreement Verification::agreement() const {
    Agreement a;
    for (const KeyedRow& row : m_rows) a.agreeing += row.agreeing;
    // For example, five stored rows and three keyed rows that all agree give 6 of 10 fields, 60
    // percent.
    a.fields = 2 * std::max(storedRows(), static_cast<int>(m_rows.size()));
    return a;
}

bool Verification::anyTaken() const {
    for (const KeyedRow& row : m_rows)
        if (row.taken) return true;
    return false;
}

Sheet Verification::corrected(Rounding rounding) const {
    Sheet sheet = m_sheet;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].taken) continue;
        const int r = Sheet::FirstEntryRow + static_cast<int>(i);
        // Every column from IN onward is copied from the keyed row; column 0 keeps the stored
        // text.
        for (int c = Sheet::InCol; c < Sheet::Cols; ++c) sheet.setCellText(r, c, (*m_rows[i].taken)[c]);
    }
    // When no row was taken, the stored total stays as it was, even if it does not match this
    // rounding.
    if (anyTaken()) sheet.setCellText(Sheet::SpareRow, Sheet::ElapsedCol, totalHours(sheet, rounding));
    return sheet;
}

}  // namespace hl
