// Possible duplicates, the crew by employee and the payroll export.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "documents/card_file.h"
#include "documents/crew_by_employee.h"
#include "documents/crew_duplicates.h"
#include "documents/crew_summary.h"
#include "documents/employee_roster.h"
#include "documents/payroll_csv.h"
#include "support/punch_card.h"

namespace {

using hl::docs::CrewLine;
using hl::docs::CrewLineKind;
using hl::docs::CrewOptions;
using hl::docs::EmployeeLine;

// card builds a card's cells from a name, a date and rows given as In and Out minutes after
// midnight.
const auto card = hl::test::punchCard;

// Five days of 9 hours: 45 paid hours, 5 of them overtime under the weekly rule.
std::vector<std::pair<int, int>> fortyFiveHours() {
    // 480 to 1020 minutes is 9 hours, so five such rows make 45.
    return std::vector<std::pair<int, int>>(5, {8 * 60, 17 * 60});
}

class CrewPayroll : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString write(const QString& name, const hl::docs::CardCells& cells) {
        const QString path = QDir(m_dir.path()).filePath(name);
        // A failed write is recorded but the path is still returned, so the remaining checks still
        // run.
        EXPECT_TRUE(hl::docs::writeCardFile(path, cells).ok) << name.toStdString();
        return path;
    }
    QString folder() const { return m_dir.path(); }
    QTemporaryDir m_dir;
};

TEST_F(CrewPayroll, PossibleDuplicatesBySameEmployeeAndDateOrSameBytes) {
    struct Case {
        const char* name;
        hl::docs::CardCells first, second;
        bool sameBytes;  // the second is a copy of the first file
        bool duplicate;
    };
    const auto day = std::vector<std::pair<int, int>>{{8 * 60, 12 * 60}};
    const auto otherDay = std::vector<std::pair<int, int>>{{9 * 60, 12 * 60}};
    // The pairs are: a copy of the same file; a name differing only in case and spacing on the
    // same date; another date; a name differing by an accent; and two nameless cards, which never
    // match.
    const Case cases[] = {
        {"the same file copied", card("Ana López", "March,05,1999", day), {}, true, true},
        {"the name written otherwise, the same date",
         card("Ana López", "March,05,1999", day), card("  ana   LÓPEZ ", "March,05,1999", otherDay),
         false, true},
        {"another date", card("Ana López", "March,05,1999", day),
         card("Ana López", "March,12,1999", day), false, false},
        {"another employee", card("Ana López", "March,05,1999", day),
         card("Ana Lopez", "March,05,1999", day), false, false},
        {"two cards without a name", card("", "March,05,1999", day),
         card("", "March,05,1999", otherDay), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString a = dir.filePath("a.hlc"), b = dir.filePath("b.hlc");
        ASSERT_TRUE(hl::docs::writeCardFile(a, c.first).ok);
        if (c.sameBytes)
            ASSERT_TRUE(QFile::copy(a, b));
        else
            ASSERT_TRUE(hl::docs::writeCardFile(b, c.second).ok);
        CrewOptions options;
        // Rates are in ten-thousandths: 10'0000 is 10.00 an hour, just as 20'0000 prints as 20.00
        // in the CSV below.
        options.rate = 10'0000;
        const hl::docs::CrewSummary run = hl::docs::summarizeCrew({dir.path()}, options);
        ASSERT_EQ(run.lines.size(), 2u);
        EXPECT_TRUE(run.lines[0].duplicateOf.isEmpty());
        // Only the later line of a pair points back, and it names the earlier file.
        EXPECT_EQ(run.lines[1].duplicateOf, c.duplicate ? a : QString());
        EXPECT_EQ(run.lines[0].bytesHash.size(), 32);
        // Hash equality follows the bytes alone. A differently written name can still be a
        // duplicate by name and date while its hash differs.
        EXPECT_EQ(run.lines[0].bytesHash == run.lines[1].bytesHash, c.sameBytes);
        // One more finding, and the note names the earlier card.
        EXPECT_EQ(run.totals.findings, c.duplicate ? 1 : 0);
        const std::string csv = hl::docs::crewCsv(run, options);
        const std::string note = "possible duplicate of " + a.toStdString();
        EXPECT_EQ(csv.find(note) != std::string::npos, c.duplicate) << csv;
    }
}

TEST_F(CrewPayroll, ByEmployeeAddsTheCardsLinesAndPointsOutTimeLostToRounding) {
    // Ann: two cards of 45 hours, each 5 overtime (never 10 overtime from 90
    // hours); the second card has a row of 20 minutes, paid 0.33 hour.
    write("1.hlc", card("Ann", "March,05,1999", fortyFiveHours()));
    auto second = fortyFiveHours();
    second.push_back({18 * 60, 18 * 60 + 20});
    write("2.hlc", card(" ANN ", "March,12,1999", second));
    // Bo: a row of 40 minutes (0.67 hour, a gain of 0.2 minute) and one of
    // 20 (a loss of 0.2): neutral over time.
    write("3.hlc", card("Bo", "March,05,1999", {{8 * 60, 8 * 60 + 40}, {9 * 60, 9 * 60 + 20}}));
    QFile broken(QDir(folder()).filePath("4.hlc"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a card");
    broken.close();

    CrewOptions options;
    options.rate = 20'0000;
    const hl::docs::CrewSummary run = hl::docs::summarizeCrew({folder()}, options);
    hl::docs::CrewByEmployee byEmployee;
    for (const CrewLine& line : run.lines) byEmployee.add(line);
    // Names are matched ignoring case and outer spaces, giving two employees. The file that is not
    // a card adds no employee.
    const std::vector<EmployeeLine> employees = byEmployee.employees();
    ASSERT_EQ(employees.size(), 2u);

    const EmployeeLine& ann = employees[0];
    EXPECT_EQ(ann.employee, "Ann");  // as on the first card
    EXPECT_EQ(ann.cards, 2);
    EXPECT_EQ(ann.paidHundredths, 90'33);
    // exactTenths counts tenths of a minute: 90 hours is 54000 and 20 minutes adds 200. The paid
    // 90.33 hours is 90 h 19.8 min, so rounding comes to -2.
    EXPECT_EQ(ann.exactTenths, 90 * 600 + 200);
    EXPECT_EQ(ann.regularHundredths, 80'00);
    // Each card is priced on its own against 40 weekly hours, giving 5 + 5 overtime. The second
    // card's extra 0.33 hour comes after its first 40, so it is overtime too.
    EXPECT_EQ(ann.overtimeHundredths, 10'33);
    EXPECT_EQ(ann.doubleTimeHundredths, 0);
    EXPECT_EQ(ann.grossCents, 2 * (800'00 + 150'00) + 9'90);  // 0.33 h at 30.00
    EXPECT_EQ(ann.roundingTenths(), -2);
    EXPECT_TRUE(ann.lostTimeToRounding());
    EXPECT_EQ(ann.rate, 20'0000);

    const EmployeeLine& bo = employees[1];
    EXPECT_EQ(bo.cards, 1);
    EXPECT_EQ(bo.paidHundredths, 1'00);
    // 40 minutes paid as 0.67 hour (40.2 min, +2 tenths) and 20 minutes paid as 0.33 (19.8 min,
    // -2) cancel out.
    EXPECT_EQ(bo.roundingTenths(), 0);
    EXPECT_FALSE(bo.lostTimeToRounding());

    const std::string csv = hl::docs::byEmployeeCsv(employees, run.totals);
    // Rounding Minutes shows tenths as minutes (-2 becomes -0.2). The total row's note counts
    // employees, those without figures and the refused file.
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF"
              "Employee,Employee ID,Terms,Cards,Paid Hours,Paid h:mm,Exact h:mm,Rounding Minutes,"
              "Regular Hours,Overtime Hours,Double Time Hours,Rate,Gross Pay,Note\r\n"
              "Ann,,defaults,2,90.33,90:20,90:20,-0.2,80.00,10.33,0.00,20.00,1909.90,"
              "lost time to rounding overall\r\n"
              "Bo,,defaults,1,1.00,1:00,1:00,0,1.00,0.00,0.00,20.00,20.00,\r\n"
              "Total,,,3,91.33,91:20,91:20,-0.2,81.00,10.33,0.00,,1929.90,"
              "\"2 employees, 0 without figures, 1 refused\"\r\n");
}

TEST_F(CrewPayroll, EmployeesOwnTermsReachTheCardsAndThePayrollExport) {
    write("1.hlc", card("ann  archer", "March,05,1999", fortyFiveHours()));
    write("2.hlc", card("=cmd", "March,05,1999", {{8 * 60, 12 * 60}}));
    write("3.hlc", card("Cy", "March,05,1999", {{8 * 60, 12 * 60}}));
    hl::docs::RosterEntry ann;
    ann.name = "Ann Archer";
    ann.employeeId = "E-7";
    ann.rate = 18'5000;
    // The overtime threshold is in hundredths of an hour, so 44'00 is 44 hours.
    ann.overtimeAfter = 44'00;
    hl::docs::RosterEntry formula;
    formula.name = "=cmd";
    formula.employeeId = "+1";
    formula.rate = 10'0000;
    CrewOptions options;  // no default rate: an employee not in the roster has hours only
    // The first card's name differs from its roster entry only in case and spacing, yet the
    // payroll below shows the roster's name, ID and rate for it.
    options.employeeTerms = hl::docs::rosterLookup(
        std::make_shared<hl::docs::EmployeeRoster>(std::vector{ann, formula}),
        hl::docs::payTermsOf(options), false);
    const hl::docs::CrewSummary run = hl::docs::summarizeCrew({folder()}, options);
    ASSERT_EQ(run.lines.size(), 3u);
    // 45 hours against this employee's 44 gives 1 hour of overtime.
    EXPECT_EQ(run.lines[0].pay.overtimeHundredths, 1'00);  // past Ann's own 44 hours
    hl::docs::CrewByEmployee byEmployee;
    for (const CrewLine& line : run.lines) byEmployee.add(line);
    const auto employees = byEmployee.employees();
    // Formula-like names and IDs get the apostrophe; a stranger has no rate.
    EXPECT_EQ(hl::docs::payrollCsv(employees),
              "\xEF\xBB\xBF"
              "Employee ID,Employee,Regular Hours,Overtime Hours,Double Time Hours,Rate,"
              "Gross Pay\r\n"
              "'+1,'=cmd,4.00,0.00,0.00,10.00,40.00\r\n"
              "E-7,Ann Archer,44.00,1.00,0.00,18.50,841.75\r\n"
              ",Cy,4.00,0.00,0.00,,\r\n");
    // In the crew CSV each card shows its employee's rate.
    const std::string crew = hl::docs::crewCsv(run, options);
    // The card line carries the rate, the 44.00 threshold, the default 1.50 factor and the gross.
    EXPECT_NE(crew.find(",18.50,44.00,1.50,841.75,"), std::string::npos) << crew;
    // The unlisted employee's card has an empty rate and gross, the default 40.00 threshold and 0
    // findings.
    EXPECT_NE(crew.find(",,40.00,1.50,,0,"), std::string::npos) << crew;
}

}  // namespace

namespace {

// A crew read under the weekly rule and priced again under the daily one
// matches a crew read under the daily rule: the workdays stay with the lines.
TEST_F(CrewPayroll, RepricedUnderTheDailyRuleFromTheKeptWorkdays) {
    write("1.hlc", card("Ann", "March,05,1999", fortyFiveHours()));
    CrewOptions weekly;
    weekly.rate = 10'0000;
    hl::docs::CrewSummary run = hl::docs::summarizeCrew({folder()}, weekly);
    ASSERT_EQ(run.lines.size(), 1u);
    ASSERT_TRUE(run.lines[0].workdays);
    // Each line keeps its five workdays so it can be repriced later without rereading the file.
    EXPECT_EQ(run.lines[0].workdays->size(), 5u);
    CrewOptions daily = weekly;
    daily.terms.rule = hl::OvertimeRule::Daily;
    daily.terms.dailyAfter = 7'00;
    hl::docs::repriceCrew(run, daily);
    // Under the daily rule, each 9-hour day has 2 hours past 7: 5 × 7 = 35 regular and 5 × 2 = 10
    // overtime.
    EXPECT_EQ(run.lines[0].pay.regularHundredths, 35'00);
    EXPECT_EQ(run.lines[0].pay.overtimeHundredths, 10'00);
    // Repricing must give byte-for-byte the CSV of a fresh read under the daily terms.
    EXPECT_EQ(hl::docs::crewCsv(run, daily),
              hl::docs::crewCsv(hl::docs::summarizeCrew({folder()}, daily), daily));
}

}  // namespace
