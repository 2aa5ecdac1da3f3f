// Qt table model over the engine's sheet: every cell's text, the fixed
// colours of the header rows and label column, marked cell colours and the
// colour of each cell's grid lines.
#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include "engine/sheet.h"

namespace hl::ui {

class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // The colour of a cell's right and bottom grid lines.
    static constexpr int GridLineRole = Qt::UserRole + 1;

    // The grid's six colours; an invalid colour is the widget's default.
    struct Colours {
        QColor fixedBack, fixedText, fixedLines, back, text, lines;
        friend bool operator==(const Colours&, const Colours&) = default;
    };

    explicit SheetTableModel(const hl::Sheet& sheet, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void setColours(const Colours& colours);
    const Colours& colours() const { return m_colours; }

    // Tells the views about every change made to the sheet since the last call.
    void refresh();

  private:
    const hl::Sheet& m_sheet;
    std::uint64_t m_seen = 0;
    Colours m_colours;
};

}  // namespace hl::ui
