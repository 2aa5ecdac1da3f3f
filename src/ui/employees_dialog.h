// Tools > Employees…: the roster as a table edited in place, with Add, Edit,
// Delete, Import…, Export…, and OK, which keeps it in the user's data folder.
// The checks, the sorting and the files are the model's (form/employees_editor).
#pragma once

#include <QDialog>
#include <functional>

#include "form/employees_editor.h"

class QLabel;
class QTableView;

namespace hl::ui {

class EmployeesTableModel;

class EmployeesDialog : public QDialog {
    Q_OBJECT
  public:
    // The editor comes loaded (openEmployees does that).
    EmployeesDialog(hl::form::EmployeesEditor& editor, QWidget* parent);

    // Where Import… and Export… ask for a file; "" when cancelled. Tests
    // replace them.
    std::function<QString()> chooseImport;
    std::function<QString()> chooseExport;

    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void addClicked();
    void editClicked();
    void deleteClicked();
    void importClicked();
    void exportClicked();
    // Tells why, in the line under the table or (a file's fault) in a box,
    // and puts the focus on the cell at fault.
    void tell(const hl::form::EmployeesProblem& problem);

    hl::form::EmployeesEditor& m_editor;
    EmployeesTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_problem = nullptr;
};

// The menu item's handler: reads the kept list and, when it can be used,
// opens the dialog; a list that cannot be read is named in a box instead.
// True when OK kept the list.
bool openEmployees(QWidget* parent);

}  // namespace hl::ui
