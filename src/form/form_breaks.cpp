// Break amounts in the options panel and the break rows the IN box enters.
#include "engine/break_rows.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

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
    label.text = result.caption;
    (addition ? breakAdditionText : breakDeductionText) = box.text;
}

void MainForm::addBreakRow() {
    const auto r = hl::addBreakRow(sheet, options.breakAdditionHours.text);
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kLastEntry);
    if (r.code == hl::BreakRowCode::Written) updateTotal();
}

void MainForm::deductBreakRow() {
    const auto r = hl::deductBreakRow(sheet, options.breakDeductionHours.text);
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kLastEntry);
    if (r.code == hl::BreakRowCode::Written) updateTotal();
}

}  // namespace hl::form
