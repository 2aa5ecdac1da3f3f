// The main window: builds the widgets of the model's controls, forwards their
// events to the model's handlers and renders the model after each event. Where
// each widget sits is main_window_layout.cpp's; binding, rendering and events
// are main_window.cpp's.
#pragma once

#include <QMainWindow>
#include <QPalette>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <QFont>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/main_form.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMenu;
class QToolBar;

namespace hl::ui {

enum class Drawn;  // ui/pictures.h
class AboutBox;
class CardSummaryWindow;
class CrewSummaryWindow;
class PasswordCheckDialog;
class PasswordSetDialog;
class SheetTableModel;
class SheetView;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `beforeFirstFont` is called once the toolbar is built and before the
    // first widget that loads a font: start-up waits there for the font
    // configuration read on another processor. It is handed the work that
    // draws the toolbar's own pictures ahead (see drawAhead; empty when the
    // desktop's theme has them all), to run there or else at once.
    using BeforeFirstFont = std::function<void(std::function<void()> drawToolbarAhead)>;
    explicit MainWindow(hl::form::MainForm& form, QWidget* parent = nullptr,
                        const BeforeFirstFont& beforeFirstFont = {});

    // Runs a model handler as one event: the window renders the model after
    // it and closes when the model asks to.
    void perform(const std::function<void()>& handler);
    // Makes every widget equal to the model's state.
    void render();

    // The model's Unload has run: the program is ending by its own way.
    bool isUnloaded() const { return m_unloaded; }

    QWidget* widgetFor(const hl::form::Control& control) const;
    SheetView* grid() const { return m_grid; }

    // Folders searched for the About box's pictures; the program's own
    // icons/ folder by default.
    void setPictureFolders(const QStringList& folders) { m_pictureFolders = folders; }

  signals:
    // The model's unload() has run; the program ends.
    void unloaded();

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    enum class Kind { Label, Button, Edit, MultiEdit, Frame, Option, List, Image };
    struct Binding {
        hl::form::Control* control = nullptr;
        QWidget* widget = nullptr;
        Kind kind = Kind::Label;
        char (hl::form::MainForm::*keyPress)(char) = nullptr;
        void (hl::form::MainForm::*keyDown)(int) = nullptr;
        std::function<void()> click;
        std::function<void()> mouseMove;
        // What was last shown, to touch a widget only when its state changed.
        bool shown = false;
        std::string text;
        hl::form::Colour back = hl::form::kDesigned;
        hl::form::Colour fore = hl::form::kDesigned;
        QRgb under = 0;  // the colour behind a see-through widget
        std::vector<std::string> items;
        // Runs of blanks shown as one, the words wrapped by the label itself.
        bool collapseBlanks = false;
        // Lies over other widgets: painted whole, never see-through.
        bool opaque = false;
        // A caption that leads with an amount the model keeps with "."
        // (the break keys read it back): shown with the locale's point.
        bool localNumber = false;
        // The font as laid out, before a long caption shrank it.
        std::optional<QFont> designedFont;
        // The box as laid out, before a caption too long at the least
        // readable size grew it.
        std::optional<QRect> designedBox;
        // A caption not fitted yet: the widget is out of sight.
        std::optional<QString> unfitted;
        // The font a box out of sight takes when it first shows: a line
        // edit lays its text out in a new font at once, which loads the font.
        std::optional<QFont> fontWhenShown;
    };

    Binding& bind(hl::form::Control& c, QWidget* w, Kind kind);
    Binding* bindingOf(QObject* o);
    template <class W>
    W* make(hl::form::Control& c, QWidget* parent, int x, int y, int w, int h, Kind kind);
    QWidget* label(hl::form::Control& c, QWidget* parent, int x, int y, int w, int h,
                   bool border = false, bool centred = false);
    QWidget* edit(hl::form::Control& c, QWidget* parent, int x, int y, int w, int h,
                  bool centred = false);
    QWidget* multiEdit(hl::form::Control& c, QWidget* parent, int x, int y, int w, int h);
    QWidget* button(hl::form::Control& c, QWidget* parent, int x, int y, int w, int h,
                    void (hl::form::MainForm::*handler)());
    QWidget* frame(hl::form::Control& c, QWidget* parent, int x, int y, int w, int h);
    QWidget* option(hl::form::OptionButton& c, QWidget* parent, int x, int y, int w, int h,
                    void (hl::form::MainForm::*handler)(),
                    std::vector<hl::form::OptionButton*> group);
    // The saved cards' list: read-only, an entry opens on a double click or Enter.
    QWidget* savedList(hl::form::ListBox& c, QWidget* parent, int x, int y, int w, int h);
    QWidget* image(hl::form::Control& c, QWidget* parent, int x, int y, int w, int h,
                   const QIcon& icon);

    // The model's key, click and mouse-move handlers of a bound control.
    void onKeys(hl::form::Control& c, char (hl::form::MainForm::*press)(char),
                void (hl::form::MainForm::*down)(int) = nullptr);
    void onClick(hl::form::Control& c, void (hl::form::MainForm::*handler)());
    void onMouseMove(hl::form::Control& c, void (hl::form::MainForm::*handler)());

    void buildWidgets(QWidget* canvas);
    // The options panel and the pop-ups are hidden at start; they are built
    // when the model first shows them, which keeps them out of start-up.
    void buildLazyParts();
    void buildOptionsPanel();
    void buildPopups();
    // Returns the drawn pictures the toolbar shows (those the desktop's
    // theme does not have).
    std::vector<Drawn> buildToolbar(QWidget* canvas);
    void buildMenus();
    // The colour items and the rest of the Settings menu.
    void fillSettingsMenu(QMenu* settings);
    // Fills a menu the first time it opens.
    void fillOnFirstShow(QMenu* menu, std::function<void(QMenu*)> fill);
    // Puts the items made already into a menu; a null one is a separator.
    void putItems(QMenu* menu, std::initializer_list<const hl::form::MenuItem*> items);
    void setAccessibleNames();
    // A menu item, put into the menu given (none: made for a menu filled later).
    QAction* addItem(QMenu* menu, hl::form::MenuItem& item, std::function<void()> handler,
                     bool checkable = false);
    QAction* addAction(QMenu* menu, const QString& name, const QString& caption,
                       std::function<void()> handler);
    QMenu* addMenu(QMenu* parent, hl::form::MenuItem& item);

    void renderBinding(Binding& b);
    // A caption too long for its box at the laid-out size takes a smaller one.
    void fitCaption(Binding& b, const QString& text);
    // The same once the widget is in sight (now, or at a later render).
    void fitWhenShown(Binding& b, const QString& text);
    void setFontWhenShown(QWidget* w, const QFont& font);
    void renderMenus();
    // Open Recent's items, made again when the list of cards changes.
    void renderRecentCards();
    void renderToolbar();
    void renderGrid();
    void renderFocus();
    // The password windows and the About box, opened when the model first loads them.
    void renderWindows();
    void applySize();
    void centre();
    bool keyEvent(Binding& b, QKeyEvent* e);
    // Undo or Redo's keys: a box leaves them to the menu.
    bool isMenuShortcut(const QKeyEvent& e) const;
    // The grid body's focus and keys: the row cursor moves and selects.
    bool gridEvent(QEvent* event);
    // Escape leaves the row editor from wherever the focus is; true if it did.
    bool escapeKey(const QKeyEvent& e);
    // Enter on a button, Enter or Space on a picture that acts on a click.
    bool activationKey(Binding& b, const QKeyEvent& e);

    hl::form::MainForm& m_form;
    SheetTableModel* m_model = nullptr;
    SheetView* m_grid = nullptr;
    QWidget* m_canvas = nullptr;
    QToolBar* m_toolbar = nullptr;
    std::vector<Binding> m_bindings;  // reserved up front: addresses stay put
    std::map<QObject*, std::size_t> m_byObject;
    std::map<std::string, QAction*> m_actions;  // menu items by model name
    std::map<int, QAction*> m_tools;            // toolbar buttons by index
    QMenu* m_recentMenu = nullptr;
    std::vector<std::string> m_recentShown;
    bool m_busy = false;
    bool m_unloaded = false;
    bool m_optionsBuilt = false;
    bool m_popupsBuilt = false;
    int m_shownWidth = 0;
    int m_shownHeight = 0;
    int m_shownTopRow = -1;
    PasswordSetDialog* m_passwordSet = nullptr;
    PasswordCheckDialog* m_passwordCheck = nullptr;
    AboutBox* m_about = nullptr;
    CardSummaryWindow* m_summary = nullptr;  // made when the model first opens it
    CrewSummaryWindow* m_crew = nullptr;     // the same
    QStringList m_pictureFolders;
};

}  // namespace hl::ui
