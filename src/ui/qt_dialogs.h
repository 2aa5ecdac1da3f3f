// The model's dialogs as Qt message boxes, input box and file and colour dialogs.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "form/services.h"

class QFileDialog;

namespace hl::ui {

// Shows each of the form layer's questions as a modal Qt box and turns the user's choice into the
// answer type the form layer expects: std::nullopt for a cancelled input, file or colour dialog,
// and an index for chooseButton.
class QtDialogs : public hl::form::Dialogs {
  public:
    // Boxes are shown over the parent (or the active window while there is none).
    explicit QtDialogs(QWidget* parent = nullptr);
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;
    // Takes effect at the next box. A parent that has been destroyed reads as none, because it is
    // held by a QPointer.
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(const std::string& text, hl::form::Icon icon, const std::string& title) override;
    bool question(const std::string& text, const std::string& title) override;
    hl::form::Answer questionOrCancel(const std::string& text, const std::string& title) override;
    int chooseButton(const std::string& text, const std::string& title,
                     const std::vector<std::string>& buttons, int escapeIndex) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        bool masked, const std::string& forbidden) override;
    std::optional<std::string> saveFile(const hl::form::SuggestedFile& suggested) override;
    std::optional<std::string> openFile() override;
    std::vector<std::string> openFiles() override;
    std::optional<std::string> chooseFolder() override;
    std::optional<std::string> saveOtherFile(const std::string& filter, const std::string& suffix,
                                             const hl::form::SuggestedFile& suggested) override;
    std::optional<hl::form::Colour> pickColour(hl::form::Colour initial) override;
    bool editEmployees() override;

  private:
    // The active window comes before the parent given, as long as it is visible and not a popup,
    // so a box opens over the window that asked for it.
    QWidget* parent() const;
    std::optional<std::string> save(const QString& filter, const QString& suffix,
                                    const hl::form::SuggestedFile& suggested);
    struct SharedIcons;
    // Gives the dialog the icons shared for the run. The first dialog stores each named tool
    // button's icon, and later dialogs get that same icon back on their button of that name.
    void shareIcons(QFileDialog& dialog);
    QPointer<QWidget> m_parent;
    std::unique_ptr<SharedIcons> m_icons;  // made with the first file dialog
};

}  // namespace hl::ui
