// The main window's layout: where each widget sits (in twips, as designed),
// its font and picture, the toolbar and the menus. Binding the widgets to the
// model and rendering it are main_window.cpp's.
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "about_box.h"
#include "accessibility.h"
#include "qt_colours.h"
#include "font_fit.h"
#include "qt_key_events.h"
#include "line_breaks.h"
#include "password_dialogs.h"
#include "pictures.h"
#include "prefs/colours.h"
#include "sheet_table_model.h"
#include "sheet_view.h"
#include "startup_phases.h"
#include "twips.h"

namespace hl::ui {

using hl::form::Control;
using hl::form::MainForm;

namespace {

QFont fontOf(const QWidget* w, bool bold, int pointSize = 0) {
    QFont f = w->font();
    f.setBold(bold);
    if (pointSize > 0) f.setPointSizeF(scaledPoints(pointSize));
    return f;
}

// A label whose left end lies under a button keeps its text right of it.
// The widget is laid out over the named ones on purpose.
void covers(QWidget* w, const QStringList& names) { w->setProperty("hourleafCovers", names); }

void clearOf(QLabel* label, QWidget* button) {
    const int gap = std::max(2, button->width() / 4);
    QMargins m = label->contentsMargins();
    m.setLeft(std::max(m.left(), button->geometry().right() + 1 - label->x() + gap));
    label->setContentsMargins(m);
    covers(button, {label->objectName()});
}

// A picture or caption that acts on a click shows the pointing hand.
QWidget* link(QWidget* w) {
    w->setCursor(Qt::PointingHandCursor);
    return w;
}


// The picture drawn for a toolbar command when the desktop's icon theme has
// none.
std::optional<Drawn> drawnPicture(hl::form::CommandId id) {
    using C = hl::form::CommandId;
    switch (id) {
        case C::OpenCard: return Drawn::Open;
        case C::SaveCard: return Drawn::Save;
        case C::EraseCard: return Drawn::Erase;
        case C::PrintCard: return Drawn::Print;
        case C::Options: return Drawn::Options;
        case C::Calculator: return Drawn::Calculator;
        case C::HelpContents: return Drawn::Help;
        case C::Exit: return Drawn::Exit;
        case C::ExportPdf:
        case C::ExportCsv:
        case C::CorrectCard:
        case C::VerifyCard:
        case C::Undo:
        case C::Redo:
        case C::SmallFont:
        case C::LargeFont:
        case C::SoundsOn:
        case C::SoundsOff:
        case C::CardSummary:
        case C::SummarizeCards:
        case C::Employees:
        case C::About:
        case C::Count: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Drawn> MainWindow::buildToolbar(QWidget* canvas) {
    std::vector<Drawn> drawnShown;
    m_toolbar = new QToolBar(canvas);
    m_toolbar->setObjectName("Toolbar1");
    m_toolbar->setAccessibleName(QCoreApplication::translate("Hourleaf", "Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setGeometry(0, 0, twipsToPixels(hl::form::kNarrowWidth), twipsToPixels(660));
    m_toolbar->setIconSize(QSize(twipsToPixels(360), twipsToPixels(360)));
    for (int i = 1; i < static_cast<int>(m_form.toolbar.buttons.size()); ++i) {
        const hl::form::ToolButton& t = m_form.toolbar.buttons[i];
        const QString name = QStringLiteral("Toolbar1_%1").arg(i);
        QAction* a = nullptr;
        switch (t.kind) {
            case hl::form::ToolKind::Separator:
                a = m_toolbar->addSeparator();
                break;
            case hl::form::ToolKind::Spacer: {
                auto* gap = new QWidget(m_toolbar);
                gap->setFixedWidth(twipsToPixels(t.widthTwips));
                a = m_toolbar->addWidget(gap);
                break;
            }
            case hl::form::ToolKind::Button: {
                const hl::form::CommandId id = *t.command;
                const char* theme = hl::form::commandEntry(id).icon;
                const auto drawn = drawnPicture(id);
                const QIcon icon = theme == nullptr ? QIcon()
                                   : drawn          ? QIcon::fromTheme(theme, drawnIcon(*drawn))
                                                    : QIcon::fromTheme(theme);
                if (theme != nullptr && drawn && !QIcon::hasThemeIcon(theme))
                    drawnShown.push_back(*drawn);
                a = m_toolbar->addAction(icon, QString::fromStdString(t.tip));
                a->setToolTip(QString::fromStdString(t.tip));
                connect(a, &QAction::triggered, this,
                        [this, id] { perform([this, id] { m_form.runCommand(id); }); });
                if (QWidget* w = m_toolbar->widgetForAction(a)) {
                    w->setObjectName(name);
                    w->setAccessibleName(QString::fromStdString(t.tip));
                }
                m_tools[i] = a;
                break;
            }
        }
        a->setObjectName(name);
    }
    return drawnShown;
}

void MainWindow::buildWidgets(QWidget* canvas) {
    MainForm& f = m_form;
    auto* start =
        button(f.startPanel.startButton, canvas, 720, 840, 1455, 855, &MainForm::startClicked);
    start->setFont(fontOf(start, true));

    // The punch entry frame. Its caption is bold; its controls are not.
    auto* entry = frame(f.punch.frame, canvas, 720, 2160, 1455, 2295);
    entry->setFont(fontOf(entry, true));
    std::vector<QWidget*> plain;
    // Taller and wider than designed (centred over the clock in use), so that
    // the heading reads at the least caption size.
    auto* clock = edit(f.punch.clockHeading, entry, 120, 330, 1215, 255);
    static_cast<QLineEdit*>(clock)->setFrame(false);
    // A heading, not a box: it shows and takes no keys.
    markDisplay(clock);
    clock->setFocusPolicy(Qt::NoFocus);
    clock->setFont(fontOf(clock, false));
    // A frameless line edit keeps a pixel above and below its text.
    fitFontToArea(clock, QString::fromStdString(f.punch.clockHeading.text), Qt::AlignCenter,
                  clock->rect().adjusted(2, 1, -2, -1));
    plain.push_back(label(f.punch.clockLabel, entry, 240, 600, 975, 255, true));
    plain.push_back(label(f.punch.inLabel, entry, 120, 1125, 255, 255));
    plain.push_back(edit(f.punch.inBox, entry, 480, 1080, 735, 285));
    plain.push_back(label(f.punch.outLabel, entry, 60, 1725, 375, 255));
    plain.push_back(edit(f.punch.outBox, entry, 480, 1680, 735, 285));
    plain.push_back(label(f.editor.breakHint, entry, 120, 960, 1215, 855));
    plain.push_back(
        button(f.editor.deleteButton, entry, 240, 600, 1095, 255, &MainForm::deleteRowClicked));
    plain.push_back(
        button(f.editor.editButton, entry, 240, 960, 1095, 255, &MainForm::editRowClicked));
    plain.push_back(
        button(f.editor.insertButton, entry, 240, 1320, 1095, 255, &MainForm::insertRowClicked));
    plain.push_back(edit(f.editor.rowBox, entry, 120, 1800, 1215, 285));
    for (QWidget* w : plain) w->setFont(fontOf(w, false));

    label(f.saved.listHeading, canvas, 360, 4560, 2175, 255);
    QWidget* list = savedList(f.saved.list, canvas, 240, 4800, 2295, 1740);
    // The list's top edge meets the heading's last pixels, below its text.
    covers(list, {QString(f.saved.listHeading.name)});
    list->setFont(fontOf(list, true));

    auto* empl = frame(f.employee.frame, canvas, 2760, 720, 3855, 975);
    label(f.employee.heading, empl, 120, 200, 3615, 255);
    auto* name = label(f.employee.name, empl, 120, 480, 3615, 405, true, true);
    name->setFont(fontOf(name, true, 12));

    auto* saved = label(f.saved.notice, canvas, 3000, 840, 3375, 615);
    saved->setFont(fontOf(saved, true, 12));
    bindingOf(saved)->opaque = true;
    markDisplay(edit(f.saved.filePath, canvas, 2880, 1560, 3660, 285));

    // The grid with its drop shadow behind it.
    markDecorative(label(f.gridShadow, canvas, 3120, 2040, 3555, 3135));
    m_model = new SheetTableModel(f.sheet, this);
    m_grid = new SheetView(m_model, canvas);
    m_grid->setGeometry(twipsRect(2880, 1920, 3660, 3150));
    covers(m_grid, {QString(f.gridShadow.name)});
    m_grid->bodyView()->installEventFilter(this);
    connect(m_grid, &SheetView::cellClicked, this, [this](int row, int) {
        if (!m_form.sheet.enabled) return;
        perform([this, row] { m_form.gridClicked(row); });
    });

    // The start panel lies over the grid while it is open.
    auto* startPanel = frame(f.startPanel.frame, canvas, 2760, 1680, 3975, 3615);
    bindingOf(startPanel)->opaque = true;
    covers(startPanel, {"Grid1", QString(f.gridShadow.name), QString(f.employee.frame.name)});
    label(f.startPanel.instructions, startPanel, 240, 300, 3495, 855, false, true);
    auto* emplBox = edit(f.startPanel.employeeBox, startPanel, 480, 1260, 3015, 405, true);
    setFontWhenShown(emplBox, fontOf(emplBox, true, 12));
    label(f.startPanel.dateHeading, startPanel, 480, 1860, 3015, 255, false, true);
    auto* date = edit(f.startPanel.dateBox, startPanel, 480, 2160, 3015, 405, true);
    setFontWhenShown(date, fontOf(date, true, 12));
    button(f.startPanel.okButton, startPanel, 1380, 2850, 1215, 495, &MainForm::startOkClicked);

    auto* tot = frame(f.total.frame, canvas, 2760, 5400, 3855, 1095);
    tot->setMouseTracking(true);
    label(f.total.roundingHeading, tot, 120, 150, 1935, 255);
    label(f.total.roundingCaption, tot, 120, 420, 1935, 615, true, true);
    // The note for an opened file is longer than the caption: it takes the
    // heading's place too, to read at the least caption size.
    auto* note = label(f.total.savedRoundingNote, tot, 120, 150, 1935, 885, true, true);
    bindingOf(note)->opaque = true;
    covers(note, {QString(f.total.roundingCaption.name), QString(f.total.roundingHeading.name)});
    auto* total = edit(f.total.hoursBox, tot, 2280, 330, 1455, 375, true);
    total->setFont(fontOf(total, true));
    markDisplay(total);
    total->setMouseTracking(true);
    label(f.total.hoursLabel, tot, 2280, 750, 1455, 255, false, true);

    // Keys, clicks and mouse moves of the model's handlers.
    onKeys(f.punch.inBox, &MainForm::punchInKeyPress, &MainForm::punchInKeyDown);
    onKeys(f.punch.outBox, &MainForm::punchOutKeyPress, &MainForm::punchOutKeyDown);
    onKeys(f.startPanel.employeeBox, &MainForm::employeeKeyPress);
    onKeys(f.startPanel.dateBox, &MainForm::dateKeyPress);
    onKeys(f.editor.rowBox, &MainForm::rowBoxKeyPress);
    onMouseMove(f.total.hoursBox, &MainForm::totalHoursMouseMoved);
    onMouseMove(f.total.frame, &MainForm::totalFrameMouseMoved);
}

void MainWindow::buildLazyParts() {
    const MainForm& f = m_form;
    // The panel lies right of the narrow window's edge: it shows when the
    // window widens.
    const bool options = !m_optionsBuilt && f.options.frame.visible && f.optionsOpen();
    const bool popups =
        !m_popupsBuilt &&
        (f.total.wageTip.visible || f.options.keypadHelp.visible || f.options.keyboardHelp.visible);
    if (options) buildOptionsPanel();
    if (popups) buildPopups();
    if (!options && !popups) return;
    setAccessibleNames();
    // The pop-ups lie over everything else, the options panel included.
    if (m_popupsBuilt)
        for (const Control* c : {&f.total.wageTip, &f.options.keypadHelp, &f.options.keyboardHelp})
            widgetFor(*c)->raise();
}

void MainWindow::buildOptionsPanel() {
    m_optionsBuilt = true;
    MainForm& f = m_form;
    // The options panel, right of the narrow window's edge.
    auto* opts = frame(f.options.frame, m_canvas, 7320, 720, 4095, 6975);
    auto* style = frame(f.options.clockFrame, opts, 240, 240, 1935, 3975);
    const std::vector<hl::form::OptionButton*> clocks{
        &f.options.twelveHourOption, &f.options.twentyFourHourOption, &f.options.decimalOption};
    // Each option button lies over the left end of its label: the caption's
    // leading blanks made room for it in another face; the label keeps the
    // room itself, so no face can bring the text under the button.
    for (auto [lbl, opt, y, handler] :
         {std::tuple{&f.options.twelveHourLabel, &f.options.twelveHourOption, 360,
                     &MainForm::twelveHourClicked},
          std::tuple{&f.options.twentyFourHourLabel, &f.options.twentyFourHourOption, 720,
                     &MainForm::twentyFourHourClicked},
          std::tuple{&f.options.decimalLabel, &f.options.decimalOption, 1080,
                     &MainForm::decimalClicked}}) {
        auto* l = static_cast<QLabel*>(label(*lbl, style, 120, y, 1635, 270, true));
        QWidget* button = option(*opt, style, 360, y + 40, 255, 195, handler, clocks);
        clearOf(l, button);
        bindingOf(l)->collapseBlanks = true;
    }
    label(f.options.clockInstructions, style, 120, 1440, 1635, 1755, true, true);
    link(image(f.options.keypadHelpPicture, style, 360, 3240, 420, 420,
               QIcon::fromTheme("input-keyboard", drawnIcon(Drawn::Keyboard))));
    link(label(f.options.keypadHelpLink, style, 840, 3360, 975, 255));

    // Wider than designed, into the panel's right margin: only so do the
    // rounding captions read at the least caption size.
    auto* rounding = frame(f.options.roundingFrame, opts, 2280, 240, 1725, 3975);
    // Their runs of blanks were made to wrap the captions in another face:
    // the label wraps the words itself. The captions take the frame's height
    // down to the padlock and its widened width, so that they wrap at a
    // readable size.
    // The label keeps clear of the option button over its left end.
    const std::vector<hl::form::OptionButton*> rounds{&f.options.roundMinuteOption,
                                                      &f.options.roundRowQuarterOption,
                                                      &f.options.roundTotalQuarterOption};
    for (auto [c, opt, y, h, optionY, handler] :
         {std::tuple{&f.options.roundMinuteLabel, &f.options.roundMinuteOption, 300, 780, 360,
                     &MainForm::roundMinuteClicked},
          std::tuple{&f.options.roundRowQuarterLabel, &f.options.roundRowQuarterOption, 1140,
                     1000, 1200, &MainForm::roundRowQuarterClicked},
          std::tuple{&f.options.roundTotalQuarterLabel, &f.options.roundTotalQuarterOption, 2190,
                     1000, 2250, &MainForm::roundTotalQuarterClicked}}) {
        auto* l = static_cast<QLabel*>(label(*c, rounding, 120, y, 1485, h, true, true));
        bindingOf(l)->collapseBlanks = true;
        clearOf(l, option(*opt, rounding, 150, optionY, 175, 375, handler, rounds));
    }
    // The padlock on its red square.
    markDecorative(label(f.options.padlockSquare, rounding, 120, 3360, 480, 480));
    QWidget* padlock = link(image(f.options.padlock, rounding, 120, 3360, 480, 480,
                                  QIcon(padlockPixmap(twipsToPixels(480)))));
    covers(padlock, {QString(f.options.padlockSquare.name)});
    label(f.options.passwordCaption, rounding, 720, 3240, 735, 615);

    auto* breaks = frame(f.options.breaksFrame, opts, 240, 4320, 3645, 1695);
    label(f.options.breakAdditionHeading, breaks, 120, 300, 1455, 435);
    edit(f.options.breakAdditionBox, breaks, 1680, 330, 735, 285);
    bindingOf(label(f.options.breakAdditionHours, breaks, 2520, 360, 1005, 255))->localNumber = true;
    // The deduction's row lies a little lower and the keyboard help right of
    // the headings, so that both headings wrap below themselves at the least
    // caption size.
    label(f.options.breakDeductionHeading, breaks, 120, 900, 1455, 435);
    edit(f.options.breakDeductionBox, breaks, 1680, 930, 735, 285);
    bindingOf(label(f.options.breakDeductionHours, breaks, 2520, 960, 1005, 255))->localNumber =
        true;
    link(image(f.options.keyboardHelpPicture, breaks, 1680, 1260, 330, 330,
               QIcon::fromTheme("help-contents", drawnIcon(Drawn::Help))));
    link(label(f.options.keyboardHelpLink, breaks, 2040, 1320, 1455, 255));
    button(f.options.closeButton, opts, 1440, 6075, 1215, 800, &MainForm::closeOptionsClicked);
    onKeys(f.options.breakAdditionBox, &MainForm::breakAdditionKeyPress);
    onKeys(f.options.breakDeductionBox, &MainForm::breakDeductionKeyPress);
    onClick(f.options.keypadHelpPicture, &MainForm::keypadPictureClicked);
    onClick(f.options.keypadHelpLink, &MainForm::keypadLinkClicked);
    onClick(f.options.keyboardHelpPicture, &MainForm::keyboardPictureClicked);
    onClick(f.options.keyboardHelpLink, &MainForm::keyboardLinkClicked);
    onClick(f.options.padlock, &MainForm::padlockClicked);
}

void MainWindow::buildPopups() {
    m_popupsBuilt = true;
    MainForm& f = m_form;
    // The pop-ups lie over everything else.
    for (auto [c, x, y, w, h] : {std::tuple{&f.total.wageTip, 3840, 4680, 2295, 855},
                                 std::tuple{&f.options.keypadHelp, 5880, 1200, 1695, 3495},
                                 std::tuple{&f.options.keyboardHelp, 7680, 3240, 3135, 1695}}) {
        QWidget* pop = multiEdit(*c, m_canvas, x, y, w, h);
        markDisplay(pop);
        pop->raise();
    }
    link(widgetFor(f.options.keypadHelp));
    link(widgetFor(f.options.keyboardHelp));
    widgetFor(f.total.wageTip)->setMouseTracking(true);
    static_cast<QPlainTextEdit*>(widgetFor(f.total.wageTip))->viewport()->setMouseTracking(true);
    onClick(f.options.keypadHelp, &MainForm::keypadHelpClicked);
    onClick(f.options.keyboardHelp, &MainForm::keyboardHelpClicked);
    onMouseMove(f.total.wageTip, &MainForm::wageTipMouseMoved);
}

QMenu* MainWindow::addMenu(QMenu* parent, hl::form::MenuItem& item) {
    const QString caption = QString::fromStdString(item.caption);
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(QString(item.name) + "Menu");
    m->menuAction()->setObjectName(item.name);
    m_actions[item.name] = m->menuAction();
    return m;
}

QAction* MainWindow::addItem(QMenu* menu, hl::form::MenuItem& item, std::function<void()> handler,
                             bool checkable) {
    QAction* a = addAction(menu, item.name, QString::fromStdString(item.caption), handler);
    a->setCheckable(checkable);
    QList<QKeySequence> keys;
    for (const std::string& k : item.shortcuts)
        keys.push_back(QKeySequence(QString::fromStdString(k), QKeySequence::PortableText));
    // The first is the one the menu shows.
    a->setShortcuts(keys);
    m_actions[item.name] = a;
    // Its keys work through the window while the menu holds nothing yet.
    if (!keys.isEmpty()) QWidget::addAction(a);
    return a;
}

QAction* MainWindow::addAction(QMenu* menu, const QString& name, const QString& caption,
                               std::function<void()> handler) {
    QAction* a = menu ? menu->addAction(caption) : new QAction(caption, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, handler] {
        // A shortcut never acts behind a box that waits for an answer.
        if (m_form.modalOpen()) return;
        perform(handler);
    });
    return a;
}

void MainWindow::fillOnFirstShow(QMenu* menu, std::function<void(QMenu*)> fill) {
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(menu, &QMenu::aboutToShow, this, [this, menu, once, fill = std::move(fill)] {
        disconnect(*once);
        markStartupPhase("deferred:menu_items");
        fill(menu);
        renderMenus();
    });
}

void MainWindow::putItems(QMenu* menu, std::initializer_list<const hl::form::MenuItem*> items) {
    for (const hl::form::MenuItem* item : items) {
        if (item == nullptr)
            menu->addSeparator();
        else
            menu->addAction(m_actions.at(item->name));
    }
}

void MainWindow::buildMenus() {
    MainForm& f = m_form;
    using C = hl::form::CommandId;
    const auto item = [&f](C id) -> const hl::form::MenuItem* { return &f.command(id); };
    // The menu bar's titles are in the first paint, the menus' contents are
    // not: each menu is filled when it first opens. The items are made now,
    // so that the model's states reach them and their keys work at once.
    for (std::size_t i = 0; i < hl::form::kCommandCount; ++i) {
        const auto id = static_cast<C>(i);
        const hl::form::CommandEntry& entry = hl::form::commandEntry(id);
        if (entry.name == nullptr) continue;  // on the toolbar only
        addItem(nullptr, f.command(id), [this, id] { m_form.runCommand(id); }, entry.checkable);
    }

    fillOnFirstShow(addMenu(nullptr, f.menus.file), [this, &f, item](QMenu* file) {
        putItems(file, {item(C::OpenCard)});
        m_recentMenu = addMenu(file, f.menus.openRecent);
        m_recentMenu->setToolTipsVisible(true);  // the full path of an entry shortened in its caption
        putItems(file, {item(C::SaveCard), nullptr, item(C::EraseCard), nullptr,
                        item(C::PrintCard), item(C::ExportPdf), item(C::ExportCsv), nullptr,
                        item(C::CorrectCard), item(C::VerifyCard), nullptr, item(C::Exit)});
    });
    fillOnFirstShow(addMenu(nullptr, f.menus.edit), [this, item](QMenu* edit) {
        putItems(edit, {item(C::Undo), item(C::Redo)});
    });
    menuBar()->addAction(m_actions.at(f.command(C::Options).name));
    fillOnFirstShow(addMenu(nullptr, f.menus.settings), [this, &f, item](QMenu* settings) {
        fillSettingsMenu(settings);
        QMenu* reports = addMenu(settings, f.menus.reports);
        putItems(reports, {item(C::SmallFont), item(C::LargeFont)});
        QMenu* sounds = addMenu(settings, f.menus.sounds);
        putItems(sounds, {item(C::SoundsOn), item(C::SoundsOff)});
    });
    fillOnFirstShow(addMenu(nullptr, f.menus.tools), [this, item](QMenu* tools) {
        putItems(tools, {item(C::CardSummary), item(C::SummarizeCards), item(C::Employees)});
    });
    fillOnFirstShow(addMenu(nullptr, f.menus.help), [this, item](QMenu* help) {
        putItems(help, {item(C::About), item(C::HelpContents)});
    });
}

void MainWindow::fillSettingsMenu(QMenu* settings) {
    const auto call = [this](void (MainForm::*h)()) -> std::function<void()> {
        return [this, h] { std::invoke(h, m_form); };
    };
    // The colour items' captions are translated here, where they are made.
    const auto shown = [](const char* caption) {
        return QCoreApplication::translate("Hourleaf", caption);
    };
    QMenu* colour = settings->addMenu(shown(QT_TRANSLATE_NOOP("Hourleaf", "Color")));
    colour->setObjectName("mnuColorMenu");
    colour->menuAction()->setObjectName("mnuColor");
    using hl::prefs::ColourArea;
    const auto area = [this, shown](QMenu* menu, ColourArea a, const char* caption) {
        const std::string_view name = hl::prefs::colourArea(a).menuItem;
        addAction(menu, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                  shown(caption), [this, a] { m_form.colourItemClicked(a); });
    };
    const char* const background = QT_TRANSLATE_NOOP("Hourleaf", "Background");
    const char* const textColour = QT_TRANSLATE_NOOP("Hourleaf", "Text Color");
    QMenu* employee = colour->addMenu(shown(QT_TRANSLATE_NOOP("Hourleaf", "Employee")));
    QMenu* current = employee->addMenu(shown(QT_TRANSLATE_NOOP("Hourleaf", "Current Entry")));
    area(current, ColourArea::EmplCurBack, background);
    area(current, ColourArea::EmplCurText, textColour);
    QMenu* savedList =
        employee->addMenu(shown(QT_TRANSLATE_NOOP("Hourleaf", "Hourleafs Saved List")));
    area(savedList, ColourArea::EmplListBack, background);
    area(savedList, ColourArea::EmplListText, textColour);
    QMenu* grid = colour->addMenu(shown(QT_TRANSLATE_NOOP("Hourleaf", "Grid")));
    area(grid, ColourArea::GridFixed, QT_TRANSLATE_NOOP("Hourleaf", "Fixed Background"));
    area(grid, ColourArea::GridFixedText, QT_TRANSLATE_NOOP("Hourleaf", "Fixed Text Color"));
    area(grid, ColourArea::FixedGridlines, QT_TRANSLATE_NOOP("Hourleaf", "Fixed Grid Line Color"));
    grid->addSeparator();
    area(grid, ColourArea::GridBack, QT_TRANSLATE_NOOP("Hourleaf", "Grid Background"));
    area(grid, ColourArea::GridText, QT_TRANSLATE_NOOP("Hourleaf", "Grid Text Color"));
    area(grid, ColourArea::Gridlines, QT_TRANSLATE_NOOP("Hourleaf", "Grid Line Color"));
    for (auto [caption, back, text] :
         {std::tuple{QT_TRANSLATE_NOOP("Hourleaf", "Time In"), ColourArea::TimeInBack,
                     ColourArea::TimeInText},
          std::tuple{QT_TRANSLATE_NOOP("Hourleaf", "Time Out"), ColourArea::TimeOutBack,
                     ColourArea::TimeOutText},
          std::tuple{QT_TRANSLATE_NOOP("Hourleaf", "Total Hours"), ColourArea::TotHoursBack,
                     ColourArea::TotHoursText}}) {
        QMenu* m = colour->addMenu(shown(caption));
        area(m, back, background);
        area(m, text, textColour);
    }
    colour->addSeparator();
    addAction(colour, "mnuColDefault", shown(QT_TRANSLATE_NOOP("Hourleaf", "Default Colors (All)")),
              call(&MainForm::defaultColoursClicked));

}

void MainWindow::setAccessibleNames() {
    MainForm& f = m_form;
    const auto plainCaption = [](const Control& c) {
        return QString::fromStdString(c.text).remove('&').simplified();
    };
    // A box or option is named by the label beside it.
    const std::pair<Control*, Control*> beside[] = {
        {&f.punch.inBox, &f.punch.inLabel},
        {&f.punch.outBox, &f.punch.outLabel},
        {&f.total.hoursBox, &f.total.hoursLabel},
        {&f.total.wageTip, &f.total.hoursLabel},
        {&f.options.breakAdditionBox, &f.options.breakAdditionHeading},
        {&f.options.breakDeductionBox, &f.options.breakDeductionHeading},
        {&f.startPanel.dateBox, &f.startPanel.dateHeading},
        {&f.saved.list, &f.saved.listHeading},
        {&f.options.twelveHourOption, &f.options.twelveHourLabel},
        {&f.options.twentyFourHourOption, &f.options.twentyFourHourLabel},
        {&f.options.decimalOption, &f.options.decimalLabel},
        {&f.options.roundMinuteOption, &f.options.roundMinuteLabel},
        {&f.options.roundRowQuarterOption, &f.options.roundRowQuarterLabel},
        {&f.options.roundTotalQuarterOption, &f.options.roundTotalQuarterLabel},
        {&f.options.keypadHelpPicture, &f.options.keypadHelpLink},
        {&f.options.keypadHelp, &f.options.keypadHelpLink},
        {&f.options.keyboardHelpPicture, &f.options.keyboardHelpLink},
        {&f.options.keyboardHelp, &f.options.keyboardHelpLink},
        {&f.options.padlock, &f.options.passwordCaption},
        {&f.punch.clockHeading, &f.punch.clockHeading},
    };
    // Parts not built yet are named when they are.
    for (auto [box, lbl] : beside)
        if (QWidget* w = widgetFor(*box)) w->setAccessibleName(plainCaption(*lbl));
    widgetFor(f.startPanel.employeeBox)
        ->setAccessibleName(QCoreApplication::translate("Hourleaf", "Employee"));
    widgetFor(f.editor.rowBox)->setAccessibleName(QCoreApplication::translate("Hourleaf", "Row"));
    widgetFor(f.saved.filePath)
        ->setAccessibleName(QCoreApplication::translate("Hourleaf", "File Path"));
}

// --- rendering --------------------------------------------------------

QWidget* MainWindow::widgetFor(const Control& control) const {
    for (const Binding& b : m_bindings)
        if (b.control == &control) return b.widget;
    return nullptr;
}

}  // namespace hl::ui
