#include "sheet_view.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "accessibility.h"
#include "font_fit.h"
#include "twips.h"

namespace hl::ui {

namespace {
// The grid never marks its current cell; a chosen row shows by its colours.
// Each cell draws its own right and bottom lines, so that the fixed cells and
// the others can have lines of different colours.
class CellDelegate : public QStyledItemDelegate {
  public:
    CellDelegate(const SheetView* sheet, QTableView* view)
        : QStyledItemDelegate(view), m_sheet(sheet), m_view(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        o.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        QStyledItemDelegate::paint(painter, o, index);

        QColor line = index.data(SheetTableModel::GridLineRole).value<QColor>();
        if (!line.isValid()) {
            const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            line = QColor::fromRgba(static_cast<QRgb>(
                style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
        }
        const QRect& r = option.rect;
        painter->save();
        painter->setPen(QPen(line, 0));
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
        if (index.row() == m_sheet->cursorRow() && m_view->hasFocus())
            paintCursor(painter, option, index);
    }

  private:
    // The row cursor: a frame round the whole row in the highlight colour, so
    // the focus shows whatever colours the cells have.
    void paintCursor(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const {
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0) painter->drawLine(r.topLeft(), r.bottomLeft());
        if (index.column() == index.model()->columnCount() - 1)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }
    const SheetView* m_sheet;
    const QTableView* m_view;
};
}  // namespace

SheetView::SheetView(SheetTableModel* model, QWidget* parent)
    : QWidget(parent), m_model(model), m_header(makeView()), m_body(makeView()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    for (int r = 0; r < hl::Sheet::Rows; ++r) {
        const bool headerRow = r < hl::Sheet::FixedRows;
        m_header->setRowHidden(r, !headerRow);
        m_body->setRowHidden(r, headerRow);
    }
    // Rows 0 and 1 show one label over columns 1 and 2.
    m_header->setSpan(0, 1, 1, 2);
    m_header->setSpan(1, 1, 1, 2);
    m_header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_header->setFocusPolicy(Qt::NoFocus);
    m_header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusProxy(m_body);
    setObjectName("Grid1");
    setAccessibleName(QCoreApplication::translate("Hourleaf", "Hourleaf"));
    // Assistive technology sees one table, the body, under the grid's name;
    // the header rows are its first rows there.
    markDecorative(m_header);
    m_body->setAccessibleName(accessibleName());
}

QTableView* SheetView::makeView() {
    auto* view = new QTableView(this);
    // Hidden before the model comes: a shown header measures every row's
    // title as the model arrives, a tenth of the window's making.
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setModel(m_model);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A chosen row is shown by its cell colours, never by the view's own highlight.
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setItemDelegate(new CellDelegate(this, view));
    view->setShowGrid(false);  // the delegate draws the lines
    view->setCornerButtonEnabled(false);
    // Tab moves between the window's controls, not between the grid's cells.
    view->setTabKeyNavigation(false);
    // The longest tabulation date must fit its column whole.
    // Sizes from the view's own down by half points, stopping at 6 or below.
    QFont font = view->font();
    const QString longest = QStringLiteral("September,30,2026");
    const int dateWidth = twipsToPixels(hl::Sheet::ColWidthTwips[hl::Sheet::ElapsedCol]) - 8;
    const double start = font.pointSizeF();
    int last = 0;
    while (start - 0.5 * last > 6) ++last;
    const auto width = [&](int k) {
        font.setPointSizeF(start - 0.5 * k);
        return QFontMetrics(font).horizontalAdvance(longest);
    };
    // Text width grows in step with the size: guess from the first width.
    const int first = width(0);
    const int guess = first <= dateWidth
                          ? 0
                          : static_cast<int>(std::ceil(start * (1 - double(dateWidth) / first) / 0.5));
    font.setPointSizeF(start - 0.5 * firstFitting(last, guess, [&](int k) {
                           return width(k) <= dateWidth;
                       }));
    view->setFont(font);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    for (int c = 0; c < hl::Sheet::Cols; ++c)
        view->setColumnWidth(c, twipsToPixels(hl::Sheet::ColWidthTwips[c]));
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    connect(view, &QTableView::clicked, this,
            [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
    return view;
}

void SheetView::setTopRow(int row) {
    m_body->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtTop);
}

void SheetView::setCursorRow(int row) {
    if (row == m_cursorRow) return;
    m_cursorRow = row;
    // Only a cursor moved by keys scrolls: the window's own scrolling stays put otherwise.
    if (m_body->hasFocus() && row >= hl::Sheet::FixedRows && row < m_model->rowCount())
        m_body->scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
    m_body->viewport()->update();
}

int SheetView::visibleRows() const {
    const int rowHeight = m_body->verticalHeader()->defaultSectionSize();
    return rowHeight > 0 ? std::max(1, m_body->viewport()->height() / rowHeight) : 1;
}

void SheetView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    int h = 2 * m_header->frameWidth();
    for (int r = 0; r < hl::Sheet::FixedRows; ++r) h += m_header->rowHeight(r);
    m_header->setFixedHeight(h);
}

}  // namespace hl::ui
