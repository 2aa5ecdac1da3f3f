// The printed report as positioned lines on pages, computed from the sheet;
// the ui draws them on the printer.
#pragma once

#include <QDate>
#include <QLocale>
#include <optional>
#include <string>
#include <vector>

#include "engine/sheet.h"

namespace hl::docs {

struct ReportLine {
    std::string text;  // UTF-8
    int xTwips = 0;    // from the left of the printable area
    int yTwips = 0;    // top of the line, from the top of the printable area
    int pointSize = 0;
    bool bold = true;
};

struct ReportPage {
    std::vector<ReportLine> lines;
};

struct ReportInput {
    std::string employeeCaption;  // the caption above the grid (employeeName)
    std::string total;            // the total as shown (totalHoursBox)
    QDate today;                  // the date printed
    QLocale locale;               // the desktop's: short date form, month names
    int reportFont = 1;              // 1 small, 2 large
    // Line advance of the report font on the printer; 0 takes 1.2 x the size.
    int lineHeightTwips = 0;
};

inline constexpr int ReportLeftTwips = 500;
inline constexpr int ReportTopTwips = 1000;
inline constexpr int ReportPageBreakTwips = 14000;

// 8 for reportFont 1, 12 for 2; nullopt for any other value.
std::optional<int> reportPointSize(int reportFont);

// Pages of the report; empty when reportFont is neither 1 nor 2. Prints every
// entry row from 3 to 102 that holds an IN cell, in order.
std::vector<ReportPage> layoutReport(const hl::Sheet& sheet, const ReportInput& in);

}  // namespace hl::docs
