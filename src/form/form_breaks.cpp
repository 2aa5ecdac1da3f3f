// Break amounts in the options panel and the break rows the IN box enters.
#include "engine/break_rows.h"
#include "form1.h"
#include "texts.h"

namespace hl::form {

void Form1::validateBreakBox(bool addition) {
    Control& box = addition ? txtBradd : Txtbrded;
    Control& label = addition ? LblBradd : LblBrded;
    if (box.text.empty()) box.text = "0";
    const auto result = hl::validateBreakBox(
        box.text, addition ? hl::BreakBox::Addition : hl::BreakBox::Deduction);
    if (result.code != hl::BreakBoxCode::Ok) {
        if (addition)
            warn(lines({texts::kB1_1, "", texts::kB1_3}));
        else
            warn(lines({texts::kB2_1, "", texts::kB2_3}));
        box.text.clear();
        focused = &box;  // back to the box without validating it again
        return;
    }
    box.text = result.boxText;
    label.text = result.caption;
    (addition ? breakadd : breakdeduct) = box.text;
}

void Form1::Fnbreakadd_() {
    const CardState before = captureCardState();
    const auto r = hl::Fnbreakadd_(Grid1, LblBradd.text);
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kW5);
    if (r.code != hl::BreakRowCode::Written) return;
    recalcTotal();
    recordStep(texts::kStepBreakAddition, before);
}

void Form1::FnBreakdeduct_() {
    const CardState before = captureCardState();
    const auto r = hl::FnBreakdeduct_(Grid1, LblBrded.text);
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kW5);
    if (r.code != hl::BreakRowCode::Written) return;
    recalcTotal();
    recordStep(texts::kStepBreakDeduction, before);
}

}  // namespace hl::form
