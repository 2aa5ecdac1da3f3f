// Break amounts in the options panel and the break rows the IN box enters.
#include <QString>
#include <string_view>

#include "engine/break_rows.h"
#include "form1.h"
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
    label.text = hoursCaption(result.caption);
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
