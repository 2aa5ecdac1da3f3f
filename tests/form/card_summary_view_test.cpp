/*
 * Drives the card and crew summary views of the form through test fixtures. buildSummaryView turns
 * a MainForm's sheet, total box, rounding, editor state, pay field texts and locale into a
 * SummaryView of row lines, totals, checks, workdays and pay. The summaries controller copies,
 * prints, exports and stores pay terms from that view. StartedCard and FormFixture give the form
 * fake settings, dialogs and a fake printer, so each test reads back what was stored, shown or
 * printed. The crew tests read a folder of cards with summarizeCrew and check the crew view's tab
 * text, printed pages and locale figures.
 */
#include "form/card_summary_view.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>

#include "form/main_form.h"
#include "prefs/settings_store.h"
#include "support/card_fixture.h"
#include "support/form_test_access.h"

namespace {

using hl::form::PayFieldTexts;
using hl::form::SummaryView;
using hl::test::StartedCard;

// The two locales decide how figures are shown: kUs uses "." and "$", kGerman uses ",".
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Gathers the inputs from the form the same way for every test, with the pay field texts and the
// locale chosen by the test.
SummaryView viewOf(const hl::form::MainForm& f, const PayFieldTexts& pay = {},
                   const QLocale& locale = kUs) {
    hl::form::SummaryInput in;
    in.sheet = &f.sheet;
    in.totalText = f.total.hoursBox.text;
    in.rounding = f.rounding();
    in.editorOpen = f.editorOpen();
    in.pay = pay;
    in.locale = locale;
    return hl::form::buildSummaryView(in);
}

// 8:00 to 16:20 paid as 8.25 under quarter-hour rows, a 15-minute
// deduction, and an IN still waiting for its OUT.
struct QuarterHourCard : StartedCard {
    // The last step, in("17"), leaves an IN without its OUT, so the view lists three lines: the
    // punch, the deduction and the open row.
    QuarterHourCard() : StartedCard("24", "4") {
        pair("8", "1620");
        form.deductBreakRow();
        in("17");
    }
};

// Paid 8.25 against 8:20 worked gives -5 rounding minutes on the punch line. The deduction takes
// -0:15 and rounds by nothing. The card's exact total is 8:05 and its paid total 8:00, again -5.
TEST(CardSummaryView, ListsEveryFilledRowWithWhatRoundingDid) {
    QuarterHourCard c;
    const SummaryView v = viewOf(c.form);
    ASSERT_TRUE(v.figures) << v.notice;
    ASSERT_EQ(v.lines.size(), 3u);
    const auto& punch = v.lines[0];
    EXPECT_EQ(punch.row, "1");
    EXPECT_EQ(punch.in, "08:00");
    EXPECT_EQ(punch.out, "16:20");
    EXPECT_EQ(punch.kind, "Punch");
    EXPECT_EQ(punch.paid, "8.25");
    EXPECT_EQ(punch.exact, "8:20");
    EXPECT_EQ(punch.rounding, "-5");
    EXPECT_EQ(v.lines[1].kind, "Break deduction");
    EXPECT_EQ(v.lines[1].exact, "-0:15");
    EXPECT_EQ(v.lines[1].rounding, "0");
    // The open IN is listed and counted nowhere.
    EXPECT_EQ(v.lines[2].kind, "Open (no OUT yet)");
    EXPECT_EQ(v.lines[2].paid, "");
    EXPECT_EQ(v.lines[2].rounding, "");

    // The paid total matches the text in the form's total box.
    EXPECT_EQ(v.paidTotal, c.form.total.hoursBox.text);
    EXPECT_EQ(v.paidTotalHm, "8:00");
    EXPECT_EQ(v.exactTotalHm, "8:05");
    EXPECT_EQ(v.roundingTotal, "-5");
    EXPECT_EQ(v.verdict, "Rounding paid 5 minutes less than worked on this card");
    EXPECT_TRUE(v.checks.empty());
    EXPECT_FALSE(v.payShown);  // no rate
}

// gridClicked(3) opens the row editor. While it is open, the view has no figures, lines or pay,
// even with a rate of 20.
TEST(CardSummaryView, SaysWhyThereAreNoFigures) {
    StartedCard c("24");
    c.pair("8", "12");
    c.form.gridClicked(3);
    ASSERT_TRUE(c.form.editorOpen());
    SummaryView v = viewOf(c.form, {"20"});
    EXPECT_FALSE(v.figures);
    EXPECT_TRUE(v.lines.empty());
    EXPECT_FALSE(v.payShown);
    EXPECT_EQ(v.notice,
              "Finish the row edit first: the summary shows its figures once the row is done.");
    // Without figures, the copy holds only the employee, the date and the notice.
    EXPECT_EQ(hl::form::summaryTabText(v), "Employee\tCrew 12\nDate tabulated\t" +
                                               c.form.sheet.cellText(0, 3) + "\n\n" + v.notice +
                                               "\n");

    StartedCard empty("24");
    // A started card with no rows gives its own notice.
    v = viewOf(empty.form);
    EXPECT_FALSE(v.figures);
    EXPECT_EQ(v.notice, "There are no entries on this card yet.");
}

TEST(CardSummaryView, FollowsAnOpenedCard) {
    hl::test::FormFixture fx;
    fx.settings.save("RoundTotals", "41");  // another rounding than the card's
    fx.form.load();
    // RoundTotals was set to a different rounding before the load. The view still shows the file's
    // stored total, 8.50, and its twelve-hour punch texts as the file holds them.
    fx.form.openPath(HOURLEAF_TEST_DATA_DIR "/crew12.hlc");
    ASSERT_TRUE(fx.form.viewingSavedCard());
    const SummaryView v = fx.form.summaries().summaryView();
    ASSERT_TRUE(v.figures) << v.notice;
    ASSERT_EQ(v.lines.size(), 2u);
    EXPECT_EQ(v.lines[0].in, "08:00a");
    EXPECT_EQ(v.lines[1].paid, "4.50");
    EXPECT_EQ(v.paidTotal, "8.50");  // the total the file stored, as the box shows it
    EXPECT_EQ(v.exactTotalHm, "8:30");
    EXPECT_EQ(v.verdict, "Rounding paid exactly the time worked on this card");
}

TEST(CardSummaryView, ChecksNameTheirRows) {
    StartedCard c("24");
    c.pair("9", "9");
    c.pair("9", "859");
    c.pair("6", "23");
    const SummaryView v = viewOf(c.form);
    // Equal IN and OUT count as 24.00 hours. 9:00 to 8:59 is one minute short of a day. 6 to 23
    // runs over 16 hours. Each check names its row, counted from 1.
    EXPECT_EQ(v.checks,
              (std::vector<std::string>{
                  "Row 1: 24.00 hours from an IN and OUT that are equal (usually a typo)",
                  "Row 2: the OUT is one minute before its IN", "Row 3: longer than 16 hours"}));
}

TEST(CardSummaryView, VerdictSentences) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "Rounding paid exactly the time worked on this card"},
        {10, "Rounding paid 1 minute more than worked on this card"},
        {-10, "Rounding paid 1 minute less than worked on this card"},
        {-50, "Rounding paid 5 minutes less than worked on this card"},
        {198, "Rounding paid 19.8 minutes more than worked on this card"},
    };
    // The argument is in tenths of a minute: 10 reads as "1 minute", in the singular; -50 as 5
    // minutes less; 198 as 19.8 minutes.
    for (const auto& [tenths, sentence] : cases)
        EXPECT_EQ(hl::form::roundingVerdictText(tenths), sentence) << tenths;
}

// Every figure the summaries show takes the desktop's decimal point; the
// card's own cells and its total box keep ".".
TEST(CardSummaryView, ShownFiguresTakeTheLocalesPointAndTheCardKeepsItsOwn) {
    StartedCard c("24");
    // 8:20 is 8.333... hours and is shown as 8.33. As minutes, 8.33 h is 499.8 against 500 worked,
    // hence -0.2.
    c.pair("8", "1620");  // 8.33 paid for 8:20 worked: 0.2 minute less
    const SummaryView v = viewOf(c.form, {}, kGerman);
    ASSERT_TRUE(v.figures) << v.notice;
    EXPECT_EQ(v.lines[0].paid, "8,33");
    EXPECT_EQ(v.lines[0].rounding, "-0,2");
    EXPECT_EQ(v.paidTotal, "8,33");
    EXPECT_EQ(v.roundingTotal, "-0,2");
    EXPECT_EQ(v.verdict, "Rounding paid 0,2 minutes less than worked on this card");
    EXPECT_EQ(c.form.total.hoursBox.text, "8.33");
    EXPECT_NE(c.form.sheet.cellText(3, 3).find("8.33"), std::string::npos);

    const std::pair<const char*, const char*> texts[] = {
        {"8.50", "8,50"},   {".00", ",00"},       {"-0.25 Hours", "-0,25 Hours"},
        {"  08.50", "  08,50"}, {"12", "12"},     {"XXXX", "XXXX"},
        {"08:30a", "08:30a"}, {"1.2.3", "1.2.3"}, {".", "."},
        {"8.50x", "8.50x"},   {"", ""},
    };
    // Only texts that read as one number take the comma: leading spaces, or a trailing " Hours",
    // are allowed around it. Clock times, several points, a lone point, trailing letters and the
    // empty text come back as given.
    for (auto [text, shown] : texts)
        EXPECT_EQ(hl::form::localNumberText(text, kGerman), shown) << text;
    // Under the US locale the same text is unchanged.
    EXPECT_EQ(hl::form::localNumberText("-0.25 Hours", kUs), "-0.25 Hours");
}

TEST(CardSummaryView, PaySplitsAtTheThresholdInTheDesktopsCurrency) {
    StartedCard c("24");
    c.pair("8", "18");  // 10.00 hours
    // At 20 an hour, with overtime after 8 hours and a factor of 1.5, 10 hours split into 8
    // regular at $160 and 2 overtime at $30 an hour, $60.
    SummaryView v = viewOf(c.form, {"20", "8", "1.5"});
    ASSERT_TRUE(v.payShown);
    EXPECT_EQ(v.regularHours, "8.00");
    EXPECT_EQ(v.overtimeHours, "2.00");
    EXPECT_EQ(v.regularPay, "$160.00");
    EXPECT_EQ(v.overtimePay, "$60.00");
    EXPECT_EQ(v.grossPay, "$220.00");

    // Typed and shown in the locale's own way; the defaults when left empty.
    v = viewOf(c.form, {"12,345", "", ""}, kGerman);
    ASSERT_TRUE(v.payShown);
    // "12,345" is read with the comma as the decimal point. The empty threshold and factor fall
    // back to 40 and 1.5, so all 10 hours are regular: 10 x 12.345 = 123.45.
    EXPECT_EQ(v.regularHours, "10,00");
    EXPECT_EQ(v.overtimeHours, "0,00");
    EXPECT_EQ(v.grossPay, kGerman.toCurrencyString(123.45, QString(), 2).toStdString());
    EXPECT_NE(v.grossPay.find("123,45"), std::string::npos);

    // No rate, no pay lines.
    EXPECT_FALSE(viewOf(c.form, {"", "8", "1.5"}).payShown);
}

// A 14-hour day with a break, an 8-hour day after a night off, and an IN
// waiting for its OUT.
struct TwoWorkdayCard : StartedCard {
    // Day 1 runs 6:00 to 20:00, 14 hours less the 15-minute deduction, 13.75. Day 2 starts at 6:00
    // after 10 hours off, more than the default workday gap, so it counts as its own day.
    TwoWorkdayCard() : StartedCard("24") {
        pair("6", "20");
        form.deductBreakRow();  // 15 minutes, with the day before it
        pair("6", "14");
        in("22");
    }
};

TEST(CardSummaryView, RowsShowTheirWorkdayAndTheDailyRulePaysByThem) {
    TwoWorkdayCard c;
    PayFieldTexts pay{"20"};
    SummaryView v = viewOf(c.form, pay);
    ASSERT_EQ(v.lines.size(), 4u);
    std::vector<std::string> days;
    for (const auto& l : v.lines) days.push_back(l.day);
    EXPECT_EQ(days, (std::vector<std::string>{"1", "1", "2", ""}));  // the open IN has none
    ASSERT_EQ(v.workdays.size(), 2u);
    EXPECT_EQ(v.workdays[0].hours, "13.75");
    EXPECT_EQ(v.workdays[1].hours, "8.00");
    EXPECT_EQ(hl::form::workdayHoursText(v.workdays), "Day 1: 13.75   Day 2: 8.00");
    // The weekly rule: no double time, and the copy as it always was.
    EXPECT_EQ(v.regularHours, "21.75");
    EXPECT_FALSE(v.doubleTimeShown);
    std::string tsv = hl::form::summaryTabText(v);
    EXPECT_EQ(tsv.find("workday"), std::string::npos) << tsv;
    EXPECT_EQ(tsv.find("Double"), std::string::npos) << tsv;

    // Daily: day 1 is 8 regular, 4 overtime and 1.75 double; day 2 regular.
    pay[hl::PayField::Rule] = "daily";
    v = viewOf(c.form, pay);
    // Under the daily rule, day 1's 13.75 splits into 8 regular, 4 overtime and 1.75 double; day
    // 2's 8 hours are all regular. Pay is 16 x 20 + 4 x 30 + 1.75 x 40 = 320 + 120 + 70 = $510.
    EXPECT_EQ(v.regularHours, "16.00");
    EXPECT_EQ(v.overtimeHours, "4.00");
    ASSERT_TRUE(v.doubleTimeShown);
    EXPECT_EQ(v.doubleTimeHours, "1.75");
    EXPECT_EQ(v.doubleTimePay, "$70.00");
    EXPECT_EQ(v.grossPay, "$510.00");
    tsv = hl::form::summaryTabText(v);
    // Under the daily rule, the copy also lists the hours of each workday and the double-time
    // lines.
    EXPECT_NE(tsv.find("Hours per workday\nDay 1\t13.75\nDay 2\t8.00\n"), std::string::npos)
        << tsv;
    EXPECT_NE(tsv.find("Overtime hours\t4.00\nDouble-time hours\t1.75\n"), std::string::npos);
    EXPECT_NE(tsv.find("Overtime pay\t$120.00\nDouble-time pay\t$70.00\nGross pay\t$510.00\n"),
              std::string::npos);
    std::vector<std::string> printed;
    // The printed pages carry the workday and double-time lines as well.
    for (const auto& page : hl::form::summaryPages(v, "Crew 12", 300))
        for (const auto& line : page.lines) printed.push_back(line.text);
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Day 2"), printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Double-time pay"), printed.end());

    // The rule's numbers come from their fields: the second workday in a row
    // pays overtime from its start.
    pay[hl::PayField::ConsecutiveDay] = "2";
    v = viewOf(c.form, pay);
    // With ConsecutiveDay at 2, all 8 hours of day 2 become overtime: regular is day 1's 8, and
    // overtime is 4 + 8 = 12.
    EXPECT_EQ(v.regularHours, "8.00");
    EXPECT_EQ(v.overtimeHours, "12.00");
    // A gap of 10 hours is within 11: one workday of 21.75 hours.
    pay[hl::PayField::ConsecutiveDay] = "";
    pay[hl::PayField::WorkdayGap] = "11";
    v = viewOf(c.form, pay);
    ASSERT_EQ(v.workdays.size(), 1u);
    EXPECT_EQ(v.lines[2].day, "1");
    // As one workday of 21.75 hours, everything past 12 is double time: 21.75 - 12 = 9.75.
    EXPECT_EQ(v.doubleTimeHours, "9.75");
}

TEST(CardSummaryView, DailyRuleFieldsAreKeptAfterTheOthersWhenSet) {
    StartedCard c("24");
    auto& store = c.settings;
    c.form.summaries().cardSummaryClicked();
    // The rate is edited through the open summary window, and the accepted terms land in the
    // store's list under kPaySection.
    c.form.summaries().summaryPayFieldEdited(hl::PayField::Rate, "20");
    // Left at their defaults, the terms are stored as before these fields.
    EXPECT_EQ(store.lists.at(hl::form::kPaySection),
              (std::vector<std::string>{"20", "40", "1.5"}));
    c.form.summaries().summaryPayFieldEdited(hl::PayField::Rule, "daily");
    c.form.summaries().summaryPayFieldEdited(hl::PayField::WorkdayGap, "5.5");
    // Once a daily-rule field differs from its default, the list grows to reach it. Defaults
    // between are stored as empty texts.
    EXPECT_EQ(store.lists.at(hl::form::kPaySection),
              (std::vector<std::string>{"20", "40", "1.5", "daily", "", "", "", "5.5"}));
    PayFieldTexts expected{"20", "40", "1,5"};
    expected[hl::PayField::Rule] = "daily";
    expected[hl::PayField::WorkdayGap] = "5,5";
    // Read back for a German desktop, the factor and the gap show with commas.
    EXPECT_EQ(hl::form::storedPayFields(store, kGerman), expected);

    // Refused with a reason, and not stored.
    const struct {
        hl::PayField field;
        const char* typed;
        const char* reason;
    } refused[] = {
        {hl::PayField::ConsecutiveDay, "0", "Must be at least 1"},
        {hl::PayField::ConsecutiveDay, "7.5", "Too many decimals"},
        {hl::PayField::DailyAfter, "25", "Too large"},
        {hl::PayField::DailyDoubleAfter, "x", "Not a number"},
        {hl::PayField::WorkdayGap, "-1", "Must not be negative"},
    };
    // Each refused text gives its reason in its own field's slot and no terms. storePayFields
    // returns false and stores nothing.
    for (const auto& k : refused) {
        PayFieldTexts texts{"20"};
        texts[k.field] = k.typed;
        const auto reading = hl::form::readPayFields(texts);
        EXPECT_EQ(reading.reasons[static_cast<std::size_t>(k.field)], k.reason) << k.typed;
        EXPECT_FALSE(reading.terms) << k.typed;
        EXPECT_FALSE(hl::form::storePayFields(store, texts)) << k.typed;
    }
    // A damaged stored rule is the default one.
    store.lists[hl::form::kPaySection] = {"20", "40", "1.5", "sometimes"};
    EXPECT_EQ(hl::form::storedPayFields(store), (PayFieldTexts{"20", "40", "1.5"}));

    // Back to the defaults: stored as before again.
    c.form.summaries().summaryPayFieldEdited(hl::PayField::Rule, "");
    c.form.summaries().summaryPayFieldEdited(hl::PayField::WorkdayGap, "");
    EXPECT_EQ(store.lists.at(hl::form::kPaySection),
              (std::vector<std::string>{"20", "40", "1.5"}));
}

TEST(CardSummaryView, RefusedPayFieldsSayWhyAndComputeNothing) {
    struct Case {
        PayFieldTexts texts;
        std::size_t field;
        const char* reason;
    };
    // Each case refuses one of the three main fields. The reason appears only at that field's
    // index, pay is hidden, and the hours figures stay.
    const Case cases[] = {
        {{"abc", "40", "1.5"}, 0, "Not a number"},
        {{"-5", "40", "1.5"}, 0, "Must not be negative"},
        {{"99999999999", "40", "1.5"}, 0, "Too large"},
        {{"20", "-1", "1.5"}, 1, "Must not be negative"},
        {{"20", "2401", "1.5"}, 1, "Too large"},
        {{"20", "40", "0.5"}, 2, "Must be at least 1"},
        {{"20", "40", "x1"}, 2, "Not a number"},
        {{"20", "40", "11"}, 2, "Too large"},
        {{"20.12345", "40", "1.5"}, 0, "Too many decimals"},
    };
    StartedCard c("24");
    c.pair("8", "18");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.texts.typed[0] + "|" + k.texts.typed[1] + "|" + k.texts.typed[2]);
        const SummaryView v = viewOf(c.form, k.texts);
        EXPECT_FALSE(v.payShown);
        for (std::size_t i = 0; i < hl::kPayFieldCount; ++i)
            EXPECT_EQ(v.payReasons[i], i == k.field ? k.reason : "") << i;
        EXPECT_TRUE(v.figures);  // the hours are still shown
    }
}

TEST(CardSummaryView, PayTermsAreRememberedInTheirOwnSectionOnlyWhenTaken) {
    StartedCard c("24");
    auto& store = c.settings;
    // A copy of the plain settings, used below to show that storing pay terms leaves them
    // untouched.
    const auto settingsBefore = store.values;
    // Nothing stored: the defaults.
    EXPECT_EQ(hl::form::storedPayFields(store), (PayFieldTexts{"", "40", "1.5"}));

    c.form.summaries().cardSummaryClicked();
    c.form.summaries().summaryPayFieldEdited(hl::PayField::Rate, "15.375");
    c.form.summaries().summaryPayFieldEdited(hl::PayField::OvertimeFactor, "2");
    EXPECT_EQ(store.lists.at(hl::form::kPaySection),
              (std::vector<std::string>{"15.375", "40", "2"}));
    // Refused input is never stored, and the last good terms stay.
    c.form.summaries().summaryPayFieldEdited(hl::PayField::OvertimeFactor, "0.9");
    c.form.summaries().summaryPayFieldEdited(hl::PayField::Rate, "lots");
    EXPECT_EQ(store.lists.at(hl::form::kPaySection),
              (std::vector<std::string>{"15.375", "40", "2"}));
    EXPECT_EQ(store.values, settingsBefore);  // the settings' own section untouched

    // Shown in the desktop's form when read back; a damaged value keeps its default.
    EXPECT_EQ(hl::form::storedPayFields(store, kGerman), (PayFieldTexts{"15,375", "40", "2"}));
    // "forty" cannot be read and falls back to 40, while the fields around it keep their stored
    // values.
    store.lists[hl::form::kPaySection] = {"", "forty", "1.25"};
    EXPECT_EQ(hl::form::storedPayFields(store), (PayFieldTexts{"", "40", "1.25"}));
    // The real store keeps them apart from the settings, an empty rate included.
    QTemporaryDir dir;
    const std::string file = dir.filePath("Hourleaf.conf").toStdString();
    {
        // Scoped so the first store is gone before a second store reopens the same file.
        hl::prefs::QSettingsStore real(file);
        ASSERT_TRUE(hl::form::storePayFields(real, {"", "38", "1.25"}));
    }
    hl::prefs::QSettingsStore reopened(file);
    EXPECT_EQ(hl::form::storedPayFields(reopened), (PayFieldTexts{"", "38", "1.25"}));
    // The plain settings hold nothing under "Term2".
    EXPECT_EQ(reopened.get("Term2"), "");

    // A window opened again reads them.
    c.form.summaries().summaryClosed();
    c.form.summaries().cardSummaryClicked();
    // The reopened window reads the fake store, which still holds the list set above, where
    // "forty" falls back to 40.
    EXPECT_EQ(c.form.summaries().summaryWindow.fields, (PayFieldTexts{"", "40", "1.25"}));
}

// Each term is read from its own key: a list from before a field existed, or
// from a later version with more fields, keeps every term it holds.
TEST(CardSummaryView, StoredPayTermsAreReadByTheirOwnKeys) {
    StartedCard c("24");
    auto& store = c.settings;
    const struct {
        std::vector<std::string> stored;
        PayFieldTexts shown;
    } cases[] = {
        {{"20", "38"}, {"20", "38", "1.5"}},
        {{"20"}, {"20", "40", "1.5"}},
        {{"20", "38", "2", "7", "whatever"}, {"20", "38", "2"}},
        {{}, {"", "40", "1.5"}},
    };
    for (const auto& k : cases) {
        store.lists[hl::form::kPaySection] = k.stored;
        // A short list takes defaults for its missing fields. Unreadable later entries, such as
        // "7" and "whatever" here, come back as their defaults.
        EXPECT_EQ(hl::form::storedPayFields(store), k.shown) << k.stored.size();
    }
    // Storing writes every field, a shorter list completed.
    store.lists[hl::form::kPaySection] = {"20", "38"};
    EXPECT_TRUE(hl::form::storePayFields(store, {"20", "38", "2"}));
    // A two-field list is overwritten with all three fields.
    EXPECT_EQ(store.lists.at(hl::form::kPaySection), (std::vector<std::string>{"20", "38", "2"}));
}

TEST(CardSummaryView, CopyIsTabSeparatedAndDefusesCardTexts) {
    QuarterHourCard c;
    std::string tsv = hl::form::summaryTabText(viewOf(c.form, {"20"}));
    // The employee and the date head the copy, then the columns.
    const std::string date = c.form.sheet.cellText(0, 3);
    ASSERT_FALSE(date.empty());
    // rfind from position 0 succeeds only if the heading block starts the copy: the employee, the
    // date, a blank line, then the tab-separated column names.
    EXPECT_EQ(tsv.rfind("Employee\tCrew 12\nDate tabulated\t" + date +
                            "\n\nRow\tIN\tOUT\tKind\tPaid hours\tWorked h:mm\tRounding minutes\n",
                        0),
              0u)
        << tsv;
    // The punch line carries its kind, paid hours, worked h:mm and rounding minutes, separated by
    // tabs.
    EXPECT_NE(tsv.find("\tPunch\t8.25\t8:20\t-5\n"), std::string::npos) << tsv;
    EXPECT_NE(tsv.find("Rounding difference in minutes\t-5\n"), std::string::npos);
    EXPECT_NE(tsv.find("Gross pay\t$160.00\n"), std::string::npos) << tsv;

    // A foreign file's cells: a formula-like text gets an apostrophe, a tab
    // inside a cell cannot split it.
    hl::Sheet s;
    s.setCellText(1, 3, "@SUM(A1)");
    s.setCellText(3, 1, "=HYPERLINK(\"x\")");
    s.setCellText(3, 2, "a\tb");
    s.setCellText(3, 3, "  1.00");
    hl::form::SummaryInput in;
    in.sheet = &s;
    tsv = hl::form::summaryTabText(hl::form::buildSummaryView(in));
    // The IN cell is not a punch, so the row is listed as Unreadable, yet its elapsed 1.00 still
    // shows. An empty date cell leaves the date field blank.
    EXPECT_NE(tsv.find("1\t'=HYPERLINK(\"x\")\ta b\tUnreadable\t1.00\t"), std::string::npos)
        << tsv;
    EXPECT_EQ(tsv.rfind("Employee\t'@SUM(A1)\nDate tabulated\t\n", 0), 0u) << tsv;
}

// Copy hands the window what goes on the clipboard and says what that was.
TEST(CardSummaryView, CopySaysWhatItCopied) {
    QuarterHourCard c;
    c.form.summaries().cardSummaryClicked();
    EXPECT_EQ(c.form.summaries().summaryWindow.status, "");
    // summaryCopyClicked returns the clipboard text, the same as summaryTabText of the current
    // view, and sets a status that counts the rows.
    const std::string copied = c.form.summaries().summaryCopyClicked();
    EXPECT_EQ(copied, hl::form::summaryTabText(c.form.summaries().summaryView()));
    EXPECT_EQ(c.form.summaries().summaryWindow.status,
              "Copied 3 rows and the totals, under the employee and date.");

    struct Case {
        std::size_t rows;
        bool figures;
        const char* says;
    };
    // summaryCopiedText looks only at figures and the number of lines. It uses the singular for
    // one row, and without figures it says the notice was copied.
    for (const Case& k :
         {Case{1, true, "Copied 1 row and the totals, under the employee and date."},
          Case{12, true, "Copied 12 rows and the totals, under the employee and date."},
          Case{0, false, "Copied the employee, the date and the notice."}}) {
        SummaryView v;
        v.figures = k.figures;
        v.lines.resize(k.rows);
        EXPECT_EQ(hl::form::summaryCopiedText(v), k.says);
    }
    // A window opened anew starts without the old status.
    c.form.summaries().summaryClosed();
    c.form.summaries().cardSummaryClicked();
    EXPECT_EQ(c.form.summaries().summaryWindow.status, "");
}

TEST(CardSummaryView, PrintsAndExportsTheSummaryThroughThePrinter) {
    QuarterHourCard c;
    // The fake printer keeps one list of pages per print or export. The first printed line is the
    // title with the employee.
    c.form.summaries().summaryPrintClicked();
    ASSERT_EQ(c.printer.printed.size(), 1u);
    std::vector<std::string> texts;
    for (const auto& page : c.printer.printed[0])
        for (const auto& line : page.lines) texts.push_back(line.text);
    EXPECT_EQ(texts.front(), "Card Summary \u2014 Crew 12");
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Rounding paid 5 minutes less than worked on this card"),
              texts.end());

    // The queued save answer gives the PDF export its path.
    c.dialogs.saveAnswers.push_back("/tmp/summary.pdf");
    c.form.summaries().summaryExportPdfClicked();
    EXPECT_EQ(c.printer.pdfPaths, (std::vector<std::string>{"/tmp/summary.pdf"}));

    // No printer, or the editor open: said, nothing printed.
    c.printer.installed = false;
    c.form.summaries().summaryPrintClicked();
    EXPECT_EQ(c.printer.printed.size(), 2u);  // the print and the PDF
    EXPECT_NE(c.dialogs.last().find("No printer"), std::string::npos);
    c.printer.installed = true;
    c.out("18");  // the open IN done, so a row can be selected
    c.form.gridClicked(3);
    ASSERT_TRUE(c.form.editorOpen());
    // With the editor open, printing is refused with the same notice the view shows, and the count
    // of printed documents stays at 2.
    c.form.summaries().summaryPrintClicked();
    EXPECT_EQ(c.printer.printed.size(), 2u);
    EXPECT_EQ(c.dialogs.last(),
              "Finish the row edit first: the summary shows its figures once the row is done.");
}

TEST(CardSummaryView, LongSummariesBreakIntoPages) {
    StartedCard c("24");
    // Forty rows do not fit on one page. Every line's y position must stay within the report's
    // page break.
    for (int k = 0; k < 40; ++k) c.pair("8", "9");
    const auto pages = hl::form::summaryPages(viewOf(c.form), "Crew 12", 300);
    ASSERT_GT(pages.size(), 1u);
    for (const auto& page : pages)
        for (const auto& line : page.lines) EXPECT_LE(line.yTwips, hl::docs::ReportPageBreakTwips);
}

TEST(CardCsvExport, WritesTheCardAndRefusesWhatItCannotExport) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("card.csv").toStdString();
    QuarterHourCard c;

    c.dialogs.saveAnswers.push_back(path);
    c.form.summaries().exportCsvClicked();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    // The CSV starts with the UTF-8 byte order mark, then the heading row. A successful export
    // shows no dialog.
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF" "Employee,Tabulation Date,Row"));
    EXPECT_TRUE(written.contains("Crew 12,"));
    EXPECT_TRUE(written.contains(",Punch,"));
    EXPECT_TRUE(c.dialogs.shown.empty());

    // A failed save says so and leaves the old file whole.
    c.pair("18", "19");
    // failAtStep makes the save fail at each of steps 1 to 4 in turn. Each failure shows exactly
    // one dialog, and the file keeps the first export's bytes.
    for (int step = 1; step <= 4; ++step) {
        hl::form::FormTestAccess::saveFaults(c.form).failAtStep = step;
        c.dialogs.saveAnswers.push_back(path);
        const auto shownBefore = c.dialogs.shown.size();
        c.form.summaries().exportCsvClicked();
        EXPECT_EQ(c.dialogs.shown.size(), shownBefore + 1) << step;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), written) << step;
        file.close();
    }
    // Assigning a default value turns the fault off for the checks below.
    hl::form::FormTestAccess::saveFaults(c.form) = {};

    // The editor open, or an empty card: said, no dialog asked.
    c.form.gridClicked(3);
    ASSERT_TRUE(c.form.editorOpen());
    c.form.summaries().exportCsvClicked();
    EXPECT_EQ(c.dialogs.last(), "Finish the row edit first, then export.");
    StartedCard empty("24");
    empty.dialogs.saveAnswers.push_back(path);
    empty.form.summaries().exportCsvClicked();
    EXPECT_EQ(empty.dialogs.last(), "There are no entries on the Hourleaf to export.");
    // The empty card is refused before the save dialog is asked, so its queued answer is still
    // unused.
    EXPECT_EQ(empty.dialogs.saveAnswers.size(), 1u);
}

}  // namespace

namespace {

// The crew folder read as the window reads it, then copied and printed.
TEST(CrewSummaryView, CopyDefusesCardTextsAndPagesCarryEveryLine) {
    hl::test::FormFixture fx;
    fx.form.load();
    fx.form.summaries().summarizeCardsClicked();
    // The crew read result is handed to the controller directly, so the crew view holds the cards
    // of the test folder.
    fx.form.summaries().crewRead(hl::docs::summarizeCrew({HOURLEAF_TEST_DATA_DIR "/crew"},
                                             fx.form.summaries().crewReadOptions()));
    // An employee named like a formula is defused; the headings are not.
    const std::string copy = hl::form::crewTabText(fx.form.summaries().crewView());
    EXPECT_EQ(copy.rfind("File\tEmployee\t", 0), 0u);
    EXPECT_NE(copy.find("d_no_total.hlc\t'=SUM(A1)\t"), std::string::npos);
    // No cell after a tab starts with "=SUM", so the formula text appears only with its
    // apostrophe.
    EXPECT_EQ(copy.find("\t=SUM"), std::string::npos);

    // A rate is set so the printed crew report includes pay.
    fx.form.summaries().summaryPayFieldEdited(hl::PayField::Rate, "10");
    fx.form.summaries().crewPrintClicked();
    ASSERT_EQ(fx.printer.printed.size(), 1u);
    std::vector<std::string> texts;
    for (const auto& page : fx.printer.printed[0])
        for (const auto& line : page.lines) texts.push_back(line.text);
    const auto has = [&](const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    EXPECT_TRUE(has("Crew Summary"));
    EXPECT_TRUE(has("b_overtime.hlc"));
    EXPECT_TRUE(has("The file is not an Hourleaf card: it does not begin with a double quote."));
    EXPECT_TRUE(has("Crew total"));
    EXPECT_TRUE(has("854.90"));
    EXPECT_TRUE(has("5 with figures, 0 without figures, 1 refused"));

    // A refused pay field: said, nothing printed or written.
    fx.form.summaries().summaryPayFieldEdited(hl::PayField::OvertimeFactor, "0.5");
    fx.form.summaries().crewPrintClicked();
    fx.form.summaries().crewExportPdfClicked();
    // The count stays at the one earlier print, and no PDF path is recorded.
    EXPECT_EQ(fx.printer.printed.size(), 1u);
    EXPECT_TRUE(fx.printer.pdfPaths.empty());
    EXPECT_EQ(fx.dialogs.last(), "Correct the pay fields first.");
}

TEST(CrewSummaryView, RoundingMinutesTakeTheLocalesPoint) {
    hl::test::FormFixture fx;
    fx.form.load();
    const auto crew = hl::docs::summarizeCrew({HOURLEAF_TEST_DATA_DIR "/crew"},
                                              fx.form.summaries().crewReadOptions());
    // The same crew is built twice: in US form, and German with the pay fields typed the German
    // way. The paid, rounding and regular columns must match with only the point swapped.
    const auto us =
        hl::form::buildCrewView(crew, fx.form.summaries().crewReadOptions(), {}, -1, true, kUs, {});
    // The pay fields as a German desktop types them.
    const auto de = hl::form::buildCrewView(crew, fx.form.summaries().crewReadOptions(), {"", "40", "1,5"},
                                            -1, true, kGerman, {});
    ASSERT_EQ(us.size(), de.size());
    bool fraction = false;
    // The loop runs to size() inclusive, so its last pass compares the totals rows.
    for (std::size_t i = 0; i <= us.size(); ++i) {
        const auto u = i < us.size() ? us.cells(i) : us.totals();
        const auto d = i < de.size() ? de.cells(i) : de.totals();
        for (int col : {hl::form::kCrewPaid, hl::form::kCrewRounding, hl::form::kCrewRegular}) {
            std::string expected = u[static_cast<std::size_t>(col)];
            std::replace(expected.begin(), expected.end(), '.', ',');
            EXPECT_EQ(d[static_cast<std::size_t>(col)], expected) << i << " " << col;
        }
        // The test only means something if some rounding figure in the US view holds a point to
        // swap.
        fraction = fraction || u[hl::form::kCrewRounding].find('.') != std::string::npos;
    }
    EXPECT_TRUE(fraction) << "the crew has no rounding of a fraction of a minute to show";
}

}  // namespace
