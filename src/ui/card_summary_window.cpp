/*
 * Builds the summary window's widgets once: notice, an eight-column table of rows, totals, workday
 * hours, pay fields and pay lines, status and command buttons. On each call render reads the
 * model's summaryWindow state, and either hides the window or fills it from summaryView, then
 * shows and raises it as asked. Each user action goes to the model through m_perform, and Copy
 * puts the text the model returns on the clipboard. Widgets are reused between renders; table
 * items are made once per cell and get new text only when it differs.
 */
#include "card_summary_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <tuple>
#include <utility>

#include "form/summary_texts.h"
#include "summary_widgets.h"
#include "twips.h"

namespace hl::ui {

using hl::form::SummaryWindows;
namespace texts = hl::form::texts;

namespace {

// One name for both text types, so the code below can pass either kind.
QString shown(const std::string& text) { return shownText(text); }
QString shown(const hl::form::ShownText& text) { return shownText(text); }

// Read-only labels whose text can still be selected with the mouse; plain text, so model strings
// are never read as markup.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

CardSummaryWindow::CardSummaryWindow(SummaryWindows& form, Perform perform, QWidget* parent)
    : QWidget(parent, Qt::Window), m_form(form), m_perform(std::move(perform)) {
    setObjectName("cardSummaryWindow");
    setWindowTitle(shown(texts::kSummaryTitle));
    fitFontToLayoutDpi(*this);
    // Everything but the command buttons scrolls where the screen is too low
    // for it; the buttons stay in sight.
    const auto [outer, layout] = makeScrollingLayout(*this, QStringLiteral("summary"));

    m_notice = valueLabel("summaryNotice", this);
    m_notice->setWordWrap(true);
    layout->addWidget(m_notice);

    // The model's headings plus the day heading name the eight columns, in the same order as the
    // eight cells fill writes for each row.
    m_rows = new QTableWidget(0, 8, this);
    m_rows->setObjectName("summaryRows");
    QStringList headings;
    for (const std::string& h : hl::form::summaryColumnHeadings()) headings << shown(h);
    headings << shown(texts::kColumnDay);
    m_rows->setHorizontalHeaderLabels(headings);
    m_rows->verticalHeader()->hide();
    // Read-only: the cells only show the model's figures.
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setAccessibleName(shown(texts::kSummaryTitle));
    m_rows->installEventFilter(this);  // the copy key copies the whole summary there too
    layout->addWidget(m_rows, 1);

    m_totals = new QWidget(this);
    auto* totals = new QFormLayout(m_totals);
    totals->setContentsMargins(0, 0, 0, 0);
    // The order of these rows is the order of m_totalValues, which fill writes from paidTotal,
    // paidTotalHm, exactTotalHm and roundingTotal.
    const std::array<std::pair<hl::form::ShownText, const char*>, 4> totalRows{
        {{texts::kTotalPaid, "summaryPaidTotal"},
         {texts::kTotalPaidHm, "summaryPaidTotalHm"},
         {texts::kTotalExact, "summaryExactTotal"},
         {texts::kTotalRounding, "summaryRoundingTotal"}}};
    for (std::size_t i = 0; i < totalRows.size(); ++i) {
        m_totalValues[i] = valueLabel(totalRows[i].second, m_totals);
        totals->addRow(shown(totalRows[i].first), m_totalValues[i]);
    }
    m_verdict = valueLabel("summaryVerdict", m_totals);
    m_verdict->setWordWrap(true);
    QFont bold = m_verdict->font();
    bold.setBold(true);
    m_verdict->setFont(bold);
    // The verdict spans the whole row, with no caption.
    totals->addRow(m_verdict);
    auto* checksHeading = new QLabel(shown(texts::kChecksHeading), m_totals);
    checksHeading->setFont(bold);
    totals->addRow(checksHeading);
    m_checks = valueLabel("summaryChecks", m_totals);
    m_checks->setWordWrap(true);
    totals->addRow(m_checks);
    // The workdays the rows fall into, so the grouping the daily rule pays by is in sight.
    m_workdays = valueLabel("summaryWorkdays", m_totals);
    m_workdays->setWordWrap(true);
    totals->addRow(shown(texts::kWorkdaysHeading), m_workdays);
    layout->addWidget(m_totals);

    m_payFields = new PayFieldsBox(m_form, m_perform, "summary", this);
    m_pay = new QWidget(this);
    auto* payLines = new QFormLayout(m_pay);
    m_payLines = payLines;
    payLines->setContentsMargins(0, 0, 0, 0);
    // The order of these rows is the order of m_payValues, which fill writes as regular hours,
    // overtime hours, regular pay, overtime pay and gross pay.
    const std::array<std::pair<hl::form::ShownText, const char*>, 5> payRows{
        {{texts::kPayRegularHours, "summaryRegularHours"},
         {texts::kPayOvertimeHours, "summaryOvertimeHours"},
         {texts::kPayRegular, "summaryRegularPay"},
         {texts::kPayOvertime, "summaryOvertimePay"},
         {texts::kPayGross, "summaryGrossPay"}}};
    for (std::size_t i = 0; i < payRows.size(); ++i) {
        m_payValues[i] = valueLabel(payRows[i].second, m_pay);
        payLines->addRow(shown(payRows[i].first), m_payValues[i]);
    }
    // Double time goes below overtime, hours with hours and pay with pay.
    m_doubleTimeValues[0] = valueLabel("summaryDoubleTimeHours", m_pay);
    // With five rows in place, inserting at 2 puts double-time hours after overtime hours.
    // Inserting at 5 then puts double-time pay before gross, giving: regular hours, overtime
    // hours, double-time hours, regular pay, overtime pay, double-time pay, gross.
    payLines->insertRow(2, shown(texts::kPayDoubleTimeHours), m_doubleTimeValues[0]);
    m_doubleTimeValues[1] = valueLabel("summaryDoubleTimePay", m_pay);
    payLines->insertRow(5, shown(texts::kPayDoubleTime), m_doubleTimeValues[1]);
    // Whose terms priced the card, above the lines; only with a kept roster.
    m_payTerms = valueLabel("summaryPayTerms", m_pay);
    m_payTerms->setWordWrap(true);
    // Inserted last at row 0, so it sits above every line without disturbing the row numbers used
    // just above.
    payLines->insertRow(0, m_payTerms);
    // The rows take whatever height is left.
    m_totals->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_payFields);
    m_pay->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_pay);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const hl::form::ShownText& caption,
                            std::function<void()> act) {
        return addCommandButton(buttons, this, name, caption, std::move(act));
    };
    // Copy is kept in the last slot. fill enables all four commands only when there are figures.
    m_commands[3] = button("summaryCopy", texts::kCopy, [this] { copyToClipboard(); });
    // The desktop's copy key too; a pay field with the focus keeps it for its own text.
    m_commands[3]->setShortcut(QKeySequence::Copy);
    m_commands[0] = button("summaryExportCsv", texts::kExportCsvButton,
                           [this] { m_perform([this] { m_form.exportCsvClicked(); }); });
    m_commands[1] = button("summaryPrint", texts::kPrintButton,
                           [this] { m_perform([this] { m_form.summaryPrintClicked(); }); });
    m_commands[2] = button("summaryExportPdf", texts::kExportPdfButton,
                           [this] { m_perform([this] { m_form.summaryExportPdfClicked(); }); });
    buttons->addStretch(1);
    // Close is not kept in m_commands, so it stays enabled even without figures.
    button("summaryClose", texts::kCloseButton, [this] { close(); });
    // The status stays in sight with the buttons.
    m_status = valueLabel("summaryStatus", this);
    m_status->setWordWrap(true);
    outer->addWidget(m_status);
    outer->addLayout(buttons);
    // Sized by the text, so it scales with the desktop's font and resolution,
    // within the screen.
    const QFontMetrics metrics = fontMetrics();
    // 92 average characters wide and 46 lines high in the window's current font.
    fitToScreen(*this, QSize(metrics.averageCharWidth() * 92, metrics.height() * 46), false);
}

void CardSummaryWindow::render() {
    const auto& state = m_form.summaryWindow;
    // When the model says closed, nothing is filled; the window is only hidden.
    if (!state.open) {
        if (isVisible()) hide();
        return;
    }
    // Filled before it is shown, so it never appears with old figures.
    fill(m_form.summaryView());
    if (!isVisible()) {
        // !m_placed asks for centring only on the first show; later shows keep the user's position
        // but are still fitted to the screen.
        fitToScreen(*this, size(), !m_placed);
        m_placed = true;
        show();
    }
    // A raise request is a change in the model's count, so each request raises the window once,
    // however many renders follow it.
    if (state.raiseCount != m_raised) {
        m_raised = state.raiseCount;
        raise();
        activateWindow();
    }
}

void CardSummaryWindow::fill(const hl::form::SummaryView& view) {
    m_notice->setText(shown(view.notice));
    // Either the notice or the table and totals are shown, never both.
    m_notice->setVisible(!view.figures);
    m_rows->setVisible(view.figures);
    m_totals->setVisible(view.figures);
    // setRowCount drops rows beyond the new count and adds empty ones; items for new cells are
    // made below.
    m_rows->setRowCount(static_cast<int>(view.lines.size()));
    for (int r = 0; r < static_cast<int>(view.lines.size()); ++r) {
        const auto& l = view.lines[static_cast<std::size_t>(r)];
        const std::array<const std::string*, 8> cells{&l.row,  &l.in,    &l.out,      &l.kind,
                                                      &l.paid, &l.exact, &l.rounding, &l.day};
        for (int c = 0; c < 8; ++c) {
            QTableWidgetItem* item = m_rows->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_rows->setItem(r, c, item);
            }
            const QString text = shown(*cells[static_cast<std::size_t>(c)]);
            if (item->text() != text) item->setText(text);
            // Column 3, the kind, is left-aligned; the figures are right-aligned.
            item->setTextAlignment(c == 3 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Columns are fitted only when the table is shown.
    if (view.figures) m_rows->resizeColumnsToContents();
    const std::array<const std::string*, 4> totals{&view.paidTotal, &view.paidTotalHm,
                                                   &view.exactTotalHm, &view.roundingTotal};
    for (std::size_t i = 0; i < totals.size(); ++i) m_totalValues[i]->setText(shown(*totals[i]));
    // A correction, when present, goes on a line of its own under the verdict.
    m_verdict->setText(view.correction.empty() ? shown(view.verdict)
                                               : shown(view.verdict) + '\n' + shown(view.correction));
    QStringList checks;
    for (const std::string& c : view.checks) checks << shown(c);
    // When there are no checks, the no-findings text is shown instead of a blank.
    m_checks->setText(checks.isEmpty() ? shown(texts::kNoFindings) : checks.join('\n'));
    m_workdays->setText(shown(hl::form::workdayHoursText(view.workdays)));

    m_payFields->render(view.payReasons);
    m_pay->setVisible(view.payShown);
    const std::array<const std::string*, 5> pay{&view.regularHours, &view.overtimeHours,
                                                &view.regularPay, &view.overtimePay,
                                                &view.grossPay};
    for (std::size_t i = 0; i < pay.size(); ++i) m_payValues[i]->setText(shown(*pay[i]));
    m_doubleTimeValues[0]->setText(shown(view.doubleTimeHours));
    m_doubleTimeValues[1]->setText(shown(view.doubleTimePay));
    // The two double-time rows are hidden or shown together.
    for (QLabel* value : m_doubleTimeValues) m_payLines->setRowVisible(value, view.doubleTimeShown);
    m_payTerms->setText(shown(view.payTerms));
    // The terms row is hidden when the model gives no terms.
    m_payLines->setRowVisible(m_payTerms, !view.payTerms.empty());
    for (QPushButton* b : m_commands) b->setEnabled(view.figures);
    // Shown only when there is a status message; an empty one leaves no blank line.
    m_status->setText(shown(m_form.summaryWindow.status));
    m_status->setVisible(!m_form.summaryWindow.status.empty());
}

void CardSummaryWindow::copyToClipboard() {
    // The model call and the clipboard write happen in the same callback, and the clipboard gets
    // the text the model returns.
    m_perform([this] { QApplication::clipboard()->setText(shown(m_form.summaryCopyClicked())); });
}

void CardSummaryWindow::closeEvent(QCloseEvent* event) {
    // Never refused. The model is told afterwards; if it still says open, the next render shows
    // the window again.
    event->accept();
    m_perform([this] { m_form.summaryClosed(); });
}

bool CardSummaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The copy key on the table is caught before the table handles it, so the whole summary is
    // copied. Returning true keeps the key from the table.
    if (watched == m_rows && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CardSummaryWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window the same way as Close, through closeEvent.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace hl::ui
