/*
 * Lays out the printed report for one card as pages of positioned text lines. layoutReport picks
 * the point size from reportFont, works out the name and dates once, and drives PageWriter: each
 * page opens with five header lines, each row that has a punch in adds four lines, and the total
 * line ends the last page. PageWriter moves y down by the line height for each line and sets it
 * back to the top on each new page.
 */
#include "report_layout.h"

#include <QCoreApplication>

#include "engine/number_format.h"
#include "tab_date.h"

namespace hl::docs {

namespace {

// The report's own texts, side by side. The labels are printed in the user's
// language; the padding that lines up the columns is no word to translate.
const char* const kEmployee = QT_TRANSLATE_NOOP("Hourleaf", "Employee... ");
const char* const kDatePrinted = QT_TRANSLATE_NOOP("Hourleaf", "Date Printed... ");
const char* const kPage = QT_TRANSLATE_NOOP("Hourleaf", "  Page ");
const char* const kDateTabulated = QT_TRANSLATE_NOOP("Hourleaf", "Date Tabulated.. ");
const char* const kHeadElapsed = QT_TRANSLATE_NOOP("Hourleaf", "                   Elapsed");
const char* const kHeadHours = QT_TRANSLATE_NOOP("Hourleaf", "------------------  Hours");
const char* const kPunchIn = QT_TRANSLATE_NOOP("Hourleaf", "Punch In   ");
const char* const kElapsedIndent = "                    ";
const char* const kPunchOut = QT_TRANSLATE_NOOP("Hourleaf", "Punch Out  ");
const char* const kRowRule = "-------------------------";
const char* const kTotal = QT_TRANSLATE_NOOP("Hourleaf", "     Total Hours = ");
// The caption above the grid for a card without a name, as the form shows it.
const char* const kNoNameCaption = QT_TRANSLATE_NOOP("Hourleaf", "No name entered.");
// What the report prints in place of the form's no-name caption.
const char* const kNoNamePrinted = QT_TRANSLATE_NOOP("Hourleaf", "No Name Entered");

// Looks the translation up at each call, in the "Hourleaf" context the texts above are marked
// with.
std::string shown(const char* text) {
    return QCoreApplication::translate("Hourleaf", text).toStdString();
}

std::string shortDate(QDate d, const QLocale& locale) {
    return locale.toString(d, QLocale::ShortFormat).toStdString();
}

class PageWriter {
  public:
    // The point size goes onto every line; the line height is in the same twips as the page
    // positions.
    PageWriter(int pointSize, int lineHeight) : m_pointSize(pointSize), m_lineHeight(lineHeight) {}

    void newPage() {
        m_pages.emplace_back();
        m_y = ReportTopTwips;
    }
    // Appends to the last page, so newPage must have been called first.
    void line(std::string text) {
        m_pages.back().lines.push_back({std::move(text), ReportLeftTwips, m_y, m_pointSize, true});
        m_y += m_lineHeight;
    }
    int y() const { return m_y; }
    int pageNumber() const { return static_cast<int>(m_pages.size()); }
    std::vector<ReportPage> take() { return std::move(m_pages); }

  private:
    int m_pointSize;
    int m_lineHeight;
    int m_y = ReportTopTwips;
    std::vector<ReportPage> m_pages;
};

}  // namespace

// Only 1 and 2 are known; for any other value layoutReport returns no pages.
std::optional<int> reportPointSize(int reportFont) {
    if (reportFont == 1) return 8;
    if (reportFont == 2) return 12;
    return std::nullopt;
}

std::vector<ReportPage> layoutReport(const hl::Sheet& sheet, const ReportInput& in) {
    const auto pointSize = reportPointSize(in.reportFont);
    if (!pointSize) return {};
    // With no height given, 24 twips per point, 1.2 times the font size: 12 points gives 288
    // twips.
    const int lineHeight = in.lineHeightTwips > 0 ? in.lineHeightTwips : *pointSize * 24;

    // Compared with the translated caption, because that is the text the form puts there for a
    // card without a name.
    const std::string employee =
        in.employeeCaption == shown(kNoNameCaption) ? shown(kNoNamePrinted) : in.employeeCaption;
    const std::string printed = shortDate(in.today, in.locale);
    // A date cell that does not read as a date (a damaged file) prints as it is.
    const std::string& tabCell = sheet.cellText(hl::Sheet::DateRow, hl::Sheet::HeaderValueCol);
    const auto tabDate = readSheetDate(QString::fromStdString(tabCell), in.locale);
    // A date that reads is printed again in the locale's short form.
    const std::string tabulated = tabDate ? shortDate(*tabDate, in.locale) : tabCell;

    PageWriter w(*pointSize, lineHeight);
    const auto header = [&] {
        w.newPage();
        w.line(shown(kEmployee) + employee);
        w.line(shown(kDatePrinted) + printed + shown(kPage) + std::to_string(w.pageNumber()));
        w.line(shown(kDateTabulated) + tabulated);
        w.line(shown(kHeadElapsed));
        w.line(shown(kHeadHours));
    };

    header();
    for (int r = hl::Sheet::FirstEntryRow; r <= hl::Sheet::LastEntryRow; ++r) {
        // An inserted row still waiting for its punches is passed over.
        if (sheet.cellText(r, hl::Sheet::InCol).empty()) continue;
        // The check comes before a row's four lines, so a row is never split across pages but may
        // run past the break.
        if (w.y() > ReportPageBreakTwips) header();
        w.line(shown(kPunchIn) + sheet.cellText(r, hl::Sheet::InCol));
        w.line(
            kElapsedIndent +
            hl::formatNumber(hl::leadingNumber(sheet.cellText(r, hl::Sheet::ElapsedCol)), "##.00"));
        w.line(shown(kPunchOut) + sheet.cellText(r, hl::Sheet::OutCol));
        w.line(kRowRule);
    }
    // Added to the last page with no break check, so it may fall below ReportPageBreakTwips.
    w.line(shown(kTotal) + in.total);
    return w.take();
}

}  // namespace hl::docs
