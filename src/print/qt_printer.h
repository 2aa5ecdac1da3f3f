// The report drawn through QPrinter: on the default printer without a dialog,
// or into a PDF file. Lives in the print module (see print_module.h).
#pragma once

#include "print_module.h"

class QPrinter;

namespace hl::print {

class QtPrinter : public PrintDevice {
  public:
    bool hasDefaultPrinter() override;
    int lineHeightTwips(int pointSize) override;
    std::string print(const std::vector<hl::docs::ReportPage>& pages) override;
    std::string drawPdf(const std::vector<hl::docs::ReportPage>& pages, const QString& path,
                        const QString& shownName) override;

  private:
    // "" when drawn, else why not; cannotOpen is the reason when the device
    // does not open (a printer, or a file that cannot be written).
    static std::string render(QPrinter& printer, const std::vector<hl::docs::ReportPage>& pages,
                              const std::string& cannotOpen);
};

}  // namespace hl::print
