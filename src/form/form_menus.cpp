// The toolbar and the menu commands that belong to no other area: the
// calculator, help, and the Settings menu's sounds and report font.
#include "main_form.h"
#include "texts.h"

namespace hl::form {

void MainForm::initToolbar() {
    using T = Toolbar;
    const ToolButton table[] = {
        {1, ToolKind::Separator, "", 0},
        {2, ToolKind::Separator, "", 0},
        {T::kOpen, ToolKind::Button, texts::kOpenTip, 0},
        {T::kSave, ToolKind::Button, texts::kSaveTip, 0},
        {5, ToolKind::Spacer, "", 500},
        {T::kErase, ToolKind::Button, texts::kEraseTip, 0},
        {T::kPrint, ToolKind::Button, texts::kPrintTip, 0},
        {8, ToolKind::Spacer, "", 500},
        {T::kOptions, ToolKind::Button, texts::kOptionsTip, 0},
        {T::kCalculator, ToolKind::Button, texts::kCalculatorTip, 0},
        {T::kHelp, ToolKind::Button, texts::kHelpTip, 0},
        {12, ToolKind::Spacer, "", 950},
        {T::kExit, ToolKind::Button, texts::kExitTip, 0},
    };
    for (const auto& b : table) {
        toolbar.buttons[b.index] = b;
        toolbar.buttons[b.index].tip = translated(b.tip);
    }
}

void MainForm::setFileCommands(bool enabled) {
    setOpenAndSave(enabled);
    for (int i : {Toolbar::kErase, Toolbar::kPrint}) toolbar.buttons[i].enabled = enabled;
    for (MenuItem* m : {&menus.eraseCard, &menus.printCard, &menus.exportPdf})
        m->enabled = enabled;
    updateMenus();
}

void MainForm::setOpenAndSave(bool enabled) {
    for (int i : {Toolbar::kOpen, Toolbar::kSave}) toolbar.buttons[i].enabled = enabled;
    for (MenuItem* m : {&menus.openCard, &menus.saveCard}) m->enabled = enabled;
}

void MainForm::toolButtonClicked(int index) {
    switch (index) {
        case Toolbar::kOpen: openCardClicked(); break;
        case Toolbar::kSave: saveCardClicked(); break;
        case Toolbar::kErase: eraseCardClicked(); break;
        case Toolbar::kPrint: printClicked(); break;
        case Toolbar::kOptions: optionsClicked(); break;
        case Toolbar::kCalculator: calculatorClicked(); break;
        case Toolbar::kHelp: helpContentsClicked(); break;
        case Toolbar::kExit: exitClicked(); break;
        default: break;  // separators and spacers
    }
}

void MainForm::calculatorClicked() {
    if (!m_svc.desktop.startCalculator())
        m_svc.dialogs.message(texts::kNoCalculator, Icon::Exclamation);
}

void MainForm::helpContentsClicked() { m_svc.help.showContents(m_helpFile); }

void MainForm::soundsOnClicked() {
    menus.soundsOn.checked = true;
    menus.soundsOff.checked = false;
    soundsText = "1";
}

void MainForm::soundsOffClicked() {
    menus.soundsOff.checked = true;
    menus.soundsOn.checked = false;
    soundsText = "2";
}

void MainForm::smallFontClicked() {
    menus.smallFont.checked = true;
    menus.largeFont.checked = false;
    reportFontText = "1";
}

void MainForm::largeFontClicked() {
    menus.largeFont.checked = true;
    menus.smallFont.checked = false;
    reportFontText = "2";
}

}  // namespace hl::form
