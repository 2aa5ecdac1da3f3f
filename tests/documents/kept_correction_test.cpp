// The correction kept beside a recovered card: read back as written, and
// refused whole when any part of it is not what was written.
#include "documents/kept_correction.h"

#include <gtest/gtest.h>

#include "doc_test_util.h"

namespace {

namespace docs = hl::docs;

// The rounding and clock set here are overwritten in the round-trip test, but the other tests use
// them as given.
docs::KeptCorrection sample() {
    // A path whose bytes are not UTF-8 and holds a line break; a reason with
    // what a line format could trip on.
    return {std::string("/home/ann/cards/Crew\n12 \xE9%.hlc"), "wrong OUT on row 4, 50% \"late\"",
            doctest::crew12Sheet().dump(), hl::Rounding::TotalQuarter, hl::ClockFormat::Twelve};
}

// Every pairing of the three roundings and three clocks must survive encode and decode unchanged.
TEST(KeptCorrection, ReadsBackAsWrittenUnderEveryRoundingAndClock) {
    for (const auto rounding :
         {hl::Rounding::Minute, hl::Rounding::RowQuarter, hl::Rounding::TotalQuarter})
        for (const auto clock :
             {hl::ClockFormat::Twelve, hl::ClockFormat::TwentyFour, hl::ClockFormat::Decimal}) {
            docs::KeptCorrection c = sample();
            c.rounding = rounding;
            c.clock = clock;
            const QByteArray bytes = docs::encodeKeptCorrection(c);
            const auto read = docs::decodeKeptCorrection(bytes);
            ASSERT_TRUE(read.correction) << read.reason.toStdString() << "\n"
                                         << bytes.toStdString();
            EXPECT_EQ(*read.correction, c);
        }
}

// The path and reason are percent-encoded on their own lines, so raw bytes, newlines, spaces and
// "%" cannot break the line format. After a blank line comes the card exactly as encodeCard gives
// it.
TEST(KeptCorrection, TheStoredCardIsTheCardFilesOwnBytes) {
    const QByteArray bytes = docs::encodeKeptCorrection(sample());
    EXPECT_TRUE(bytes.startsWith(
        "Hourleaf kept correction 1\npath %2Fhome%2Fann%2Fcards%2FCrew%0A12%20%E9%25.hlc\n"))
        << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.endsWith("\n\n" + docs::encodeCard(doctest::crew12Sheet().dump()).bytes));
}

// When the card encoder cannot hold a cell's text, the whole encoding is empty rather than a file
// without that cell.
TEST(KeptCorrection, ACardTheFileCannotCarryIsNotEncoded) {
    docs::KeptCorrection c = sample();
    c.stored[1][3] = "\xE2\x98\x85";  // ★
    EXPECT_TRUE(docs::encodeKeptCorrection(c).isEmpty());
}

TEST(KeptCorrection, RefusesWhatWasNotWritten) {
    const QByteArray good = docs::encodeKeptCorrection(sample());
    // QByteArray::replace changes the copy in place and returns it, so the good bytes stay shared
    // between cases.
    const auto replaced = [&good](const char* from, const char* to) {
        QByteArray b = good;
        return b.replace(from, to);
    };
    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "no card"},
        {"another format", replaced("correction 1", "correction 2"), "does not begin"},
        {"no path", replaced("path %2Fhome", "place %2Fhome"), "line 2"},
        {"an empty path", replaced("path %2Fhome%2Fann%2Fcards%2FCrew%0A12%20%E9%25.hlc", "path "),
         "line 2"},
        {"no reason", replaced("reason wrong", "motive wrong"), "line 3"},
        {"an empty reason",
         replaced("reason wrong%20OUT%20on%20row%204%2C%2050%25%20%22late%22", "reason "),
         "line 3"},
        {"a reason of two lines", replaced("reason wrong", "reason w%0Arong"), "line 3"},
        {"a reason not UTF-8", replaced("reason wrong", "reason %FFwrong"), "line 3"},
        {"an unknown rounding", replaced("rounding total-quarter", "rounding half"), "line 4"},
        {"an unknown clock", replaced("clock 12", "clock 13"), "line 5"},
        {"a line too many", replaced("clock 12\n", "clock 12\nextra 1\n"), "does not begin"},
        {"a broken card", good.left(good.size() - 40), "stored card"},
        {"too large", good + QByteArray(docs::MaxKeptCorrectionBytes, ' '), "too large"},
    };
    for (const auto& c : cases) {
        const auto read = docs::decodeKeptCorrection(c.bytes);
        EXPECT_FALSE(read.correction) << c.what;
        EXPECT_NE(read.reason.toStdString().find(c.reason), std::string::npos)
            << c.what << ": " << read.reason.toStdString();
    }
}

}  // namespace
