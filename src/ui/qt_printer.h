// The report drawn through QPrinter: on the default printer without a dialog,
// or into a PDF file.
#pragma once

#include "form/services.h"

class QPrinter;

namespace hl::ui {

class QtPrinter : public hl::form::Printer {
  public:
    bool hasDefaultPrinter() override;
    int lineHeightTwips(int pointSize) override;
    std::string print(const std::vector<hl::docs::ReportPage>& pages) override;
    std::string exportPdf(const std::vector<hl::docs::ReportPage>& pages,
                          const std::string& path) override;

  private:
    // "" when drawn, else why not; cannotOpen is the reason when the device
    // does not open (a printer, or a file that cannot be written).
    static std::string render(QPrinter& printer, const std::vector<hl::docs::ReportPage>& pages,
                              const std::string& cannotOpen);
};

}  // namespace hl::ui
