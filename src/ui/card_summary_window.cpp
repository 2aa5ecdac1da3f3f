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
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <tuple>
#include <utility>

#include "form/summary_texts.h"

namespace hl::ui {

using hl::form::MainForm;
namespace texts = hl::form::texts;

namespace {

QString shown(const std::string& text) { return QString::fromStdString(text); }
QString shown(const hl::form::ShownText& text) { return shown(std::string(text)); }

QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

CardSummaryWindow::CardSummaryWindow(MainForm& form, Perform perform, QWidget* parent)
    : QWidget(parent, Qt::Window), m_form(form), m_perform(std::move(perform)) {
    setObjectName("cardSummaryWindow");
    setWindowTitle(shown(texts::kSummaryTitle));
    auto* layout = new QVBoxLayout(this);

    m_notice = valueLabel("summaryNotice", this);
    m_notice->setWordWrap(true);
    layout->addWidget(m_notice);

    m_rows = new QTableWidget(0, 7, this);
    m_rows->setObjectName("summaryRows");
    QStringList headings;
    for (const std::string& h : hl::form::summaryColumnHeadings()) headings << shown(h);
    m_rows->setHorizontalHeaderLabels(headings);
    m_rows->verticalHeader()->hide();
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setAccessibleName(shown(texts::kSummaryTitle));
    m_rows->installEventFilter(this);  // the copy key copies the whole summary there too
    layout->addWidget(m_rows, 1);

    m_totals = new QWidget(this);
    auto* totals = new QFormLayout(m_totals);
    totals->setContentsMargins(0, 0, 0, 0);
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
    totals->addRow(m_verdict);
    auto* checksHeading = new QLabel(shown(texts::kChecksHeading), m_totals);
    checksHeading->setFont(bold);
    totals->addRow(checksHeading);
    m_checks = valueLabel("summaryChecks", m_totals);
    m_checks->setWordWrap(true);
    totals->addRow(m_checks);
    layout->addWidget(m_totals);

    auto* payBox = new QGroupBox(shown(texts::kPayHeading), this);
    payBox->setObjectName("summaryPayBox");
    auto* payForm = new QFormLayout(payBox);
    const std::array<std::tuple<hl::form::ShownText, const char*, const char*, hl::PayField>, 3>
        fields{{{texts::kPayRate, "summaryRate", "summaryRateReason", hl::PayField::Rate},
                {texts::kPayOvertimeAfter, "summaryOvertimeAfter", "summaryOvertimeAfterReason",
                 hl::PayField::OvertimeAfter},
                {texts::kPayFactor, "summaryOvertimeFactor", "summaryOvertimeFactorReason",
                 hl::PayField::OvertimeFactor}}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& [caption, name, reasonName, field] = fields[i];
        auto* row = new QWidget(payBox);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        m_fields[i] = new QLineEdit(row);
        m_fields[i]->setObjectName(name);
        m_fields[i]->setMaxLength(32);
        m_reasons[i] = valueLabel(reasonName, row);
        // A red that reads on the desktop's background, light or dark.
        QPalette warning = m_reasons[i]->palette();
        const bool darkBackground = warning.color(QPalette::Window).lightness() < 128;
        warning.setColor(QPalette::WindowText, darkBackground ? QColor(0xff, 0x8a, 0x80)
                                                              : QColor(0xa0, 0x10, 0x10));
        m_reasons[i]->setPalette(warning);
        rowLayout->addWidget(m_fields[i]);
        rowLayout->addWidget(m_reasons[i], 1);
        auto* label = new QLabel(shown(caption), payBox);
        label->setBuddy(m_fields[i]);
        m_fields[i]->setAccessibleName(shown(caption));
        payForm->addRow(label, row);
        const hl::PayField which = field;
        QLineEdit* edit = m_fields[i];
        connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            const std::string typed = text.toStdString();
            m_perform([this, which, typed] { m_form.summaryPayFieldEdited(which, typed); });
        });
    }
    m_pay = new QWidget(this);
    auto* payLines = new QFormLayout(m_pay);
    payLines->setContentsMargins(0, 0, 0, 0);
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
    // The rows take whatever height is left.
    m_totals->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    payBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(payBox);
    m_pay->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_pay);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* name, const hl::form::ShownText& caption,
                            std::function<void()> act) {
        auto* b = new QPushButton(shown(caption), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(act));
        buttons->addWidget(b);
        return b;
    };
    m_commands[3] = button("summaryCopy", texts::kCopy, [this] { copyToClipboard(); });
    // The desktop's copy key too; a pay field with the focus keeps it for its own text.
    m_commands[3]->setShortcut(QKeySequence::Copy);
    m_commands[0] = button("summaryExportCsv", texts::kExportCsvButton, [this] {
        m_perform([this] { m_form.exportCsvClicked(); });
    });
    m_commands[1] = button("summaryPrint", texts::kPrintButton, [this] {
        m_perform([this] { m_form.summaryPrintClicked(); });
    });
    m_commands[2] = button("summaryExportPdf", texts::kExportPdfButton, [this] {
        m_perform([this] { m_form.summaryExportPdfClicked(); });
    });
    buttons->addStretch(1);
    button("summaryClose", texts::kCloseButton, [this] { close(); });
    layout->addLayout(buttons);
    // Sized by the text, so it scales with the desktop's font and resolution.
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 92, metrics.height() * 46);
}

void CardSummaryWindow::render() {
    const auto& state = m_form.summaryWindow;
    if (!state.open) {
        if (isVisible()) hide();
        return;
    }
    fill(m_form.summaryView());
    if (!isVisible()) show();
    if (state.raiseCount != m_raised) {
        m_raised = state.raiseCount;
        raise();
        activateWindow();
    }
}

void CardSummaryWindow::fill(const hl::form::SummaryView& view) {
    m_notice->setText(shown(view.notice));
    m_notice->setVisible(!view.figures);
    m_rows->setVisible(view.figures);
    m_totals->setVisible(view.figures);
    m_rows->setRowCount(static_cast<int>(view.lines.size()));
    for (int r = 0; r < static_cast<int>(view.lines.size()); ++r) {
        const auto& l = view.lines[static_cast<std::size_t>(r)];
        const std::array<const std::string*, 7> cells{&l.row,  &l.in,    &l.out,     &l.kind,
                                                      &l.paid, &l.exact, &l.rounding};
        for (int c = 0; c < 7; ++c) {
            QTableWidgetItem* item = m_rows->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_rows->setItem(r, c, item);
            }
            const QString text = shown(*cells[static_cast<std::size_t>(c)]);
            if (item->text() != text) item->setText(text);
            item->setTextAlignment(c == 3 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    if (view.figures) m_rows->resizeColumnsToContents();
    const std::array<const std::string*, 4> totals{&view.paidTotal, &view.paidTotalHm,
                                                   &view.exactTotalHm, &view.roundingTotal};
    for (std::size_t i = 0; i < totals.size(); ++i) m_totalValues[i]->setText(shown(*totals[i]));
    m_verdict->setText(shown(view.verdict));
    QStringList checks;
    for (const std::string& c : view.checks) checks << shown(c);
    m_checks->setText(checks.isEmpty() ? shown(texts::kNoFindings) : checks.join('\n'));

    const auto& f = m_form.summaryWindow.fields;
    const std::array<const std::string*, 3> typed{&f.rate, &f.overtimeAfter, &f.overtimeFactor};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // Only a change from elsewhere is written, so the cursor stays where it is.
        if (m_fields[i]->text() != shown(*typed[i])) m_fields[i]->setText(shown(*typed[i]));
        m_reasons[i]->setText(shown(view.payReasons[i]));
        m_fields[i]->setAccessibleDescription(shown(view.payReasons[i]));
    }
    m_pay->setVisible(view.payShown);
    const std::array<const std::string*, 5> pay{&view.regularHours, &view.overtimeHours,
                                                &view.regularPay, &view.overtimePay,
                                                &view.grossPay};
    for (std::size_t i = 0; i < pay.size(); ++i) m_payValues[i]->setText(shown(*pay[i]));
    for (QPushButton* b : m_commands) b->setEnabled(view.figures);
}

void CardSummaryWindow::copyToClipboard() {
    QApplication::clipboard()->setText(shown(hl::form::summaryTabText(m_form.summaryView())));
}

void CardSummaryWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    m_perform([this] { m_form.summaryClosed(); });
}

bool CardSummaryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_rows && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CardSummaryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace hl::ui
