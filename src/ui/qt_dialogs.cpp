#include "qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QToolButton>
#include <QValidator>
#include <map>

#include "qt_colours.h"
#include "line_breaks.h"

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

}  // namespace

QWidget* QtDialogs::parent() const {
    return m_parent ? m_parent.data() : QApplication::activeWindow();
}

void QtDialogs::message(const std::string& text, hl::form::Icon icon, const std::string& title) {
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    if (icon == hl::form::Icon::Exclamation) qicon = QMessageBox::Warning;
    if (icon == hl::form::Icon::Information) qicon = QMessageBox::Information;
    QMessageBox box(qicon, titleOr(title), displayText(text), QMessageBox::Ok, parent());
    box.exec();
}

bool QtDialogs::question(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               bool masked, const std::string& forbidden) {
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
                                           const QString& suggested) {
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
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setValidator(new ForbiddenCharacters(QStringLiteral("\""), name));
    if (!suggested.isEmpty()) dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtDialogs::saveFile(const std::string& suggestedName) {
    return save(hourleafFilter(), QStringLiteral("hlc"), QString::fromStdString(suggestedName));
}

std::optional<std::string> QtDialogs::saveOtherFile(const std::string& filter,
                                                    const std::string& suffix) {
    return save(QString::fromStdString(filter), QString::fromStdString(suffix), {});
}

std::optional<std::string> QtDialogs::openFile() {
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
    QColor start = toQColor(initial, QApplication::palette());
    if (!start.isValid()) start = Qt::white;
    const QColor chosen = QColorDialog::getColor(start, parent());
    if (!chosen.isValid()) return std::nullopt;
    return fromQColor(chosen);
}

}  // namespace hl::ui
