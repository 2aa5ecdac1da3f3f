// A card with every entry row filled, for the benchmarks of saving and opening.
#pragma once

#include "documents/card_file.h"
#include "engine/sheet.h"

namespace hl::test {

inline docs::CardCells fullCard() {
    Sheet s;
    s.setCellText(0, 3, "December,13,2026");
    s.setCellText(1, 3, "Crew 12");
    for (int r = 3; r <= 102; ++r) {
        s.setCellText(r, 1, "08:00a");
        s.setCellText(r, 2, "04:30p");
        s.setCellText(r, 3, "             8.50");
    }
    s.setCellText(103, 3, "850.00");
    return s.dump();
}

}  // namespace hl::test
