#include "main_window.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTableView>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <tuple>

#include "about_box.h"
#include "accessibility.h"
#include "card_summary_window.h"
#include "crew_summary_window.h"
#include "qt_colours.h"
#include "qt_key_events.h"
#include "line_breaks.h"
#include "password_dialogs.h"
#include "font_fit.h"
#include "form/card_summary_view.h"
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

// A display's new value is told to assistive technology, as a typed box's is.
void announceValue(QWidget* w, const QString& text) {
    if (!isDisplay(w) || !QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(w, text.simplified());
    QAccessible::updateAccessibility(&event);
}

// A picture that acts like a button: it takes the focus by Tab or a click,
// shows it by a focus frame and acts on Enter or Space (the window's filter).
class FocusPicture : public QLabel {
  public:
    explicit FocusPicture(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect o;
        o.initFrom(this);
        o.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, o);
    }
};

// An option button whose ring is drawn over the style's in the text colour:
// some styles draw the ring a shade darker than the window, which a dark
// theme's window swallows.
class OptionRadio : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    // The whole box takes the click: it was grown to hold the ring, and a
    // click beside the ring but in the box must not go nowhere.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void paintEvent(QPaintEvent* event) override {
        QRadioButton::paintEvent(event);
        QStyleOptionButton o;
        initStyleOption(&o);
        const QRect ring = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(ring).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// A pop-up that shows a text grows down to show all of it: its designed box
// was made for a narrower face.
void growToText(QPlainTextEdit* e, const QString& text) {
    const int margin = static_cast<int>(std::ceil(e->document()->documentMargin()));
    const int frame = e->frameWidth();
    const int width = e->width() - 2 * frame - 2 * margin;
    const QRect need = e->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20),
                                                     Qt::TextWordWrap, text);
    const int height = need.height() + 2 * frame + 2 * margin + 2;
    if (height <= e->height()) return;
    e->resize(e->width(), height);
}

// Room for the title bar and borders a desktop puts round the window.
constexpr QSize kFrameAllowance(16, 48);

void setText(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
}

}  // namespace

MainWindow::MainWindow(MainForm& form, QWidget* parent, const BeforeFirstFont& beforeFirstFont)
    : QMainWindow(parent), m_form(form) {
    installAccessibility();
    setObjectName("form1");
    setWindowTitle(hl::form::kAppTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_bindings.reserve(m_form.controls().size());
    // The wide window is the largest the layout shows: the factor at which it
    // fits the screen is kept for the narrow one too. The desktop's frame is
    // not known before the window is shown; a usual title bar and borders are
    // allowed for.
    fitLayoutTo(QSize(hl::form::kWideWidth, hl::form::kWideHeight), kFrameAllowance);

    m_canvas = new QWidget(this);
    m_canvas->setObjectName("canvas");
    m_canvas->setMouseTracking(true);
    m_canvas->installEventFilter(this);
    // The places and sizes are made for a small 8-point face.
    QFont small = m_canvas->font();
    small.setPointSizeF(scaledPoints(8));
    m_canvas->setFont(small);
    setCentralWidget(m_canvas);
    setAcceptDrops(true);  // a card dropped on the window opens

    m_pictureFolders = {QCoreApplication::applicationDirPath() + QStringLiteral("/icons")};
    markStartupPhase("window_frame");
    const std::vector<Drawn> toolbarPictures = buildToolbar(m_canvas);
    markStartupPhase("window_toolbar");
    if (beforeFirstFont)
        beforeFirstFont(toolbarPictures.empty()
                            ? std::function<void()>()
                            // In the screen's pixels, as the toolbar asks for them.
                            : drawAhead(toolbarPictures, qRound(m_toolbar->iconSize().width() *
                                                                devicePixelRatioF())));
    buildWidgets(m_canvas);
    markStartupPhase("window_widgets");
    buildMenus();
    markStartupPhase("window_menus");
    setAccessibleNames();
    markStartupPhase("window_accessible_names");
    render();
    markStartupPhase("window_render");
}

// --- building ---------------------------------------------------------

MainWindow::Binding& MainWindow::bind(Control& c, QWidget* w, Kind kind) {
    w->setObjectName(c.name);
    Binding b;
    b.control = &c;
    b.widget = w;
    b.kind = kind;
    m_bindings.push_back(std::move(b));
    m_byObject[w] = m_bindings.size() - 1;
    w->installEventFilter(this);
    return m_bindings.back();
}

MainWindow::Binding* MainWindow::bindingOf(QObject* o) {
    auto it = m_byObject.find(o);
    return it == m_byObject.end() ? nullptr : &m_bindings[it->second];
}

void MainWindow::onKeys(Control& c, char (MainForm::*press)(char), void (MainForm::*down)(int)) {
    Binding* b = bindingOf(widgetFor(c));
    b->keyPress = press;
    b->keyDown = down;
}

void MainWindow::onClick(Control& c, void (MainForm::*handler)()) {
    bindingOf(widgetFor(c))->click = [this, handler] { std::invoke(handler, m_form); };
}

void MainWindow::onMouseMove(Control& c, void (MainForm::*handler)()) {
    bindingOf(widgetFor(c))->mouseMove = [this, handler] { std::invoke(handler, m_form); };
}

template <class W>
W* MainWindow::make(Control& c, QWidget* parent, int x, int y, int w, int h, Kind kind) {
    auto* widget = new W(parent);
    widget->setGeometry(twipsRect(x, y, w, h));
    bind(c, widget, kind);
    return widget;
}

QWidget* MainWindow::label(Control& c, QWidget* parent, int x, int y, int w, int h, bool border,
                           bool centred) {
    auto* l = make<QLabel>(c, parent, x, y, w, h, Kind::Label);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    // Every pixel of the designed box is for the text; a bordered label
    // keeps one clear inside its line.
    l->setIndent(0);
    if (border) l->setMargin(1);
    l->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

QWidget* MainWindow::edit(Control& c, QWidget* parent, int x, int y, int w, int h, bool centred) {
    auto* e = make<QLineEdit>(c, parent, x, y, w, h, Kind::Edit);
    if (centred) e->setAlignment(Qt::AlignCenter);
    // Typing writes the text back at once, so a handler always reads what is shown.
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& text) {
        if (Binding* b = bindingOf(e)) b->control->text = b->text = text.toStdString();
    });
    return e;
}

QWidget* MainWindow::multiEdit(Control& c, QWidget* parent, int x, int y, int w, int h) {
    auto* e = make<QPlainTextEdit>(c, parent, x, y, w, h, Kind::MultiEdit);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Clicks and mouse moves arrive at the viewport.
    e->viewport()->installEventFilter(this);
    m_byObject[e->viewport()] = m_bindings.size() - 1;
    return e;
}

QWidget* MainWindow::button(Control& c, QWidget* parent, int x, int y, int w, int h,
                            void (MainForm::*handler)()) {
    auto* b = make<QPushButton>(c, parent, x, y, w, h, Kind::Button);
    b->setAutoDefault(false);
    // Handlers are called through std::invoke: GCC 12 with -fsanitize=vptr
    // miscompiles `(m_form.*handler)()` in a lambda (it reads a register set
    // only on the virtual-call path).
    connect(b, &QPushButton::clicked, this,
            [this, handler] { perform([this, handler] { std::invoke(handler, m_form); }); });
    return b;
}

QWidget* MainWindow::savedList(hl::form::ListBox& c, QWidget* parent, int x, int y, int w, int h) {
    auto* list = make<QListWidget>(c, parent, x, y, w, h, Kind::List);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // A double click or Enter on an entry opens the card saved under it.
    connect(list, &QListWidget::itemActivated, this, [this, list](QListWidgetItem* item) {
        const int row = list->row(item);
        if (row >= 0) perform([this, row] { m_form.savedListActivated(row); });
    });
    return list;
}

QWidget* MainWindow::frame(Control& c, QWidget* parent, int x, int y, int w, int h) {
    return make<QGroupBox>(c, parent, x, y, w, h, Kind::Frame);
}

QWidget* MainWindow::option(hl::form::OptionButton& c, QWidget* parent, int x, int y, int w, int h,
                            void (MainForm::*handler)(),
                            std::vector<hl::form::OptionButton*> group) {
    QRadioButton* r = make<OptionRadio>(c, parent, x, y, w, h, Kind::Option);
    // The model decides which option is selected; the widget only shows it.
    r->setAutoExclusive(false);
    // The designed box is smaller than the ring at a large DPI: the box
    // grows to hold it, the ring scaled as the screen's DPI scales it.
    QStyleOptionButton o;
    o.initFrom(r);
    const double dpiScale = scaledPoints(1.0) / layoutFit();
    const int ringWidth = static_cast<int>(std::ceil(
        r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &o, r) * dpiScale));
    const int ringHeight = static_cast<int>(std::ceil(
        r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &o, r) * dpiScale));
    r->resize(std::max(r->width(), ringWidth + 1), std::max(r->height(), ringHeight + 1));
    connect(r, &QRadioButton::clicked, this, [this, &c, handler, group] {
        if (c.value) {  // already the selected option: nothing new is chosen
            render();
            return;
        }
        perform([this, &c, handler, group] {
            for (auto* o : group) o->value = o == &c;
            std::invoke(handler, m_form);
        });
    });
    return r;
}

QWidget* MainWindow::image(Control& c, QWidget* parent, int x, int y, int w, int h,
                           const QIcon& icon) {
    auto* l = make<FocusPicture>(c, parent, x, y, w, h, Kind::Image);
    const int side = std::min(l->width(), l->height());
    l->setPixmap(icon.pixmap(side, side));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void MainWindow::render() {
    buildLazyParts();
    applySize();
    for (Binding& b : m_bindings) renderBinding(b);
    // Captions out of sight until now: a frame shown after them brings them in.
    for (Binding& b : m_bindings) {
        if (b.fontWhenShown && b.widget->isVisibleTo(this)) {
            b.widget->setFont(*b.fontWhenShown);
            b.fontWhenShown.reset();
        }
        if (b.unfitted && b.widget->isVisibleTo(this)) {
            const QString text = *b.unfitted;
            fitWhenShown(b, text);
        }
    }
    renderToolbar();
    renderMenus();
    renderGrid();
    renderFocus();
    renderWindows();
}

void MainWindow::renderWindows() {
    MainForm& f = m_form;
    const Perform run = [this](const std::function<void()>& handler) { perform(handler); };
    if (f.passwordSetWindow.loaded && !m_passwordSet)
        m_passwordSet = new PasswordSetDialog(f, run, this);
    if (f.passwordCheckWindow.loaded && !m_passwordCheck)
        m_passwordCheck = new PasswordCheckDialog(f, run, this);
    if (f.aboutWindow.loaded && !m_about) m_about = new AboutBox(f, run, m_pictureFolders, this);
    for (ModelDialog* d : std::initializer_list<ModelDialog*>{m_passwordSet, m_passwordCheck, m_about})
        if (d) d->render();
    if (f.summaries().summaryWindow.open && !m_summary)
        m_summary = new CardSummaryWindow(f.summaries(), run, this);
    if (m_summary) m_summary->render();
    if (f.summaries().crewWindow.open && !m_crew)
        m_crew = new CrewSummaryWindow(f.summaries(), run, this);
    if (m_crew) m_crew->render();
}

void MainWindow::renderBinding(Binding& b) {
    const Control& c = *b.control;
    QWidget* w = b.widget;
    if (w->isHidden() == c.visible) w->setVisible(c.visible);
    if (w->testAttribute(Qt::WA_ForceDisabled) == c.enabled) w->setEnabled(c.enabled);

    if (!b.shown || b.text != c.text) {
        const QString text =
            displayText(b.localNumber ? hl::form::localNumberText(c.text, QLocale()) : c.text);
        switch (b.kind) {
            case Kind::Label: {
                const QString shown = b.collapseBlanks ? text.simplified() : text;
                setText(w, shown);
                // Read out without the blanks that place it.
                w->setAccessibleName(shown.simplified());
                fitWhenShown(b, shown);
                break;
            }
            case Kind::Button:
                static_cast<QPushButton*>(w)->setText(text);
                w->setAccessibleName(QString(text).remove('&'));
                fitWhenShown(b, text);
                break;
            case Kind::Frame:
                static_cast<QGroupBox*>(w)->setTitle(text);
                // Blanks that place the caption are not part of its name.
                w->setAccessibleName(QString(text).remove('&').simplified());
                break;
            case Kind::Edit: {
                auto* e = static_cast<QLineEdit*>(w);
                if (e->text() != text) {
                    e->setText(text);
                    announceValue(w, text);
                }
                break;
            }
            case Kind::MultiEdit: {
                auto* e = static_cast<QPlainTextEdit*>(w);
                if (e->toPlainText() != text) {
                    e->setPlainText(text);
                    announceValue(w, text);
                    if (isDisplay(w)) growToText(e, text);
                }
                break;
            }
            case Kind::Option:
            case Kind::List:
            case Kind::Image:
                break;
        }
        b.text = c.text;
    }
    if (b.kind == Kind::Edit) {
        auto* e = static_cast<QLineEdit*>(w);
        const bool readOnly = c.locked || isDisplay(w);
        if (e->isReadOnly() != readOnly) e->setReadOnly(readOnly);
        // Setting the length resets the text and caret: only on a change.
        const int maxLength = c.maxLength > 0 ? c.maxLength : 32767;
        if (e->maxLength() != maxLength) e->setMaxLength(maxLength);
    } else if (b.kind == Kind::MultiEdit) {
        auto* e = static_cast<QPlainTextEdit*>(w);
        const bool readOnly = c.locked || isDisplay(w);
        if (e->isReadOnly() != readOnly) e->setReadOnly(readOnly);
    } else if (b.kind == Kind::Option) {
        auto* r = static_cast<QRadioButton*>(w);
        const bool value = static_cast<const hl::form::OptionButton&>(c).value;
        if (r->isChecked() != value) r->setChecked(value);
    } else if (b.kind == Kind::List) {
        const auto& list = static_cast<const hl::form::ListBox&>(c);
        const auto& items = list.items;
        if (!b.shown || items != b.items) {
            auto* l = static_cast<QListWidget*>(w);
            l->clear();
            for (std::size_t i = 0; i < items.size(); ++i) {
                auto* item = new QListWidgetItem(QString::fromStdString(items[i]), l);
                if (i < list.tips.size()) item->setToolTip(QString::fromStdString(list.tips[i]));
            }
            b.items = items;
        }
    }

    const QPalette& base = QApplication::palette();
    QPalette::ColorRole backRole = QPalette::Window, foreRole = QPalette::WindowText;
    if (b.kind == Kind::Edit || b.kind == Kind::MultiEdit || b.kind == Kind::List) {
        backRole = QPalette::Base;
        foreRole = QPalette::Text;
    } else if (b.kind == Kind::Button) {
        backRole = QPalette::Button;
        foreRole = QPalette::ButtonText;
    }
    const bool backFixed = c.back != hl::form::kDesigned;
    // What shows behind a see-through widget: the first filled one under it.
    QColor under = base.color(backRole);
    if (backRole == QPalette::Window)
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (p->autoFillBackground()) {
                under = p->palette().color(QPalette::Window);
                break;
            }
    if (!b.shown || b.back != c.back || b.fore != c.fore || b.under != under.rgb()) {
        QPalette pal;  // no role set: everything as the theme has it
        const bool foreFixed = c.fore != hl::form::kDesigned;
        const QColor back = backFixed ? toQColor(c.back, base) : under;
        const QColor fore = foreFixed ? toQColor(c.fore, base) : base.color(foreRole);
        const QColor themeDisabled = base.color(QPalette::Disabled, foreRole);
        const TextColours shown = readableColours(fore, !isThemeColour(c.fore), back,
                                                  !isThemeColour(c.back), themeDisabled);
        // A fixed background comes with its text; a text that had to give way
        // is set alone. The theme's own pair, where it reads, stays the theme's.
        if (backFixed) pal.setColor(backRole, shown.back);
        if (backFixed || foreFixed || shown.text != fore) pal.setColor(foreRole, shown.text);
        if (backFixed || shown.disabledText != themeDisabled)
            pal.setColor(QPalette::Disabled, foreRole, shown.disabledText);
        w->setPalette(pal);
        if (backRole == QPalette::Window) w->setAutoFillBackground(backFixed || b.opaque);
        b.back = c.back;
        b.fore = c.fore;
        b.under = under.rgb();
    }
    b.shown = true;
}

void MainWindow::fitWhenShown(Binding& b, const QString& text) {
    // Every size tried loads a font: a caption out of sight waits until it shows.
    if (!b.widget->isVisibleTo(this)) {
        b.unfitted = text;
        return;
    }
    b.unfitted.reset();
    fitCaption(b, text);
}

// Taken at the next render where the box is in sight.
void MainWindow::setFontWhenShown(QWidget* w, const QFont& font) {
    bindingOf(w)->fontWhenShown = font;
}

void MainWindow::fitCaption(Binding& b, const QString& text) {
    QWidget* w = b.widget;
    if (!b.designedFont)
        b.designedFont = w->font();
    else if (w->font() != *b.designedFont)
        w->setFont(*b.designedFont);
    if (!b.designedBox)
        b.designedBox = w->geometry();
    else if (w->geometry() != *b.designedBox)
        w->setGeometry(*b.designedBox);
    if (text.isEmpty()) return;
    QRect area;
    int flags = 0;
    auto* l = qobject_cast<QLabel*>(w);
    if (l) {
        area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(button);
        o.text = button->text();
        area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &o, button);
        flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    } else {
        return;
    }
    if (textFits(w, text, flags, area)) return;
    fitFontToArea(w, text, flags, area);
    if (textFits(w, text, flags, area)) return;
    // Too long even at the least readable size: a label takes room beside it.
    if (l && growToFit(w, text, flags,
                       QMargins(area.left(), area.top(), w->width() - 1 - area.right(),
                                w->height() - 1 - area.bottom())))
        return;
    // A window drawn smaller than designed, to fit a small screen, has less
    // room than that: its captions shrink on rather than be cut.
    if (layoutFit() < 1) fitFontToArea(w, text, flags, area, true);
}

void MainWindow::renderToolbar() {
    for (auto& [i, a] : m_tools) {
        const hl::form::ToolButton& t = m_form.toolbar.buttons[static_cast<std::size_t>(i)];
        a->setEnabled(m_form.toolButtonEnabled(i));
        a->setToolTip(QString::fromStdString(t.tip));
    }
}

void MainWindow::renderRecentCards() {
    std::vector<std::string> captions = m_form.recentCardCaptions();
    if (m_recentMenu == nullptr || captions == m_recentShown) return;
    m_recentMenu->clear();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int index = static_cast<int>(i);
        QAction* a =
            addAction(m_recentMenu, QStringLiteral("openRecent_%1").arg(index + 1),
                      QString::fromStdString(captions[i]), [this, index] { m_form.openRecent(index); });
        // The caption may leave out the middle of a long path; the tip never does.
        const QString full = QString::fromStdString(m_form.recentCards()[i]);
        a->setData(full);
        a->setToolTip(full);
    }
    m_recentShown = std::move(captions);
}

void MainWindow::renderMenus() {
    renderRecentCards();
    for (hl::form::MenuItem* m : m_form.menuItems()) {
        auto it = m_actions.find(m->name);
        if (it == m_actions.end()) continue;
        QAction* a = it->second;
        const QString caption = QString::fromStdString(m->caption);
        if (a->text() != caption) a->setText(caption);
        a->setEnabled(m->enabled);
        if (a->isCheckable()) a->setChecked(m->checked);
    }
}

void MainWindow::renderGrid() {
    const auto& c = m_form.gridColours;
    const QPalette& base = QApplication::palette();
    // Each pair of text and background as a label's: a theme colour gives way
    // where the pair would not read.
    const auto pair = [&base](hl::form::Colour text, QPalette::ColorRole textRole,
                              hl::form::Colour back, QPalette::ColorRole backRole) {
        const QColor t = isThemeColour(text) && text == hl::form::kDesigned ? base.color(textRole)
                                                                           : toQColor(text, base);
        const QColor b = isThemeColour(back) && back == hl::form::kDesigned ? base.color(backRole)
                                                                           : toQColor(back, base);
        return readableColours(t, !isThemeColour(text), b, !isThemeColour(back), t);
    };
    const TextColours fixed = pair(c.foreFixed, QPalette::ButtonText, c.backFixed, QPalette::Button);
    const TextColours body = pair(c.fore, QPalette::Text, c.back, QPalette::Base);
    m_model->setColours({fixed.back, fixed.text, toQColor(c.gridFixed, base), body.back, body.text,
                         toQColor(c.grid, base)});
    m_model->refresh();
    if (m_form.sheet.topRow != m_shownTopRow) {
        m_shownTopRow = m_form.sheet.topRow;
        m_grid->setTopRow(m_shownTopRow);
    }
    m_grid->setCursorRow(m_form.rowCursor());
}

void MainWindow::renderFocus() {
    if (!m_form.focused) return;
    QWidget* w = m_form.focused == &m_form.grid ? m_grid->bodyView() : widgetFor(*m_form.focused);
    if (w && !w->hasFocus() && w->isEnabled() && w->isVisibleTo(this))
        w->setFocus(Qt::OtherFocusReason);
}

void MainWindow::applySize() {
    const int w = m_form.width();
    const int h = m_form.height();
    if (w == m_shownWidth && h == m_shownHeight) return;
    m_shownWidth = w;
    m_shownHeight = h;
    setFixedSize(twipsSize(w, h));
    m_toolbar->setFixedWidth(twipsToPixels(w));
    centre();
}

void MainWindow::centre() {
    const QRect area = layoutScreen().available;
    if (area.isEmpty()) return;
    QSize outer = frameGeometry().size();
    if (!isVisible() || outer.width() < width()) outer = size() + kFrameAllowance;
    move(placedOnScreen(outer, area));
}

// --- events -----------------------------------------------------------

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A new theme: every colour is worked out again against it.
    const bool theme = event->type() == QEvent::ApplicationPaletteChange ||
                       event->type() == QEvent::PaletteChange;
    if (theme && !m_bindings.empty() && !m_busy) {
        for (Binding& b : m_bindings) b.shown = false;
        render();
    }
}

void MainWindow::perform(const std::function<void()>& handler) {
    if (m_unloaded) return;
    if (m_busy) {  // a handler run from inside another one (a modal box's loop)
        handler();
        return;
    }
    m_busy = true;
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    };
    {
        Done done{m_busy};
        handler();
        render();
    }
    if (m_form.closeRequested) close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas) {
        if (event->type() == QEvent::MouseMove) perform([this] { m_form.windowMouseMoved(); });
        return false;
    }
    if (m_grid && watched == m_grid->bodyView()) return gridEvent(event);
    Binding* b = bindingOf(watched);
    if (!b) return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && escapeKey(*static_cast<QKeyEvent*>(event)))
        return true;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // A box's own undo would undo only its text behind the card's back:
            // in every box these keys undo and redo the card.
            if (isMenuShortcut(*static_cast<QKeyEvent*>(event))) {
                event->ignore();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            // Undo's keys reach a box only while there is nothing to undo: they do nothing then.
            if (isMenuShortcut(*static_cast<QKeyEvent*>(event))) return true;
            if (watched == b->widget && activationKey(*b, *static_cast<QKeyEvent*>(event)))
                return true;
            return watched == b->widget && keyEvent(*b, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (!m_busy && m_form.focused != b->control) {
                Control* c = b->control;
                perform([this, c] { m_form.setFocus(c); });
            }
            return false;
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            auto* target = static_cast<QWidget*>(watched);
            if (b->click && me->button() == Qt::LeftButton &&
                target->rect().contains(me->position().toPoint())) {
                perform(b->click);
            }
            return false;
        }
        case QEvent::MouseMove:
            if (b->mouseMove) {
                perform(b->mouseMove);
                return true;  // not the window's too
            }
            return false;
        default:
            return false;
    }
}

bool MainWindow::gridEvent(QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // A box losing the focus to the grid still validates.
        if (!m_busy && m_form.focused != &m_form.grid)
            perform([this] { m_form.setFocus(&m_form.grid); });
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* e = static_cast<QKeyEvent*>(event);
    if (escapeKey(*e)) return true;
    if (e->modifiers() & ~Qt::KeypadModifier) return false;
    const int code = keyDownCode(*e);
    if (code == 0) return false;
    bool handled = false;
    perform([this, code, &handled] {
        m_form.gridPageRows = m_grid->visibleRows();
        handled = m_form.gridKeyPressed(code);
    });
    return handled;  // keys the model leaves alone keep the view's own meaning
}

bool MainWindow::activationKey(Binding& b, const QKeyEvent& e) {
    if (e.modifiers() & ~Qt::KeypadModifier) return false;
    const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
    if (b.kind == Kind::Button && enter) {
        // A focused button clicks on Enter as well as on Space.
        static_cast<QPushButton*>(b.widget)->click();
        return true;
    }
    if (b.kind == Kind::Image && b.click && (enter || e.key() == Qt::Key_Space)) {
        perform(b.click);
        return true;
    }
    return false;
}

bool MainWindow::escapeKey(const QKeyEvent& e) {
    if (e.key() != Qt::Key_Escape || (e.modifiers() & ~Qt::KeypadModifier)) return false;
    bool acted = false;
    perform([this, &acted] { acted = m_form.escapePressed(); });
    return acted;
}

bool MainWindow::isMenuShortcut(const QKeyEvent& e) const {
    const QKeySequence pressed(e.keyCombination());
    for (const hl::form::MenuItem* item : {&m_form.command(hl::form::CommandId::Undo),
                                              &m_form.command(hl::form::CommandId::Redo)}) {
        const auto it = m_actions.find(item->name);
        if (it == m_actions.end()) continue;
        for (const QKeySequence& k : it->second->shortcuts())
            if (k.matches(pressed) == QKeySequence::ExactMatch) return true;
    }
    return false;
}

bool MainWindow::keyEvent(Binding& b, QKeyEvent* e) {
    if (!b.keyPress && !b.keyDown) return false;
    auto* box = qobject_cast<QLineEdit*>(b.widget);
    if (!box) return false;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    const auto stillHere = [box] { return box->isEnabled() && box->hasFocus(); };
    const auto writeBack = [&b, box] { b.control->text = b.text = box->text().toStdString(); };

    const bool keypadDecimal = isKeypadDecimal(*e);
    if (b.keyDown && !keypadDecimal) {
        const int code = keyDownCode(*e);
        if (code != 0) {
            writeBack();
            perform([this, &b, code] { std::invoke(b.keyDown, m_form, code); });
            // A key whose handler moved the focus or disabled the box types nothing.
            if (!stillHere()) return true;
        }
    }
    const char ch = keyPressChar(*e);
    if (ch == 0) return false;
    char typed = ch;
    if (b.keyPress) {
        writeBack();
        perform([this, &b, ch, &typed] { typed = std::invoke(b.keyPress, m_form, ch); });
        if (typed == 0 || !stillHere()) return true;
    }
    if (typed == ch && !keypadDecimal) return false;  // the box types the key itself
    if (typed == '\r') return true;
    if (typed == '\b')
        box->backspace();
    else if (typed >= 32 && typed < 127)
        box->insert(QString(QChar(typed)));
    writeBack();
    return true;
}

// The one local file a drag carries; empty for anything else.
static QString droppedPath(const QMimeData* data) {
    if (!data || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    return urls.front().toLocalFile();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QString path = droppedPath(event->mimeData());
    if (!path.isEmpty() && !m_unloaded && !m_form.modalOpen() &&
        m_form.acceptsDrop(path.toStdString()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::string path = droppedPath(event->mimeData()).toStdString();
    if (path.empty() || m_form.modalOpen() || !m_form.acceptsDrop(path)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    perform([this, path] { m_form.openDroppedFile(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The exit command has asked its questions already; the close box asks the model.
    if (!m_form.closeRequested) {
        bool may = true;
        perform([this, &may] { may = m_form.mayClose(); });
        if (m_unloaded) {  // the handler closed the window itself
            event->accept();
            return;
        }
        if (!may) {
            event->ignore();
            return;
        }
    }
    m_busy = true;
    m_form.unload();
    renderWindows();  // the model has closed its other windows too
    m_busy = false;
    m_unloaded = true;
    event->accept();
    emit unloaded();
}

}  // namespace hl::ui
