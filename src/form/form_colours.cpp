// The colour scheme: sixteen areas chosen under Settings > Color, their
// defaults, and applying the stored choices at start-up.
#include <variant>

#include "main_form.h"
#include "prefs/colours.h"

namespace hl::form {

namespace {
// A stored default is either a literal colour value or a named system colour, which maps to the
// form's system constant. kDesigned is reached only by a SystemColour value the switch does not
// list.
Colour defaultColour(const prefs::ColourDefault& d) {
    if (const auto* value = std::get_if<std::uint32_t>(&d)) return *value;
    switch (std::get<prefs::SystemColour>(d)) {
        case prefs::SystemColour::Highlight3D: return kSys3DHighlight;
        case prefs::SystemColour::Highlight: return kSysHighlight;
        case prefs::SystemColour::HighlightText: return kSysHighlightText;
        case prefs::SystemColour::ButtonText: return kSysButtonText;
    }
    return kDesigned;
}
}  // namespace

void MainForm::paintArea(prefs::ColourArea area, Colour c) {
    using A = prefs::ColourArea;
    switch (area) {
        // The current employee's areas colour three controls at once: the start panel's employee
        // and date boxes and the employee name.
        case A::EmplCurBack:
            for (Control* x : {&startPanel.employeeBox, &startPanel.dateBox, &employee.name})
                x->back = c;
            break;
        case A::EmplCurText:
            for (Control* x : {&employee.name, &startPanel.employeeBox, &startPanel.dateBox})
                x->fore = c;
            break;
        case A::EmplListBack: saved.list.back = c; break;
        case A::EmplListText: saved.list.fore = c; break;
        // The six grid areas only set fields of gridColours; the grid is not repainted here.
        case A::GridFixed: gridColours.backFixed = c; break;
        case A::GridFixedText: gridColours.foreFixed = c; break;
        case A::FixedGridlines: gridColours.gridFixed = c; break;
        case A::GridBack: gridColours.back = c; break;
        case A::GridText: gridColours.fore = c; break;
        case A::Gridlines: gridColours.grid = c; break;
        case A::TimeInBack: punch.inBox.back = c; break;
        case A::TimeInText: punch.inBox.fore = c; break;
        case A::TimeOutBack: punch.outBox.back = c; break;
        case A::TimeOutText: punch.outBox.fore = c; break;
        case A::TotHoursBack: total.hoursBox.back = c; break;
        case A::TotHoursText: total.hoursBox.fore = c; break;
    }
}

// Called at start-up and again after a reset to defaults.
void MainForm::applyColours() {
    // A text that is not a colour value gives the area's default.
    for (const auto& info : prefs::kColourAreas) {
        // The area's stored setting text is parsed; only a value that parses is used as the
        // colour.
        const auto value = prefs::parseColourText(setting(info.setting));
        paintArea(info.area, value ? Colour(*value) : defaultColour(info.fallback));
    }
}

void MainForm::colourItemClicked(prefs::ColourArea area) {
    // Cancel leaves the area as it was.
    const auto picked = m_svc.dialogs.pickColour(m_lastPickedColour);
    // Cancel returns here, before the remembered colour or any setting changes.
    if (!picked) return;
    m_lastPickedColour = *picked;
    const auto& info = prefs::colourArea(area);
    paintArea(area, *picked);
    // The choice is stored as text under the area's setting key, in the form applyColours parses
    // back.
    setting(info.setting) = prefs::colourText(static_cast<std::uint32_t>(*picked));
}

void MainForm::defaultColoursClicked() {
    // Every area's stored text is emptied, then applyColours paints each area from what is now
    // stored.
    for (const auto& info : prefs::kColourAreas) setting(info.setting).clear();
    applyColours();
}

}  // namespace hl::form
