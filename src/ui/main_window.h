// The main window: owns the widgets and keeps them equal to the form's state.
#pragma once

#include <QMainWindow>

#include "engine/sheet.h"

namespace hl::ui {

class SheetTableModel;
class SheetView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(hl::Sheet& sheet, QWidget* parent = nullptr);

    SheetView* grid() const { return m_grid; }

private:
    hl::Sheet& m_sheet;
    SheetTableModel* m_model;
    SheetView* m_grid;
};

}  // namespace hl::ui
