#include "qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>

#include "colours.h"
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

std::optional<std::string> QtDialogs::save(const QString& filter, const QString& suffix,
                                           const QString& suggested) {
    // Qt's own dialog: it adds the default suffix before asking about overwriting.
    QFileDialog dialog(parent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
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
