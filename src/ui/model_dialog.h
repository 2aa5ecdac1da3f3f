// A small window of the model beside the main window (the password windows
// and the About box): modeless, of fixed size, without minimise or maximise
// buttons, centred when it opens and raised when the model asks. Its close
// box and Escape run the model's cancel handler.
#pragma once

#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "form/controls.h"

namespace hl::ui {

// Runs a model handler as one event of the main window (see MainWindow::perform).
using Perform = std::function<void(const std::function<void()>&)>;

class ModelDialog : public QDialog {
    Q_OBJECT
  public:
    ModelDialog(const char* name, const QString& caption, int widthTwips, int heightTwips,
                Perform perform, QWidget* parent);

    // Makes the window equal to the model's state.
    virtual void render() = 0;

  protected:
    // Shows or hides the window as the model says, raising it on each new request.
    void follow(bool loaded, int raiseRequests);
    // Makes the bound widgets equal to their controls and gives the focus.
    void renderControls(const hl::form::Control* focused);
    // Binds a label, line edit or button to its control (named after it).
    template <class W>
    W* bind(hl::form::Control& c, W* w) {
        w->setObjectName(c.name);
        m_bound.emplace_back(&c, w);
        return w;
    }
    // The model's cancel handler: the close box and Escape run it.
    virtual void cancel() = 0;
    void reject() override;

    Perform m_perform;

  private:
    void centre();
    std::vector<std::pair<hl::form::Control*, QWidget*>> m_bound;
    int m_raised = 0;
};

}  // namespace hl::ui
