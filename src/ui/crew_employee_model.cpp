/*
 * Serves the crew's by-employee figures to a Qt table view: one row per employee in the held view,
 * then a final total row, with each cell asked of the view only when the table paints it. show()
 * swaps in a new view either as a refresh of every cell or as a full model reset. data() works out
 * text, alignment, bold and a warning icon from the row's lost-time flag and the column's kind.
 */
#include "crew_employee_model.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QStyle>

#include "summary_widgets.h"

namespace hl::ui {

using hl::form::CrewCellKind;

CrewEmployeesModel::CrewEmployeesModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), m_headings(std::move(headings)) {}

void CrewEmployeesModel::show(hl::form::CrewEmployeeView view, bool listed) {
    // Keeping the row count lets the view keep its row indices, so a dataChanged over all cells is
    // enough. A change in listing or in count needs the reset below, since the view would
    // otherwise hold indices past the new end.
    if (listed == m_listed && view.size() == m_view.size()) {
        m_view = std::move(view);
        if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    m_view = std::move(view);
    m_listed = listed;
    endResetModel();
}

int CrewEmployeesModel::rowCount(const QModelIndex& parent) const {
    // Unlisted gives no rows at all, not even the total. Listed with an empty view gives exactly
    // one row, the total.
    if (parent.isValid() || !m_listed) return 0;
    return static_cast<int>(m_view.size()) + 1;
}

int CrewEmployeesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : hl::form::kEmployeeColumnCount;
}

QVariant CrewEmployeesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int column = index.column();
    // rowCount is size() + 1, so only the last row, where row equals size(), is taken as the
    // total.
    const bool total = row >= m_view.size();
    const bool warned = !total && m_view.lostTime(row) &&
                        (column == hl::form::kEmpNote || column == hl::form::kEmpRounding);
    switch (role) {
        case Qt::DisplayRole:
            return shownText(total ? m_view.totalCell(column) : m_view.cell(row, column));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(hl::form::employeeColumnKind(column) == CrewCellKind::Text
                                           ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                           : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        case Qt::FontRole:
            // Only the total row and the warned cells are bold; every other cell keeps the table's
            // font.
            if (!total && !warned) return {};
            {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
        case Qt::DecorationRole:
            if (!warned || column != hl::form::kEmpNote) return {};
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        default:
            return {};
    }
}

QVariant CrewEmployeesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= m_headings.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headings[section];
}

}  // namespace hl::ui
