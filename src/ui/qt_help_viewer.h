// The help window: a small HTML browser with back, forward and home.
#pragma once

#include <QPointer>
#include <QWidget>

#include "form/services.h"

class QTextBrowser;

namespace hl::ui {

class QtHelpViewer : public hl::form::HelpViewer {
  public:
    ~QtHelpViewer() override;
    void showContents(const std::string& helpFile) override;
    void quit() override;

    // The open help window, or nullptr.
    QWidget* window() const { return m_window; }

  private:
    QPointer<QWidget> m_window;
    QTextBrowser* m_browser = nullptr;
};

}  // namespace hl::ui
