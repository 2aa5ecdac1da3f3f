// The .hlc reader on arbitrary bytes. A card it accepts must write back to
// bytes that read as the same cells: nothing read from a file may be lost or
// changed by the next save.
#include <cstddef>
#include <cstdint>

#include "documents/card_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const hl::docs::DecodeResult read = hl::docs::decodeCard(bytes);
    if (!read.ok) {
        if (!read.cells.empty() || read.reason.isEmpty()) __builtin_trap();
        return 0;
    }
    if (read.cells.size() != static_cast<std::size_t>(hl::docs::CardRows)) __builtin_trap();
    const hl::docs::EncodeResult written = hl::docs::encodeCard(read.cells);
    if (!written.ok) __builtin_trap();
    const hl::docs::DecodeResult again = hl::docs::decodeCard(written.bytes);
    if (!again.ok || again.cells != read.cells) __builtin_trap();
    return 0;
}
