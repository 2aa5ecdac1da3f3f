/*
 * Builds the two password windows on ModelDialog, placing each bound label, masked box and Cancel
 * button in twips, and forwards their input to MainForm. Typing writes each box's text straight
 * into its control. Enter in a box is caught by the dialog's event filter, which copies the box's
 * text into the control and then runs the form's key-press handler through m_perform. Cancel, the
 * close box and Escape run the form's cancelled handler, and render redraws from the form's window
 * state.
 */
#include "password_dialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form/key_codes.h"
#include "twips.h"

namespace hl::ui {

using hl::form::Control;

namespace {

// Plain text with word wrap, so a prompt is never read as rich text and a long one wraps inside
// its fixed rect.
QLabel* plainLabel(QWidget* parent, const QRect& r, bool centred = false) {
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return l;
}

// A box that shows "*" for each character and writes what is typed back at once.
QLineEdit* maskedBox(QWidget* parent, const QRect& r, Control& c, QObject* keys) {
    auto* e = new QLineEdit(parent);
    e->setGeometry(r);
    e->setEchoMode(QLineEdit::Password);
    // textEdited fires for the user's edits, not for setText from renderControls, so rendering
    // does not write back into the control. The lambda keeps a reference to the control, which
    // must outlive the box.
    QObject::connect(e, &QLineEdit::textEdited, e,
                     [&c](const QString& text) { c.text = text.toStdString(); });
    // The dialog filters the box's events so it can take Enter before the line edit sees it.
    e->installEventFilter(keys);
    return e;
}

QPushButton* cancelButtonAt(QWidget* parent, const QRect& r) {
    auto* b = new QPushButton(parent);
    b->setGeometry(r);
    // Enter belongs to the boxes, never to this button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

bool isEnter(const QEvent* event) {
    // The main Return key and the keypad Enter both count.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// --- setting or changing ------------------------------------------------

PasswordSetDialog::PasswordSetDialog(hl::form::MainForm& form, Perform perform, QWidget* parent)
    : ModelDialog("FrmPasswordhlc", QCoreApplication::translate("Hourleaf", "Password"), 6045, 2175,
                  std::move(perform), parent),
      m_form(form) {
    auto& w = m_form.passwordSetWindow;
    bind(w.prompt, plainLabel(this, twipsRect(240, 120, 2655, 255)));
    // The masked boxes are kept so the event filter can tell which one Enter came from.
    m_password =
        bind(w.passwordBox, maskedBox(this, twipsRect(240, 420, 2655, 315), w.passwordBox, this));
    bind(w.blankHint, plainLabel(this, twipsRect(240, 840, 2655, 435)));
    bind(w.confirmPrompt, plainLabel(this, twipsRect(3120, 120, 2655, 255)));
    m_confirm = bind(w.confirmBox,
                     maskedBox(this, twipsRect(3120, 420, 2655, 315), w.confirmBox, this));
    auto* cancelled = bind(w.cancelButton, cancelButtonAt(this, twipsRect(2280, 1380, 1455, 375)));
    // Clicks go through m_perform, like the close box, so the handler runs as one event of the
    // main window.
    connect(cancelled, &QPushButton::clicked, this, [this] { m_perform([this] { cancel(); }); });
    m_password->setAccessibleName(QCoreApplication::translate("Hourleaf", "Password"));
    m_confirm->setAccessibleName(QCoreApplication::translate("Hourleaf", "Confirm Password"));
}

void PasswordSetDialog::render() {
    const auto& w = m_form.passwordSetWindow;
    follow(w.loaded, w.raiseRequests);
    renderControls(w.focused);
}

void PasswordSetDialog::cancel() { m_form.passwordSetCancelled(); }

bool PasswordSetDialog::eventFilter(QObject* watched, QEvent* event) {
    // Anything but Enter goes to the base filter and on to the box as usual.
    if (!isEnter(event)) return ModelDialog::eventFilter(watched, event);
    auto& w = m_form.passwordSetWindow;
    if (watched == m_password) {
        // The text is copied once more before the handler runs, so the model reads exactly what
        // the box holds at that moment.
        w.passwordBox.text = m_password->text().toStdString();
        m_perform([this] { m_form.passwordKeyPress(hl::form::keys::kEnterChar); });
        // Returning true keeps Enter from reaching the line edit.
        return true;
    }
    if (watched == m_confirm) {
        w.confirmBox.text = m_confirm->text().toStdString();
        m_perform([this] { m_form.confirmKeyPress(hl::form::keys::kEnterChar); });
        return true;
    }
    return ModelDialog::eventFilter(watched, event);
}

// --- checking -------------------------------------------------------------

PasswordCheckDialog::PasswordCheckDialog(hl::form::MainForm& form, Perform perform, QWidget* parent)
    : ModelDialog("FrmPasswordCk", QCoreApplication::translate("Hourleaf", "Check Password"), 4680,
                  2160, std::move(perform), parent),
      m_form(form) {
    auto& w = m_form.passwordCheckWindow;
    bind(w.prompt, plainLabel(this, twipsRect(240, 120, 4200, 495), true));
    m_password = bind(w.passwordBox,
                      maskedBox(this, twipsRect(1080, 720, 2520, 315), w.passwordBox, this));
    auto* cancelled = bind(w.cancelButton, cancelButtonAt(this, twipsRect(1560, 1320, 1575, 375)));
    connect(cancelled, &QPushButton::clicked, this, [this] { m_perform([this] { cancel(); }); });
    m_password->setAccessibleName(QCoreApplication::translate("Hourleaf", "Password"));
}

void PasswordCheckDialog::render() {
    const auto& w = m_form.passwordCheckWindow;
    follow(w.loaded, w.raiseRequests);
    renderControls(w.focused);
}

void PasswordCheckDialog::cancel() { m_form.passwordCheckCancelled(); }

bool PasswordCheckDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter in the one box is taken; every other event goes to the base filter.
    if (watched != m_password || !isEnter(event)) return ModelDialog::eventFilter(watched, event);
    m_form.passwordCheckWindow.passwordBox.text = m_password->text().toStdString();
    // As in the set dialog: the box text is stored first, then the handler runs as one main-window
    // event, and true keeps Enter from the box.
    m_perform([this] { m_form.passwordCheckKeyPress(hl::form::keys::kEnterChar); });
    return true;
}

}  // namespace hl::ui
