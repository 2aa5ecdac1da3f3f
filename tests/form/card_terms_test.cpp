// The Card Summary priced with the terms of the card's employee from the kept
// employees list, the defaults said when the employee is not in it, and
// everything as before when there is no list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "form/card_summary_view.h"
#include "form/main_form.h"
#include "prefs/cues.h"
#include "support/card_fixture.h"

namespace {

using hl::form::SummaryView;

const char* const kHeader = "Employee,Employee ID,Rate,Overtime Rule\r\n";

// "Crew 12" with a 14-hour workday and an 8-hour one after a night off: 22
// hours, under the daily rule 16 regular, 4 overtime and 2 double time.
struct TwoDayCard : hl::test::StartedCard {
    QTemporaryDir dir;
    TwoDayCard() : StartedCard("24") {
        pair("6", "20");
        pair("6", "14");
        form.summaries().employeesFile = dir.filePath("hourleaf/employees.csv");
    }
    void keep(const std::string& rows) {
        QDir().mkpath(dir.filePath("hourleaf"));
        QFile f(form.summaries().employeesFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kHeader);
        f.write(rows.c_str());
    }
    void typeRate(const char* rate) {
        form.summaries().summaryPayFieldEdited(hl::PayField::Rate, rate);
    }
    SummaryView view() const { return form.summaries().summaryView(); }
    std::vector<std::string> printed() {
        form.summaries().summaryPrintClicked();
        std::vector<std::string> texts;
        if (printer.printed.empty()) return texts;
        for (const auto& page : printer.printed.back())
            for (const auto& line : page.lines) texts.push_back(line.text);
        return texts;
    }
};

bool has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(CardTermsSummary, TheEmployeesOwnTermsPriceTheCardAndSayWhose) {
    struct Case {
        const char* row;   // the employee's line in the list
        const char* rate;  // the rate field
        const char* says;
        const char* gross;
        bool daily;
    };
    // The card says "Crew 12"; the list's spelling is shown.
    const Case cases[] = {
        {"\"  CREW   12 \",17,18.25,daily\r\n", "",
         "Pay terms of CREW   12 (ID 17): daily and weekly, 18.25 an hour", "474.50", true},
        // Its own rate wins over the field's.
        {"crew 12,17,18.25,daily\r\n", "30",
         "Pay terms of crew 12 (ID 17): daily and weekly, 18.25 an hour", "474.50", true},
        {"Crew 12,,15.375,weekly\r\n", "", "Pay terms of Crew 12: weekly, 15.375 an hour", "338.25",
         false},
        // No rate of its own: the field's, under the field's rule.
        {"Crew 12,,,\r\n", "20", "Pay terms of Crew 12: weekly, 20.00 an hour", "440.00", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.row);
        TwoDayCard c;
        c.keep(k.row);
        c.form.summaries().cardSummaryClicked();
        c.typeRate(k.rate);
        const SummaryView v = c.view();
        ASSERT_TRUE(v.payShown);
        EXPECT_EQ(v.payTerms, k.says);
        EXPECT_EQ(v.grossPay, k.gross);
        EXPECT_EQ(v.doubleTimeShown, k.daily);
        // The pay fields keep the defaults; only the rate typed is there.
        EXPECT_EQ(c.form.summaries().summaryWindow.fields,
                  (hl::form::PayFieldTexts{k.rate, "40", "1.5"}));
        const std::string copy = hl::form::summaryTabText(v);
        EXPECT_NE(copy.find("\n\n" + std::string(k.says) + "\nRegular hours\t"), std::string::npos)
            << copy;
        // The daily rule lists the workdays, as when the field chooses it.
        EXPECT_EQ(copy.find("Hours per workday") != std::string::npos, k.daily) << copy;
        const auto lines = c.printed();
        EXPECT_TRUE(has(lines, k.says));
        EXPECT_TRUE(has(lines, k.gross));
        EXPECT_TRUE(c.dialogs.shown.empty());
    }

    // An employee without a rate and no rate typed: no pay, no line.
    TwoDayCard none;
    none.keep("Crew 12,17,,daily\r\n");
    none.form.summaries().cardSummaryClicked();
    EXPECT_FALSE(none.view().payShown);
    EXPECT_EQ(none.view().payTerms, "");
}

TEST(CardTermsSummary, TheRateIsShownInTheDesktopsWay) {
    TwoDayCard c;
    const hl::docs::EmployeeRoster roster({[] {
        hl::docs::RosterEntry e;
        e.name = "Crew 12";
        e.employeeId = "A-1";
        e.rate = 1'234'5000;
        return e;
    }()});
    hl::form::SummaryInput in;
    in.sheet = &c.form.sheet;
    in.totalText = c.form.total.hoursBox.text;
    in.locale = QLocale(QLocale::German, QLocale::Germany);
    in.pay = {"", "40", "1,5"};  // as the fields show them there
    in.roster = &roster;
    EXPECT_EQ(hl::form::buildSummaryView(in).payTerms,
              "Pay terms of Crew 12 (ID A-1): weekly, 1.234,50 an hour");
}

TEST(CardTermsSummary, NotInTheListIsPricedWithTheDefaultsAndSaysSo) {
    TwoDayCard c;
    c.typeRate("20");
    c.form.summaries().cardSummaryClicked();
    const SummaryView before = c.view();  // no list kept yet
    c.form.summaries().summaryClosed();

    c.keep("Ana López,1,25,daily\r\n");
    c.form.summaries().cardSummaryClicked();
    const SummaryView v = c.view();
    const std::string note = "no pay terms for this employee: defaults used";
    EXPECT_EQ(v.payTerms, note);
    EXPECT_EQ(v.grossPay, before.grossPay);
    EXPECT_EQ(v.regularHours, before.regularHours);
    EXPECT_EQ(v.overtimeHours, before.overtimeHours);
    EXPECT_NE(hl::form::summaryTabText(v).find("\n\n" + note + "\nRegular hours\t22.00\n"),
              std::string::npos);

    // On paper, under the pay heading and above the lines.
    const auto lines = c.printed();
    const auto at = std::find(lines.begin(), lines.end(), note);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at - 1), "Pay");
    EXPECT_EQ(*(at + 1), "Regular hours");
    // And in the PDF.
    c.dialogs.saveAnswers.push_back("/tmp/summary.pdf");
    c.form.summaries().summaryExportPdfClicked();
    ASSERT_EQ(c.printer.pdfPaths.size(), 1u);
    bool inPdf = false;
    for (const auto& page : c.printer.printed.back())
        for (const auto& line : page.lines) inPdf = inPdf || line.text == note;
    EXPECT_TRUE(inPdf);

    // Nothing priced, nothing said about terms.
    c.typeRate("");
    EXPECT_FALSE(c.view().payShown);
    EXPECT_EQ(c.view().payTerms, "");
}

TEST(CardTermsSummary, WithoutAListOrWithAnEmptyOneNothingChanges) {
    for (const char* kept : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(kept ? "empty list" : "no list");
        TwoDayCard c;
        if (kept) c.keep(kept);
        c.typeRate("20");
        c.form.summaries().cardSummaryClicked();
        const SummaryView v = c.view();
        ASSERT_TRUE(v.payShown);
        EXPECT_EQ(v.payTerms, "");
        EXPECT_EQ(v.grossPay, "440.00");
        const std::string copy = hl::form::summaryTabText(v);
        EXPECT_NE(copy.find("\n\nRegular hours\t22.00\n"), std::string::npos) << copy;
        const auto lines = c.printed();
        const auto pay = std::find(lines.begin(), lines.end(), "Pay");
        ASSERT_NE(pay, lines.end());
        EXPECT_EQ(*(pay + 1), "Regular hours");
        EXPECT_TRUE(c.dialogs.shown.empty());
    }
}

TEST(CardTermsSummary, TheListIsReadOnOpeningAndAfterTheEmployeesWindowsOk) {
    TwoDayCard c;
    c.typeRate("20");
    c.form.summaries().cardSummaryClicked();
    EXPECT_EQ(c.view().payTerms, "");

    // Kept behind the open window's back: not read per keystroke or raise.
    c.keep("Crew 12,9,30,\r\n");
    c.typeRate("21");
    c.form.summaries().cardSummaryClicked();
    EXPECT_EQ(c.view().payTerms, "");

    // The Employees window cancelled: not read either.
    c.dialogs.employeesWindow = [] { return false; };
    c.form.employeesClicked();
    EXPECT_EQ(c.view().payTerms, "");
    // Its OK kept the list: read.
    c.dialogs.employeesWindow = [] { return true; };
    c.form.employeesClicked();
    EXPECT_EQ(c.view().payTerms, "Pay terms of Crew 12 (ID 9): weekly, 30.00 an hour");
    EXPECT_EQ(c.view().grossPay, "660.00");

    // Closed, the list changed, opened again: read again.
    c.form.summaries().summaryClosed();
    c.keep("Crew 12,9,31,\r\n");
    c.form.summaries().cardSummaryClicked();
    EXPECT_EQ(c.view().payTerms, "Pay terms of Crew 12 (ID 9): weekly, 31.00 an hour");
    // OK while the summary is closed reads nothing (the next opening does).
    c.form.summaries().summaryClosed();
    c.keep("Crew 12,,,weekly\r\nCrew 12,,,daily\r\n");  // refused: the name twice
    c.form.employeesClicked();
    EXPECT_TRUE(c.dialogs.shown.empty());
}

TEST(CardTermsSummary, AnUnreadableListIsSaidOnceAndTheDefaultsPrice) {
    TwoDayCard c;
    c.typeRate("20");
    c.keep("Crew 12,9,thirty,\r\n");
    c.form.summaries().cardSummaryClicked();
    ASSERT_EQ(c.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.dialogs.shown[0].icon, hl::form::Icon::Exclamation);
    EXPECT_NE(c.dialogs.last().find("could not be used"), std::string::npos) << c.dialogs.last();
    EXPECT_NE(c.dialogs.last().find("line 2"), std::string::npos) << c.dialogs.last();
    EXPECT_EQ(c.sounds.count(hl::prefs::Cue::Warning), 1);

    const SummaryView v = c.view();
    EXPECT_EQ(v.payTerms, "the employees list could not be read: defaults used");
    EXPECT_EQ(v.grossPay, "440.00");
    EXPECT_TRUE(has(c.printed(), v.payTerms));

    // Keystrokes, raises, copies and prints say nothing more.
    c.typeRate("21");
    c.form.summaries().cardSummaryClicked();
    c.form.summaries().summaryCopyClicked();
    EXPECT_EQ(c.dialogs.shown.size(), 1u);

    // Mended through the Employees window: read, and priced with it.
    c.keep("Crew 12,9,30,\r\n");
    c.dialogs.employeesWindow = [] { return true; };
    c.form.employeesClicked();
    EXPECT_EQ(c.dialogs.shown.size(), 1u);
    EXPECT_EQ(c.view().grossPay, "660.00");
}

}  // namespace
