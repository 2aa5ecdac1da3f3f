#include "crew_duplicates.h"

#include <QCoreApplication>

#include "crew_summary.h"
#include "employee_roster.h"

namespace hl::docs {

const char* const kPossibleDuplicate = QT_TRANSLATE_NOOP("Hourleaf", "possible duplicate of %1");

QString employeeKey(const std::string& employee) {
    return rosterNameKey(QString::fromStdString(employee));
}

QString CrewDuplicates::check(const CrewLine& line) {
    QString earlier;
    if (!line.bytesHash.isEmpty()) {
        const auto found = m_byBytes.constFind(line.bytesHash);
        if (found != m_byBytes.cend())
            earlier = *found;
        else
            m_byBytes.insert(line.bytesHash, line.path);
    }
    // A card without a name or a date is not matched by them: nothing says
    // two such cards are the same.
    const QString name = employeeKey(line.employee);
    if (name.isEmpty() || line.tabulationDate.empty()) return earlier;
    const QString key = name + u'\n' + QString::fromStdString(line.tabulationDate);
    const auto found = m_byEmployeeAndDate.constFind(key);
    if (found == m_byEmployeeAndDate.cend()) {
        m_byEmployeeAndDate.insert(key, line.path);
        return earlier;
    }
    return earlier.isEmpty() ? *found : earlier;
}

}  // namespace hl::docs
