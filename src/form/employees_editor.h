// The Employees window's model: the roster as a table the clerk edits in
// place, checked cell by cell, sorted by a column, imported and exported, and
// kept in the user's data folder only when OK finds every row good. Headless;
// the widgets are ui/employees_dialog.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "documents/employee_roster.h"

namespace hl::form {

// Why an edit, an import, an export or OK was refused, for the user, and the
// cell to put the focus on (-1 when it is not one cell's fault).
struct EmployeesProblem {
    QString message;
    int row = -1;
    int column = -1;
};

class EmployeesEditor {
public:
    // `file` is where the list is kept ("" when there is nowhere to keep it);
    // numbers are shown and typed in the locale's way.
    explicit EmployeesEditor(QString file, QLocale locale = QLocale());

    // Reads the kept list: none yet is an empty table. A file that cannot be
    // read or is refused gives why, and the editor then never replaces it.
    std::optional<EmployeesProblem> load();

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    static int columnCount() { return docs::kRosterColumnCount; }
    // The column headings, translated (Name, Employee ID, Hourly Rate, ...).
    static QString columnTitle(int column);
    // The rule column's choices as shown: the default rule, Weekly, Daily and weekly.
    static QStringList ruleChoices();
    // A cell as shown and edited: numbers with the locale's decimal point,
    // the rule as one of ruleChoices ("" for the default rule).
    QString cellText(int row, int column) const;

    // Takes a typed cell; a refusal leaves it as it was and names the row and
    // the field. A name matching another row's is refused.
    std::optional<EmployeesProblem> setCell(int row, int column, const QString& text);
    // A new empty row at the end; its index. OK refuses it until it has a name.
    int addRow();
    void deleteRow(int row);
    // Stable: rows that compare equal keep their order. An empty cell sorts
    // before any value.
    void sortBy(int column, bool ascending);

    // Replaces the table with the file's employees; a refused file changes nothing.
    std::optional<EmployeesProblem> importFile(const QString& path);
    // Writes the table as it is (every row checked first) to `path`.
    std::optional<EmployeesProblem> exportFile(const QString& path,
                                               docs::WriteFaults faults = {}) const;
    // OK: checks every row, then keeps the list through the safe save.
    std::optional<EmployeesProblem> save(docs::WriteFaults faults = {});

    const std::vector<docs::RosterEntry>& entries() const { return m_rows; }
    const QString& file() const { return m_file; }

private:
    std::optional<EmployeesProblem> checkAll() const;
    QString m_file;
    QLocale m_locale;
    std::string m_decimalPoint;
    std::string m_groupSeparator;
    std::vector<docs::RosterEntry> m_rows;
    bool m_unreadable = false;  // the kept file was refused: never replace it
};

// What the Card Summary (and the crew summary) price a card with: the
// employee's own terms when the card's name is in the roster, else the
// defaults with the note "no pay terms for this employee: defaults used".
struct CardTerms {
    PayTerms terms;
    const docs::RosterEntry* employee = nullptr;  // null when not in the roster
    QString note;                                 // translated; "" when matched
};
CardTerms cardTerms(const docs::EmployeeRoster& roster, std::string_view cardNameUtf8,
                    const PayTerms& defaults);

}  // namespace hl::form
