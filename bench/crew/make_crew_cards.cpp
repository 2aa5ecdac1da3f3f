// Writes a crew of generated cards for the command-line summary benchmarks:
// COUNT cards of 20 to 100 rows of 24-hour punches, each with its Elapsed
// cells and stored total as the program writes them, saved by the card
// writer. The same seed gives the same crew. With EMPLOYEES, the cards go
// round that many employees, one tabulation date a round (so no card is a
// possible duplicate), and ROSTER gets their employees CSV, every one under
// the daily rule with a rate and an ID.
//
//   make_crew_cards FOLDER COUNT [EMPLOYEES ROSTER]
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "crew_cards.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: make_crew_cards FOLDER COUNT [EMPLOYEES ROSTER]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const int count = std::atoi(argv[2]);
    const int employees = argc == 5 ? std::atoi(argv[3]) : 0;
    if (argc == 5) {
        const std::vector<hl::docs::RosterEntry> roster = hl::bench::crewRoster(employees);
        const hl::docs::WriteResult written =
            hl::docs::writeRosterFile(QString::fromLocal8Bit(argv[4]), roster);
        if (!written.ok) {
            std::fprintf(stderr, "make_crew_cards: %s\n", qPrintable(written.reason));
            return 1;
        }
    }
    if (!folder.exists() || count < 0) {
        std::fprintf(stderr, "make_crew_cards: no folder %s or a bad count\n", argv[1]);
        return 2;
    }
    std::mt19937 random(hl::bench::kCrewSeed);
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("card%1.hlc").arg(i, 5, 10, QChar(u'0')));
        const hl::docs::WriteResult written = hl::docs::writeCardFile(path, hl::bench::makeCrewCard(i, employees, random));
        if (!written.ok) {
            std::fprintf(stderr, "make_crew_cards: %s\n", qPrintable(written.reason));
            return 1;
        }
    }
    return 0;
}
