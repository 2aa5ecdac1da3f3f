// The toolbar and the menu commands that belong to no other area: the
// calculator, help, and the Settings menu's sounds and report font.
#include "main_form.h"
#include "texts.h"

namespace hl::form {

void MainForm::initToolbar() {
    const ToolButton table[] = {
        {1, ToolKind::Separator, "", 0},
        {2, ToolKind::Separator, "", 0},
        {3, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Open Hourleaf"), 0},
        {4, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Save Hourleaf"), 0},
        {5, ToolKind::Spacer, "", 500},
        {6, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Erase Hourleaf"), 0},
        {7, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Print Hourleaf"), 0},
        {8, ToolKind::Spacer, "", 500},
        {9, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Options"), 0},
        {10, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Calculator"), 0},
        {11, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Help"), 0},
        {12, ToolKind::Spacer, "", 950},
        {13, ToolKind::Button, QT_TRANSLATE_NOOP("Hourleaf", "Exit"), 0},
    };
    for (const auto& b : table) {
        toolbar.buttons[b.index] = b;
        toolbar.buttons[b.index].tip = translated(b.tip);
    }
}

void MainForm::setFileCommands(bool enabled) {
    for (int i : {3, 4, 6, 7}) toolbar.buttons[i].enabled = enabled;
    for (MenuItem* m :
         {&menus.openCard, &menus.saveCard, &menus.eraseCard, &menus.printCard, &menus.exportPdf})
        m->enabled = enabled;
    updateMenus();
}

void MainForm::toolButtonClicked(int index) {
    switch (index) {
        case 3: openCardClicked(); break;
        case 4: saveCardClicked(); break;
        case 6: eraseCardClicked(); break;
        case 7: printClicked(); break;
        case 9: optionsClicked(); break;
        case 10: calculatorClicked(); break;
        case 11: helpContentsClicked(); break;
        case 13: exitClicked(); break;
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
