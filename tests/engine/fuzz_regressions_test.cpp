// Inputs the fuzz targets (fuzz/) found faults with, kept so that the faults
// stay mended. These matter most in a sanitizer build, where the old fault
// stops the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/break_rows.h"

namespace {

using hl::BreakEditCode;

// The break editor turned the typed number into whole minutes (an int) before
// testing its range: a number past int's range was undefined behaviour. It is
// simply out of range, and the amount cell is left as it was.
TEST(FuzzRegressions, BreakEditorNumberPastIntRange) {
    const struct {
        std::string typed;
        const char* kind;
    } cases[] = {
        {"6260666666666", "  Add"},  // the input found
        {"-6260666666666", "Deduct"},
        {"2147483648", "  Add"},
        {"-2147483649.5", "Deduct"},
        {std::string(300, '9'), "  Add"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        hl::Sheet s;
        s.setCellText(4, 3, "             0.25");
        const auto r = hl::rewriteBreakRow(s, 4, c.typed);
        EXPECT_EQ(r.code, BreakEditCode::OutOfRange);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.elapsed, "");
        EXPECT_EQ(s.cellText(4, 2), c.kind);
        EXPECT_EQ(s.cellText(4, 3), "             0.25");
    }
}

}  // namespace
