// The main window drawn at several sizes: every caption fits its box, no
// widget lies over another unless laid out to cover it, the window fits the
// screen, and every text reads on its background in a light and a dark theme.
//
// A DPI is simulated offscreen through the layout screen: twips become pixels
// at its DPI and fonts are scaled by its DPI over the test screen's, which is
// what a screen of that logical DPI does to both.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QScrollArea>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <cmath>
#include <iterator>
#include <tuple>

#include "form/translations.h"
#include "prefs/password_store.h"
#include "ui/qt_colours.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_help_viewer.h"
#include "ui/sheet_view.h"
#include "support/dark_palette.h"
#include "window_fixture.h"

namespace {

using hl::ui::contrastRatio;

// The states a test can drive the window into; caseName's table of names must stay in this order.
enum class State { Start, StartPanel, Options, OpenedCard, CardAndEditor };

class WindowLayoutTest : public hl::test::WindowFixture {
  protected:
    // Drives the window into a state by clicks, keys and menu actions, then drains the event queue
    // so the layout has settled before it is measured.
    void enter(State state) {
        switch (state) {
            case State::Start:
                break;
            case State::StartPanel:
                // Start shows the start panel; the assert stops the case if it does not appear.
                QTest::mouseClick(find<QPushButton>("cmdstart"), Qt::LeftButton);
                ASSERT_TRUE(find("framestart")->isVisible());
                break;
            case State::Options:
                action("mnuOpt")->trigger();
                ASSERT_TRUE(find("FrameOptions")->isVisible());
                break;
            case State::CardAndEditor: {
                // A card of one row, the row clicked: the Time Editor.
                QTest::mouseClick(find<QPushButton>("cmdstart"), Qt::LeftButton);
                QTest::keyClicks(find("txtempl"), "Ann");
                QTest::keyClick(find("txtempl"), Qt::Key_Return);
                // Return on the date box accepts the date as it stands; nothing is typed into it.
                QTest::keyClick(find("TxtHlcdate"), Qt::Key_Return);
                QTest::mouseClick(find<QPushButton>("CmdStartOK"), Qt::LeftButton);
                // An in punch then an out punch, each typed and confirmed with Return, which puts
                // one row on the card.
                for (auto [box, punch] : {std::pair{"txtin", "8a"}, std::pair{"txtout", "4p"}}) {
                    QTest::keyClicks(find(box), punch);
                    QTest::keyClick(find(box), Qt::Key_Return);
                }
                QTableView* body = window->grid()->bodyView();
                // Row 3, column 1 of the body is taken as that row; a click at its centre must
                // bring up the Time Editor, whose CmdEdit button is checked.
                const QRect r = body->visualRect(body->model()->index(3, 1));
                QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, r.center());
                ASSERT_TRUE(find("CmdEdit")->isVisible());
                break;
            }
            // Opens the test card through the queued answer and then also shows the options panel,
            // so this state measures both at once.
            case State::OpenedCard: {
                fx.dialogs.openAnswers.push_back(std::string(HOURLEAF_TEST_DATA_DIR "/crew12.hlc"));
                action("mnuFileOpen")->trigger();
                ASSERT_TRUE(fx.form.viewingSavedCard());
                action("mnuOpt")->trigger();
                break;
            }
        }
        // Runs for every state, Start included, so pending layout and show events are handled
        // before any check.
        QApplication::processEvents();
    }

    // Where the text of a label or button is laid out, and how.
    static bool textArea(QWidget* w, QRect& area, int& flags, QString& text) {
        // A label with no text has nothing to measure; otherwise its contents rect is shrunk by
        // the margin on all four sides, where QLabel draws its text.
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) return false;
            area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(),
                                              -l->margin());
            // The word-wrap flag is added so boundingRect wraps the text the way the label does;
            // without it a wrapped caption would be measured as one long line.
            flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            text = l->text();
            return true;
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            // The style's contents rect is the space left inside the button's bevel, which is what
            // the caption must fit.
            area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            // TextShowMnemonic keeps the ampersand that marks a shortcut out of the measured
            // width.
            flags = Qt::AlignCenter | Qt::TextShowMnemonic;
            text = b->text();
            return !text.isEmpty();
        }
        return false;
    }

    // The box the text's ink takes, in the widget's coordinates.
    static QRect inkOf(QWidget* w) {
        QRect area;
        int flags = 0;
        QString text;
        if (!textArea(w, area, flags, text)) return {};
        // An empty rect is returned when the widget has no text; an empty rect intersects nothing,
        // so such a widget never fails the ink check in checkNoOverlaps.
        return QFontMetrics(w->font()).boundingRect(area, flags, text);
    }

    // A widget may lie over another only when its "hourleafCovers" property lists the other's
    // object name.
    static bool coversOn(QWidget* over, QWidget* under) {
        return over->property("hourleafCovers").toStringList().contains(under->objectName());
    }

    // For each visible widget, the text's bounding rect must fit its area in width and height;
    // option rings and group box titles are checked as well.
    void checkCaptionsFit(const std::string& where) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get())) continue;
            QRect area;
            int flags = 0;
            QString text;
            if (textArea(w, area, flags, text)) {
                const QRect need = QFontMetrics(w->font()).boundingRect(area, flags, text);
                EXPECT_LE(need.width(), area.width())
                    << where << " " << w->objectName().toStdString() << " " << text.toStdString();
                EXPECT_LE(need.height(), area.height())
                    << where << " " << w->objectName().toStdString() << " " << text.toStdString();
            }
            // An option button holds its whole ring, as large as the DPI makes it.
            if (auto* r = qobject_cast<QRadioButton*>(w)) {
                QStyleOptionButton o;
                o.initFrom(r);
                // The ring scales with the layout's DPI from 96; a 13-pixel ring at 144 DPI needs
                // floor(19.5) = 19 pixels each way.
                const double scale = hl::ui::layoutScreen().dpi / 96.0;
                const int ring = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, r);
                EXPECT_GE(r->width(), std::floor(ring * scale))
                    << where << " " << r->objectName().toStdString();
                EXPECT_GE(r->height(), std::floor(ring * scale))
                    << where << " " << r->objectName().toStdString();
            }
            // Only the title's width is checked, against the whole box; a box without a title is
            // skipped.
            if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
                const int need = QFontMetrics(box->font()).horizontalAdvance(box->title());
                EXPECT_LE(need, box->width()) << where << " " << box->objectName().toStdString();
            }
        }
    }

    // No caption is drawn smaller than 8 points at the designed scale: the
    // fonts are compared with 8 points as the layout's DPI and fit draw them.
    void checkReadableSizes(const std::string& where) {
        // The smallest point size allowed at the current DPI and fit; a size at this floor is
        // printed in the message as 8 pt, and a smaller one below 8.
        const double floor = hl::ui::scaledPoints(8);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get())) continue;
            QRect area;
            int flags = 0;
            QString text;
            // The heading is checked even though textArea does not measure it.
            const bool heading = w->objectName() == "Txtclock";
            if (!heading && !textArea(w, area, flags, text)) continue;
            // The 0.01 slack absorbs rounding in font point sizes.
            EXPECT_GE(w->font().pointSizeF(), floor - 0.01)
                << where << " " << w->objectName().toStdString() << " at "
                << w->font().pointSizeF() * 8 / floor << " pt";
        }
    }

    // Checks siblings only: the direct children of the canvas and of each group box, so widgets in
    // different holders are never compared.
    void checkNoOverlaps(const std::string& where) {
        QList<QWidget*> parents{find("canvas")};
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) parents.push_back(box);
        for (QWidget* parent : parents) {
            if (!parent->isVisibleTo(window.get())) continue;
            QList<QWidget*> shown;
            // Child windows such as dialogs are left out; they lie on their own surface.
            for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!c->isWindow() && c->isVisibleTo(window.get())) shown.push_back(c);
            // Nothing is cut off by the edge of what holds it.
            for (QWidget* c : shown)
                EXPECT_TRUE(parent->rect().contains(c->geometry()))
                    << where << " " << c->objectName().toStdString() << " out of "
                    << parent->objectName().toStdString();
            // Each unordered pair is visited once.
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j) {
                    QWidget* a = shown[i];
                    QWidget* b = shown[j];  // made later: drawn over a
                    if (!a->geometry().intersects(b->geometry())) continue;
                    const std::string pair = where + " " + a->objectName().toStdString() + " / " +
                                             b->objectName().toStdString();
                    const bool aOverB = coversOn(a, b), bOverA = coversOn(b, a);
                    // Two widgets that intersect fail unless one of them names the other in its
                    // covers property.
                    if (!aOverB && !bOverA) {
                        ADD_FAILURE() << "overlap " << pair;
                        continue;
                    }
                    // When both name each other, b, the later one, is taken as the one over.
                    QWidget* over = bOverA ? b : a;
                    QWidget* under = bOverA ? a : b;
                    // The one over is stacked over the other.
                    EXPECT_GT(parent->children().indexOf(over), parent->children().indexOf(under))
                        << pair;
                    // It hides the other's text whole, being opaque, or keeps off it:
                    // never a letter or two hidden.
                    const QRect ink = inkOf(under).translated(under->pos());
                    // Counted as opaque: a widget that fills its own background, any table view,
                    // and Grid1.
                    const bool opaque = over->autoFillBackground() ||
                                        qobject_cast<QTableView*>(over) ||
                                        over->objectName() == "Grid1";
                    const bool hidesWhole = opaque && over->geometry().contains(ink);
                    EXPECT_TRUE(hidesWhole || !ink.intersects(over->geometry())) << pair;
                }
        }
    }
};

// One parameter of the size test: the layout DPI and the state to enter.
struct DpiCase {
    double dpi;
    State state;
};

// Used as the test name suffix and in failure messages; {144, State::Options} gives
// "144dpi_Options".
std::string caseName(const DpiCase& c) {
    static const char* const states[] = {"Start", "StartPanel", "Options", "OpenedCard",
                                         "CardAndEditor"};
    return std::to_string(static_cast<int>(c.dpi)) + "dpi_" + states[static_cast<int>(c.state)];
}

void PrintTo(const DpiCase& c, std::ostream* os) { *os << caseName(c); }

class WindowLayoutAtDpi : public WindowLayoutTest,
                          public ::testing::WithParamInterface<DpiCase> {};

TEST_P(WindowLayoutAtDpi, CaptionsFitAndNothingLiesOverAnotherUnlessMeantTo) {
    const DpiCase c = GetParam();
    // A screen large enough that the layout keeps its designed scale.
    screen = {c.dpi, QRect(0, 0, 4000, 3000)};
    open();
    // A screen of 4000 by 3000 is large enough at these DPIs that no shrinking to fit may happen.
    ASSERT_DOUBLE_EQ(hl::ui::layoutFit(), 1.0);
    enter(c.state);
    const std::string where = caseName(c);
    // Height is laid out in twips at 1440 per inch: 8550 with the options panel open, else 7560;
    // at 144 DPI that is 855 or 756 pixels.
    EXPECT_EQ(window->height(), std::lround(
                                    (fx.form.optionsOpen() ? 8550 : 7560) * c.dpi / 1440.0))
        << where;
    checkCaptionsFit(where);
    checkReadableSizes(where);
    checkNoOverlaps(where);
}

// Fourteen cases: every state at 96 and at 192 DPI, and every state but CardAndEditor at 144.
INSTANTIATE_TEST_SUITE_P(
    DpisAndStates, WindowLayoutAtDpi,
    ::testing::Values(DpiCase{96, State::Start}, DpiCase{96, State::StartPanel},
                      DpiCase{96, State::Options}, DpiCase{96, State::OpenedCard},
                      DpiCase{96, State::CardAndEditor}, DpiCase{192, State::CardAndEditor},
                      DpiCase{144, State::Start}, DpiCase{144, State::StartPanel},
                      DpiCase{144, State::Options}, DpiCase{144, State::OpenedCard},
                      DpiCase{192, State::Start}, DpiCase{192, State::StartPanel},
                      DpiCase{192, State::Options}, DpiCase{192, State::OpenedCard}),
    [](const ::testing::TestParamInfo<DpiCase>& info) { return caseName(info.param); });

// The program in Spanish, whose captions run longer: the catalogue and the
// locale are in place before the form is made, as the program has them.
struct InSpanish {
    // Default-constructed before the constructor body runs, so it keeps the default locale in
    // force before this object changed it.
    QLocale was;
    hl::form::Translations catalogue{QLocale(QLocale::Spanish, QLocale::Spain),
                                     QStringLiteral(HOURLEAF_TRANSLATIONS_DIR)};
    // The catalogue is built before the default locale changes, since members are initialised
    // before the constructor body runs.
    InSpanish() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    ~InSpanish() { QLocale::setDefault(was); }
};

// InSpanish comes first among the bases, so the catalogue and locale are in place before the
// fixture's form is built and are undone only after it is gone.
class WindowLayoutInSpanish : public InSpanish,
                              public WindowLayoutTest,
                              public ::testing::WithParamInterface<double> {};

TEST_P(WindowLayoutInSpanish, CaptionsFitAndNothingLiesOverAnother) {
    // Without the installed catalogue the captions would not be Spanish and the test would prove
    // nothing.
    ASSERT_TRUE(catalogue.installed());
    const double dpi = GetParam();
    screen = {dpi, QRect(0, 0, 4000, 3000)};
    const std::string where = "es " + std::to_string(static_cast<int>(dpi)) + "dpi";
    open();
    checkCaptionsFit(where + " start");
    checkReadableSizes(where + " start");
    enter(State::Options);
    checkCaptionsFit(where + " options");
    checkReadableSizes(where + " options");
    checkNoOverlaps(where + " options");
    // The options panel is closed before the start panel is entered.
    QTest::mouseClick(find<QPushButton>("CmdCloseOptions"), Qt::LeftButton);
    enter(State::StartPanel);
    checkCaptionsFit(where + " start panel");
    checkReadableSizes(where + " start panel");
    // The window is rebuilt over the same fx before the editor path, so that path starts from a
    // freshly opened window.
    window.reset();
    open();
    enter(State::CardAndEditor);
    checkCaptionsFit(where + " editor");
    checkReadableSizes(where + " editor");
    checkNoOverlaps(where + " editor");
}

INSTANTIATE_TEST_SUITE_P(Dpis, WindowLayoutInSpanish, ::testing::Values(96.0, 144.0, 192.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "dpi";
                         });

// A panel laid over other widgets must paint its own background there, so what is under it does
// not show through.
TEST_F(WindowLayoutTest, PanelsLaidOverOthersHideThem) {
    open();
    enter(State::StartPanel);
    // Left of the instructions, over the grid's header rows: the panel's own colour.
    QWidget* panel = find("framestart");
    // A point 180 by 400 twips into the panel, mapped to window coordinates; the assert makes sure
    // that point also lies over the grid.
    const QPoint spot = panel->mapTo(window.get(), QPoint(hl::ui::twipsToPixels(180),
                                                          hl::ui::twipsToPixels(400)));
    ASSERT_TRUE(window->grid()->geometry().contains(
        window->grid()->parentWidget()->mapFrom(window.get(), spot)));
    const QImage shot = window->grab().toImage();
    // The style shades a frame's inside a little.
    const QColor seen = shot.pixelColor(spot * shot.devicePixelRatio());
    const QColor own = panel->palette().color(QPalette::Window);
    // The summed channel difference may be up to 24, leaving room for the style's shading.
    EXPECT_LE(std::abs(seen.red() - own.red()) + std::abs(seen.green() - own.green()) +
                  std::abs(seen.blue() - own.blue()),
              24)
        << seen.name().toStdString() << " " << own.name().toStdString();
}

// For each available area, the widest window, with options open, must fit with its frame and start
// inside the area; only 1024 by 728 at 96 DPI keeps the designed scale.
TEST_F(WindowLayoutTest, TheWindowFitsTheAvailableScreenAndLiesOnIt) {
    struct Case {
        double dpi;
        QRect available;
        bool designedScale;
    };
    const Case cases[] = {
        {192, QRect(0, 0, 1920, 1040), false},  // a 1920 x 1080 screen at 200 %
        {96, QRect(0, 0, 1024, 728), true},     // 1024 x 768 at 100 %
        {96, QRect(0, 32, 800, 568), false},    // a panel at the top
    };
    for (const Case& c : cases) {
        screen = {c.dpi, c.available};
        // Each case builds a fresh window so it is laid out for that case's screen.
        window.reset();
        open();
        action("mnuOpt")->trigger();  // the wide window, the largest
        const std::string where = std::to_string(c.available.width()) + "x" +
                                  std::to_string(c.available.height());
        EXPECT_EQ(hl::ui::layoutFit() == 1.0, c.designedScale) << where;
        const QSize frame = window->frameGeometry().size() - window->size();
        // The frame is counted as at least 16 pixels wide and 48 tall, even if the platform
        // reports a thinner one.
        EXPECT_LE(window->width() + std::max(frame.width(), 16), c.available.width()) << where;
        EXPECT_LE(window->height() + std::max(frame.height(), 48), c.available.height()) << where;
        const QRect placed = window->frameGeometry();
        EXPECT_GE(placed.top(), c.available.top()) << where;
        EXPECT_GE(placed.left(), c.available.left()) << where;
        // The fonts shrink with the boxes.
        EXPECT_NEAR(find("canvas")->font().pointSizeF(), 8 * hl::ui::layoutFit() * c.dpi / 96, 0.01)
            << where;
        checkCaptionsFit(where);
    }
}

// Pure layout arithmetic, with no window shown.
TEST(WindowPlacement, AWindowLargerThanTheAreaKeepsItsTopLeftCornerOnScreen) {
    const QRect area(0, 30, 1000, 700);
    // Too large a window goes to the area's top-left corner; one that fits is centred: (1000 −
    // 800) / 2 = 100 and 30 + (700 − 500) / 2 = 130.
    EXPECT_EQ(hl::ui::placedOnScreen(QSize(1200, 900), area), QPoint(0, 30));
    EXPECT_EQ(hl::ui::placedOnScreen(QSize(800, 500), area), QPoint(100, 130));
    // At 96 DPI the 11820 by 8550 twip window is 788 by 570 pixels; with the 16 by 48 frame it
    // fits 1000 by 700, so the scale stays 1.
    EXPECT_DOUBLE_EQ(hl::ui::fittingScale(QSize(11820, 8550), 96, QSize(16, 48), area), 1.0);
    // At 192 DPI it would be 1140 tall; the scale returned must be the largest in hundredths that
    // keeps 1140 × s + 48 within 700.
    const double s = hl::ui::fittingScale(QSize(11820, 8550), 192, QSize(16, 48), area);
    EXPECT_LE(std::lround(8550 * 192 * s / 1440) + 48, 700);
    EXPECT_GT(std::lround(8550 * 192 * (s + 0.01) / 1440) + 48, 699);
}

// --- the other windows --------------------------------------------------

enum class OtherWindow { CardSummary, CrewSummary, PasswordSet, PasswordCheck, About, Help,
                         // The order here must match kOtherWindowNames, which is indexed by this
                         // enum.
                         MessageBox };

struct ScreenCase {
    const char* name;
    double dpi;
    QRect available;
};

// Name, DPI and available area of each screen; the test instantiation picks these by index.
const ScreenCase kScreens[] = {
    {"1920x1080_96dpi", 96, QRect(0, 0, 1920, 1040)},
    {"1920x1080_192dpi", 192, QRect(0, 0, 1920, 1040)},
    {"1920x1080_scale2", 96, QRect(0, 0, 960, 510)},  // 1920 x 1080 at 200 %, a panel below
    {"1366x768_144dpi", 144, QRect(0, 32, 1366, 704)},
    {"1024x768_120dpi", 120, QRect(0, 0, 1024, 728)},
};

const char* const kOtherWindowNames[] = {"CardSummary", "CrewSummary", "PasswordSet",
                                         "PasswordCheck", "About", "Help", "MessageBox"};

// Each secondary window, shown on each screen, must fit the available area with every button
// reachable.
class OtherWindowFits : public WindowLayoutTest,
                        public ::testing::WithParamInterface<std::tuple<OtherWindow, int>> {
  protected:
    // Whether a widget can be seen: inside the window, or in a part that scrolls.
    static bool reachable(QWidget* w, QWidget* in) {
        // A widget inside any scroll area below the window counts as reachable, since it can be
        // scrolled into view.
        for (QWidget* p = w->parentWidget(); p && p != in; p = p->parentWidget())
            if (qobject_cast<QScrollArea*>(p)) return true;
        // Otherwise the widget's whole rect, mapped into the window, must lie inside it.
        return in->rect().contains(QRect(w->mapTo(in, QPoint(0, 0)), w->size()));
    }

    // The window's frame within the available area and on it, its laid-out
    // contents at least their smallest size, every button reachable.
    static void checkFits(QWidget* shown, const QRect& available, const std::string& where) {
        // The window's size plus the frame allowance must fit the available area; its top-left
        // must lie at or past the area's top-left.
        const QSize outer = shown->size() + hl::ui::kWindowFrameAllowance;
        EXPECT_LE(outer.width(), available.width()) << where;
        EXPECT_LE(outer.height(), available.height()) << where;
        EXPECT_GE(shown->pos().x(), available.left()) << where;
        EXPECT_GE(shown->pos().y(), available.top()) << where;
        // The smallest-size check applies only to windows with a layout, since minimumSizeHint is
        // taken from it.
        if (shown->layout()) {
            const QSize least = shown->minimumSizeHint();
            EXPECT_LE(least.width(), shown->width()) << where;
            EXPECT_LE(least.height(), shown->height()) << where;
        }
        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(shown)) continue;
            EXPECT_TRUE(reachable(b, shown)) << where << " " << b->objectName().toStdString();
        }
    }
};

TEST_P(OtherWindowFits, OnTheAvailableScreen) {
    const auto [which, screenIndex] = GetParam();
    const ScreenCase& sc = kScreens[screenIndex];
    const std::string where =
        std::string(kOtherWindowNames[static_cast<int>(which)]) + " on " + sc.name;
    screen = {sc.dpi, sc.available};
    // A stored password is set before open() so that choosing the option below asks for it and the
    // check window shows.
    if (which == OtherWindow::PasswordCheck) fx.passwords.stored = hl::prefs::hashPassword("abc");
    open();
    QWidget* shown = nullptr;
    // Declared outside the switch so the help window it shows lives until the end of the test.
    hl::ui::QtHelpViewer help;
    switch (which) {
        case OtherWindow::CardSummary:
            // An opened card with figures and pay lines: the summary at its tallest.
            fx.dialogs.openAnswers.push_back(std::string(HOURLEAF_TEST_DATA_DIR "/crew12.hlc"));
            action("mnuFileOpen")->trigger();
            action("cardSummaryItem")->trigger();
            // A pay rate is entered so the gross pay line appears, making the summary as tall as
            // it gets.
            window->perform(
                [this] { fx.form.summaries().summaryPayFieldEdited(hl::PayField::Rate, "15.50"); });
            shown = find("cardSummaryWindow");
            ASSERT_TRUE(find("summaryGrossPay")->isVisibleTo(shown)) << where;
            break;
        case OtherWindow::CrewSummary: {
            action("summarizeCardsItem")->trigger();
            fx.dialogs.folderAnswers.push_back(HOURLEAF_TEST_DATA_DIR "/crew");
            QTest::mouseClick(find<QPushButton>("crewChooseFolder"), Qt::LeftButton);
            // The crew summary is polled every 10 ms for up to ten seconds; the assert after it
            // fails if it never arrived.
            QDeadlineTimer deadline(10'000);
            while (!fx.form.summaries().crewWindow.summary && !deadline.hasExpired()) QTest::qWait(10);
            ASSERT_TRUE(fx.form.summaries().crewWindow.summary.has_value()) << where;
            shown = find("crewSummaryWindow");
            break;
        }
        case OtherWindow::PasswordSet:
            action("mnuOpt")->trigger();
            QTest::mouseClick(find("Image3"), Qt::LeftButton);
            shown = find("FrmPasswordhlc");
            break;
        case OtherWindow::PasswordCheck:
            action("mnuOpt")->trigger();
            // At the middle of its box, where a user aims, whatever the ring's size.
            QTest::mouseClick(find<QRadioButton>("Optrnd4"), Qt::LeftButton);
            shown = find("FrmPasswordCk");
            break;
        case OtherWindow::About:
            action("mnuAbout")->trigger();
            shown = find("About");
            break;
        case OtherWindow::Help:
            // A help file that does not exist; the viewer is then found among the top-level
            // widgets by its object name.
            help.showContents(HOURLEAF_TEST_DATA_DIR "/no-such-help.html");
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "helpViewer") shown = w;
            break;
        case OtherWindow::MessageBox: {
            // A long warning, as a crew's refusals can make.
            std::string text;
            // Forty lines of warning, so the box is taller than the smaller screens allow without
            // scrolling.
            for (int i = 0; i < 40; ++i)
                text += "The file crew" + std::to_string(i) + ".hlc is not an Hourleaf card.\n";
            hl::ui::QtDialogs dialogs(window.get());
            // Queued before message() is called, so it runs once the modal box's own event loop is
            // running; it checks the box and accepts it, which lets message() return.
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                checkFits(box, sc.available, where);
                auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                ASSERT_NE(label, nullptr);
                EXPECT_TRUE(reachable(label, box)) << where;
                static_cast<QDialog*>(box)->accept();
            });
            dialogs.message(text, hl::form::Icon::Exclamation, "");
            // The checks ran inside the timer, so the shared checks below are skipped.
            return;
        }
    }
    ASSERT_NE(shown, nullptr) << where;
    ASSERT_TRUE(shown->isVisible()) << where;
    QApplication::processEvents();
    checkFits(shown, sc.available, where);
}

// Every window on every screen: seven windows by five screens, 35 cases.
INSTANTIATE_TEST_SUITE_P(
    WindowsAndScreens, OtherWindowFits,
    ::testing::Combine(::testing::Values(OtherWindow::CardSummary, OtherWindow::CrewSummary,
                                         OtherWindow::PasswordSet, OtherWindow::PasswordCheck,
                                         OtherWindow::About, OtherWindow::Help,
                                         OtherWindow::MessageBox),
                       ::testing::Range(0, static_cast<int>(std::size(kScreens)))),
    [](const ::testing::TestParamInfo<std::tuple<OtherWindow, int>>& info) {
        return std::string(kOtherWindowNames[static_cast<int>(std::get<0>(info.param))]) + "_" +
               kScreens[std::get<1>(info.param)].name;
    });

// --- colours ------------------------------------------------------------


class WindowContrastTest : public WindowLayoutTest,
                           public ::testing::WithParamInterface<bool> {
  protected:
    // Copied when the fixture is built, before any test changes the application palette.
    QPalette saved = QApplication::palette();
    // The window is destroyed before the palette is restored, so it never repaints under a palette
    // the next test did not choose.
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved);
    }

    // The colour behind a widget's text: its own if it paints it, else the
    // first painted one under it.
    static QColor behind(QWidget* w, QPalette::ColorRole role) {
        // Only the Window role is looked for up the parents; Base and Button are read from the
        // widget itself.
        if (role != QPalette::Window) return w->palette().color(role);
        // The first widget up the chain that fills its background, or the top window, decides the
        // colour behind.
        for (QWidget* p = w; p; p = p->parentWidget())
            if (p->autoFillBackground() || p->isWindow())
                return p->palette().color(QPalette::Window);
        return w->palette().color(role);
    }

    void checkContrast(const std::string& where) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get()) || w->objectName().isEmpty()) continue;
            // Labels and group boxes keep these roles; edit boxes and buttons change them below.
            QPalette::ColorRole back = QPalette::Window, fore = QPalette::WindowText;
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                text = l->text();
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                text = e->text();
                back = QPalette::Base;
                fore = QPalette::Text;
            } else if (auto* b = qobject_cast<QPushButton*>(w)) {
                text = b->text();
                back = QPalette::Button;
                fore = QPalette::ButtonText;
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                text = g->title();
            }
            // An unchecked option's ring reads on what lies behind it, as any
            // control's edge must (3:1).
            if (auto* r = qobject_cast<QRadioButton*>(w); r && !r->isChecked()) {
                const QColor under = behind(r, QPalette::Window);
                const QImage shot = r->grab().toImage();
                // Starts at 1.0, the lowest ratio there is, and keeps the best pixel of the ring's
                // grab against the colour behind it.
                double strongest = 1.0;
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x)
                        strongest = std::max(strongest, contrastRatio(shot.pixelColor(x, y), under));
                EXPECT_GE(strongest, 3.0) << where << " " << r->objectName().toStdString();
            }
            // Widgets without text, rings included, are done here.
            if (text.trimmed().isEmpty()) continue;
            const auto group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const double ratio = contrastRatio(w->palette().color(group, fore), behind(w, back));
            // Enabled text needs 4.5:1; disabled text, read from the Disabled group, needs 3:1.
            EXPECT_GE(ratio, w->isEnabled() ? 4.5 : 3.0)
                << where << " " << w->objectName().toStdString() << " " << text.toStdString();
        }
        auto* grid = window->grid()->bodyView();
        // The first four body rows in column 1; a row without its own text or background colour is
        // read in the grid's Text and Base palette colours.
        for (int r : {0, 1, 2, 3}) {
            const QModelIndex i = grid->model()->index(r, 1);
            const QColor t = i.data(Qt::ForegroundRole).value<QColor>();
            QColor b = i.data(Qt::BackgroundRole).value<QColor>();
            if (!b.isValid()) b = grid->palette().color(QPalette::Base);
            EXPECT_GE(contrastRatio(t.isValid() ? t : grid->palette().color(QPalette::Text), b),
                      4.5)
                << where << " grid row " << r;
        }
    }
};

TEST_P(WindowContrastTest, EveryTextReadsInTheTheme) {
    const bool dark = GetParam();
    // The dark palette comes from the test support; the light one is the style's standard palette.
    QApplication::setPalette(dark ? hl::test::darkPalette()
                                  : QApplication::style()->standardPalette());
    open();
    const std::string where = dark ? "dark" : "light";
    checkContrast(where + " start");
    enter(State::Options);
    checkContrast(where + " options");
    QTest::mouseClick(find<QPushButton>("CmdCloseOptions"), Qt::LeftButton);
    enter(State::StartPanel);
    checkContrast(where + " start panel");
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, WindowContrastTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Dark" : "Light");
                         });

// The palette changes after the window is open; after events are handled, every text must still
// read.
TEST_F(WindowContrastTest, AThemeChangedWhileOpenIsFollowed) {
    QApplication::setPalette(QApplication::style()->standardPalette());
    open();
    enter(State::Options);
    QApplication::setPalette(hl::test::darkPalette());
    QApplication::processEvents();
    checkContrast("light to dark");
}

// Colours from settings are applied as given, even with a low contrast between them.
TEST_F(WindowContrastTest, TheUsersOwnColoursAreAppliedAsChosen) {
    // A pale text on a pale background: the user's choice, kept.
    fx.settings.values["emptext"] = "12632256";  // 192,192,192
    fx.settings.values["empback"] = "14737632";  // 224,224,224
    open();
    auto* name = find<QLabel>("lblempl");
    EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(name->palette().color(QPalette::Window), QColor(224, 224, 224));
}

// Arguments, as the cases use them: text colour, whether it is fixed, background colour, whether
// it is fixed, and a grey; whichever side is not fixed is changed to read on the other.
TEST(ReadableColours, TheThemesSideGivesWayAndTwoFixedColoursStay) {
    using hl::ui::readableColours;
    const QColor grey(190, 190, 190);
    // A pastel background fixed, the theme's light text: the text turns dark.
    auto c = readableColours(QColor(240, 240, 240), false, QColor(255, 255, 128), true, grey);
    EXPECT_EQ(c.text, QColor(Qt::black));
    EXPECT_GE(contrastRatio(c.disabledText, c.back), 3.0);
    // A fixed red on a theme background that is too dark for it: a lighter red.
    c = readableColours(QColor(255, 0, 0), true, QColor(53, 53, 53), false, grey);
    EXPECT_GE(contrastRatio(c.text, c.back), 4.5);
    EXPECT_GT(c.text.red(), c.text.green());
    EXPECT_EQ(c.back, QColor(53, 53, 53));
    // Both fixed: as they are.
    c = readableColours(QColor(192, 192, 192), true, QColor(224, 224, 224), true, grey);
    EXPECT_EQ(c.text, QColor(192, 192, 192));
    EXPECT_EQ(c.back, QColor(224, 224, 224));
    // The ratio of black on white, 21, is the largest there is.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
}

}  // namespace
