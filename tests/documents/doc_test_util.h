// Shared bits of the documents tests: fixture files and the "Crew 12" card.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <string>

#include "engine/sheet.h"

namespace doctest {

// HOURLEAF_TEST_DATA when the runner sets it, else the tests/data the build names.
inline QString dataPath(const char* name) {
    QString dir = QString::fromLocal8Bit(qgetenv("HOURLEAF_TEST_DATA"));
    if (dir.isEmpty()) dir = QStringLiteral(HOURLEAF_TEST_DATA_DIR);
    return dir + u'/' + QString::fromLatin1(name);
}

inline QByteArray readData(const char* name) {
    QFile f(dataPath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A 12-hour card of two rows for Crew 12, tabulated on 5 March 1999, saved
// with its total in the spare row.
inline hl::Sheet crew12Sheet() {
    hl::Sheet s;
    s.setCellText(0, 3, "March,05,1999");
    s.setCellText(1, 3, "Crew 12");
    s.setCellText(3, 1, "08:00a");
    s.setCellText(3, 2, "12:00p");
    s.setCellText(3, 3, std::string(13, ' ') + "4.00");
    s.setCellText(4, 1, "12:30p");
    s.setCellText(4, 2, "05:00p");
    s.setCellText(4, 3, std::string(13, ' ') + "4.50");
    s.setCellText(103, 3, "8.50");
    return s;
}

}  // namespace doctest
