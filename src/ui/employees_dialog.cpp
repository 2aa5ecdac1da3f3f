/*
 * Lets the user edit the employees list as a table over a form-level editor, then saves it on OK.
 * The table model reads and writes cells through the editor and keeps the last refused edit until
 * the view closes its editor, when the dialog shows it. Whole-list changes (add, delete, import)
 * run inside a model reset, because they may move every row. openEmployees loads the editor from
 * the program's employees file and runs the dialog on it.
 */
#include "ui/employees_dialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "prefs/program_folders.h"

namespace hl::ui {

namespace {

// Texts are translated here, at the moment they are shown, in one context shared with the marked
// texts below.
QString shown(const char* text) { return QCoreApplication::translate("Hourleaf", text); }

// QT_TRANSLATE_NOOP only marks these texts for translation tools; the pointers stay in the source
// language until passed through shown.
const char* const kTitle = QT_TRANSLATE_NOOP("Hourleaf", "Employees");
const char* const kHint = QT_TRANSLATE_NOOP(
    "Hourleaf",
    "A name as written on the cards. An empty cell takes the default from the pay fields.");
const char* const kAdd = QT_TRANSLATE_NOOP("Hourleaf", "&Add");
const char* const kEdit = QT_TRANSLATE_NOOP("Hourleaf", "&Edit");
const char* const kDelete = QT_TRANSLATE_NOOP("Hourleaf", "&Delete");
const char* const kImport = QT_TRANSLATE_NOOP("Hourleaf", "&Import\u2026");
const char* const kExport = QT_TRANSLATE_NOOP("Hourleaf", "E&xport\u2026");
const char* const kImportTitle = QT_TRANSLATE_NOOP("Hourleaf", "Import Employees");
const char* const kExportTitle = QT_TRANSLATE_NOOP("Hourleaf", "Export Employees");
const char* const kCsvFilter = QT_TRANSLATE_NOOP("Hourleaf", "CSV files (*.csv)");

constexpr int kRuleColumn = static_cast<int>(hl::docs::RosterColumn::Rule);

// The rule is picked from its three choices.
class RuleDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The combo box is filled with the editor's rule choices whenever a rule cell is edited.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->addItems(hl::form::EmployeesEditor::ruleChoices());
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* box = static_cast<QComboBox*>(editor);
        const int at = box->findText(index.data(Qt::EditRole).toString());
        // A cell whose text matches no choice opens on the first choice.
        box->setCurrentIndex(at < 0 ? 0 : at);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // The choice goes through the model's setData, so the editor can still refuse it like a
        // typed value.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
};

}  // namespace

// The table over the editor's rows: no item per cell.
class EmployeesTableModel : public QAbstractTableModel {
  public:
    // The model holds the editor by reference, so the editor must outlive the model and the
    // dialog.
    EmployeesTableModel(hl::form::EmployeesEditor& editor, QObject* parent)
        : QAbstractTableModel(parent), m_editor(editor) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : m_editor.rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : hl::form::EmployeesEditor::columnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        // Display and editing both use the same text, so an edit starts from exactly what the cell
        // shows.
        return m_editor.cellText(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // Rows are numbered from 1 in the header, while the editor's rows and problem rows count
        // from 0.
        if (orientation == Qt::Vertical) return section + 1;  // the row a message names
        return hl::form::EmployeesEditor::columnTitle(section);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // Every cell is editable, whatever column it is in.
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        // A refused value leaves the cell unchanged and is kept to be told when the editor closes,
        // since setData can only answer false.
        if (const auto problem = m_editor.setCell(index.row(), index.column(), value.toString())) {
            m_lastProblem = problem;
            return false;
        }
        // A later good edit clears any older refusal, so a stale message is never shown.
        m_lastProblem.reset();
        emit dataChanged(index, index);
        return true;
    }
    void sort(int column, Qt::SortOrder order) override {
        // setSortingEnabled sorts by the header's current section, which starts at -1, so this
        // early return keeps the list in its own order until a heading is clicked.
        if (column < 0) return;
        emit layoutAboutToBeChanged();
        // Rows are moved inside the editor, which is why the layout signals wrap the call rather
        // than a reset.
        m_editor.sortBy(column, order == Qt::AscendingOrder);
        emit layoutChanged();
    }
    // Calls `change` on the editor as a reset of the whole table.
    template <class F>
    void resetWith(F change) {
        // Selection and current cell are lost across the reset, so the callers set a new current
        // cell afterwards.
        beginResetModel();
        change();
        endResetModel();
    }
    // The last refused edit, taken once.
    std::optional<hl::form::EmployeesProblem> takeProblem() {
        // std::exchange returns the stored problem and leaves none behind, so each refusal is told
        // once.
        return std::exchange(m_lastProblem, {});
    }

  private:
    hl::form::EmployeesEditor& m_editor;
    std::optional<hl::form::EmployeesProblem> m_lastProblem;
};

EmployeesDialog::EmployeesDialog(hl::form::EmployeesEditor& editor, QWidget* parent)
    : QDialog(parent), m_editor(editor) {
    setObjectName("employeesDialog");
    setWindowTitle(shown(kTitle));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(shown(kHint), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_model = new EmployeesTableModel(editor, this);
    m_table = new QTableView(this);
    m_table->setObjectName("employeesTable");
    m_table->setAccessibleName(shown(kTitle));
    m_table->setModel(m_model);
    // The delegate is a child of the table and is destroyed with it.
    m_table->setItemDelegateForColumn(kRuleColumn, new RuleDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing in a cell starts editing it, as in a spreadsheet.
    m_table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::DoubleClicked);
    // No sort until a heading is clicked: the list opens in its own order.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // This sorts at once by the header's section, which is still -1, and the model ignores that.
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->installEventFilter(this);
    layout->addWidget(m_table, 1);
    // The model tells a refused edit after the view has asked for it.
    connect(m_table->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this] {
                if (auto problem = m_model->takeProblem()) tell(*problem);
            });
    // The rule column has its own delegate, which sends its own closeEditor and needs its own
    // connection.
    connect(m_table->itemDelegateForColumn(kRuleColumn), &QAbstractItemDelegate::closeEditor,
            this, [this] {
                if (auto problem = m_model->takeProblem()) tell(*problem);
            });

    m_problem = new QLabel(this);
    m_problem->setObjectName("employeesProblem");
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->hide();
    layout->addWidget(m_problem);

    auto* row = new QHBoxLayout;
    const auto command = [&](const char* name, const char* caption, void (EmployeesDialog::*h)()) {
        auto* b = new QPushButton(shown(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto-default off, Enter does not press these command buttons and goes to the table
        // or the dialog's OK.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, h);
        row->addWidget(b);
    };
    command("employeesAdd", kAdd, &EmployeesDialog::addClicked);
    command("employeesEdit", kEdit, &EmployeesDialog::editClicked);
    command("employeesDelete", kDelete, &EmployeesDialog::deleteClicked);
    command("employeesImport", kImport, &EmployeesDialog::importClicked);
    command("employeesExport", kExport, &EmployeesDialog::exportClicked);
    row->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(shown(QT_TRANSLATE_NOOP("Hourleaf", "OK")));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(shown(QT_TRANSLATE_NOOP("Hourleaf", "Cancel")));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("employeesOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("employeesCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &EmployeesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EmployeesDialog::reject);
    row->addWidget(buttons);
    layout->addLayout(row);

    // The file choosers are kept as replaceable function objects. An empty path, from a cancel or
    // from no chooser set, makes import and export do nothing.
    chooseImport = [this] {
        return QFileDialog::getOpenFileName(this, shown(kImportTitle), QDir::homePath(),
                                            shown(kCsvFilter), nullptr,
                                            QFileDialog::DontUseNativeDialog);
    };
    chooseExport = [this] {
        return QFileDialog::getSaveFileName(
            this, shown(kExportTitle), QDir(QDir::homePath()).filePath("employees.csv"),
            shown(kCsvFilter), nullptr, QFileDialog::DontUseNativeDialog);
    };
    resize(900, 420);
    // An empty list starts with no current cell; editClicked then has nothing to edit.
    if (m_model->rowCount() > 0) m_table->setCurrentIndex(m_model->index(0, 0));
    m_table->setFocus();
}

void EmployeesDialog::tell(const hl::form::EmployeesProblem& problem) {
    // A problem with no row (for example, from a file) is shown in a message box, and the inline
    // label is hidden so no older message stays beside it.
    if (problem.row < 0) {
        m_problem->hide();
        QMessageBox::warning(this, shown(kTitle), problem.message);
        return;
    }
    m_problem->setText(problem.message);
    m_problem->show();
    QApplication::beep();
    // A problem naming a row but no column points at the row's first cell.
    const QModelIndex at = m_model->index(problem.row, problem.column < 0 ? 0 : problem.column);
    m_table->setCurrentIndex(at);
    m_table->scrollTo(at);
    m_table->setFocus();
}

void EmployeesDialog::addClicked() {
    m_problem->hide();
    int row = 0;
    // addRow returns where the new row went. A reset is used because the insertion need not be at
    // the end of the current order.
    m_model->resetWith([&] { row = m_editor.addRow(); });
    const QModelIndex name = m_model->index(row, 0);
    m_table->setCurrentIndex(name);
    m_table->setFocus();
    // Editing starts on the new row's name cell at once.
    m_table->edit(name);
}

void EmployeesDialog::editClicked() {
    QModelIndex at = m_table->currentIndex();
    // With no current cell, the first cell is edited; an empty table gives an invalid index and
    // nothing happens.
    if (!at.isValid()) at = m_model->index(0, 0);
    if (!at.isValid()) return;
    m_table->setCurrentIndex(at);
    m_table->setFocus();
    m_table->edit(at);
}

void EmployeesDialog::deleteClicked() {
    const QModelIndex at = m_table->currentIndex();
    if (!at.isValid()) return;
    m_problem->hide();
    // The index at is read after the reset, but only its row and column numbers are used, not the
    // index itself.
    m_model->resetWith([&] { m_editor.deleteRow(at.row()); });
    const int rows = m_model->rowCount();
    // The same column stays current, on the same row number or the new last row: deleting row 4 of
    // 5 leaves 4 rows and puts the cursor on row 3.
    if (rows > 0)
        m_table->setCurrentIndex(m_model->index(std::min(at.row(), rows - 1), at.column()));
    m_table->setFocus();
}

void EmployeesDialog::importClicked() {
    const QString path = chooseImport ? chooseImport() : QString();
    if (path.isEmpty()) return;
    std::optional<hl::form::EmployeesProblem> problem;
    // The import runs inside the reset, because even a failed import may have changed the rows.
    m_model->resetWith([&] { problem = m_editor.importFile(path); });
    if (problem)
        tell(*problem);
    else
        m_problem->hide();
}

void EmployeesDialog::exportClicked() {
    const QString path = chooseExport ? chooseExport() : QString();
    if (path.isEmpty()) return;
    // Export only reads the editor, so the table is left as it is.
    if (const auto problem = m_editor.exportFile(path)) tell(*problem);
}

void EmployeesDialog::accept() {
    // The dialog stays open when saving fails, so the rows being edited are not lost.
    if (const auto problem = m_editor.save()) {
        tell(*problem);
        return;
    }
    QDialog::accept();
}

bool EmployeesDialog::eventFilter(QObject* watched, QEvent* event) {
    // Insert adds a row, Delete removes the current one (while a cell is
    // edited, its editor has the keys).
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare keys are taken, so Insert or Delete with a modifier still reaches the
        // table.
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Insert) {
            addClicked();
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
            deleteClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool openEmployees(QWidget* parent) {
    // The editor lives on the stack for the whole dialog, as EmployeesTableModel and
    // EmployeesDialog both require.
    hl::form::EmployeesEditor editor(hl::prefs::employeesFile());
    // A list that cannot be loaded is reported, and the dialog is not opened.
    if (const auto problem = editor.load()) {
        QMessageBox::warning(parent, shown(kTitle), problem->message);
        return false;
    }
    EmployeesDialog dialog(editor, parent);
    // True only when OK was pressed and the editor's save reported no problem.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace hl::ui
