// Break amounts in the options panel and the break rows the IN box enters.
#include <QString>
#include <string_view>

#include "engine/break_rows.h"
#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {
// The amount's caption ("0.25 Hours") in the user's language; only shown.
std::string hoursCaption(const std::string& caption) {
    // Only a caption that ends in " Hours" is translated. The number before the unit goes into the
    // translated pattern, so "0.25 Hours" keeps 0.25 in the user's language. Any other caption is
    // shown as given.
    constexpr std::string_view unit = " Hours";
    if (!caption.ends_with(unit)) return caption;
    const std::string amount = caption.substr(0, caption.size() - unit.size());
    //: %1 is a number of hours, such as 0.25.
    return QString::fromStdString(translated(QT_TRANSLATE_NOOP("Hourleaf", "%1 Hours")))
        .arg(QString::fromStdString(amount))
        .toStdString();
}
}  // namespace

void MainForm::validateBreakBox(bool addition) {
    Control& box = addition ? options.breakAdditionBox : options.breakDeductionBox;
    Control& label = addition ? options.breakAdditionHours : options.breakDeductionHours;
    // An empty box is checked as zero rather than refused.
    if (box.text.empty()) box.text = "0";
    const auto result = hl::validateBreakBox(
        box.text, addition ? hl::BreakBox::Addition : hl::BreakBox::Deduction);
    if (result.code != hl::BreakBoxCode::Ok) {
        // A refused amount shows both the range message and the zero hint. It then empties the box
        // and puts the focus back on it.
        if (addition)
            warn(joinLines({texts::kBreakAdditionRange, "", texts::kBreakAdditionZero}));
        else
            warn(joinLines({texts::kBreakDeductionRange, "", texts::kBreakDeductionZero}));
        box.text.clear();
        focused = &box;  // back to the box without validating it again
        return;
    }
    // The box takes the validator's form of the amount. The hours are kept for the break rows, and
    // the text is kept apart from the box.
    box.text = result.boxText;
    label.text = hoursCaption(result.caption);
    (addition ? options.breakAdditionAmount : options.breakDeductionAmount) = result.hours;
    (addition ? breakAdditionText : breakDeductionText) = box.text;
}

void MainForm::addBreakRow() {
    // The state is captured before the row is written, so recordStep can store the card as it was.
    const CardState before = captureCardState();
    const auto r = hl::addBreakRow(sheet, options.breakAdditionAmount);
    // A full sheet gets a warning. Any other result except Written leaves the card as it was and
    // records no step.
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kLastEntry);
    if (r.code != hl::BreakRowCode::Written) return;
    // The total is brought up to date before the step is recorded, and the keyed row is checked
    // last.
    updateTotal();
    recordStep(texts::kStepBreakAddition, before);
    verifyKeyedRow();
}

void MainForm::deductBreakRow() {
    const CardState before = captureCardState();
    // Mirrors addBreakRow, with the deduction amount and its own step name.
    const auto r = hl::deductBreakRow(sheet, options.breakDeductionAmount);
    if (r.code == hl::BreakRowCode::NoFreeRow) return warn(texts::kLastEntry);
    if (r.code != hl::BreakRowCode::Written) return;
    updateTotal();
    recordStep(texts::kStepBreakDeduction, before);
    verifyKeyedRow();
}

}  // namespace hl::form
