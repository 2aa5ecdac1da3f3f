// The card summary window: the model's summary of the card on screen, its pay
// fields and its commands. Non-modal and one at a time; the main window
// renders it after every event, so it follows the card.
#pragma once

#include <QWidget>
#include <array>

#include "form/summary_windows.h"
#include "model_dialog.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hl::ui {

class PayFieldsBox;

class CardSummaryWindow : public QWidget {
    Q_OBJECT
  public:
    CardSummaryWindow(hl::form::SummaryWindows& form, Perform perform, QWidget* parent);

    // Shows, hides and fills the window as the model says.
    void render();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill(const hl::form::SummaryView& view);
    void copyToClipboard();

    hl::form::SummaryWindows& m_form;
    Perform m_perform;
    int m_raised = 0;
    bool m_placed = false;  // centred when first shown, then where the user puts it
    QLabel* m_notice = nullptr;
    QTableWidget* m_rows = nullptr;
    QWidget* m_totals = nullptr;
    std::array<QLabel*, 4> m_totalValues{};
    QLabel* m_verdict = nullptr;
    QLabel* m_checks = nullptr;
    QLabel* m_workdays = nullptr;  // the hours of each workday
    PayFieldsBox* m_payFields = nullptr;
    QWidget* m_pay = nullptr;  // the pay lines, below the fields
    QFormLayout* m_payLines = nullptr;
    std::array<QLabel*, 5> m_payValues{};
    std::array<QLabel*, 2> m_doubleTimeValues{};  // shown when the rule gives double time
    QLabel* m_payTerms = nullptr;                 // whose terms priced the card
    std::array<QPushButton*, 4> m_commands{};     // CSV, print, PDF; copy
    QLabel* m_status = nullptr;                   // what the last Copy copied
};

}  // namespace hl::ui
