/*
 * Installs a Qt accessibility factory that gives chosen widgets their own interfaces, steered by
 * two dynamic properties set by markDecorative and markDisplay. A decorative widget answers as an
 * invisible, nameless leaf, and a parent with a decorative child gets a container that lists only
 * its other child widgets that are not windows. A display widget exposes its simplified text as
 * static text, both as its Value and through the text interface. A radio button that is not
 * auto-exclusive is still reported as a checkable radio button. Every other widget gets Qt's own
 * interface.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>

namespace hl::ui {

namespace {

// Dynamic property names. A widget is marked by setting its property to true; an unset property
// reads as false.
constexpr const char* kDecorative = "hourleafDecorative";
constexpr const char* kDisplay = "hourleafDisplay";

// Looks only at direct child widgets; a decorative grandchild does not count.
bool hasDecorativeChild(const QWidget* w) {
    for (const QObject* o : w->children())
        if (const auto* c = qobject_cast<const QWidget*>(o); c && isDecorative(c)) return true;
    return false;
}

// A parent whose decorative children are not listed. Qt's own interface for
// such a parent would list every child widget.
class FilteredContainer : public QAccessibleWidget {
  public:
    FilteredContainer(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    // Counts and indices come from shown(), which is rebuilt on each call, so they follow children
    // added or removed since the interface was made.
    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = shown();
        // An index out of range gives nullptr rather than a wrong child.
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // A child that is not in the shown list, such as a decorative one, gives -1.
        return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QString text(QAccessible::Text t) const override {
        // A group box with no accessible name is named by its title, with ampersands removed and
        // whitespace collapsed: "&Pay  terms" reads as "Pay terms".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* box = qobject_cast<const QGroupBox*>(widget()))
                return box->title().remove('&').simplified();
        return QAccessibleWidget::text(t);
    }

  private:
    // Direct child widgets in QObject child order, leaving out top-level windows and decorative
    // widgets.
    QList<QWidget*> shown() const {
        QList<QWidget*> list;
        for (QObject* o : widget()->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (c && !c->isWindow() && !isDecorative(c)) list.push_back(c);
        }
        return list;
    }
};

// Decoration that is still asked for (by a parent not filtered): invisible
// and nameless.
class DecorationInterface : public QAccessibleWidget {
  public:
    explicit DecorationInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Reported invisible and not focusable, so it is not read or tabbed to.
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// A box that only shows a value. Screen readers read a static text's text
// interface, not its value: the shown text is offered through both.
class DisplayInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DisplayInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        // Only the Value is the shown text; the name and the other texts come from the base class.
        if (t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Read-only whatever the widget's own flags say.
        s.readOnly = true;
        s.editable = false;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    // Hands out this object as the text interface; any other interface type is answered by
    // QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Read-only text: no caret, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Offsets are clamped to the text, and end never comes before start: on "abc", text(-5, 99)
    // gives "abc" and text(2, 1) gives "".
    QString text(int start, int end) const override {
        const QString all = shown();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes, over an empty range at the offset asked for.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    // A line edit gives its text and a plain text edit its whole text; any other widget gives an
    // empty string. simplified() joins the lines and collapses whitespace, so "a\n  b" reads as "a
    // b".
    QString shown() const {
        QString value;
        if (const auto* line = qobject_cast<const QLineEdit*>(widget())) value = line->text();
        if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget()))
            value = plain->toPlainText();
        return value.simplified();
    }
};

// An option button is exclusive whatever keeps it so.
class OptionInterface : public QAccessibleWidget {
  public:
    explicit OptionInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::RadioButton) {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // Read from the button on each query, so it is never stale.
        s.checked = static_cast<const QRadioButton*>(widget())->isChecked();
        return s;
    }
    // Only toggle is listed, but press is accepted too; both click the button, so the change goes
    // the same way as a mouse click.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction())
            static_cast<QRadioButton*>(widget())->click();
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    // Non-widgets get Qt's default.
    if (!w) return nullptr;
    // Asked once per class of the object's ancestry; answer for the most
    // derived one so that Qt's own interface is never made first.
    if (className != QString::fromLatin1(object->metaObject()->className())) return nullptr;
    // The order decides ties: decoration wins over display, and a decorative or display widget
    // never gets the filtered container, even when it has decorative children.
    if (isDecorative(w)) return new DecorationInterface(w);
    if (isDisplay(w)) return new DisplayInterface(w);
    // Auto-exclusive radio buttons keep Qt's own interface.
    if (qobject_cast<QRadioButton*>(w) && !static_cast<QRadioButton*>(w)->autoExclusive())
        return new OptionInterface(w);
    if (hasDecorativeChild(w))
        return new FilteredContainer(
            w, qobject_cast<QGroupBox*>(w) ? QAccessible::Grouping : QAccessible::Client);
    // nullptr lets Qt make its own interface.
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // A function-local flag makes later calls do nothing, so the factory is installed only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

// Also taken out of the focus chain, so the keyboard cannot land on it.
void markDecorative(QWidget* w) {
    w->setProperty(kDecorative, true);
    w->setFocusPolicy(Qt::NoFocus);
}

bool isDecorative(const QWidget* w) { return w->property(kDecorative).toBool(); }

// Only the property is set; focus is unchanged, unlike markDecorative.
void markDisplay(QWidget* w) { w->setProperty(kDisplay, true); }

bool isDisplay(const QWidget* w) { return w->property(kDisplay).toBool(); }

}  // namespace hl::ui
