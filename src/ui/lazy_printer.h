// The printer service the window uses: it loads the print module (Qt Print
// Support) on first need and draws through it. A PDF is drawn into a private
// file and then saved the cards' safe way, here, outside the module.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "form/services.h"
#include "print/print_module.h"

class QLibrary;

namespace hl::ui {

class LazyPrinter : public hl::form::Printer {
  public:
    // The module is looked for in the folders in turn.
    explicit LazyPrinter(QStringList folders);
    ~LazyPrinter() override;

    // Loads the module unless done already; false when it cannot be loaded.
    bool load();
    bool isLoaded() const { return m_impl != nullptr; }
    // Why the module could not be loaded; "" when it was, or was not tried.
    QString loadError() const { return m_error; }

    // Without the module a printer is not ruled out: printing goes on to
    // fail with the reason, rather than tell the user to install a printer.
    bool hasDefaultPrinter() override;
    // 0 (the layout's own spacing) without the module.
    int lineHeightTwips(int pointSize) override;
    std::string print(const std::vector<hl::docs::ReportPage>& pages) override;
    std::string exportPdf(const std::vector<hl::docs::ReportPage>& pages,
                          const std::string& path) override;

  private:
    std::string unavailable() const;

    QStringList m_folders;
    bool m_tried = false;
    QString m_error;
    std::unique_ptr<QLibrary> m_library;  // never unloaded: m_impl's code lives there
    std::unique_ptr<hl::print::PrintDevice> m_impl;
};

}  // namespace hl::ui
