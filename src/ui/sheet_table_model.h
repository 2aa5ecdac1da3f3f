// Qt table model over the engine's sheet: every cell's text, the fixed
// colours of the header rows and label column, and marked cell colours.
#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include "engine/sheet.h"

namespace hl::ui {

class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit SheetTableModel(const hl::Sheet& sheet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Colours of the fixed cells and of ordinary cells (invalid = widget default).
    void setColours(QColor fixedBack, QColor fixedText, QColor back, QColor text);

    // Tells the views about every change made to the sheet since the last call.
    void refresh();

  private:
    const hl::Sheet& m_sheet;
    std::uint64_t m_seen = 0;
    QColor m_fixedBack, m_fixedText, m_back, m_text;
};

}  // namespace hl::ui
