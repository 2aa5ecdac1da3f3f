// The crew by employee: one line per employee over all the cards of a run,
// with the hours split by rule, the gross pay as the sum of the cards' cent
// lines, and the rounding over time (29 CFR 785.48 asks that rounding be
// neutral over time: an employee who lost time overall is pointed out).
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "crew_summary.h"

namespace hl::docs {

struct EmployeeLine {
    QString employee;    // the roster's spelling, else as on the first card
    QString employeeId;  // from the roster
    bool matched = false;
    OvertimeRule rule = OvertimeRule::Weekly;
    std::optional<std::int64_t> rate;  // ten-thousandths; none: hours only
    int cards = 0;                     // cards with figures
    int possibleDuplicates = 0;
    std::int64_t paidHundredths = 0;
    std::int64_t exactTenths = 0;
    std::int64_t regularHundredths = 0;
    std::int64_t overtimeHundredths = 0;
    std::int64_t doubleTimeHundredths = 0;
    std::int64_t grossCents = 0;
    std::int64_t roundingTenths() const { return paidHundredths * 6 - exactTenths; }
    // Paid less than worked over all the cards.
    bool lostTimeToRounding() const { return roundingTenths() < 0; }
};

// Collects the lines of a run, card by card (memory grows with the number of
// employees, not of cards). Only cards with figures count; a possible
// duplicate counts (it may be a card of its own) and is counted apart.
class CrewByEmployee {
public:
    void add(const CrewLine& line);
    // One line per employee, sorted by name as compared (case folded).
    std::vector<EmployeeLine> employees() const;

private:
    std::vector<EmployeeLine> m_lines;
    std::vector<QString> m_keys;
    QHash<QString, std::size_t> m_index;  // employeeKey -> m_lines
};

// The by-employee CSV's columns. English, data, never translated.
inline constexpr const char* kByEmployeeCsvColumns[] = {
    "Employee",        "Employee ID",    "Terms",          "Cards",
    "Paid Hours",      "Paid h:mm",      "Exact h:mm",     "Rounding Minutes",
    "Regular Hours",   "Overtime Hours", "Double Time Hours", "Rate",
    "Gross Pay",       "Note"};

// The words of the Terms column and the notes; data.
inline constexpr const char* kTermsDefaults = "defaults";
inline constexpr const char* kLostTimeNote = "lost time to rounding overall";
extern const char* const kLostTimeShown;  // translated for a window

// With the byte-order mark, the header, a line per employee and a Total
// line; the same conventions as the crew CSV.
std::string byEmployeeCsv(const std::vector<EmployeeLine>& employees, const CrewTotals& totals);

// "weekly", "daily", or "defaults" for an employee not matched.
const char* termsWord(bool matched, OvertimeRule rule);

}  // namespace hl::docs
