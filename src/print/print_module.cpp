/*
 * Exports the C entry point that makes a new QtPrinter; the static_assert ties its type to
 * CreatePrintDevice.
 */
#include "print_module.h"

#include <QtGlobal>
#include <type_traits>

#include "qt_printer.h"

extern "C" Q_DECL_EXPORT hl::print::PrintDevice* hourleaf_create_print_device() {
    static_assert(
        std::is_same_v<decltype(&hourleaf_create_print_device), hl::print::CreatePrintDevice>);
    return new hl::print::QtPrinter;
}
