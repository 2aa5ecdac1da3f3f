// The crew summary window: many cards' figures side by side, read off the
// window's thread. Non-modal and one at a time; the main window renders it
// after every event, and it fills its list again only when the model's list
// has changed.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>

#include "form/summary_windows.h"
#include "model_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTableView;
class QThread;

namespace hl::ui {

class PayFieldsBox;
class CrewLinesModel;
class CrewEmployeesModel;

class CrewSummaryWindow : public QWidget {
    Q_OBJECT
  public:
    CrewSummaryWindow(hl::form::SummaryWindows& form, Perform perform, QWidget* parent);
    ~CrewSummaryWindow() override;

    // Shows, hides and fills the window as the model says; starts reading
    // when new cards were chosen.
    void render();
    // Whether cards are being read now.
    bool reading() const { return m_thread != nullptr; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void startReading();
    void stopReading();
    void fill(hl::form::CrewView view);
    void fillEmployees(bool listed);
    void copyToClipboard();

    hl::form::SummaryWindows& m_form;
    Perform m_perform;
    int m_raised = 0;
    bool m_placed = false;  // centred when first shown, then where the user puts it
    int m_filled = -1;  // the model's revision the list shows
    int m_readStarted = 0;
    QLabel* m_status = nullptr;
    QTableView* m_lines = nullptr;
    CrewLinesModel* m_model = nullptr;
    PayFieldsBox* m_payFields = nullptr;
    std::array<QPushButton*, 4> m_commands{};  // copy, CSV, print, PDF
    // The by-employee switch, its list in place of the per-card one, and the
    // payroll export.
    QCheckBox* m_byEmployee = nullptr;
    QTableView* m_employeeLines = nullptr;
    CrewEmployeesModel* m_employeeModel = nullptr;
    QPushButton* m_payroll = nullptr;
    // The reader and its stop flag, shared with the thread.
    QThread* m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_stop;
    QPointer<QProgressDialog> m_progress;
};

}  // namespace hl::ui
