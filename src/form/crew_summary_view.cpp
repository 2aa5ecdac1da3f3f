#include "crew_summary_view.h"

#include <QCollator>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <numeric>

#include "summary_texts.h"

namespace hl::form {

namespace {

QString qt(const std::string& s) { return QString::fromStdString(s); }

std::string fileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

// What a column sorts by: a number where the column holds one (a line without
// it sorts first), else the text as shown.
struct SortKey {
    bool hasNumber = false;
    std::int64_t number = 0;
};

SortKey numberKey(const docs::CrewLine& l, int column) {
    if (l.kind != docs::CrewLineKind::Card) return {};
    switch (column) {
        case kCrewRows:
            return {true, l.filledRows};
        case kCrewPaid:
        case kCrewPaidHm:
            return {true, l.paidHundredths};
        case kCrewExactHm:
            return {true, l.exactTenths};
        case kCrewRounding:
            return {true, l.roundingTenths()};
        case kCrewRegular:
            return {true, l.pay.regularHundredths};
        case kCrewOvertime:
            return {true, l.pay.overtimeHundredths};
        case kCrewGross:
            return {true, l.pay.grossCents};
        case kCrewFindings:
            return {true, l.findings};
        default:
            return {};
    }
}

bool isNumberColumn(int column) {
    return column >= kCrewRows && column <= kCrewFindings;
}

CrewCells lineCells(const docs::CrewLine& l, bool priced, const QLocale& locale) {
    CrewCells c;
    c[kCrewFile] = fileName(l.path);
    c[kCrewEmployee] = l.employee;
    c[kCrewDate] = l.tabulationDate;
    switch (l.kind) {
        case docs::CrewLineKind::Refused:
            c[kCrewNote] = l.reason.toStdString();
            return c;
        case docs::CrewLineKind::NoFigures:
            c[kCrewNote] = texts::kSummaryTotalUnreadable;
            return c;
        case docs::CrewLineKind::Card:
            break;
    }
    c[kCrewRows] = std::to_string(l.filledRows);
    c[kCrewPaid] = localHoursText(l.paidHundredths, locale);
    c[kCrewPaidHm] = hoursMinutesText(l.paidHundredths * 6);
    c[kCrewExactHm] = hoursMinutesText(l.exactTenths);
    c[kCrewRounding] = localMinutesText(l.roundingTenths(), locale);
    c[kCrewRegular] = localHoursText(l.pay.regularHundredths, locale);
    c[kCrewOvertime] = localHoursText(l.pay.overtimeHundredths, locale);
    if (priced) c[kCrewGross] = localMoneyText(l.pay.grossCents, locale);
    c[kCrewFindings] = std::to_string(l.findings);
    return c;
}

CrewCells totalCells(const docs::CrewTotals& t, bool priced, const QLocale& locale) {
    CrewCells c;
    c[kCrewFile] = texts::kCrewTotal;
    c[kCrewRows] = std::to_string(t.filledRows);
    c[kCrewPaid] = localHoursText(t.paidHundredths, locale);
    c[kCrewPaidHm] = hoursMinutesText(t.paidHundredths * 6);
    c[kCrewExactHm] = hoursMinutesText(t.exactTenths);
    c[kCrewRounding] = localMinutesText(t.roundingTenths(), locale);
    c[kCrewRegular] = localHoursText(t.regularHundredths, locale);
    c[kCrewOvertime] = localHoursText(t.overtimeHundredths, locale);
    if (priced) c[kCrewGross] = localMoneyText(t.grossCents, locale);
    c[kCrewFindings] = std::to_string(t.findings);
    c[kCrewNote] = QString::fromStdString(std::string(texts::kCrewCounts))
                       .arg(t.cards)
                       .arg(t.noFigures)
                       .arg(t.refused)
                       .toStdString();
    return c;
}

}  // namespace

CrewCells crewColumnHeadings() {
    return {texts::kCrewColumnFile,   texts::kCrewColumnEmployee, texts::kCrewColumnDate,
            texts::kCrewColumnRows,   texts::kColumnPaid,         texts::kCrewColumnPaidHm,
            texts::kColumnExact,      texts::kColumnRounding,     texts::kPayRegularHours,
            texts::kPayOvertimeHours, texts::kPayGross,           texts::kCrewColumnFindings,
            texts::kCrewColumnNote};
}

std::optional<docs::CrewOptions> crewPayOptions(const docs::CrewOptions& read,
                                                const PayFieldTexts& fields,
                                                const QLocale& locale) {
    const PayReading pay = readPayFields(fields, locale);
    if (!pay.accepted) return std::nullopt;
    docs::CrewOptions options = read;
    options.rate.reset();
    if (pay.terms) options.rate = pay.terms->rate;
    options.overtimeAfter = pay.values.overtimeAfter;
    options.overtimeFactor = pay.values.overtimeFactor;
    return options;
}

CrewView buildCrewView(const docs::CrewSummary& summary, const docs::CrewOptions& read,
                       const PayFieldTexts& fields, int sortColumn, bool ascending,
                       const QLocale& locale) {
    CrewView view;
    view.payReasons = readPayFields(fields, locale).reasons;
    view.options = crewPayOptions(read, fields, locale);
    // Refused terms leave the pay columns empty rather than show stale figures.
    docs::CrewSummary priced = summary;
    docs::repriceCrew(priced, view.options.value_or(read));
    const bool showPay = view.options.has_value();
    const bool showGross = showPay && view.options->rate.has_value();

    view.lines.reserve(priced.lines.size());
    for (std::size_t i = 0; i < priced.lines.size(); ++i) {
        CrewViewLine line;
        line.cells = lineCells(priced.lines[i], showGross, locale);
        if (!showPay) {
            line.cells[kCrewRegular].clear();
            line.cells[kCrewOvertime].clear();
        }
        line.index = i;
        line.refused = priced.lines[i].kind == docs::CrewLineKind::Refused;
        view.lines.push_back(std::move(line));
    }
    view.totals = totalCells(priced.totals, showGross, locale);
    if (!showPay) {
        view.totals[kCrewRegular].clear();
        view.totals[kCrewOvertime].clear();
    }

    if (sortColumn >= 0 && sortColumn < kCrewColumnCount) {
        QCollator collator(locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const auto less = [&](const CrewViewLine& a, const CrewViewLine& b) {
            if (isNumberColumn(sortColumn)) {
                const SortKey ka = numberKey(priced.lines[a.index], sortColumn);
                const SortKey kb = numberKey(priced.lines[b.index], sortColumn);
                if (ka.hasNumber != kb.hasNumber) return !ka.hasNumber;
                return ka.number < kb.number;
            }
            const auto col = static_cast<std::size_t>(sortColumn);
            return collator.compare(qt(a.cells[col]), qt(b.cells[col])) < 0;
        };
        // Stable, so equal lines keep the order read in either direction.
        if (ascending)
            std::stable_sort(view.lines.begin(), view.lines.end(), less);
        else
            std::stable_sort(view.lines.begin(), view.lines.end(),
                             [&](const CrewViewLine& a, const CrewViewLine& b) { return less(b, a); });
    }
    return view;
}

docs::CrewSummary crewAsShown(const docs::CrewSummary& summary, const CrewView& view) {
    docs::CrewSummary shown;
    shown.lines.reserve(view.lines.size());
    for (const CrewViewLine& l : view.lines) shown.lines.push_back(summary.lines.at(l.index));
    if (view.options) docs::repriceCrew(shown, *view.options);
    return shown;
}

std::string crewTabText(const CrewView& view) {
    std::string out;
    const auto put = [&out](const CrewCells& cells, bool fromCard) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += '\t';
            out += tabCell(cells[i], fromCard);
        }
        out += '\n';
    };
    put(crewColumnHeadings(), false);
    for (const CrewViewLine& l : view.lines) put(l.cells, true);
    put(view.totals, false);
    return out;
}

std::vector<docs::ReportPage> crewPages(const CrewView& view, int lineHeightTwips) {
    const int advance = lineHeightTwips > 0 ? lineHeightTwips : kCrewPointSize * 24;
    std::vector<docs::ReportPage> pages(1);
    int y = docs::ReportTopTwips;
    const auto put = [&](const std::string& text, int x, bool bold) {
        pages.back().lines.push_back({text, docs::ReportLeftTwips + x, y, kCrewPointSize, bold});
    };
    // Left edges in twips; the note takes the place of the figures on a line
    // without them. File and employee are cut to fit their column.
    constexpr std::array<int, kCrewColumnCount - 1> columns{
        0, 1900, 3500, 4600, 5200, 5900, 6600, 7300, 7900, 8600, 9300, 10300};
    constexpr std::array<int, 2> widthInChars{22, 18};
    const auto clipped = [&](const std::string& text, std::size_t column) {
        if (column >= widthInChars.size()) return text;
        const QString t = qt(text);
        const auto limit = static_cast<qsizetype>(widthInChars[column]);
        return t.size() <= limit ? text : (t.left(limit - 1) + QChar(0x2026)).toStdString();
    };
    const auto row = [&](const CrewCells& cells, bool bold) {
        const bool figures = !cells[kCrewRows].empty();
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (!cells[i].empty()) put(clipped(cells[i], i), columns[i], bold);
        if (!figures && !cells[kCrewNote].empty()) put(cells[kCrewNote], columns[kCrewRows], bold);
        y += advance;
        if (y > docs::ReportPageBreakTwips) {
            pages.emplace_back();
            y = docs::ReportTopTwips;
        }
    };
    put(texts::kCrewTitle, 0, true);
    y += advance * 2;
    const CrewCells headings = crewColumnHeadings();
    for (std::size_t i = 0; i < columns.size(); ++i) put(headings[i], columns[i], true);
    y += advance;
    for (const CrewViewLine& l : view.lines) row(l.cells, false);
    y += advance;
    row(view.totals, true);
    put(view.totals[kCrewNote], 0, false);
    if (pages.back().lines.empty()) pages.pop_back();
    return pages;
}

}  // namespace hl::form
