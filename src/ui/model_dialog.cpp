/*
 * Gives each model window its fixed size, small font and window buttons, then keeps it in step
 * with the model. A subclass's render calls follow to show, hide or raise the window, and
 * renderControls to copy each bound control's state onto its widget. The close box and Escape go
 * through reject, which hands cancel to the perform callback so the model's handler runs as one
 * event.
 */
#include "model_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "line_breaks.h"
#include "twips.h"

namespace hl::ui {

ModelDialog::ModelDialog(const char* name, const QString& caption, int widthTwips, int heightTwips,
                         Perform perform, QWidget* parent)
    : QDialog(parent), m_perform(std::move(perform)) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setSizeGripEnabled(false);
    setFixedSize(twipsSize(widthTwips, heightTwips));
    // The places and sizes are made for a small 8-point face, as in the main window.
    QFont small = font();
    small.setPointSizeF(scaledPoints(8));
    setFont(small);
}

// Opening centres the window before showing it. Otherwise a raise counts only when raiseRequests
// differs from the last value seen, so rendering again with the same count does not raise.
// m_raised is stored in every branch, even while hidden, so requests made while closed do not
// raise it a second time after it opens.
void ModelDialog::follow(bool loaded, int raiseRequests) {
    if (!loaded) {
        if (isVisible()) hide();
    } else if (!isVisible()) {
        centre();
        show();
        raise();
        activateWindow();
    } else if (raiseRequests != m_raised) {
        raise();
        activateWindow();
    }
    m_raised = raiseRequests;
}

void ModelDialog::renderControls(const hl::form::Control* focused) {
    for (auto& [c, w] : m_bound) {
        // isHidden equals visible exactly when widget and control disagree; each setter here runs
        // only on a change, so repeated renders leave unchanged widgets alone.
        if (w->isHidden() == c->visible) w->setVisible(c->visible);
        if (w->isEnabled() != c->enabled) w->setEnabled(c->enabled);
        const QString text = displayText(c->text);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A maxLength of zero or less means the model sets no limit, and QLineEdit's own
            // default of 32767 is used.
            const int maxLength = c->maxLength > 0 ? c->maxLength : 32767;
            if (e->maxLength() != maxLength) e->setMaxLength(maxLength);
            if (e->text() != text) e->setText(text);
            if (e->isReadOnly() != c->locked) e->setReadOnly(c->locked);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that shows a pixmap keeps it; only text labels take the control's text.
            if (l->pixmap().isNull() && l->text() != text) l->setText(text);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text() != text) b->setText(text);
        }
        // Focus moves only while the dialog and widget are shown and only if it is elsewhere, so
        // renders do not keep resetting it.
        if (c == focused && isVisible() && w->isVisible() && !w->hasFocus())
            w->setFocus(Qt::OtherFocusReason);
    }
}

void ModelDialog::reject() {
    // QDialog::reject is not called, so the window does not hide itself; hiding waits for the
    // model through follow.
    if (isVisible()) m_perform([this] { cancel(); });
}

void ModelDialog::centre() {
    // On the screen the main window was laid out for, frame and all.
    fitToScreen(*this, size(), true);
}

}  // namespace hl::ui
