// The crew window by employee: its lines, total, sort and lost-time mark, its
// exports and the payroll export, through the form as the window drives it.
#include "form/crew_employee_view.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <vector>

#include "documents/card_file.h"
#include "documents/crew_by_employee.h"
#include "documents/employee_roster.h"
#include "documents/payroll_csv.h"
#include "support/punch_card.h"
#include "support/fake_services.h"

namespace {

using hl::form::CrewEmployeeView;

const auto card = hl::test::punchCard;

constexpr int h(int hours, int minutes = 0) { return hours * 60 + minutes; }

// Ana: 45 hours (5 overtime) and a card of 8:02, which pays 8.03 hours, 0.2
// minute less than worked: she lost time overall. Bob: 8:02 and 8:04 (0.2
// minute more) even out; his third card has the date of his second (a
// possible duplicate). One file is not a card.
class CrewByEmployeeForm : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        write("ana1.hlc", card("Ana López", "March,01,1999",
                               std::vector<std::pair<int, int>>(5, {h(8), h(17)})));
        write("ana2.hlc", card("  ana  LÓPEZ", "March,08,1999", {{h(8), h(16, 2)}}));
        write("bob1.hlc", card("Bob", "March,01,1999", {{h(8), h(16, 2)}}));
        write("bob2.hlc", card("Bob", "March,08,1999", {{h(8), h(16, 4)}}));
        write("bob3.hlc", card("BOB", "March,08,1999", {{h(9), h(10)}}));
        QFile broken(QDir(m_dir.path()).filePath("broken.hlc"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a card\n");
        broken.close();

        fx.form.load();
        summaries().summarizeCardsClicked();
        fx.dialogs.folderAnswers.push_back(m_dir.path().toStdString());
        summaries().crewChooseFolderClicked();
        summaries().crewRead(
            hl::docs::summarizeCrew({m_dir.path()}, summaries().crewReadOptions()));
        summaries().crewByEmployeeToggled(true);
    }
    void write(const char* name, const hl::docs::CardCells& cells) {
        ASSERT_TRUE(hl::docs::writeCardFile(QDir(m_dir.path()).filePath(name), cells).ok) << name;
    }
    hl::form::SummaryWindows& summaries() { return fx.form.summaries(); }
    std::vector<std::string> column(const CrewEmployeeView& v, int c) {
        std::vector<std::string> out;
        for (std::size_t r = 0; r < v.size(); ++r) out.push_back(v.cell(r, c));
        return out;
    }
    std::string exported(void (hl::form::SummaryWindows::*command)()) {
        const QString path = QDir(m_out.path()).filePath(QString::number(++m_exports) + ".csv");
        fx.dialogs.saveAnswers.push_back(path.toStdString());
        (summaries().*command)();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }
    // The crew read with the terms given as the command line takes them.
    std::vector<hl::docs::EmployeeLine> commandLineEmployees(hl::docs::CrewTotals* totals) {
        hl::docs::CrewOptions options = summaries().crewReadOptions();
        options.rate = 10'0000;
        const hl::docs::CrewSummary crew = hl::docs::summarizeCrew({m_dir.path()}, options);
        if (totals) *totals = crew.totals;
        hl::docs::CrewByEmployee byEmployee;
        for (const auto& line : crew.lines) byEmployee.add(line);
        return byEmployee.employees();
    }

    hl::test::FormFixture fx;
    QTemporaryDir m_dir, m_out;
    int m_exports = 0;
};

TEST_F(CrewByEmployeeForm, LinesTotalsAndTheLostTimeMark) {
    summaries().summaryPayFieldEdited(hl::PayField::Rate, "10");
    const CrewEmployeeView v = summaries().crewEmployeeView();
    ASSERT_EQ(v.size(), 2u);
    using namespace hl::form;
    const EmployeeCells ana = v.cells(0), bob = v.cells(1), total = v.totals();
    // Ana's name as on her first card; the rule the pay fields give, as defaults.
    const EmployeeCells anaExpected{"Ana López",
                                    "",
                                    "Defaults (Weekly)",
                                    "2",
                                    "53.03",
                                    "53:01:48",
                                    "53:02",
                                    "-0.2",
                                    "48.03",
                                    "5.00",
                                    "0.00",
                                    "10.00",
                                    "555.30",
                                    "lost time to rounding overall"};
    const EmployeeCells bobExpected{"Bob",
                                    "",
                                    "Defaults (Weekly)",
                                    "3",
                                    "17.10",
                                    "17:06",
                                    "17:06",
                                    "0",
                                    "17.10",
                                    "0.00",
                                    "0.00",
                                    "10.00",
                                    "171.00",
                                    "1 possible duplicate card"};
    for (int c = 0; c < kEmployeeColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (c == kEmpPaidHm) continue;  // h:mm of hundredths: checked below
        EXPECT_EQ(ana[i], anaExpected[i]) << c;
        EXPECT_EQ(bob[i], bobExpected[i]) << c;
    }
    EXPECT_TRUE(v.lostTime(0));
    EXPECT_FALSE(v.lostTime(1));
    EXPECT_EQ(total[kEmpName], "Crew total");
    EXPECT_EQ(total[kEmpCards], "5");
    EXPECT_EQ(total[kEmpPaid], "70.13");
    EXPECT_EQ(total[kEmpRounding], "-0.2");
    EXPECT_EQ(total[kEmpOvertime], "5.00");
    EXPECT_EQ(total[kEmpGross], "726.30");
    EXPECT_EQ(total[kEmpNote], "5 with figures, 0 without figures, 1 refused");
    EXPECT_EQ(ana[kEmpPaidHm], hl::hoursMinutesText(5303 * 6));

    // The tab copy: headings, a line per employee, the total.
    const std::string copy = crewEmployeeTabText(v);
    EXPECT_EQ(copy.rfind("Employee\tEmployee ID\tTerms\tCards\t", 0), 0u);
    EXPECT_NE(copy.find("\nAna López\t\tDefaults (Weekly)\t2\t53.03\t"), std::string::npos);
    EXPECT_NE(copy.find("\nCrew total\t"), std::string::npos);
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\n'), 4);

    // Printed: the title, the figures, and Ana's note in bold on a line of its own.
    summaries().crewPrintClicked();
    ASSERT_EQ(fx.printer.printed.size(), 1u);
    std::vector<hl::docs::ReportLine> lines;
    for (const auto& page : fx.printer.printed[0])
        lines.insert(lines.end(), page.lines.begin(), page.lines.end());
    const auto find = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const hl::docs::ReportLine& l) { return l.text == text; });
    };
    ASSERT_NE(find("Crew Summary by Employee"), lines.end());
    ASSERT_NE(find("555.30"), lines.end());
    const auto note = find("lost time to rounding overall");
    ASSERT_NE(note, lines.end());
    EXPECT_TRUE(note->bold);
    EXPECT_GT(note->yTwips, find("555.30")->yTwips);
    EXPECT_FALSE(find("1 possible duplicate card")->bold);
}

TEST_F(CrewByEmployeeForm, SortsByAnyColumnEitherWay) {
    using namespace hl::form;
    struct Case {
        int column;
        bool ascending;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {-1, true, {"Ana López", "Bob"}},         // by name, as read
        {kEmpPaid, false, {"Ana López", "Bob"}},  // 53.03 over 17.10
        {kEmpPaid, true, {"Bob", "Ana López"}},
        {kEmpCards, false, {"Bob", "Ana López"}},
        {kEmpRounding, true, {"Ana López", "Bob"}},  // -0.2 before 0
        {kEmpName, false, {"Bob", "Ana López"}},
        {kEmpNote, true, {"Bob", "Ana López"}},  // "1 possible…" before "lost…"
    };
    for (const Case& c : cases) {
        summaries().crewEmployeeSortChanged(c.column, c.ascending);
        EXPECT_EQ(column(summaries().crewEmployeeView(), kEmpName), c.names)
            << c.column << (c.ascending ? " up" : " down");
    }
}

// Both exports write the documents' bytes for the crew as the command line
// prices it; the by-employee CSV follows the order shown, the payroll export
// is always by name; the CSV folder is remembered.
TEST_F(CrewByEmployeeForm, ExportsAreTheCommandLinesBytes) {
    summaries().summaryPayFieldEdited(hl::PayField::Rate, "10");
    hl::docs::CrewTotals totals;
    std::vector<hl::docs::EmployeeLine> employees = commandLineEmployees(&totals);
    ASSERT_EQ(employees.size(), 2u);

    const std::string byEmployee = exported(&hl::form::SummaryWindows::crewExportCsvClicked);
    EXPECT_EQ(byEmployee, hl::docs::byEmployeeCsv(employees, totals));
    EXPECT_NE(byEmployee.find("Ana López,,defaults,2,"), std::string::npos) << byEmployee;
    ASSERT_FALSE(fx.dialogs.suggested.empty());
    EXPECT_NE(fx.dialogs.suggested.back().name.find("by employee"), std::string::npos);

    const std::string payroll = exported(&hl::form::SummaryWindows::crewExportPayrollClicked);
    EXPECT_EQ(payroll, hl::docs::payrollCsv(employees));
    EXPECT_NE(fx.dialogs.suggested.back().name.find("payroll"), std::string::npos);
    EXPECT_EQ(fx.dialogs.suggested.back().folder, m_out.path().toStdString());

    summaries().crewEmployeeSortChanged(hl::form::kEmpPaid, true);
    std::swap(employees[0], employees[1]);
    EXPECT_EQ(exported(&hl::form::SummaryWindows::crewExportCsvClicked),
              hl::docs::byEmployeeCsv(employees, totals));
    std::swap(employees[0], employees[1]);
    EXPECT_EQ(exported(&hl::form::SummaryWindows::crewExportPayrollClicked),
              hl::docs::payrollCsv(employees));

    // The per-card view again: its CSV is the crew CSV, not by employee.
    summaries().crewByEmployeeToggled(false);
    EXPECT_EQ(exported(&hl::form::SummaryWindows::crewExportCsvClicked)
                  .rfind("\xEF\xBB\xBF"
                         "Kind,File,",
                         0),
              0u);
}

// A refused pay field: the pay columns are empty, and every export, the print
// and the payroll file are refused with the window's warning, no dialog asked.
TEST_F(CrewByEmployeeForm, RefusedPayFieldHoldsEveryExportBack) {
    summaries().summaryPayFieldEdited(hl::PayField::OvertimeFactor, "0.5");
    const CrewEmployeeView v = summaries().crewEmployeeView();
    EXPECT_FALSE(v.options.has_value());
    EXPECT_EQ(v.cell(0, hl::form::kEmpPaid), "53.03");
    for (int c : {hl::form::kEmpRegular, hl::form::kEmpOvertime, hl::form::kEmpDoubleTime,
                  hl::form::kEmpGross})
        EXPECT_EQ(v.cell(0, c), "") << c;

    for (auto command : {&hl::form::SummaryWindows::crewExportCsvClicked,
                         &hl::form::SummaryWindows::crewExportPayrollClicked,
                         &hl::form::SummaryWindows::crewPrintClicked,
                         &hl::form::SummaryWindows::crewExportPdfClicked}) {
        fx.dialogs.shown.clear();
        EXPECT_EQ(exported(command), "");
        EXPECT_EQ(fx.dialogs.last(), "Correct the pay fields first.");
    }
    EXPECT_TRUE(fx.dialogs.suggested.empty());
    EXPECT_TRUE(fx.printer.printed.empty());
}

// An employee in the list: the list's spelling, ID, rule and rate; a stranger
// with no rate anywhere shows hours only, and the total's gross counts Ana's.
TEST(CrewEmployeeView, RosterTermsShownAndNoRateLeavesMoneyEmpty) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(hl::docs::writeCardFile(dir.filePath("a.hlc"),
                                        card("ANA LÓPEZ", "March,01,1999", {{h(8), h(22)}}))
                    .ok);
    ASSERT_TRUE(
        hl::docs::writeCardFile(dir.filePath("c.hlc"), card("Cy", "March,01,1999", {{h(8), h(9)}}))
            .ok);
    hl::docs::RosterEntry ana;
    ana.name = QStringLiteral("Ana López");
    ana.employeeId = QStringLiteral("E-7");
    ana.rate = 20'0000;
    ana.rule = hl::OvertimeRule::Daily;
    hl::docs::CrewOptions read;
    const auto roster = std::make_shared<const hl::docs::EmployeeRoster>(std::vector{ana});
    hl::form::priceWithRoster(read, roster);
    const auto crew = hl::docs::summarizeCrew({dir.path()}, read);
    hl::form::PayFieldTexts fields;  // no rate
    const CrewEmployeeView v =
        hl::form::buildCrewEmployeeView(crew, read, fields, -1, true, QLocale::c(), roster);
    ASSERT_EQ(v.size(), 2u);
    using namespace hl::form;
    const EmployeeCells a = v.cells(0), c = v.cells(1);
    EXPECT_EQ(a[kEmpName], "Ana López");
    EXPECT_EQ(a[kEmpId], "E-7");
    EXPECT_EQ(a[kEmpTerms], "Daily and weekly");
    // 14 hours in a day: 8 regular, 4 at 1.5, 2 at 2.
    EXPECT_EQ(a[kEmpRegular], "8.00");
    EXPECT_EQ(a[kEmpOvertime], "4.00");
    EXPECT_EQ(a[kEmpDoubleTime], "2.00");
    EXPECT_EQ(a[kEmpRate], "20.00");
    EXPECT_EQ(a[kEmpGross], "360.00");
    EXPECT_EQ(c[kEmpTerms], "Defaults (Weekly)");
    EXPECT_EQ(c[kEmpRate], "");
    EXPECT_EQ(c[kEmpGross], "");
    EXPECT_EQ(v.totalCell(kEmpGross), "360.00");
}

}  // namespace
