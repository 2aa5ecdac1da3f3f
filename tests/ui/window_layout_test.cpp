// The main window drawn at several sizes: every caption fits its box, no
// widget lies over another unless laid out to cover it, the window fits the
// screen, and every text reads on its background in a light and a dark theme.
//
// A DPI is simulated offscreen through the layout screen: twips become pixels
// at its DPI and fonts are scaled by its DPI over the test screen's, which is
// what a screen of that logical DPI does to both.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <cmath>

#include "ui/qt_colours.h"
#include "ui/sheet_view.h"
#include "support/dark_palette.h"
#include "window_fixture.h"

namespace {

using hl::ui::contrastRatio;

enum class State { Start, StartPanel, Options, OpenedCard, CardAndEditor };

class WindowLayoutTest : public hl::test::WindowFixture {
  protected:
    void enter(State state) {
        switch (state) {
            case State::Start:
                break;
            case State::StartPanel:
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
                QTest::keyClick(find("TxtHlcdate"), Qt::Key_Return);
                QTest::mouseClick(find<QPushButton>("CmdStartOK"), Qt::LeftButton);
                for (auto [box, punch] : {std::pair{"txtin", "8a"}, std::pair{"txtout", "4p"}}) {
                    QTest::keyClicks(find(box), punch);
                    QTest::keyClick(find(box), Qt::Key_Return);
                }
                QTableView* body = window->grid()->bodyView();
                const QRect r = body->visualRect(body->model()->index(3, 1));
                QTest::mouseClick(body->viewport(), Qt::LeftButton, {}, r.center());
                ASSERT_TRUE(find("CmdEdit")->isVisible());
                break;
            }
            case State::OpenedCard: {
                fx.dialogs.openAnswers.push_back(std::string(HOURLEAF_TEST_DATA_DIR "/crew12.hlc"));
                action("mnuFileOpen")->trigger();
                ASSERT_TRUE(fx.form.viewingSavedCard());
                action("mnuOpt")->trigger();
                break;
            }
        }
        QApplication::processEvents();
    }

    // Where the text of a label or button is laid out, and how.
    static bool textArea(QWidget* w, QRect& area, int& flags, QString& text) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) return false;
            area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(),
                                              -l->margin());
            flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
            text = l->text();
            return true;
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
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
        return QFontMetrics(w->font()).boundingRect(area, flags, text);
    }

    static bool coversOn(QWidget* over, QWidget* under) {
        return over->property("hourleafCovers").toStringList().contains(under->objectName());
    }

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
            if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
                const int need = QFontMetrics(box->font()).horizontalAdvance(box->title());
                EXPECT_LE(need, box->width()) << where << " " << box->objectName().toStdString();
            }
        }
    }

    void checkNoOverlaps(const std::string& where) {
        QList<QWidget*> parents{find("canvas")};
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) parents.push_back(box);
        for (QWidget* parent : parents) {
            if (!parent->isVisibleTo(window.get())) continue;
            QList<QWidget*> shown;
            for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!c->isWindow() && c->isVisibleTo(window.get())) shown.push_back(c);
            // Nothing is cut off by the edge of what holds it.
            for (QWidget* c : shown)
                EXPECT_TRUE(parent->rect().contains(c->geometry()))
                    << where << " " << c->objectName().toStdString() << " out of "
                    << parent->objectName().toStdString();
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j) {
                    QWidget* a = shown[i];
                    QWidget* b = shown[j];  // made later: drawn over a
                    if (!a->geometry().intersects(b->geometry())) continue;
                    const std::string pair = where + " " + a->objectName().toStdString() + " / " +
                                             b->objectName().toStdString();
                    const bool aOverB = coversOn(a, b), bOverA = coversOn(b, a);
                    if (!aOverB && !bOverA) {
                        ADD_FAILURE() << "overlap " << pair;
                        continue;
                    }
                    QWidget* over = bOverA ? b : a;
                    QWidget* under = bOverA ? a : b;
                    // The one over is stacked over the other.
                    EXPECT_GT(parent->children().indexOf(over), parent->children().indexOf(under))
                        << pair;
                    // It hides the other's text whole, being opaque, or keeps off it:
                    // never a letter or two hidden.
                    const QRect ink = inkOf(under).translated(under->pos());
                    const bool opaque = over->autoFillBackground() ||
                                        qobject_cast<QTableView*>(over) ||
                                        over->objectName() == "Grid1";
                    const bool hidesWhole = opaque && over->geometry().contains(ink);
                    EXPECT_TRUE(hidesWhole || !ink.intersects(over->geometry())) << pair;
                }
        }
    }
};

struct DpiCase {
    double dpi;
    State state;
};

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
    ASSERT_DOUBLE_EQ(hl::ui::layoutFit(), 1.0);
    enter(c.state);
    const std::string where = caseName(c);
    EXPECT_EQ(window->height(), std::lround(
                                    (fx.form.optionsOpen() ? 8550 : 7560) * c.dpi / 1440.0))
        << where;
    checkCaptionsFit(where);
    checkNoOverlaps(where);
}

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

TEST_F(WindowLayoutTest, PanelsLaidOverOthersHideThem) {
    open();
    enter(State::StartPanel);
    // Left of the instructions, over the grid's header rows: the panel's own colour.
    QWidget* panel = find("framestart");
    const QPoint spot = panel->mapTo(window.get(), QPoint(hl::ui::twipsToPixels(180),
                                                          hl::ui::twipsToPixels(400)));
    ASSERT_TRUE(window->grid()->geometry().contains(
        window->grid()->parentWidget()->mapFrom(window.get(), spot)));
    const QImage shot = window->grab().toImage();
    // The style shades a frame's inside a little.
    const QColor seen = shot.pixelColor(spot * shot.devicePixelRatio());
    const QColor own = panel->palette().color(QPalette::Window);
    EXPECT_LE(std::abs(seen.red() - own.red()) + std::abs(seen.green() - own.green()) +
                  std::abs(seen.blue() - own.blue()),
              24)
        << seen.name().toStdString() << " " << own.name().toStdString();
}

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
        window.reset();
        open();
        action("mnuOpt")->trigger();  // the wide window, the largest
        const std::string where = std::to_string(c.available.width()) + "x" +
                                  std::to_string(c.available.height());
        EXPECT_EQ(hl::ui::layoutFit() == 1.0, c.designedScale) << where;
        const QSize frame = window->frameGeometry().size() - window->size();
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

TEST(WindowPlacement, AWindowLargerThanTheAreaKeepsItsTopLeftCornerOnScreen) {
    const QRect area(0, 30, 1000, 700);
    EXPECT_EQ(hl::ui::placedOnScreen(QSize(1200, 900), area), QPoint(0, 30));
    EXPECT_EQ(hl::ui::placedOnScreen(QSize(800, 500), area), QPoint(100, 130));
    EXPECT_DOUBLE_EQ(hl::ui::fittingScale(QSize(11820, 8550), 96, QSize(16, 48), area), 1.0);
    const double s = hl::ui::fittingScale(QSize(11820, 8550), 192, QSize(16, 48), area);
    EXPECT_LE(std::lround(8550 * 192 * s / 1440) + 48, 700);
    EXPECT_GT(std::lround(8550 * 192 * (s + 0.01) / 1440) + 48, 699);
}

// --- colours ------------------------------------------------------------


class WindowContrastTest : public WindowLayoutTest,
                           public ::testing::WithParamInterface<bool> {
  protected:
    QPalette saved = QApplication::palette();
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved);
    }

    // The colour behind a widget's text: its own if it paints it, else the
    // first painted one under it.
    static QColor behind(QWidget* w, QPalette::ColorRole role) {
        if (role != QPalette::Window) return w->palette().color(role);
        for (QWidget* p = w; p; p = p->parentWidget())
            if (p->autoFillBackground() || p->isWindow())
                return p->palette().color(QPalette::Window);
        return w->palette().color(role);
    }

    void checkContrast(const std::string& where) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get()) || w->objectName().isEmpty()) continue;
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
            if (text.trimmed().isEmpty()) continue;
            const auto group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const double ratio = contrastRatio(w->palette().color(group, fore), behind(w, back));
            EXPECT_GE(ratio, w->isEnabled() ? 4.5 : 3.0)
                << where << " " << w->objectName().toStdString() << " " << text.toStdString();
        }
        auto* grid = window->grid()->bodyView();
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

TEST_F(WindowContrastTest, AThemeChangedWhileOpenIsFollowed) {
    QApplication::setPalette(QApplication::style()->standardPalette());
    open();
    enter(State::Options);
    QApplication::setPalette(hl::test::darkPalette());
    QApplication::processEvents();
    checkContrast("light to dark");
}

TEST_F(WindowContrastTest, TheUsersOwnColoursAreAppliedAsChosen) {
    // A pale text on a pale background: the user's choice, kept.
    fx.settings.values["emptext"] = "12632256";  // 192,192,192
    fx.settings.values["empback"] = "14737632";  // 224,224,224
    open();
    auto* name = find<QLabel>("lblempl");
    EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(name->palette().color(QPalette::Window), QColor(224, 224, 224));
}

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
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
}

}  // namespace
