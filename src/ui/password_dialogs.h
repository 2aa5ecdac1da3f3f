// The two password windows of the rounding lock: setting or changing the
// password (passwordSetWindow) and checking it before a rounding change
// (passwordCheckWindow). Both are modeless and mask what is typed.
#pragma once

#include "form/main_form.h"
#include "model_dialog.h"

class QLineEdit;

namespace hl::ui {

class PasswordSetDialog : public ModelDialog {
    Q_OBJECT
  public:
    PasswordSetDialog(hl::form::MainForm& form, Perform perform, QWidget* parent);
    void render() override;

  protected:
    void cancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    hl::form::MainForm& m_form;
    QLineEdit* m_password;
    QLineEdit* m_confirm;
};

class PasswordCheckDialog : public ModelDialog {
    Q_OBJECT
  public:
    PasswordCheckDialog(hl::form::MainForm& form, Perform perform, QWidget* parent);
    void render() override;

  protected:
    void cancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    hl::form::MainForm& m_form;
    QLineEdit* m_password;
};

}  // namespace hl::ui
