/*
 * Shows a crew's summary of many cards in its own window, reads the cards on a worker thread, and
 * lists them per card or per employee through two table models that make cells on demand. Each
 * user action is wrapped in m_perform and handed to the shared form. render() compares the form's
 * counters with the values last acted on and does only what changed. Each reading has its own stop
 * flag, and queued progress or end calls whose flag is no longer m_stop come from a stopped
 * reading and are ignored.
 */
#include "crew_summary_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QAbstractTableModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>

#include "crew_employee_model.h"
#include "documents/crew_summary.h"
#include "form/crew_employee_texts.h"
#include "form/summary_texts.h"
#include "summary_widgets.h"
#include "twips.h"

namespace hl::ui {

using hl::form::SummaryWindows;
namespace texts = hl::form::texts;

namespace {

// The two overloads let the code pass either kind of form text to the same helper.
QString shown(const std::string& text) { return shownText(text); }
QString shown(const hl::form::ShownText& text) { return shownText(text); }

// A heading of several words goes on two lines, broken at the blank nearest
// its middle, so that a long heading (in Spanish most are) widens its
// column less.
QString twoLines(const QString& heading) {
    // Headings shorter than 12 characters are left whole. For "Hours worked" (12 characters),
    // middle is 6, the only blank is at 5, and the result is "Hours" over "worked".
    if (heading.size() < 12) return heading;
    const qsizetype middle = heading.size() / 2;
    qsizetype best = -1;
    // The comparison is strict, so when two blanks are equally near the middle, the earlier one is
    // kept.
    for (qsizetype i = 0; i < heading.size(); ++i)
        if (heading[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    // A single word with no blank is never broken.
    if (best < 0) return heading;
    QString out = heading;
    out[best] = QLatin1Char('\n');
    return out;
}


// Progress reaches the window at most this often, counted in cards.
constexpr std::size_t kProgressStep = 16;

}  // namespace

// The crew's lines and, last, its total, over the view: a cell is made when
// it is shown, so a crew of many cards keeps no item or text per cell.
class CrewLinesModel : public QAbstractTableModel {
  public:
    explicit CrewLinesModel(QObject* parent) : QAbstractTableModel(parent) {
        // The headings are made once, when the model is built; a later change of the form's
        // headings does not reach this model.
        for (const std::string& h : hl::form::crewColumnHeadings()) m_headings << twoLines(shown(h));
    }

    // The same number of lines (a keystroke in a pay field, another sort)
    // only changes the cells, so the selection and the scrolling stay.
    void show(hl::form::CrewView view, bool listed) {
        if (listed == m_listed && view.size() == m_view.size()) {
            m_view = std::move(view);
            if (rowCount() > 0)
                emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
            return;
        }
        beginResetModel();
        m_view = std::move(view);
        m_listed = listed;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // As in the employee list, an unlisted crew shows no rows, while a listed empty one shows
        // only the total.
        if (parent.isValid() || !m_listed) return 0;
        return static_cast<int>(m_view.size()) + 1;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : hl::form::kCrewColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        const int column = index.column();
        const bool total = row >= m_view.size();
        switch (role) {
            case Qt::DisplayRole:
                return shown(total ? m_view.totalCell(column) : m_view.cell(row, column));
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(
                    hl::form::crewColumnKind(column) == hl::form::CrewCellKind::Text
                        ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                        : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
            case Qt::FontRole:
                if (!total) return {};
                {
                    QFont bold;
                    bold.setBold(true);
                    return bold;
                }
            case Qt::UserRole:
                // The line's index in the summary; none for the total.
                if (total || column != 0) return {};
                // The view may be sorted, so the row number alone does not name the summary line;
                // a double click reads this value to tell the form which card to open.
                return QVariant::fromValue<qulonglong>(m_view.lineIndex(row));
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= m_headings.size())
            return QAbstractTableModel::headerData(section, orientation, role);
        return m_headings[section];
    }

  private:
    hl::form::CrewView m_view;
    bool m_listed = false;
    QStringList m_headings;
};

CrewSummaryWindow::CrewSummaryWindow(SummaryWindows& form, Perform perform, QWidget* parent)
    : QWidget(parent, Qt::Window), m_form(form), m_perform(std::move(perform)) {
    setObjectName("crewSummaryWindow");
    setWindowTitle(shown(texts::kCrewTitle));
    fitFontToLayoutDpi(*this);
    // Everything but the command buttons scrolls where the screen is too low
    // for it; the buttons stay in sight.
    const auto [outer, layout] = makeScrollingLayout(*this, QStringLiteral("crew"));

    auto* choose = new QHBoxLayout;
    addCommandButton(choose, this, "crewChooseCards", texts::kCrewChooseCards, [this] {
        m_perform([this] { m_form.crewChooseCardsClicked(); });
    });
    addCommandButton(choose, this, "crewChooseFolder", texts::kCrewChooseFolder, [this] {
        m_perform([this] { m_form.crewChooseFolderClicked(); });
    });
    m_byEmployee = new QCheckBox(shown(texts::kByEmployeeSwitch), this);
    m_byEmployee->setObjectName("crewByEmployee");
    // toggled also fires when fillEmployees sets the box, which is why that call is made under a
    // signal blocker.
    connect(m_byEmployee, &QCheckBox::toggled, this, [this](bool on) {
        m_perform([this, on] { m_form.crewByEmployeeToggled(on); });
    });
    choose->addWidget(m_byEmployee);
    choose->addStretch(1);
    layout->addLayout(choose);

    m_status = new QLabel(this);
    m_status->setObjectName("crewStatus");
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_lines = new QTableView(this);
    m_lines->setObjectName("crewLines");
    // The model is a child of the table, so it is destroyed with it.
    m_model = new CrewLinesModel(m_lines);
    m_lines->setModel(m_model);
    m_lines->verticalHeader()->hide();
    m_lines->setWordWrap(false);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setAccessibleName(shown(texts::kCrewTitle));
    m_lines->installEventFilter(this);  // the copy key copies the whole list there too
    QHeaderView* header = m_lines->horizontalHeader();
    // The model sorts, so the crew's total stays the last line.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // A section of -1 clears the mark, so no column shows as sorted before the form says one is.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // When columns are fitted to their contents, only 200 rows are measured, which keeps the cost
    // bounded for a crew of many cards.
    header->setResizeContentsPrecision(200);
    // Headings are never cut: each column is at least as wide as its heading.
    header->setTextElideMode(Qt::ElideNone);
    header->setDefaultAlignment(Qt::AlignCenter);
    // This fires on a user's click. fill() sets the mark itself under a signal blocker, so the
    // form's own sort is not sent back to it.
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                m_perform([this, column, order] {
                    m_form.crewSortChanged(column, order == Qt::AscendingOrder);
                });
            });
    connect(m_lines, &QTableView::doubleClicked, this, [this](const QModelIndex& clicked) {
        // Column 0 is read whatever column was clicked, since only that column carries the line
        // index.
        const QVariant line = m_model->index(clicked.row(), 0).data(Qt::UserRole);
        if (!line.isValid()) return;  // the total
        const auto index = static_cast<std::size_t>(line.toULongLong());
        bool opened = false;
        // opened is read as soon as m_perform returns, so it is set only if m_perform runs the
        // action before returning.
        m_perform([this, index, &opened] { opened = m_form.crewLineActivated(index); });
        // The card opened in the main window: brought before this one.
        QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        if (opened && main) {
            main->raise();
            main->activateWindow();
        }
    });
    layout->addWidget(m_lines, 1);

    // The crew by employee, shown in the per-card list's place.
    m_employeeLines = new QTableView(this);
    m_employeeLines->setObjectName("crewEmployeeLines");
    QStringList employeeHeadings;
    for (const std::string& h : hl::form::employeeColumnHeadings())
        employeeHeadings << twoLines(shown(h));
    m_employeeModel = new CrewEmployeesModel(employeeHeadings, m_employeeLines);
    m_employeeLines->setModel(m_employeeModel);
    m_employeeLines->verticalHeader()->hide();
    m_employeeLines->setWordWrap(false);
    m_employeeLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_employeeLines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_employeeLines->setAccessibleName(shown(texts::kByEmployeeTitle));
    m_employeeLines->installEventFilter(this);
    QHeaderView* employeeHeader = m_employeeLines->horizontalHeader();
    employeeHeader->setSectionsClickable(true);
    employeeHeader->setSortIndicatorShown(true);
    employeeHeader->setSortIndicator(-1, Qt::AscendingOrder);
    employeeHeader->setTextElideMode(Qt::ElideNone);
    employeeHeader->setDefaultAlignment(Qt::AlignCenter);
    connect(employeeHeader, &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                m_perform([this, column, order] {
                    m_form.crewEmployeeSortChanged(column, order == Qt::AscendingOrder);
                });
            });
    // The per-card list is the one shown at first; fillEmployees swaps the two lists when the form
    // asks.
    m_employeeLines->hide();
    layout->addWidget(m_employeeLines, 1);

    m_payFields = new PayFieldsBox(m_form, m_perform, "crew", this);
    layout->addWidget(m_payFields);

    auto* buttons = new QHBoxLayout;
    // Every command button goes into the bottom row, outside the scrolling part.
    const auto button = [&](const char* name, const hl::form::ShownText& caption,
                            std::function<void()> act) {
        return addCommandButton(buttons, this, name, caption, std::move(act));
    };
    m_commands[0] = button("crewCopy", texts::kCopy, [this] { copyToClipboard(); });
    // The shortcut covers the rest of the window; inside either table, the event filter takes the
    // copy key first.
    m_commands[0]->setShortcut(QKeySequence::Copy);
    m_commands[1] = button("crewExportCsv", texts::kExportCsvButton, [this] {
        m_perform([this] { m_form.crewExportCsvClicked(); });
    });
    m_commands[2] = button("crewPrint", texts::kPrintButton, [this] {
        m_perform([this] { m_form.crewPrintClicked(); });
    });
    m_commands[3] = button("crewExportPdf", texts::kExportPdfButton, [this] {
        m_perform([this] { m_form.crewExportPdfClicked(); });
    });
    // Payroll export is kept out of m_commands because fill() enables it under a looser rule.
    m_payroll = button("crewExportPayroll", texts::kPayrollButton, [this] {
        m_perform([this] { m_form.crewExportPayrollClicked(); });
    });
    buttons->addStretch(1);
    button("crewClose", texts::kCloseButton, [this] { close(); });
    outer->addLayout(buttons);
    const QFontMetrics metrics = fontMetrics();
    // The starting size is 150 average characters wide by 36 lines high. render() passes true for
    // the last argument only before the first show.
    fitToScreen(*this, QSize(metrics.averageCharWidth() * 150, metrics.height() * 36), false);
}

// stopReading waits for the reader, so the thread's progress callback, which holds this, cannot
// run after the window is gone.
CrewSummaryWindow::~CrewSummaryWindow() { stopReading(); }

void CrewSummaryWindow::render() {
    const auto& state = m_form.crewWindow;
    // A closed window also stops any reading, so no result arrives for a window the form has
    // closed.
    if (!state.open) {
        stopReading();
        if (isVisible()) hide();
        return;
    }
    // Any change in readRequest, not only an increase, starts a new reading, and startReading
    // first stops the one running.
    if (state.readRequest != m_readStarted) {
        m_readStarted = state.readRequest;
        startReading();
    }
    // m_filled is set to -1 after a stop or a failed reading, which forces a refill here even when
    // the form's revision has not moved.
    if (state.revision != m_filled) {
        m_filled = state.revision;
        fill(m_form.crewView());
    }
    if (!isVisible()) {
        // The current size is refitted each time the window reappears; the centring argument is
        // true only on the first showing.
        fitToScreen(*this, size(), !m_placed);
        m_placed = true;
        show();
    }
    // Each raise the form asks for raises the window once, even when it is already visible.
    if (state.raiseCount != m_raised) {
        m_raised = state.raiseCount;
        raise();
        activateWindow();
    }
}

void CrewSummaryWindow::startReading() {
    // At most one reader runs at a time; its stop flag and progress dialog are replaced below.
    stopReading();
    QStringList arguments;
    // The chosen sources and the options are copied here, on the window's thread, so the reader
    // does not touch m_form.
    for (const std::string& s : m_form.crewWindow.sources) arguments << shown(s);
    const hl::docs::CrewOptions options = m_form.crewReadOptions();
    // stop and result are shared by the thread, the progress callback and the end handler.
    // Comparing a stop pointer with m_stop tells which reading a late call belongs to.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto result = std::make_shared<std::optional<hl::docs::CrewSummary>>();
    m_stop = stop;

    // A range of 0 to 0 shows a busy bar until the first progress call sets the maximum.
    m_progress = new QProgressDialog(shown(texts::kCrewReading), shown(texts::kCancelButton), 0, 0, this);
    m_progress->setObjectName("crewProgress");
    // Not modal: a modal one runs the event loop inside setValue, where the
    // reader's end could delete it under its own feet.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // Shown only when reading takes longer than a moment.
    m_progress->setMinimumDuration(500);
    // Cancel only raises the flag; the reader learns of it through the return value of its next
    // progress call.
    connect(m_progress, &QProgressDialog::canceled, this, [stop] { stop->store(true); });
    m_status->setText(shown(texts::kCrewReading));
    m_status->show();

    // The thread holds this only for the progress callback; it never touches the window's widgets
    // itself.
    QThread* thread = QThread::create([this, arguments, options, stop, result] {
        *result = hl::docs::summarizeCrew(
            arguments, options, [this, stop](std::size_t done, std::size_t count) {
                // For 100 cards, progress is posted at 0, 16, 32, 48, 64, 80, 96 and 100.
                if (done == 0 || done == count || done % kProgressStep == 0) {
                    // The queued call runs on this window's thread, where the progress dialog
                    // lives.
                    QMetaObject::invokeMethod(
                        this,
                        [this, stop, done, count] {
                            if (stop != m_stop || !m_progress) return;  // an earlier reading
                            m_progress->setMaximum(static_cast<int>(count));
                            m_progress->setValue(static_cast<int>(done));
                        },
                        Qt::QueuedConnection);
                }
                // The callback answers true for as long as no stop has been asked.
                return !stop->load();
            });
    });
    m_thread = thread;
    // The context object is the window, so the thread's finished signal reaches this handler on
    // the window's thread.
    connect(thread, &QThread::finished, this, [this, thread, stop, result] {
        // Not the thread any more once stopped: stopReading has deleted it.
        if (stop != m_stop) return;  // stopped, and deleted, by stopReading
        m_thread = nullptr;
        // deleteLater is used because this handler runs from the thread's own signal.
        thread->deleteLater();
        if (m_progress) m_progress->deleteLater();
        m_progress = nullptr;
        // With no summary, or after a cancel, the form is left unchanged. Refilling now that
        // m_thread is null drops the reading notice from the status line.
        if (!*result || stop->load()) {
            m_filled = -1;  // the status line shows the list as it was
            render();
            return;
        }
        // The finished summary is moved into the form on the window's thread, through m_perform
        // like any user action.
        m_perform([this, result] { m_form.crewRead(std::move(**result)); });
    });
    thread->start();
}

void CrewSummaryWindow::stopReading() {
    if (!m_thread) return;
    // wait blocks the window's thread until the reader returns, which is at its next progress call
    // at the latest once the flag is set.
    m_stop->store(true);
    m_thread->wait();
    // The thread has finished, so it is deleted at once. Resetting m_stop makes its still-queued
    // finished handler see a different flag and return.
    delete m_thread;
    m_thread = nullptr;
    m_stop.reset();
    if (m_progress) m_progress->deleteLater();
    m_progress = nullptr;
    // The next render refills the window so the status line no longer says the cards are being
    // read.
    m_filled = -1;
}

void CrewSummaryWindow::fill(hl::form::CrewView view) {
    const bool listed = m_form.crewWindow.summary.has_value();
    QStringList status;
    // One status line says either that reading is under way or that nothing has been chosen, and
    // only while there is no summary or a reading runs.
    if (reading() || !listed)
        status << (reading() ? shown(texts::kCrewReading) : shown(texts::kCrewNothingChosen));
    // An employees list that cannot be read is said for as long as it stands.
    if (!m_form.crewWindow.rosterProblem.empty()) status << shown(m_form.crewWindow.rosterProblem);
    m_status->setText(status.join(QLatin1Char('\n')));
    // The label is hidden when it has no lines, so it takes no room.
    m_status->setVisible(!status.isEmpty());
    // Painting is held off while the model is replaced and the columns are fitted, so the list is
    // drawn once.
    m_lines->setUpdatesEnabled(false);
    // Both values are taken before the view is moved into the model.
    const hl::form::PayFieldReasons reasons = view.payReasons;
    const bool priced = view.options.has_value();
    m_model->show(std::move(view), listed);
    // Without lines too: the headings alone set the widths then.
    m_lines->resizeColumnsToContents();
    m_lines->setUpdatesEnabled(true);
    {
        QHeaderView* header = m_lines->horizontalHeader();
        const QSignalBlocker quiet(header);
        // The blocker keeps this call from sending the form's own sort back as a user's click.
        header->setSortIndicator(m_form.crewWindow.sortColumn, m_form.crewWindow.ascending
                                                                  ? Qt::AscendingOrder
                                                                  : Qt::DescendingOrder);
    }

    fillEmployees(listed);
    m_payFields->render(reasons);
    // Copy, CSV, print and PDF need a summary as well as the pay options.
    for (QPushButton* b : m_commands) b->setEnabled(listed && priced);
    // A refused pay field is said when the export is asked for.
    m_payroll->setEnabled(listed);
}

// Makes the switch and the visible list match the form's by-employee state, and fills that list
// only when it is shown.
void CrewSummaryWindow::fillEmployees(bool listed) {
    const hl::form::CrewEmployeeState& state = m_form.crewByEmployee;
    {
        // Without the blocker, setChecked would report a toggle back to the form.
        const QSignalBlocker quiet(m_byEmployee);
        m_byEmployee->setChecked(state.shown);
    }
    m_lines->setVisible(!state.shown);
    m_employeeLines->setVisible(state.shown);
    // While the per-card list is shown, the employee view is not built at all.
    if (!state.shown) return;
    m_employeeLines->setUpdatesEnabled(false);
    m_employeeModel->show(m_form.crewEmployeeView(), listed);
    m_employeeLines->resizeColumnsToContents();
    m_employeeLines->setUpdatesEnabled(true);
    QHeaderView* header = m_employeeLines->horizontalHeader();
    const QSignalBlocker quiet(header);
    header->setSortIndicator(state.sortColumn,
                             state.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CrewSummaryWindow::copyToClipboard() {
    // Copies the list now shown as tab-separated text; nothing is copied without a summary or
    // without pay options.
    if (!m_form.crewWindow.summary) return;
    if (m_form.crewByEmployee.shown) {
        const hl::form::CrewEmployeeView view = m_form.crewEmployeeView();
        if (view.options) QApplication::clipboard()->setText(shown(hl::form::crewEmployeeTabText(view)));
        return;
    }
    const hl::form::CrewView view = m_form.crewView();
    if (!view.options) return;
    QApplication::clipboard()->setText(shown(hl::form::crewTabText(view)));
}

void CrewSummaryWindow::closeEvent(QCloseEvent* event) {
    // The window always closes, and any reading stops before the form hears of the close.
    event->accept();
    stopReading();
    m_perform([this] { m_form.crewClosed(); });
}

bool CrewSummaryWindow::eventFilter(QObject* watched, QEvent* event) {
    // The copy key in either list copies the whole list, and returning true keeps the table's own
    // copy from also running.
    if ((watched == m_lines || watched == m_employeeLines) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyToClipboard();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CrewSummaryWindow::keyPressEvent(QKeyEvent* event) {
    // Escape goes through close(), so closeEvent still stops the reader and tells the form.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace hl::ui
