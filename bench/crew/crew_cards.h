// The generated crew of the crew benchmarks: cards of 20 to 100 rows of
// 24-hour punches, each with its Elapsed cells and stored total as the
// program writes them, and the roster of their employees. The same seed gives
// the same crew. With `employees`, the cards go round that many employees,
// one tabulation date a round (so no card is a possible duplicate).
#pragma once

#include <QString>
#include <random>
#include <string>
#include <vector>

#include "documents/card_file.h"
#include "documents/employee_roster.h"
#include "engine/card_summary.h"

namespace hl::bench {

inline constexpr unsigned kCrewSeed = 20261213;

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Hundredths as the Elapsed cell shows them: no leading zero below one hour.
inline std::string elapsedText(std::int64_t hundredths) {
    std::string text = hl::hoursText(hundredths);
    if (text.starts_with("0.")) text.erase(0, 1);
    return text;
}

inline docs::CardCells makeCrewCard(int index, int employees, std::mt19937& random) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",
                                          "May",     "June",     "July",      "August",
                                          "September", "October", "November", "December"};
    docs::CardCells cells(docs::CardRows);
    const int round = employees > 0 ? index / employees : 0;
    cells[0] = {"", "Date Tabulated:", "Date Tabulated:",
                std::string(kMonths[(round + 2) % 12]) + ",05," + std::to_string(1999 + (round + 2) / 12)};
    cells[1] = {"", "          Employee:", "          Employee:",
                "Worker " + std::to_string((employees > 0 ? index % employees : index) + 1)};
    cells[2] = {"ROW", "     IN", "   OUT", "   Elapsed Hours"};
    const int rows = std::uniform_int_distribution<int>(20, 100)(random);
    std::uniform_int_distribution<int> startMinute(6 * 60, 10 * 60);
    std::uniform_int_distribution<int> length(30, 9 * 60);
    std::int64_t total = 0;
    for (int r = 0; r < 100; ++r) {
        auto& row = cells[static_cast<size_t>(r + 3)];
        row[0] = " # " + std::to_string(r + 1);
        if (r >= rows) continue;
        const int in = startMinute(random);
        const int out = in + length(random);
        const std::int64_t paid = ((out - in) * 100 + 30) / 60;  // to the nearest hundredth
        total += paid;
        row[1] = twoDigits(in / 60) + ':' + twoDigits(in % 60);
        row[2] = twoDigits(out / 60) + ':' + twoDigits(out % 60);
        const std::string elapsed = elapsedText(paid);
        row[3] = std::string(17 - elapsed.size(), ' ') + elapsed;
    }
    cells[103] = {"", "", "", elapsedText(total)};
    return cells;
}

// Every employee under the daily rule, with a rate and an ID.
inline std::vector<docs::RosterEntry> crewRoster(int employees) {
    std::vector<docs::RosterEntry> roster;
    for (int e = 0; e < employees; ++e) {
        docs::RosterEntry entry;
        entry.name = QStringLiteral("Worker %1").arg(e + 1);
        entry.employeeId = QStringLiteral("E%1").arg(e + 1, 5, 10, QChar(u'0'));
        entry.rate = 15'0000 + (e % 40) * 2500;
        entry.rule = hl::OvertimeRule::Daily;
        roster.push_back(entry);
    }
    return roster;
}

}  // namespace hl::bench
