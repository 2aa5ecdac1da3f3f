// Cards of a crew run that may be the same card twice: the same employee and
// tabulation date, or the very same bytes. Only a key per card is kept.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <string>

namespace hl::docs {

struct CrewLine;

// The note a possible duplicate carries in the CSVs (data, English) and in a
// window (translated, %1 the earlier card).
inline constexpr const char* kPossibleDuplicateData = "possible duplicate of ";
extern const char* const kPossibleDuplicate;

// The form employee names are compared in, as the roster compares them.
QString employeeKey(const std::string& employee);

class CrewDuplicates {
public:
    // The path of an earlier card this one may repeat, else empty. The line's
    // employee, tabulation date and bytesHash are read; it is remembered.
    QString check(const CrewLine& line);

private:
    QHash<QString, QString> m_byEmployeeAndDate;
    QHash<QByteArray, QString> m_byBytes;
};

}  // namespace hl::docs
