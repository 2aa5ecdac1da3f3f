// The corrections trail's reader on arbitrary bytes. A trail it accepts must
// write its lines back to bytes that read as the same lines, and its summary
// must be made without fault, its agreement's percent read back within 0 to
// 100; a refused one names why and holds no lines.
#include <cstddef>
#include <cstdint>

#include "documents/corrections_file.h"

namespace {

bool sameLines(const std::vector<hl::docs::CorrectionLine>& a,
               const std::vector<hl::docs::CorrectionLine>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& x = a[i];
        const auto& y = b[i];
        if (x.kind != y.kind || x.time != y.time || x.user != y.user || x.reason != y.reason ||
            x.row != y.row || x.field != y.field || x.oldText != y.oldText ||
            x.newText != y.newText || x.agreement != y.agreement)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const hl::docs::CorrectionsRead read = hl::docs::decodeCorrections(bytes);
    if (!read.ok) {
        if (!read.lines.empty() || read.reason.isEmpty()) __builtin_trap();
        return 0;
    }
    if (read.bytes != bytes) __builtin_trap();
    for (const auto& line : read.lines)
        if (line.row < 0 || line.row > 100) __builtin_trap();
    const std::string written =
        hl::docs::correctionsHeader() + hl::docs::encodeCorrectionLines(read.lines);
    const hl::docs::CorrectionsRead again =
        hl::docs::decodeCorrections(QByteArray::fromStdString(written));
    if (!again.ok || !sameLines(again.lines, read.lines)) __builtin_trap();
    const hl::docs::CorrectionsSummary summary = hl::docs::summarizeCorrections(read.lines);
    if (summary.corrections < 0 || summary.corrections > static_cast<int>(read.lines.size()))
        __builtin_trap();
    // The crew window reads the last agreement's percent back out of its words.
    if (const auto percent = hl::docs::agreementPercent(summary.agreement))
        if (*percent < 0 || *percent > 100) __builtin_trap();
    return 0;
}
