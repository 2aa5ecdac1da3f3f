// Saves two different full cards to one path, turn about, until killed. The
// crash-safety test kills it at random moments and reads what is left.
#include <QCoreApplication>
#include <cstdio>

#include "documents/card_file.h"

namespace {
hl::docs::CardCells card(char mark) {
    hl::docs::CardCells cells(hl::docs::CardRows);
    for (int r = 0; r < hl::docs::CardRows; ++r)
        for (int c = 0; c < hl::docs::CardCols; ++c) cells[r][c] = std::string(8, mark);
    return cells;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: card_writer PATH\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const hl::docs::CardCells cards[2] = {card('A'), card('B')};
    for (unsigned long i = 0;; ++i) {
        if (!hl::docs::writeCardFile(path, cards[i % 2]).ok) return 1;
        if (i == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
