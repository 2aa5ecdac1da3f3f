/*
 * Keeps the employees list as rows that a table editor reads and edits, and loads, checks,
 * imports, exports and saves them through the docs roster reader and writer. Titles, rule choices
 * and problems are translated in the "Hourleaf" context. load sets whether the file on disk could
 * not be read, and save then refuses to replace it, so load should come before save. setCell
 * checks each typed value and name clash as it is typed, and checkAll checks all rows again before
 * export or save. cardTerms picks a card's pay terms from a roster, with the defaults where the
 * roster says nothing.
 */
#include "employees_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace hl::form {

namespace {

using docs::RosterColumn;
using docs::RosterEntry;

// Uses the same "Hourleaf" context as the QT_TRANSLATE_NOOP marks below, so the marked texts are
// found at run time.
QString shown(const char* text) { return QCoreApplication::translate("Hourleaf", text); }

// Indexed by the RosterColumn value, so the titles must stay in the enum's order.
const char* const kTitles[docs::kRosterColumnCount] = {
    QT_TRANSLATE_NOOP("Hourleaf", "Name"),
    QT_TRANSLATE_NOOP("Hourleaf", "Employee ID"),
    QT_TRANSLATE_NOOP("Hourleaf", "Hourly Rate"),
    QT_TRANSLATE_NOOP("Hourleaf", "Overtime Rule"),
    QT_TRANSLATE_NOOP("Hourleaf", "Overtime After"),
    QT_TRANSLATE_NOOP("Hourleaf", "Overtime Factor"),
    QT_TRANSLATE_NOOP("Hourleaf", "Daily Overtime After"),
    QT_TRANSLATE_NOOP("Hourleaf", "Daily Double Time After"),
    QT_TRANSLATE_NOOP("Hourleaf", "Consecutive Day"),
};
const char* const kDefaultRule = QT_TRANSLATE_NOOP("Hourleaf", "Default");
const char* const kWeekly = QT_TRANSLATE_NOOP("Hourleaf", "Weekly");
const char* const kDaily = QT_TRANSLATE_NOOP("Hourleaf", "Daily and weekly");
// %1 is the one-based row and %2 the reason.
const char* const kRow = QT_TRANSLATE_NOOP("Hourleaf", "Row %1: %2");
const char* const kSameName =
    QT_TRANSLATE_NOOP("Hourleaf", "the name \"%1\" is already on row %2.");
const char* const kUnreadable = QT_TRANSLATE_NOOP(
    "Hourleaf", "The employees list %1 could not be used: %2 Mend or move the file, then open "
                "Employees again.");
const char* const kNotReplaced = QT_TRANSLATE_NOOP(
    "Hourleaf", "The employees list was not read, so it is not replaced.");
const char* const kNowhere = QT_TRANSLATE_NOOP(
    "Hourleaf", "The employees list could not be saved: there is no data folder to keep it in.");
const char* const kNoFolder = QT_TRANSLATE_NOOP(
    "Hourleaf", "The employees list could not be saved: the folder %1 could not be created.");
const char* const kNotImported = QT_TRANSLATE_NOOP("Hourleaf", "%1 could not be imported: %2");
const char* const kNoTerms =
    QT_TRANSLATE_NOOP("Hourleaf", "no pay terms for this employee: defaults used");

std::string utf8(const QString& text) { return text.toStdString(); }

EmployeesProblem atRow(int row, int column, const QString& why) {
    // Takes a zero-based row and shows it one-based, so row 0 reads "Row 1: …". It also keeps the
    // row and column for the editor to select.
    return {shown(kRow).arg(row + 1).arg(why), row, column};
}

// The value a column sorts by: text without case, numbers as numbers.
int compareCells(const RosterEntry& a, const RosterEntry& b, RosterColumn column) {
    // Gives -1, 0 or 1 using only <. For the optional rule, an unset value (Default) sorts before
    // a set one.
    const auto order = [](const auto& x, const auto& y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (column) {
        case RosterColumn::Name:
            // Uses the same name key as the duplicate checks, so names that count as one also sort
            // together.
            return QString::localeAwareCompare(docs::rosterNameKey(a.name),
                                               docs::rosterNameKey(b.name));
        case RosterColumn::EmployeeId:
            return QString::localeAwareCompare(a.employeeId.toCaseFolded(),
                                               b.employeeId.toCaseFolded());
        case RosterColumn::Rate:
            return order(a.rate, b.rate);
        case RosterColumn::Rule:
            return order(a.rule, b.rule);
        case RosterColumn::OvertimeAfter:
            return order(a.overtimeAfter, b.overtimeAfter);
        case RosterColumn::OvertimeFactor:
            return order(a.overtimeFactor, b.overtimeFactor);
        case RosterColumn::DailyAfter:
            return order(a.dailyAfter, b.dailyAfter);
        case RosterColumn::DailyDoubleAfter:
            return order(a.dailyDoubleAfter, b.dailyDoubleAfter);
        case RosterColumn::ConsecutiveDay:
            // Falls out of the switch so that every path returns a value.
            break;
    }
    return order(a.consecutiveDay, b.consecutiveDay);
}

}  // namespace

EmployeesEditor::EmployeesEditor(QString file, QLocale locale)
    : m_file(std::move(file)),
      m_locale(std::move(locale)),
      m_decimalPoint(utf8(m_locale.decimalPoint())),
      m_groupSeparator(utf8(m_locale.groupSeparator())) {}

std::optional<EmployeesProblem> EmployeesEditor::load() {
    // Cleared first so a failed load leaves no rows from an earlier file.
    m_rows.clear();
    m_unreadable = false;
    // With no list path the list is empty and there is no problem to report.
    if (m_file.isEmpty()) return std::nullopt;
    // A link pointing nowhere is not "no list yet": the reader names it.
    if (const QFileInfo info(m_file); !info.exists() && !info.isSymLink()) return std::nullopt;
    docs::RosterReadResult read = docs::readRosterFile(m_file);
    if (!read.ok) {
        // Marks the file so save will not overwrite a list that was never read.
        m_unreadable = true;
        return EmployeesProblem{shown(kUnreadable).arg(docs::shownPath(m_file), read.reason)};
    }
    m_rows = std::move(read.entries);
    return std::nullopt;
}

QString EmployeesEditor::columnTitle(int column) {
    if (column < 0 || column >= docs::kRosterColumnCount) return {};
    return shown(kTitles[column]);
}

QStringList EmployeesEditor::ruleChoices() {
    // Given in the same order and with the same texts that setCell maps back to the file's words.
    return {shown(kDefaultRule), shown(kWeekly), shown(kDaily)};
}

QString EmployeesEditor::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    const RosterEntry& entry = m_rows[static_cast<size_t>(row)];
    const auto c = static_cast<RosterColumn>(column);
    if (c == RosterColumn::Rule) {
        // A row without a rule shows an empty cell, which stands for Default.
        if (!entry.rule) return {};
        return shown(*entry.rule == OvertimeRule::Daily ? kDaily : kWeekly);
    }
    return docs::rosterFieldText(entry, c, m_decimalPoint);
}

std::optional<EmployeesProblem> EmployeesEditor::setCell(int row, int column,
                                                         const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return std::nullopt;
    // A copy is edited, so a refused value leaves the row as it was.
    RosterEntry changed = m_rows[static_cast<size_t>(row)];
    const auto c = static_cast<RosterColumn>(column);
    QString typed = text;
    if (c == RosterColumn::Rule) {
        // The shown choices, or the words the file uses.
        const QString t = text.trimmed();
        if (t.compare(shown(kDefaultRule), Qt::CaseInsensitive) == 0)
            typed.clear();
        else if (t.compare(shown(kWeekly), Qt::CaseInsensitive) == 0)
            typed = QLatin1String(docs::kRosterRuleWeekly);
        else if (t.compare(shown(kDaily), Qt::CaseInsensitive) == 0)
            typed = QLatin1String(docs::kRosterRuleDaily);
    }
    if (QString why = docs::setRosterField(changed, c, typed, m_decimalPoint, m_groupSeparator);
        !why.isEmpty())
        return atRow(row, column, why);
    if (c == RosterColumn::Name) {
        // Compares the new name's key with every other row's key. The first clash is reported with
        // that row's one-based number.
        const QString key = docs::rosterNameKey(changed.name);
        for (int other = 0; other < rowCount(); ++other)
            if (other != row && docs::rosterNameKey(m_rows[static_cast<size_t>(other)].name) == key)
                return atRow(row, column, shown(kSameName).arg(changed.name).arg(other + 1));
    }
    // Written back only after both the field check and the name check pass.
    m_rows[static_cast<size_t>(row)] = std::move(changed);
    return std::nullopt;
}

int EmployeesEditor::addRow() {
    m_rows.emplace_back();
    // Returns the zero-based index of the new default row, which is always the last one.
    return rowCount() - 1;
}

void EmployeesEditor::deleteRow(int row) {
    // A row out of range is ignored.
    if (row < 0 || row >= rowCount()) return;
    m_rows.erase(m_rows.begin() + row);
}

void EmployeesEditor::sortBy(int column, bool ascending) {
    if (column < 0 || column >= columnCount()) return;
    const auto c = static_cast<RosterColumn>(column);
    // The sort is stable, and descending flips the comparison instead of reversing, so rows with
    // equal values keep their current order both ways.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [c, ascending](const RosterEntry& a, const RosterEntry& b) {
                         const int order = compareCells(a, b, c);
                         return ascending ? order < 0 : order > 0;
                     });
}

std::optional<EmployeesProblem> EmployeesEditor::checkAll() const {
    for (int row = 0; row < rowCount(); ++row) {
        const RosterEntry& entry = m_rows[static_cast<size_t>(row)];
        if (QString why = docs::rosterEntryProblem(entry); !why.isEmpty())
            return atRow(row, entry.name.trimmed().isEmpty()
                                  ? static_cast<int>(RosterColumn::Name)
                                  : static_cast<int>(RosterColumn::DailyDoubleAfter),
                         why);
    }
    // Cells are checked as typed; an import or a load could not bring two
    // rows of one name either. Checked again, as the file depends on it.
    QHash<QString, int> rowOfName;
    for (int row = 0; row < rowCount(); ++row) {
        const QString& name = m_rows[static_cast<size_t>(row)].name;
        const QString key = docs::rosterNameKey(name);
        // The first row with a key is kept. A later row with the same key is reported, naming the
        // earlier row's one-based number.
        if (const auto it = rowOfName.constFind(key); it != rowOfName.constEnd())
            return atRow(row, 0, shown(kSameName).arg(name).arg(*it + 1));
        rowOfName.insert(key, row);
    }
    return std::nullopt;
}

std::optional<EmployeesProblem> EmployeesEditor::importFile(const QString& path) {
    docs::RosterReadResult read = docs::readRosterFile(path);
    if (!read.ok)
        return EmployeesProblem{shown(kNotImported).arg(docs::shownPath(path), read.reason)};
    m_rows = std::move(read.entries);
    return std::nullopt;
}

std::optional<EmployeesProblem> EmployeesEditor::exportFile(const QString& path,
                                                            docs::WriteFaults faults) const {
    // Nothing is written while any row has a problem.
    if (auto problem = checkAll()) return problem;
    const docs::WriteResult written = docs::writeRosterFile(path, m_rows, faults);
    if (!written.ok) return EmployeesProblem{written.reason};
    return std::nullopt;
}

std::optional<EmployeesProblem> EmployeesEditor::save(docs::WriteFaults faults) {
    if (auto problem = checkAll()) return problem;
    // Checked after the rows, so the rows' own problems are reported first.
    if (m_unreadable) return EmployeesProblem{shown(kNotReplaced)};
    if (m_file.isEmpty()) return EmployeesProblem{shown(kNowhere)};
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QFileInfo::exists(folder)) {
        // Creates any missing parent folders too.
        if (!QDir().mkpath(folder)) return EmployeesProblem{shown(kNoFolder).arg(folder)};
        // Names and pay rates: the owner's only.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
    const docs::WriteResult written = docs::writeRosterFile(m_file, m_rows, faults);
    if (!written.ok) return EmployeesProblem{written.reason};
    return std::nullopt;
}

CardTerms cardTerms(const docs::EmployeeRoster& roster, std::string_view cardNameUtf8,
                    const PayTerms& defaults) {
    CardTerms result;
    // Every result starts with the defaults, and only a roster match replaces them.
    result.terms = defaults;
    // Without a roster nothing is said: the card is priced as it always was.
    if (roster.empty()) return result;
    // The roster is searched by the card's name, given as UTF-8 text.
    result.employee = roster.find(cardNameUtf8);
    if (result.employee == nullptr) {
        // Not found: the defaults stay and the note says they were used.
        result.note = shown(kNoTerms);
        return result;
    }
    // termsFor gets the defaults as well, as the base for the employee's own terms.
    result.terms = docs::termsFor(*result.employee, defaults);
    return result;
}

}  // namespace hl::form
