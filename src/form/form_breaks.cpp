// Break amounts in the options panel and the break rows the IN box enters.
#include <QString>
#include <string_view>

#include "engine/break_rows.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {
// The amount's caption ("0.25 Hours") in the user's language. The amount
// stays in front: the break keys read it back from the caption.
std::string hoursCaption(const std::string& caption) {
    constexpr std::string_view unit = " Hours";
    if (!caption.ends_with(unit)) return caption;
    const std::string amount = caption.substr(0, caption.size() - unit.size());
    //: The amount must stay in front: the break keys read it back.
    return QString::fromStdString(translated(QT_TRANSLATE_NOOP("Hourleaf", "%1 Hours")))
        .arg(QString::fromStdString(amount))
        .toStdString();
}
}  // namespace

void MainForm::validateBreakBox(bool addition) {
    Control& box = addition ? options.breakAdditionBox : options.breakDeductionBox;
    Control& label = addition ? options.breakAdditionHours : options.breakDeductionHours;
    if (box.text.empty()) box.text = "0";
    const auto result = hl::validateBreakBox(
        box.text, addition ? hl::BreakBox::Addition : hl::BreakBox::Deduction);
    if (result.code != hl::BreakBoxCode::Ok) {
        if (addition)
            warn(joinLines({texts::kBreakAdditionRange, "", texts::kBreakAdditionZero}));
        else
            warn(joinLines({texts::kBreakDeductionRange, "", texts::kBreakDeductionZero}));
        box.text.clear();
        focused = &box;  // back to the box without validating it again
        return;
    }
    box.text = result.boxText;
    label.text = hoursCaption(result.caption);
    (addition ? breakAdditionText : breakDeductionText) = box.text;
}

void MainForm::addBreakRow() {
    const CardState before = captureCardState();
    const auto r = hl::addBreakRow(sheet, options.breakAdditionHours.text);
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kLastEntry);
    if (r.code != hl::BreakRowCode::Written) return;
    updateTotal();
    recordStep(texts::kStepBreakAddition, before);
}

void MainForm::deductBreakRow() {
    const CardState before = captureCardState();
    const auto r = hl::deductBreakRow(sheet, options.breakDeductionHours.text);
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kLastEntry);
    if (r.code != hl::BreakRowCode::Written) return;
    updateTotal();
    recordStep(texts::kStepBreakDeduction, before);
}

}  // namespace hl::form
