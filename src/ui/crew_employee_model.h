// The crew window's by-employee list: a line per employee and, last, the
// crew's total, over the form's view; a cell is made when it is shown.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "form/crew_employee_view.h"

namespace hl::ui {

class CrewEmployeesModel : public QAbstractTableModel {
  public:
    CrewEmployeesModel(QStringList headings, QObject* parent);

    // The same number of lines (a keystroke in a pay field, another sort)
    // only changes the cells, so the selection and the scrolling stay.
    void show(hl::form::CrewEmployeeView view, bool listed);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // An employee who lost time to rounding overall: the note and the rounding
    // minutes in bold, the note with a warning sign, so the mark does not
    // rest on colour alone.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    hl::form::CrewEmployeeView m_view;
    bool m_listed = false;
    QStringList m_headings;
};

}  // namespace hl::ui
