/*
 * Folds a crew run's per-card lines into one line per employee and writes them as the by-employee
 * CSV. CrewByEmployee::add is called once per CrewLine. Only Card lines count, and they are keyed
 * by employeeKey, so spellings that compare alike meet on one line. employees() returns sorted
 * copies. byEmployeeCsv writes them, followed by a Total line taken from the run's CrewTotals
 * rather than summed here.
 */
#include "crew_by_employee.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

#include "crew_duplicates.h"

namespace hl::docs {

const char* const kLostTimeShown =
    QT_TRANSLATE_NOOP("Hourleaf", "lost time to rounding overall");

// An unmatched employee shows the defaults word whatever the rule.
const char* termsWord(bool matched, OvertimeRule rule) {
    if (!matched) return kTermsDefaults;
    return rule == OvertimeRule::Daily ? "daily" : "weekly";
}

// The first card of an employee fixes the name, ID, rule and rate; later cards only add to the
// counts and sums.
void CrewByEmployee::add(const CrewLine& line) {
    if (line.kind != CrewLineKind::Card) return;
    const QString key = employeeKey(line.employee);
    auto found = m_index.constFind(key);
    if (found == m_index.cend()) {
        EmployeeLine first;
        first.employee = line.payee.matched ? line.payee.name
                                            : QString::fromStdString(line.employee).simplified();
        first.employeeId = line.payee.employeeId;
        first.matched = line.payee.matched;
        first.rule = line.payee.terms.rule;
        // Without a rate the line's rate stays empty, which blanks its Rate and Gross Pay cells.
        if (line.payee.hasRate) first.rate = line.payee.terms.rate;
        // The index is recorded before push_back, so it is the position of the new line.
        found = m_index.insert(key, m_lines.size());
        m_lines.push_back(first);
        m_keys.push_back(key);
    }
    EmployeeLine& e = m_lines[*found];
    ++e.cards;
    // A possible duplicate still adds its hours and pay; it is only counted apart.
    if (!line.duplicateOf.isEmpty()) ++e.possibleDuplicates;
    e.paidHundredths += line.paidHundredths;
    e.exactTenths += line.exactTenths;
    e.regularHundredths += line.pay.regularHundredths;
    e.overtimeHundredths += line.pay.overtimeHundredths;
    e.doubleTimeHundredths += line.pay.doubleTimeHundredths;
    e.grossCents += line.pay.grossCents;
}

std::vector<EmployeeLine> CrewByEmployee::employees() const {
    // Indices are sorted rather than the lines themselves, and the lines are then copied out in
    // that order.
    std::vector<std::size_t> order(m_lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // By the compared name, then as written, so the order never depends on
    // the order the cards came in.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = m_keys[a].compare(m_keys[b]);
        return byKey != 0 ? byKey < 0 : m_lines[a].employee < m_lines[b].employee;
    });
    std::vector<EmployeeLine> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(m_lines[i]);
    return sorted;
}

std::string byEmployeeCsv(const std::vector<EmployeeLine>& employees, const CrewTotals& totals) {
    CsvWriter csv;
    for (const char* column : kByEmployeeCsvColumns) csv.field(column);
    csv.endLine();
    bool anyRate = false;
    for (const EmployeeLine& e : employees) {
        csv.textField(e.employee.toStdString());
        csv.textField(e.employeeId.toStdString());
        csv.field(termsWord(e.matched, e.rule));
        csv.field(std::to_string(e.cards));
        csv.field(hoursText(e.paidHundredths));
        // Hundredths of an hour times 6 are tenths of a minute. 800 hundredths (8.00 h) give 4800
        // tenths; with an exact 7:58 (4780 tenths) the rounding is +20 tenths, 2 minutes.
        csv.field(hoursMinutesText(e.paidHundredths * 6));
        csv.field(hoursMinutesText(e.exactTenths));
        csv.field(minutesText(e.roundingTenths()));
        csv.field(hoursText(e.regularHundredths));
        csv.field(hoursText(e.overtimeHundredths));
        csv.field(hoursText(e.doubleTimeHundredths));
        // Rate and Gross Pay are both blank for an employee without a rate.
        csv.field(e.rate ? fixedText(*e.rate, kRateDecimals, 2) : "");
        csv.field(e.rate ? fixedText(e.grossCents, 2, 2) : "");
        anyRate = anyRate || e.rate.has_value();
        std::string note;
        // Both notes are joined with "; ", as in "lost time to rounding overall; 2 possible
        // duplicate cards".
        if (e.lostTimeToRounding()) note = kLostTimeNote;
        if (e.possibleDuplicates > 0) {
            if (!note.empty()) note += "; ";
            note += std::to_string(e.possibleDuplicates) +
                    (e.possibleDuplicates == 1 ? " possible duplicate card"
                                               : " possible duplicate cards");
        }
        csv.field(note);
        csv.endLine();
    }
    csv.field("Total");
    csv.field("");
    csv.field("");
    csv.field(std::to_string(totals.cards));
    csv.field(hoursText(totals.paidHundredths));
    csv.field(hoursMinutesText(totals.paidHundredths * 6));
    csv.field(hoursMinutesText(totals.exactTenths));
    csv.field(minutesText(totals.roundingTenths()));
    csv.field(hoursText(totals.regularHundredths));
    csv.field(hoursText(totals.overtimeHundredths));
    csv.field(hoursText(totals.doubleTimeHundredths));
    // The Total line has no rate, and it shows a gross only when some employee had one.
    csv.field("");
    csv.field(anyRate ? fixedText(totals.grossCents, 2, 2) : "");
    csv.field(std::to_string(employees.size()) + " employees, " + std::to_string(totals.noFigures) +
              " without figures, " + std::to_string(totals.refused) + " refused");
    csv.endLine();
    return csv.take();
}

}  // namespace hl::docs
