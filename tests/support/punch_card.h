// A card of 24-hour punch rows as the program writes one, for the crew tests.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "documents/card_file.h"
#include "engine/card_summary.h"

namespace hl::test {

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Rows given as (IN, OUT) minutes of the day; each row paid to the nearest
// hundredth of an hour, with its Elapsed cell and the stored total as the
// program writes them.
inline docs::CardCells punchCard(const std::string& employee, const std::string& date,
                                 const std::vector<std::pair<int, int>>& rows) {
    docs::CardCells cells(docs::CardRows);
    cells[0] = {"", "Date Tabulated:", "Date Tabulated:", date};
    cells[1] = {"", "          Employee:", "          Employee:", employee};
    cells[2] = {"ROW", "     IN", "   OUT", "   Elapsed Hours"};
    std::int64_t total = 0;
    for (std::size_t r = 0; r < 100; ++r) {
        auto& row = cells[r + 3];
        row[0] = " # " + std::to_string(r + 1);
        if (r >= rows.size()) continue;
        const auto [in, out] = rows[r];
        const std::int64_t paid = ((out - in) * 100 + 30) / 60;
        total += paid;
        row[1] = twoDigits(in / 60) + ':' + twoDigits(in % 60);
        row[2] = twoDigits(out / 60) + ':' + twoDigits(out % 60);
        const std::string elapsed = hoursText(paid);
        row[3] = std::string(17 - elapsed.size(), ' ') + elapsed;
    }
    cells[103] = {"", "", "", hoursText(total)};
    return cells;
}

}  // namespace hl::test
