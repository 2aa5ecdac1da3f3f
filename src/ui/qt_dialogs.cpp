#include "qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileIconProvider>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <map>

#include "qt_colours.h"
#include "employees_dialog.h"
#include "line_breaks.h"
#include "twips.h"

namespace hl::ui {

namespace {

// Translated where a dialog is made: the catalogue is installed after this is.
const char* const kHourleafFilter = QT_TRANSLATE_NOOP("Hourleaf", "Hourleaf files (*.hlc)");

QString hourleafFilter() { return QCoreApplication::translate("Hourleaf", kHourleafFilter); }

QString titleOr(const std::string& title) {
    return QString::fromStdString(title.empty() ? std::string(hl::form::kAppTitle) : title);
}

// Refuses any text holding one of the given characters, typed or pasted.
class ForbiddenCharacters : public QValidator {
  public:
    ForbiddenCharacters(QString forbidden, QObject* parent)
        : QValidator(parent), m_forbidden(std::move(forbidden)) {}
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (m_forbidden.contains(c)) return Invalid;
        return Acceptable;
    }

  private:
    QString m_forbidden;
};

// QFileSystemModel answers the header's icon with a new blank image each time
// the header paints; the one blank icon of the run is given instead.
class SteadyHeaderIcon : public QIdentityProxyModel {
  public:
    SteadyHeaderIcon(QIcon blank, QObject* parent)
        : QIdentityProxyModel(parent), m_blank(std::move(blank)) {}
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::DecorationRole && section == 0 && orientation == Qt::Horizontal)
            return m_blank;
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

  private:
    QIcon m_blank;
};

// A message box sizes itself to its text when shown; it is kept within the
// screen's available area.
class FittedMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // A box that opens while the window manager is still giving the
        // keyboard to the window under it (a question right after start-up)
        // may be left without it: a box waiting for an answer takes it.
        QTimer::singleShot(150, this, [this] {
            if (isVisible() && !isActiveWindow()) {
                raise();
                activateWindow();
            }
        });
        const QSize fitted = sizeOnScreen(*this, size());
        if (fitted == size()) return;
        // Too long a text scrolls, the buttons below it stay in sight.
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label && layout() && !qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget())) {
            auto* scroll = new QScrollArea(this);
            scroll->setObjectName("messageScroll");
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            // The box sizes itself again from its layout: the text's part is
            // held to the height the rest of the box leaves.
            scroll->setMaximumHeight(std::max(fitted.height() - (height() - label->height()),
                                              label->fontMetrics().height() * 3));
            delete layout()->replaceWidget(label, scroll);
            scroll->setWidget(label);
        }
        setFixedSize(fitted);
    }
};

// Keeps the focus where the user was across a modal dialog: the widget that
// had it gets it back and its window is raised and activated again. The
// window manager cannot be left to do it: when a box closes together with the
// dialog under it (the file dialog's replace question), it may hand the focus
// to the dialog that is going and then to no window at all, and the next keys
// are lost.
class KeptFocus {
  public:
    KeptFocus()
        : m_widget(QApplication::focusWidget()),
          m_window(m_widget ? m_widget->window() : QApplication::activeWindow()) {}
    ~KeptFocus() {
        QWidget* window = m_window;
        if (!window || !window->isVisible()) return;
        restore(window, m_widget);
        // A window manager that was still moving the focus when the dialog
        // went may settle on nothing: asked once more when it is done.
        QTimer::singleShot(100, window, [window, widget = m_widget] {
            if (!QApplication::activeWindow() && !QApplication::activeModalWidget() &&
                window->isVisible())
                restore(window, widget);
        });
    }
    KeptFocus(const KeptFocus&) = delete;
    KeptFocus& operator=(const KeptFocus&) = delete;

  private:
    static void restore(QWidget* window, QWidget* widget) {
        window->raise();
        window->activateWindow();
        if (widget && widget->window() == window && widget->isVisible() && widget->isEnabled())
            widget->setFocus(Qt::ActiveWindowFocusReason);
    }
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_window;
};

}  // namespace

QWidget* QtDialogs::parent() const {
    // Over the window that asked, which is the active one: a summary window's
    // export is asked over the summary, not over the main window behind it.
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !(active->windowType() == Qt::Popup)) return active;
    return m_parent ? m_parent.data() : active;
}

void QtDialogs::message(const std::string& text, hl::form::Icon icon, const std::string& title) {
    const KeptFocus kept;
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    if (icon == hl::form::Icon::Exclamation) qicon = QMessageBox::Warning;
    if (icon == hl::form::Icon::Information) qicon = QMessageBox::Information;
    FittedMessageBox box(qicon, titleOr(title), displayText(text), QMessageBox::Ok, parent());
    box.exec();
}

bool QtDialogs::question(const std::string& text, const std::string& title) {
    const KeptFocus kept;
    FittedMessageBox box(QMessageBox::NoIcon, titleOr(title), displayText(text),
                         QMessageBox::Yes | QMessageBox::No, parent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

hl::form::Answer QtDialogs::questionOrCancel(const std::string& text, const std::string& title) {
    const KeptFocus kept;
    FittedMessageBox box(QMessageBox::NoIcon, titleOr(title), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent());
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and the close button would take No; a hidden Cancel takes them instead.
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->hide();
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) return hl::form::Answer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No)) return hl::form::Answer::No;
    return hl::form::Answer::Cancel;
}

int QtDialogs::chooseButton(const std::string& text, const std::string& title,
                            const std::vector<std::string>& buttons, int escapeIndex) {
    const KeptFocus kept;
    FittedMessageBox box(QMessageBox::NoIcon, titleOr(title), displayText(text),
                         QMessageBox::NoButton, parent());
    std::vector<QPushButton*> made;
    for (const std::string& caption : buttons)
        made.push_back(box.addButton(QString::fromStdString(caption), QMessageBox::ActionRole));
    if (!made.empty()) box.setDefaultButton(made.front());
    if (escapeIndex >= 0 && static_cast<std::size_t>(escapeIndex) < made.size())
        box.setEscapeButton(made[static_cast<std::size_t>(escapeIndex)]);
    box.exec();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return static_cast<int>(i);
    return escapeIndex;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               bool masked, const std::string& forbidden) {
    const KeptFocus kept;
    QInputDialog dialog(parent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(displayText(prompt));
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    if (!forbidden.empty())
        if (auto* line = dialog.findChild<QLineEdit*>())
            line->setValidator(new ForbiddenCharacters(QString::fromStdString(forbidden), &dialog));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
}

// Qt's file dialog makes its icons anew for every dialog, and the pixmaps
// drawn from them stay in Qt's process-wide pixmap cache under keys made from
// those new icons, which no later dialog asks for: the keys are never let go,
// and the pixmaps only once the cache holds 10 MB. A save and an open cost
// the program some 36 KB, for good. So every file dialog is given the same
// icons: the file icons, the header's blank icon and its buttons' icons are
// made once for the run.
struct QtDialogs::SharedIcons {
    QFileIconProvider files;
    QIcon blankHeader = [] {
        QPixmap p(16, 1);
        p.fill(Qt::transparent);
        return QIcon(p);
    }();
    std::map<QString, QIcon> buttons;  // by the button's object name
};

QtDialogs::QtDialogs(QWidget* parent) : m_parent(parent) {}

QtDialogs::~QtDialogs() = default;

void QtDialogs::shareIcons(QFileDialog& dialog) {
    if (!m_icons) m_icons = std::make_unique<SharedIcons>();
    dialog.setIconProvider(&m_icons->files);
    dialog.setProxyModel(new SteadyHeaderIcon(m_icons->blankHeader, &dialog));
    for (QToolButton* b : dialog.findChildren<QToolButton*>()) {
        if (b->objectName().isEmpty() || b->icon().isNull()) continue;
        const auto [kept, isNew] = m_icons->buttons.try_emplace(b->objectName(), b->icon());
        if (!isNew) b->setIcon(kept->second);
    }
}

std::optional<std::string> QtDialogs::save(const QString& filter, const QString& suffix,
                                           const hl::form::SuggestedFile& suggested) {
    const KeptFocus kept;
    // Qt's own dialog: it adds the default suffix before asking about overwriting.
    QFileDialog dialog(parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    shareIcons(dialog);
    // The dialog reads a typed double quote as the edge of a file name
    // ("a" "b" is two files): my"~/x would save as ~/x.hlc. The name box
    // refuses it, as the employee name boxes do.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name) name->setValidator(new ForbiddenCharacters(QStringLiteral("\""), name));
    // A remembered folder since removed leaves the desktop's default.
    const QString folder = QString::fromStdString(suggested.folder);
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
    if (!suggested.name.empty()) {
        dialog.selectFile(QString::fromStdString(suggested.name));
        // Selected, so a name typed at once replaces the suggestion.
        if (name) name->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtDialogs::saveFile(const hl::form::SuggestedFile& suggested) {
    return save(hourleafFilter(), QStringLiteral("hlc"), suggested);
}

std::optional<std::string> QtDialogs::saveOtherFile(const std::string& filter,
                                                    const std::string& suffix,
                                                    const hl::form::SuggestedFile& suggested) {
    return save(QString::fromStdString(filter), QString::fromStdString(suffix), suggested);
}

std::optional<std::string> QtDialogs::openFile() {
    const KeptFocus kept;
    QFileDialog dialog(parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(hourleafFilter());
    dialog.setDefaultSuffix(QStringLiteral("hlc"));
    shareIcons(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::vector<std::string> QtDialogs::openFiles() {
    const KeptFocus kept;
    QFileDialog dialog(parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(hourleafFilter());
    shareIcons(dialog);
    std::vector<std::string> chosen;
    if (dialog.exec() != QDialog::Accepted) return chosen;
    for (const QString& file : dialog.selectedFiles()) chosen.push_back(file.toStdString());
    return chosen;
}

std::optional<std::string> QtDialogs::chooseFolder() {
    const KeptFocus kept;
    QFileDialog dialog(parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    shareIcons(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<hl::form::Colour> QtDialogs::pickColour(hl::form::Colour initial) {
    const KeptFocus kept;
    QColor start = toQColor(initial, QApplication::palette());
    if (!start.isValid()) start = Qt::white;
    const QColor chosen = QColorDialog::getColor(start, parent());
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

bool QtDialogs::editEmployees() {
    const KeptFocus kept;
    return openEmployees(parent());
}

}  // namespace hl::ui
