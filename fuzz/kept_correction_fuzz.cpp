// The reader of a correction kept beside a recovered card, on arbitrary
// bytes. One it accepts is written back to bytes that read as the same
// correction; a refused one names why.
#include <cstddef>
#include <cstdint>

#include "documents/kept_correction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const hl::docs::KeptCorrectionRead read = hl::docs::decodeKeptCorrection(bytes);
    if (!read.correction) {
        if (read.reason.isEmpty()) __builtin_trap();
        return 0;
    }
    const auto& c = *read.correction;
    if (c.path.empty() || c.reason.empty() || c.stored.size() != hl::docs::CardRows)
        __builtin_trap();
    const QByteArray written = hl::docs::encodeKeptCorrection(c);
    if (written.isEmpty()) __builtin_trap();
    const auto again = hl::docs::decodeKeptCorrection(written);
    if (!again.correction || !(*again.correction == c)) __builtin_trap();
    return 0;
}
