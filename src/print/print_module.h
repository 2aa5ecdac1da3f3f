// The one entry point of the print module. The program finds it by name with
// QLibrary, so Qt Print Support (and the print system's libraries behind it)
// is only mapped once a report is first printed or exported.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "documents/report_layout.h"

namespace hl::print {

// What the module draws with. The program keeps the rest of printing (the
// checks before a file is replaced, the safe save) on its side.
class PrintDevice {
  public:
    virtual ~PrintDevice() = default;
    virtual bool hasDefaultPrinter() = 0;
    // Line advance of the report font at this size on a printer, in twips.
    virtual int lineHeightTwips(int pointSize) = 0;
    // Prints on the default printer without a dialog; "" when done, else why not.
    virtual std::string print(const std::vector<hl::docs::ReportPage>& pages) = 0;
    // Draws the pages as a PDF into the file at path, written in place;
    // shownName is the file the reasons name. "" when done, else why not.
    virtual std::string drawPdf(const std::vector<hl::docs::ReportPage>& pages,
                                const QString& path, const QString& shownName) = 0;
};

// Makes the module's device; the caller owns it and must delete it before
// the module could be unloaded.
using CreatePrintDevice = PrintDevice* (*)();

inline constexpr const char* kModuleName = "hourleaf_print";
inline constexpr const char* kCreateSymbol = "hourleaf_create_print_device";

}  // namespace hl::print
