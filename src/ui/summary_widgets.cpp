/*
 * Builds the pay-field group that the summary windows share, plus helpers for a command button and
 * a scrolling window body. PayFieldsBox makes one row per entry of kPayFieldCaptions: a combo box
 * for the rule, a line edit for every other field, and a reason label beside each. An edit never
 * touches the model itself; it is wrapped in a closure and handed to perform, which calls
 * summaryPayFieldEdited on the shared SummaryWindows. render then copies the model's typed fields
 * and refusal reasons back into the widgets, relying on the rows the constructor built.
 */
#include "summary_widgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <utility>

#include "form/summary_texts.h"

namespace hl::ui {

namespace texts = hl::form::texts;

// Qt builds the string from the std::string as UTF-8, and the ShownText overload goes through
// std::string to reach it.
QString shownText(const std::string& text) { return QString::fromStdString(text); }
QString shownText(const hl::form::ShownText& text) { return shownText(std::string(text)); }

PayFieldsBox::PayFieldsBox(hl::form::SummaryWindows& form, Perform perform, const QString& namePrefix,
                           QWidget* parent)
    : QGroupBox(shownText(texts::kPayHeading), parent), m_form(form) {
    setObjectName(namePrefix + "PayBox");
    auto* payForm = new QFormLayout(this);
    // Index i ties the caption table to m_fields and m_reasons, and render later reads typed[i]
    // and reasons[i] at the same index, so the table's order must match the model's field order.
    for (std::size_t i = 0; i < hl::form::kPayFieldCaptions.size(); ++i) {
        const auto& [field, caption, name] = hl::form::kPayFieldCaptions[i];
        auto* row = new QWidget(this);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        QWidget* input = nullptr;
        // The field is copied into its own constant so that each connection captures this row's
        // field by value.
        const hl::PayField which = field;
        if (field == hl::PayField::Rule) {
            // A choice of two: the model keeps the rule's word, "" for the default.
            m_rule = new QComboBox(row);
            // The item data carries the word the model stores: an empty QString for weekly and the
            // daily word for the other item. Index 0 is weekly and index 1 is daily, which matches
            // the mapping in render.
            m_rule->addItem(shownText(texts::kPayRuleWeekly), QString());
            m_rule->addItem(shownText(texts::kPayRuleDaily),
                            QString::fromUtf8(hl::kRuleDailyWord.data(),
                                              static_cast<qsizetype>(hl::kRuleDailyWord.size())));
            // activated fires only when the user makes a choice, not on setCurrentIndex, so render
            // setting the index does not send an edit back to the model.
            connect(m_rule, &QComboBox::activated, this, [this, perform, which](int index) {
                const std::string word = m_rule->itemData(index).toString().toStdString();
                // The closure holds copies of the field and the word, so it does not depend on the
                // signal's arguments when perform runs it.
                perform([this, which, word] { m_form.summaryPayFieldEdited(which, word); });
            });
            input = m_rule;
        } else {
            m_fields[i] = new QLineEdit(row);
            m_fields[i]->setMaxLength(32);
            m_fields[i]->setPlaceholderText(shownText(hl::form::payFieldHint(field)));
            // textEdited fires only on the user's typing, not on setText, so render writing the
            // model's text does not echo that text back as an edit.
            connect(
                m_fields[i], &QLineEdit::textEdited, this,
                [this, perform, which](const QString& text) {
                    const std::string typed = text.toStdString();
                    perform([this, which, typed] { m_form.summaryPayFieldEdited(which, typed); });
                });
            input = m_fields[i];
        }
        input->setObjectName(namePrefix + name);
        m_reasons[i] = new QLabel(row);
        m_reasons[i]->setObjectName(namePrefix + name + "Reason");
        // Plain text, so any markup-like characters in a reason are shown literally.
        m_reasons[i]->setTextFormat(Qt::PlainText);
        m_reasons[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A red that reads on the desktop's background, light or dark.
        QPalette warning = m_reasons[i]->palette();
        // A window colour whose lightness is below 128 of 255 counts as dark. For example, a
        // background of lightness 40 gets the light red, and one of lightness 240 gets the dark
        // red.
        const bool darkBackground = warning.color(QPalette::Window).lightness() < 128;
        warning.setColor(QPalette::WindowText,
                         darkBackground ? QColor(0xff, 0x8a, 0x80) : QColor(0xa0, 0x10, 0x10));
        m_reasons[i]->setPalette(warning);
        rowLayout->addWidget(input);
        // Stretch factor 1 gives the reason label the row's spare width, while the input keeps its
        // own size.
        rowLayout->addWidget(m_reasons[i], 1);
        auto* label = new QLabel(shownText(caption), this);
        // The buddy lets the caption's mnemonic move focus to the input, and the accessible name
        // gives screen readers the same caption.
        label->setBuddy(input);
        input->setAccessibleName(shownText(caption));
        payForm->addRow(label, row);
    }
    // The Maximum vertical policy keeps the group from growing taller than its rows when the
    // window has room to spare.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

// Walks the model's typed array. For the rule, m_fields[i] is null, so only its reason label is
// set here, and its choice is taken from readPayFields after the loop.
void PayFieldsBox::render(const hl::form::PayFieldReasons& reasons) {
    const auto& typed = m_form.summaryWindow.fields.typed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        m_reasons[i]->setText(shownText(reasons[i]));
        if (!m_fields[i]) continue;  // the rule's choice, below
        // Only a change from elsewhere is written, so the cursor stays where it is.
        if (m_fields[i]->text() != shownText(typed[i])) m_fields[i]->setText(shownText(typed[i]));
        // The reason doubles as the accessible description, so a screen reader can announce why
        // the field is refused.
        m_fields[i]->setAccessibleDescription(shownText(reasons[i]));
    }
    const hl::form::PayReading reading = hl::form::readPayFields(m_form.summaryWindow.fields);
    // The index comes from the parsed pay values, not from the typed word: a Daily rule selects
    // index 1, and anything else, including the default, selects index 0.
    m_rule->setCurrentIndex(reading.values.rule == hl::OvertimeRule::Daily ? 1 : 0);
}

// With setAutoDefault(false), Enter pressed in the window's fields does not click this button.
// Connecting with parent as the context drops the handler once parent is destroyed.
QPushButton* addCommandButton(QBoxLayout* row, QWidget* parent, const char* name,
                              const hl::form::ShownText& caption, std::function<void()> act) {
    auto* b = new QPushButton(shownText(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, parent, std::move(act));
    row->addWidget(b);
    return b;
}

// The scroll area resizes its body to the viewport, and the body has no margins, so its contents
// line up with the outer layout. The scroll area takes stretch 1 in outer, so anything the caller
// adds to outer afterwards stays below it and in sight.
ScrollingWindowLayout makeScrollingLayout(QWidget& window, const QString& stem) {
    auto* outer = new QVBoxLayout(&window);
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(stem + QStringLiteral("Scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setObjectName(stem + QStringLiteral("Body"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);
    return {outer, layout};
}

}  // namespace hl::ui
