/*
 * Writes and reads the file that keeps an interrupted correction: five "key value" head lines, a
 * blank line, then the stored card in its own encoding. encodeKeptCorrection builds the head from
 * the percent-encoded path and reason and the table words for rounding and clock, then appends
 * encodeCard's bytes. decodeKeptCorrection splits at the first blank line, checks the head lines
 * in their fixed order, and hands the rest to decodeCard. The two tables below are the only link
 * between each enum value and its word, in both directions.
 */
#include "documents/kept_correction.h"

#include <QList>
#include <array>
#include <utility>

namespace hl::docs {

namespace {

// Compared byte for byte with the decoded first line, so any other text there refuses the file.
const QByteArray kFirstLine = "Hourleaf kept correction 1";

constexpr std::array<std::pair<Rounding, const char*>, 3> kRoundings{{
    {Rounding::Minute, "minute"},
    {Rounding::RowQuarter, "row-quarter"},
    {Rounding::TotalQuarter, "total-quarter"},
}};
constexpr std::array<std::pair<ClockFormat, const char*>, 3> kClocks{{
    {ClockFormat::Twelve, "12"},
    {ClockFormat::TwentyFour, "24"},
    {ClockFormat::Decimal, "decimal"},
}};

// An enum value missing from the table gives "", which writes a line such as "rounding " that
// valueOf then matches to nothing, so the file would be refused on reading.
template <typename E, size_t N>
const char* nameOf(const std::array<std::pair<E, const char*>, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    return "";
}

// The match is exact and case-sensitive, so a trailing CR left by a CR LF line ending also finds
// nothing.
template <typename E, size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, const char*>, N>& table,
                         const QByteArray& name) {
    for (const auto& [v, n] : table)
        if (name == n) return v;
    return std::nullopt;
}

// A line "key value"; the value's bytes when the key is the one expected.
std::optional<QByteArray> field(const QByteArray& line, const char* key) {
    // The key must be followed by one space: "path" alone gives nullopt, while "path " gives an
    // empty value.
    const QByteArray prefix = QByteArray(key) + ' ';
    if (!line.startsWith(prefix)) return std::nullopt;
    return line.mid(prefix.size());
}

}  // namespace

QByteArray encodeKeptCorrection(const KeptCorrection& c) {
    const EncodeResult card = encodeCard(c.stored);
    // An empty result is the only sign of failure; no partial head is returned.
    if (!card.ok) return {};
    // Percent-encoded, a path or reason can hold no line break of the format's own.
    QByteArray out = kFirstLine + '\n';
    out += "path " + QByteArray::fromStdString(c.path).toPercentEncoding() + '\n';
    out += "reason " + QByteArray::fromStdString(c.reason).toPercentEncoding() + '\n';
    out += QByteArray("rounding ") + nameOf(kRoundings, c.rounding) + '\n';
    out += QByteArray("clock ") + nameOf(kClocks, c.clock) + '\n';
    // Percent-encoding turns every line break in the path and reason into an escape, so this blank
    // line is the first "\n\n" in the bytes, and the decoder splits on it.
    out += '\n';
    out += card.bytes;
    return out;
}

KeptCorrectionRead decodeKeptCorrection(const QByteArray& bytes) {
    KeptCorrectionRead read;
    // The copy returned has only the reason set; correction stays empty because it is assigned
    // only on success.
    const auto refuse = [&read](const QString& why) {
        read.reason = why;
        return read;
    };
    if (bytes.size() > MaxKeptCorrectionBytes)
        return refuse(QStringLiteral("the file is too large"));
    // For "A\nB\n\nC" this gives 2, and the card starts at 2 + 2 = 4 with "C".
    const qsizetype headEnd = bytes.indexOf("\n\n");
    if (headEnd < 0) return refuse(QStringLiteral("the file has no card"));
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    // Exactly the first line and four fields; a head with a line too many or too few is refused.
    if (lines.size() != 5 || lines[0] != kFirstLine)
        return refuse(QStringLiteral("the file does not begin as a kept correction"));

    KeptCorrection c;
    const auto path = field(lines[1], "path");
    if (!path || path->isEmpty()) return refuse(QStringLiteral("line 2 names no card file"));
    c.path = QByteArray::fromPercentEncoding(*path).toStdString();
    const auto reason = field(lines[2], "reason");
    if (!reason) return refuse(QStringLiteral("line 3 holds no reason"));
    // The reason was one line of text when it was given; the path may be any bytes.
    const QByteArray reasonText = QByteArray::fromPercentEncoding(*reason);
    // The checks apply to the decoded bytes, since an escape such as %0A hides a line break until
    // it is decoded.
    if (reasonText.isEmpty() || !reasonText.isValidUtf8() || reasonText.contains('\r') ||
        reasonText.contains('\n') || reasonText.contains('\t') || reasonText.contains('\0'))
        return refuse(QStringLiteral("line 3 holds no one-line reason"));
    c.reason = reasonText.toStdString();
    const auto rounding = field(lines[3], "rounding");
    const auto roundingValue = rounding ? valueOf(kRoundings, *rounding) : std::nullopt;
    if (!roundingValue) return refuse(QStringLiteral("line 4 names no known rounding"));
    c.rounding = *roundingValue;
    const auto clock = field(lines[4], "clock");
    const auto clockValue = clock ? valueOf(kClocks, *clock) : std::nullopt;
    if (!clockValue) return refuse(QStringLiteral("line 5 names no known clock format"));
    c.clock = *clockValue;

    // The + 2 skips both newlines of the blank line.
    DecodeResult card = decodeCard(bytes.mid(headEnd + 2));
    if (!card.ok) return refuse(QStringLiteral("the stored card: ") + card.reason);
    c.stored = std::move(card.cells);
    read.correction = std::move(c);
    return read;
}

}  // namespace hl::docs
