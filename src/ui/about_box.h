// The About box: the program's icon, name and version, the two logo pictures
// taking turns ten times a second, and the maker's web and e-mail links.
#pragma once

#include <QStringList>
#include <QTimer>

#include "form/main_form.h"
#include "model_dialog.h"

class QLabel;

namespace hl::ui {

class AboutBox : public ModelDialog {
    Q_OBJECT
  public:
    // The logos are looked up in the picture folders.
    AboutBox(hl::form::MainForm& form, Perform perform, const QStringList& pictureFolders,
             QWidget* parent);
    void render() override;

  protected:
    void cancel() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    hl::form::MainForm& m_form;
    QTimer m_timer;
    QLabel* m_web;
    QLabel* m_mail;
    QLabel* m_logoWord;
};

}  // namespace hl::ui
