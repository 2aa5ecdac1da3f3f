// The crew window's columns from the employees list and the cards' trails:
// who each card's employee is to payroll, the terms used, double time, the
// corrections, and a possible duplicate.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "documents/crew_by_employee.h"
#include "documents/employee_roster.h"
#include "documents/payroll_csv.h"
#include "form/crew_employee_view.h"
#include "form/crew_summary_view.h"
#include "form/main_form.h"
#include "form/translations.h"
#include "prefs/program_folders.h"
#include "support/fake_services.h"

namespace {

using namespace hl::form;

const QString kCrew = QStringLiteral(HOURLEAF_TEST_DATA_DIR "/crew");
const QString kTrails = QStringLiteral(HOURLEAF_TEST_DATA_DIR "/crew_trails");

// The kept employees list, as Employees… keeps it; gone again after the test.
class KeptList {
  public:
    KeptList() { QDir().mkpath(QFileInfo(file()).absolutePath()); }
    ~KeptList() { QFile::remove(file()); }
    static QString file() { return hl::prefs::employeesFile(); }
    static void write(const QByteArray& bytes) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
};

// The crew window open on the chosen cards, read as the window reads them.
struct CrewWindow : hl::test::FormFixture {
    SummaryWindows& crew = form.summaries();
    CrewWindow() {
        form.load();
        crew.summarizeCardsClicked();
    }
    void read(const QStringList& sources) {
        crew.crewWindow.sources.clear();
        for (const QString& s : sources) crew.crewWindow.sources.push_back(s.toStdString());
        dialogs.openManyAnswers.push_back(crew.crewWindow.sources);
        crew.crewChooseCardsClicked();
        crew.crewRead(hl::docs::summarizeCrew(sources, crew.crewReadOptions()));
    }
    // The row of the card file `name` in the view; fails when not listed.
    CrewCells row(const CrewView& view, const QString& name) const {
        for (std::size_t r = 0; r < view.size(); ++r)
            if (QString::fromStdString(view.cell(r, kCrewFile)) == name) return view.cells(r);
        ADD_FAILURE() << "no line for " << name.toStdString();
        return {};
    }
};

const QByteArray kRoster =
    "Employee,Employee ID,Rate,Overtime Rule\r\n"
    "crew  12,E-12,20,daily\r\n"
    "Dana \xC3\x98" "deg\xC3\xA5" "rd,E-7,,weekly\r\n"
    "\"Lee, Sam\",E-3,,daily\r\n";

TEST(CrewColumns, EachCardIsPricedWithItsEmployeesTermsOthersWithTheFields) {
    KeptList kept;
    KeptList::write(kRoster);
    CrewWindow w;
    w.read({kCrew});
    w.crew.summaryPayFieldEdited(hl::PayField::Rate, "10");
    const CrewView view = w.crew.crewView();
    EXPECT_EQ(w.crew.crewWindow.rosterProblem, "");

    struct Expected {
        const char* file;
        const char* id;
        const char* terms;
        const char* regular;
        const char* overtime;
        const char* doubleTime;
        const char* gross;
    };
    // Crew 12 at the roster's own rate, 8.5 hours in one workday under the
    // daily rule; Dana at the fields' rate; Lee, Sam's one workday of 24.33
    // hours split 8 / 4 / 12.33; the card of no listed employee at the fields.
    const Expected cases[] = {
        {"a_regular.hlc", "E-12", "daily", "8.00", "0.50", "0.00", "175.00"},
        {"b_overtime.hlc", "E-7", "weekly", "40.00", "5.00", "0.00", "475.00"},
        {"c, \"quoted\" name.hlc", "E-3", "daily", "8.00", "4.00", "12.33", "386.60"},
        {"G_UPPER.HLC", "", "defaults", "4.50", "0.00", "0.00", "45.00"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.file);
        const CrewCells cells = w.row(view, QString::fromUtf8(e.file));
        EXPECT_EQ(cells[kCrewEmployeeId], e.id);
        EXPECT_EQ(cells[kCrewTerms], e.terms);
        EXPECT_EQ(cells[kCrewRegular], e.regular);
        EXPECT_EQ(cells[kCrewOvertime], e.overtime);
        EXPECT_EQ(cells[kCrewDoubleTime], e.doubleTime);
        EXPECT_EQ(cells[kCrewGross], e.gross);
    }
    // A refused card was priced with nothing.
    EXPECT_EQ(w.row(view, "e_broken.hlc")[kCrewTerms], "");
    EXPECT_EQ(view.totals()[kCrewDoubleTime], "12.33");

    // The window's CSV is the command line's with --roster and the same pay.
    hl::docs::CrewOptions cli;
    cli.rate = 10'0000;
    cli.employeeTerms = hl::docs::rosterLookup(
        std::make_shared<const hl::docs::EmployeeRoster>(
            hl::docs::readRosterFile(KeptList::file()).entries),
        hl::docs::payTermsOf(cli), true);
    QTemporaryDir dir;
    const QString path = dir.filePath("crew.csv");
    w.dialogs.saveAnswers.push_back(path.toStdString());
    w.crew.crewExportCsvClicked();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(),
              hl::docs::crewCsv(hl::docs::summarizeCrew({kCrew}, cli), cli));

    // By employee and for payroll, the same terms: the command line's
    // --payroll --roster bytes, and Crew 12 under the list's ID and rate.
    w.crew.crewByEmployeeToggled(true);
    const CrewEmployeeView byEmployee = w.crew.crewEmployeeView();
    bool crew12 = false;
    for (std::size_t r = 0; r < byEmployee.size(); ++r) {
        const EmployeeCells cells = byEmployee.cells(r);
        if (cells[kEmpId] != "E-12") continue;
        crew12 = true;
        EXPECT_EQ(cells[kEmpOvertime], "0.50");
        EXPECT_EQ(cells[kEmpGross], "175.00");
    }
    EXPECT_TRUE(crew12);
    const QString payroll = dir.filePath("payroll.csv");
    w.dialogs.saveAnswers.push_back(payroll.toStdString());
    w.crew.crewExportPayrollClicked();
    QFile payrollFile(payroll);
    ASSERT_TRUE(payrollFile.open(QIODevice::ReadOnly));
    hl::docs::CrewByEmployee cliByEmployee;
    for (const auto& line : hl::docs::summarizeCrew({kCrew}, cli).lines) cliByEmployee.add(line);
    EXPECT_EQ(payrollFile.readAll().toStdString(),
              hl::docs::payrollCsv(cliByEmployee.employees()));
}

TEST(CrewColumns, TheListIsReadWithTheCardsAndAfterEmployeesNotPerKeystroke) {
    KeptList kept;
    KeptList::write(kRoster);
    CrewWindow w;
    w.read({kCrew});
    w.crew.summaryPayFieldEdited(hl::PayField::Rate, "10");
    EXPECT_EQ(w.row(w.crew.crewView(), "a_regular.hlc")[kCrewGross], "175.00");

    // Changed on disk: a keystroke prices again with the list as read.
    KeptList::write("Employee,Employee ID,Rate,Overtime Rule\r\ncrew 12,E-12,30,\r\n");
    w.crew.summaryPayFieldEdited(hl::PayField::Rate, "11");
    EXPECT_EQ(w.row(w.crew.crewView(), "a_regular.hlc")[kCrewGross], "175.00");
    EXPECT_EQ(w.row(w.crew.crewView(), "G_UPPER.HLC")[kCrewGross], "49.50");

    // The Employees window closed: the list as kept now.
    const int revision = w.crew.crewWindow.revision;
    w.form.employeesClicked();
    EXPECT_EQ(w.dialogs.employeesEdited, 1);
    EXPECT_GT(w.crew.crewWindow.revision, revision);
    const CrewView view = w.crew.crewView();
    EXPECT_EQ(w.row(view, "a_regular.hlc")[kCrewGross], "255.00");
    EXPECT_EQ(w.row(view, "a_regular.hlc")[kCrewTerms], "weekly");
    EXPECT_EQ(w.row(view, "b_overtime.hlc")[kCrewTerms], "defaults");
}

TEST(CrewColumns, AListThatCannotBeReadIsSaidOnceAndTheFieldsPriceEveryCard) {
    KeptList kept;
    KeptList::write("Employee,Rate\r\nAna,10\r\n");
    CrewWindow w;
    w.read({kCrew});
    w.crew.summaryPayFieldEdited(hl::PayField::Rate, "10");
    EXPECT_NE(w.crew.crewWindow.rosterProblem.find("could not be used"), std::string::npos)
        << w.crew.crewWindow.rosterProblem;
    EXPECT_NE(w.crew.crewWindow.rosterProblem.find("priced with the pay fields"),
              std::string::npos);
    EXPECT_TRUE(w.dialogs.shown.empty()) << "said in the window's status line, not in a box";
    const CrewView view = w.crew.crewView();
    EXPECT_EQ(w.row(view, "a_regular.hlc")[kCrewTerms], "defaults");
    EXPECT_EQ(w.row(view, "a_regular.hlc")[kCrewGross], "85.00");
    EXPECT_EQ(view.totals()[kCrewGross], "854.90");

    // Mended: said no more once the Employees window closes.
    KeptList::write(kRoster);
    w.form.employeesClicked();
    EXPECT_EQ(w.crew.crewWindow.rosterProblem, "");
}

TEST(CrewColumns, CorrectionsAndDuplicatesAreShownCopiedAndPrinted) {
    CrewWindow w;
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(kCrew + "/c, \"quoted\" name.hlc", dir.filePath("1.hlc")));
    ASSERT_TRUE(QFile::copy(kCrew + "/c, \"quoted\" name.hlc", dir.filePath("2.hlc")));
    // 1.hlc repeats 2.hlc, and a_regular.hlc corrected.hlc.
    w.read({kTrails, dir.filePath("2.hlc"), dir.filePath("1.hlc"), kCrew + "/a_regular.hlc"});
    w.crew.summaryPayFieldEdited(hl::PayField::Rate, "10");
    const CrewView view = w.crew.crewView();

    // A trail that cannot be read is a note; the card still counts.
    const CrewCells broken = w.row(view, "broken_trail.hlc");
    EXPECT_EQ(broken[kCrewCorrections], "corrections file unreadable");
    EXPECT_EQ(broken[kCrewPaid], "45.00");
    EXPECT_EQ(w.row(view, "corrected.hlc")[kCrewCorrections], "corrected 2 times; verified 87 %");
    EXPECT_EQ(w.row(view, "plain.hlc")[kCrewCorrections], "");
    // The same card again: by name beside it, by its path from elsewhere.
    EXPECT_EQ(w.row(view, "1.hlc")[kCrewNote], "possible duplicate of 2.hlc");
    EXPECT_EQ(w.row(view, "a_regular.hlc")[kCrewNote],
              "possible duplicate of " + (kTrails + "/corrected.hlc").toStdString());
    EXPECT_EQ(w.row(view, "plain.hlc")[kCrewNote], "");

    const std::string copy = crewTabText(view);
    EXPECT_NE(copy.find("\tEmployee ID\t"), std::string::npos);
    EXPECT_NE(copy.find("\tDouble-time hours\tGross pay\tTerms\tCheck findings\tCorrections\tNote\n"),
              std::string::npos);
    EXPECT_NE(copy.find("\tcorrected 2 times; verified 87 %\t"), std::string::npos);

    // Printed: headings on two lines, and the trail and the duplicate on a
    // line under their card's, where the employee's column starts.
    w.crew.crewPrintClicked();
    ASSERT_EQ(w.printer.printed.size(), 1u);
    std::vector<hl::docs::ReportLine> lines;
    for (const auto& page : w.printer.printed[0])
        lines.insert(lines.end(), page.lines.begin(), page.lines.end());
    const auto at = [&](const std::string& text) -> const hl::docs::ReportLine* {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const auto& l) { return l.text == text; });
        return found == lines.end() ? nullptr : &*found;
    };
    const auto* employee = at("Employee");
    const auto* id = at("ID");
    ASSERT_TRUE(employee && id);
    EXPECT_GT(id->yTwips, employee->yTwips);
    const auto* corrected = at("corrected.hlc");
    const auto* trail = at("corrected 2 times; verified 87 %");
    ASSERT_TRUE(corrected && trail);
    EXPECT_GT(trail->yTwips, corrected->yTwips);
    EXPECT_EQ(trail->xTwips, employee->xTwips);
    EXPECT_TRUE(at("possible duplicate of 2.hlc"));
    EXPECT_TRUE(at("corrections file unreadable"));
    // No two texts of a page are printed in the same place.
    for (const auto& page : w.printer.printed[0])
        for (std::size_t i = 0; i < page.lines.size(); ++i)
            for (std::size_t j = i + 1; j < page.lines.size(); ++j)
                EXPECT_FALSE(page.lines[i].xTwips == page.lines[j].xTwips &&
                             page.lines[i].yTwips == page.lines[j].yTwips)
                    << page.lines[i].text << " / " << page.lines[j].text;
}

// The page is portrait: every text, in English and in Spanish, ends before
// the next text on its line begins and within the narrowest printable width
// (A4 less a printer's margins), reckoned at the monospaced report type's
// 0.6 em a character.
TEST(CrewColumns, PrintedLinesFitAPortraitPageInEitherLanguage) {
    constexpr int kCharTwips = kCrewPointSize * 20 * 6 / 10;
    constexpr int kWidestTwips = 500 + 10'300;  // the report's left edge included
    for (const bool spanish : {false, true}) {
        SCOPED_TRACE(spanish ? "Spanish" : "English");
        std::optional<Translations> catalogue;
        if (spanish)
            catalogue.emplace(QLocale(QLocale::Spanish, QLocale::Spain),
                              QStringLiteral(HOURLEAF_TRANSLATIONS_DIR));
        KeptList kept;
        KeptList::write(kRoster);
        CrewWindow w;
        // A card that is not there, named at length: its reason stands in
        // place of the figures.
        w.read({kCrew, kTrails, kTrails + "/" + QString(90, u'x') + ".hlc"});
        w.crew.summaryPayFieldEdited(hl::PayField::Rate, "10");
        const auto pages = crewPages(w.crew.crewView(), 0);
        ASSERT_FALSE(pages.empty());
        for (const auto& page : pages) {
            for (const auto& line : page.lines) {
                const int end = line.xTwips +
                    static_cast<int>(QString::fromStdString(line.text).size()) * kCharTwips;
                EXPECT_LE(end, kWidestTwips) << line.text;
                // The title, the counts and the line under a card stand alone.
                int next = kWidestTwips;
                for (const auto& other : page.lines)
                    if (other.yTwips == line.yTwips && other.xTwips > line.xTwips)
                        next = std::min(next, other.xTwips);
                EXPECT_LT(end, next) << line.text;
            }
        }
    }
}

}  // namespace
