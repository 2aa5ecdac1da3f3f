/*
 * Shows the engine's sheet to Qt views, read-only. data() reads each cell's text and marked back
 * colour from the sheet at every call, and takes the other colours from those set by setColours,
 * falling back to the palette's button colours for the fixed header rows and label column. Only
 * the sheet's revision is remembered: refresh compares it with the last one seen and, when it
 * moved, reports every cell changed, so views repaint only after refresh is called.
 */
#include "sheet_table_model.h"

#include <QGuiApplication>
#include <QPalette>

#include "qt_colours.h"

namespace hl::ui {

SheetTableModel::SheetTableModel(const hl::Sheet& sheet, QObject* parent)
    : QAbstractTableModel(parent), m_sheet(sheet), m_seen(sheet.revision()) {}

int SheetTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, so any valid parent gets none.
    return parent.isValid() ? 0 : hl::Sheet::Rows;
}

int SheetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : hl::Sheet::Cols;
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int r = index.row();
    const int c = index.column();
    // Header rows and the label column are fixed: any cell of row 0, or column 0 of any row.
    const bool fixed = r < hl::Sheet::FixedRows || c < hl::Sheet::FixedCols;
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(m_sheet.cellText(r, c));
        case Qt::AccessibleTextRole:
            // The blanks that place a cell's text are not read out.
            return QString::fromStdString(m_sheet.cellText(r, c)).simplified();
        case Qt::BackgroundRole: {
            // A chosen row is painted cell by cell; other cells keep the grid's colours.
            const QColor marked =
                toQColor(m_sheet.cellBackColour(r, c), QGuiApplication::palette());
            // A marked cell's colour wins over both the fixed and the grid colours.
            if (marked.isValid()) return marked;
            if (fixed)
                return m_colours.fixedBack.isValid()
                           ? m_colours.fixedBack
                           : QGuiApplication::palette().color(QPalette::Button);
            // An empty QVariant lets the view paint its own default background.
            return m_colours.back.isValid() ? QVariant(m_colours.back) : QVariant();
        }
        case Qt::ForegroundRole:
            if (fixed)
                return m_colours.fixedText.isValid()
                           ? m_colours.fixedText
                           : QGuiApplication::palette().color(QPalette::ButtonText);
            return m_colours.text.isValid() ? QVariant(m_colours.text) : QVariant();
        case GridLineRole: {
            const QColor& line = fixed ? m_colours.fixedLines : m_colours.lines;
            return line.isValid() ? QVariant(line) : QVariant();
        }
        default:
            return {};
    }
}

void SheetTableModel::setColours(const Colours& colours) {
    if (colours == m_colours) return;
    m_colours = colours;
    // A colour can touch any cell, so the whole grid is reported.
    emit dataChanged(index(0, 0), index(hl::Sheet::Rows - 1, hl::Sheet::Cols - 1));
}

void SheetTableModel::refresh() {
    // The same revision means no change since the last call: no signal, no repaint.
    if (m_seen == m_sheet.revision()) return;
    m_seen = m_sheet.revision();
    emit dataChanged(index(0, 0), index(hl::Sheet::Rows - 1, hl::Sheet::Cols - 1));
}

}  // namespace hl::ui
