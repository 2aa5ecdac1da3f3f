// Looks that depend on the language, the theme or the screen: numbers shown
// in the desktop's form, pop-ups and headings that show their whole text, and
// the start panel's headings on every start.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "form/key_codes.h"
#include "form/translations.h"
#include "window_fixture.h"

namespace {

// Spain's form writes numbers with a decimal comma, which the break captions below are checked
// for.
const QLocale kSpanish(QLocale::Spanish, QLocale::Spain);

// The catalogue and the locale in place before the form is made.
struct InSpanish {
    // Initialised from the default locale before the constructor body sets Spanish, so the
    // destructor puts the earlier default back.
    QLocale was;
    // Each Spanish test checks installed() first, since the texts it compares come from this
    // catalogue.
    hl::form::Translations catalogue{kSpanish, QStringLiteral(HOURLEAF_TRANSLATIONS_DIR)};
    InSpanish() { QLocale::setDefault(kSpanish); }
    ~InSpanish() { QLocale::setDefault(was); }
};

class LooksTest : public hl::test::WindowFixture {
  protected:
    // Start, a name, Enter to fill the date, Enter, OK: the same steps a user takes to start a
    // card.
    void startCard() {
        QTest::mouseClick(find<QPushButton>("cmdstart"), Qt::LeftButton);
        QTest::keyClicks(find("txtempl"), "Ann");
        QTest::keyClick(find("txtempl"), Qt::Key_Return);
        QTest::keyClick(find("TxtHlcdate"), Qt::Key_Return);
        QTest::mouseClick(find<QPushButton>("CmdStartOK"), Qt::LeftButton);
    }
    // The pop-up over the total, shown as the mouse shows it.
    QPlainTextEdit* wageTip() {
        // perform runs the model's mouse-move handler on the window's behalf; processEvents then
        // lets the pop-up show before it is looked up.
        window->perform([this] { fx.form.totalHoursMouseMoved(); });
        QApplication::processEvents();
        auto* tip = find<QPlainTextEdit>("txtgttip");
        EXPECT_TRUE(tip && tip->isVisible());
        return tip;
    }
};

// InSpanish comes first among the bases, so the locale and catalogue are in place before LooksTest
// builds the form, and go only after it is gone.
class SpanishLooksTest : public InSpanish, public LooksTest {};

TEST_F(LooksTest, TheDateHeadingShowsOnEveryStart) {
    open();
    startCard();
    ASSERT_TRUE(fx.form.sheet.isCardStarted());
    QTest::mouseClick(find<QPushButton>("cmdstart"), Qt::LeftButton);
    ASSERT_TRUE(find("framestart")->isVisible());
    EXPECT_TRUE(find("Lbltabdate")->isVisible());
    EXPECT_EQ(find<QLabel>("Lbltabdate")->text(), "Tabulation Date");
}

TEST_F(LooksTest, TheWageTipShowsItsWholeTextAtEveryDpi) {
    for (double dpi : {96.0, 144.0, 192.0}) {
        // The screen is set before open, and the window is reset at the end of the loop, so each
        // pass builds a new window at its own dpi.
        screen = {dpi, QRect(0, 0, 4000, 3000)};
        open();
        QPlainTextEdit* tip = wageTip();
        ASSERT_NE(tip, nullptr);
        // A scroll bar maximum of 0 means the whole text fits with nothing to scroll.
        EXPECT_EQ(tip->verticalScrollBar()->maximum(), 0) << dpi << " dpi: text cut";
        EXPECT_TRUE(tip->toPlainText().trimmed().endsWith("the Employee's Hourleaf.")) << dpi;
        // The tip's geometry must also lie inside its parent, or part of it would not be seen.
        EXPECT_TRUE(tip->parentWidget()->rect().contains(tip->geometry())) << dpi;
        window.reset();
    }
}

TEST_F(SpanishLooksTest, TheWageTipShowsItsWholeTranslation) {
    ASSERT_TRUE(catalogue.installed());
    open();
    QPlainTextEdit* tip = wageTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->toPlainText().contains("salario")) << tip->toPlainText().toStdString();
    EXPECT_EQ(tip->verticalScrollBar()->maximum(), 0);
}

// The break amount is read back from its caption by the break keys, so the
// model keeps "."; the caption shows the desktop's decimal point.
TEST_F(SpanishLooksTest, BreakAmountsShowTheDesktopsDecimalPoint) {
    ASSERT_TRUE(catalogue.installed());
    fx.settings.save("breakadd", "15");
    fx.settings.save("breakdeduct", "-20");
    fx.settings.save("clockformat", "24");
    open();
    action("mnuOpt")->trigger();
    // 15 minutes is 0.25 hours and -20 minutes is -0.33 hours, shown with the Spanish decimal
    // comma.
    EXPECT_EQ(find<QLabel>("LblBradd")->text(), "0,25 horas");
    EXPECT_EQ(find<QLabel>("LblBrded")->text(), "-0,33 horas");
    // The model's caption keeps the point, as the break keys read the amount back from it.
    EXPECT_EQ(fx.form.options.breakAdditionHours.text, "0.25 horas");
    QTest::mouseClick(find<QPushButton>("CmdCloseOptions"), Qt::LeftButton);

    startCard();
    window->perform([this] {
        fx.form.punch.inBox.text = "8";
        fx.form.punchInKeyDown(hl::form::keys::kEnter);
        fx.form.punch.outBox.text = "16";
        fx.form.punchOutKeyDown(hl::form::keys::kEnter);
        // Insert in the IN box adds the break to the card: 8 to 16 is 8 hours, plus 0.25 gives
        // 8.25.
        fx.form.punchInKeyDown(hl::form::keys::kInsert);
    });
    // The card and its total box keep "." whatever the desktop's language.
    EXPECT_NE(fx.form.sheet.cellText(4, 3).find("0.25"), std::string::npos);
    EXPECT_EQ(fx.form.total.hoursBox.text, "8.25");
    EXPECT_EQ(find<QLineEdit>("txtGrandtot")->text(), "8.25");
}

TEST_F(SpanishLooksTest, CrewHeadingsAreNeverCut) {
    ASSERT_TRUE(catalogue.installed());
    open();
    action("summarizeCardsItem")->trigger();
    auto* lines = find<QTableView>("crewLines");
    ASSERT_NE(lines, nullptr);
    // For each column: the section is at least as wide as its hint, and each line of a heading
    // split at '\n' is narrower than the section.
    const auto check = [lines](const std::string& when) {
        QHeaderView* header = lines->horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int c = 0; c < lines->model()->columnCount(); ++c) {
            const QString heading = lines->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << when << " " << heading.toStdString();
            for (const QString& line : heading.split('\n'))
                EXPECT_LT(metrics.horizontalAdvance(line), header->sectionSize(c))
                    << when << " " << line.toStdString();
        }
    };
    check("nothing chosen");
    // The fake folder dialog answers with this folder; the summary is built while the test waits,
    // polled every 10 ms for up to 10 seconds.
    fx.dialogs.folderAnswers.push_back(HOURLEAF_TEST_DATA_DIR "/crew");
    QTest::mouseClick(find<QPushButton>("crewChooseFolder"), Qt::LeftButton);
    QDeadlineTimer deadline(10'000);
    while (!fx.form.summaries().crewWindow.summary && !deadline.hasExpired()) QTest::qWait(10);
    ASSERT_TRUE(fx.form.summaries().crewWindow.summary.has_value());
    QApplication::processEvents();
    ASSERT_GT(lines->model()->rowCount(), 1);
    check("a folder listed");
    // The date heading, "Fecha de tabulación", is whole.
    bool dateHeading = false;
    // simplified turns the newline splitting the heading into a space before the compare.
    for (int c = 0; c < lines->model()->columnCount(); ++c)
        dateHeading = dateHeading ||
                      lines->model()->headerData(c, Qt::Horizontal).toString().simplified() == "Fecha de tabulación";
    EXPECT_TRUE(dateHeading);
}

}  // namespace
