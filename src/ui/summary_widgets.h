// What the two summary windows (one card, many cards) share: the pay fields
// with their refusal reasons, and the row of command buttons.
#pragma once

#include <QGroupBox>
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "form/summary_windows.h"
#include "model_dialog.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hl::ui {

QString shownText(const std::string& text);
QString shownText(const hl::form::ShownText& text);

// The pay fields (kPayFieldCaptions), each with the reason it is refused beside
// it. An edit goes to the model, which keeps the fields for both windows.
// Object names are the prefix followed by "PayBox", "Rate", "RateReason", ...
class PayFieldsBox : public QGroupBox {
  public:
    PayFieldsBox(hl::form::SummaryWindows& form, Perform perform, const QString& namePrefix,
                 QWidget* parent);

    // The fields as the model keeps them and the reasons for the refused ones.
    void render(const hl::form::PayFieldReasons& reasons);

  private:
    hl::form::SummaryWindows& m_form;
    std::array<QLineEdit*, hl::kPayFieldCount> m_fields{};
    std::array<QLabel*, hl::kPayFieldCount> m_reasons{};
    QComboBox* m_rule = nullptr;  // the rule's field; its line edit is null
};

// A push button at the end of the row that never becomes the default button.
QPushButton* addCommandButton(QBoxLayout* row, QWidget* parent, const char* name,
                              const hl::form::ShownText& caption, std::function<void()> act);

// A summary window's layout: a body that scrolls where the screen is too low
// for it (named `<stem>Scroll` and `<stem>Body`), and below it the window's
// own layout for what must stay in sight (the command buttons).
struct ScrollingWindowLayout {
    QBoxLayout* outer;
    QBoxLayout* body;
};
ScrollingWindowLayout makeScrollingLayout(QWidget& window, const QString& stem);

}  // namespace hl::ui
