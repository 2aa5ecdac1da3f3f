// The grid: the three header rows stay put above the scrolling entry rows
// (the frozen-column technique turned on its side), rows 0 and 1 merge their
// two label cells, and the label column is drawn in the fixed colours.
#pragma once

#include <QTableView>
#include <QWidget>

#include "sheet_table_model.h"

namespace hl::ui {

class SheetView : public QWidget {
    Q_OBJECT
  public:
    SheetView(SheetTableModel* model, QWidget* parent = nullptr);

    // First scrolling row shown under the header rows.
    void setTopRow(int row);
    QTableView* headerView() const { return m_header; }
    QTableView* bodyView() const { return m_body; }
    // The row the keyboard is on, framed while the body has the focus and
    // scrolled into sight when it moves.
    void setCursorRow(int row);
    int cursorRow() const { return m_cursorRow; }
    // Entry rows the body shows whole.
    int visibleRows() const;

  signals:
    void cellClicked(int row, int col);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTableView* makeView();
    SheetTableModel* m_model;
    QTableView* m_header;
    QTableView* m_body;
    int m_cursorRow = -1;
};

}  // namespace hl::ui
