#include "main_window.h"

#include "sheet_table_model.h"
#include "sheet_view.h"
#include "twips.h"

namespace hl::ui {

MainWindow::MainWindow(hl::Sheet& sheet, QWidget* parent)
    : QMainWindow(parent), m_sheet(sheet), m_model(new SheetTableModel(sheet, this)),
      m_grid(new SheetView(m_model, this)) {
    setObjectName("form1");
    setWindowTitle("Hourleaf Calculator");
    setCentralWidget(m_grid);
    int width = 0;
    for (int w : hl::Sheet::ColWidthTwips) width += w;
    resize(twipsToPixels(width + 400), twipsToPixels(5000));
}

}  // namespace hl::ui
