// The commands, the toolbar, and the menu commands that belong to no other
// area: the calculator, help, and the Settings menu's sounds and report font.
#include <QString>
#include <functional>

#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {

using M = MainForm;
// A MainForm handler as the table's plain function.
template <auto handler>
void call(MainForm& form) {
    std::invoke(handler, form);
}
constexpr std::array<const char*, 2> kNoKeys{nullptr, nullptr};

// One entry per command, in CommandId order.
constexpr CommandEntry kCommandTable[] = {
    {CommandId::OpenCard,
     "mnuFileOpen",
     QT_TRANSLATE_NOOP("Hourleaf", "&Open Hourleaf"),
     {"Ctrl+O", nullptr},
     false,
     texts::kOpenTip.source(),
     "document-open",
     &call<&M::openCardClicked>},
    {CommandId::SaveCard,
     "mnufilesave",
     QT_TRANSLATE_NOOP("Hourleaf", "&Save Hourleaf"),
     {"Ctrl+S", nullptr},
     false,
     texts::kSaveTip.source(),
     "document-save",
     &call<&M::saveCardClicked>},
    {CommandId::EraseCard, "mnuWipe", QT_TRANSLATE_NOOP("Hourleaf", "&Erase Hourleaf"), kNoKeys,
     false, texts::kEraseTip.source(), "edit-clear", &call<&M::eraseCardClicked>},
    {CommandId::PrintCard,
     "mnuPrint",
     QT_TRANSLATE_NOOP("Hourleaf", "&Print Hourleaf"),
     {"Ctrl+P", nullptr},
     false,
     texts::kPrintTip.source(),
     "document-print",
     &call<&M::printClicked>},
    {CommandId::ExportPdf, "mnuExportPdf", QT_TRANSLATE_NOOP("Hourleaf", "Export to P&DF\u2026"),
     kNoKeys, false, nullptr, nullptr, &call<&M::exportPdfClicked>},
    {CommandId::ExportCsv, "exportCsvItem", QT_TRANSLATE_NOOP("Hourleaf", "Export to &CSV\u2026"),
     kNoKeys, false, nullptr, nullptr, [](M& f) { f.summaries().exportCsvClicked(); }},
    // Only while a saved card is viewed (form_correct.cpp).
    {CommandId::CorrectCard, "correctCardItem",
     QT_TRANSLATE_NOOP("Hourleaf", "Co&rrect This Card\u2026"), {"F2", nullptr}, false, nullptr,
     nullptr, &call<&M::correctCardClicked>},
    // Also only while a saved card is viewed (form_verify.cpp).
    {CommandId::VerifyCard, "verifyCardItem", QT_TRANSLATE_NOOP("Hourleaf", "&Verify Card\u2026"),
     {"Shift+F2", nullptr}, false, nullptr, nullptr, &call<&M::verifyCardClicked>},
    {CommandId::Exit,
     "mnuFileExit",
     QT_TRANSLATE_NOOP("Hourleaf", "E&xit"),
     {"Ctrl+Q", nullptr},
     false,
     texts::kExitTip.source(),
     "application-exit",
     &call<&M::exitClicked>},
    // Each names its step once there is one: "&Undo Break Deduction".
    {CommandId::Undo,
     "undoItem",
     QT_TRANSLATE_NOOP("Hourleaf", "&Undo"),
     {"Ctrl+Z", nullptr},
     false,
     nullptr,
     nullptr,
     &call<&M::undo>},
    {CommandId::Redo,
     "redoItem",
     QT_TRANSLATE_NOOP("Hourleaf", "&Redo"),
     {"Ctrl+Shift+Z", "Ctrl+Y"},
     false,
     nullptr,
     nullptr,
     &call<&M::redo>},
    // On the menu bar itself.
    {CommandId::Options, "mnuOpt", QT_TRANSLATE_NOOP("Hourleaf", "&Options"), kNoKeys, false,
     texts::kOptionsTip.source(), "preferences-system", &call<&M::optionsClicked>},
    {CommandId::SmallFont, "mnuRepSmFont", QT_TRANSLATE_NOOP("Hourleaf", "Small Font"), kNoKeys,
     true, nullptr, nullptr, &call<&M::smallFontClicked>},
    {CommandId::LargeFont, "mnuRepLrgFont", QT_TRANSLATE_NOOP("Hourleaf", "Large Font"), kNoKeys,
     true, nullptr, nullptr, &call<&M::largeFontClicked>},
    {CommandId::SoundsOn, "mnuSoundsOn", QT_TRANSLATE_NOOP("Hourleaf", "On"), kNoKeys, true,
     nullptr, nullptr, &call<&M::soundsOnClicked>},
    {CommandId::SoundsOff, "mnuSoundsOff", QT_TRANSLATE_NOOP("Hourleaf", "Off"), kNoKeys, true,
     nullptr, nullptr, &call<&M::soundsOffClicked>},
    {CommandId::CardSummary, "cardSummaryItem",
     QT_TRANSLATE_NOOP("Hourleaf", "Card &Summary\u2026"), kNoKeys, false, nullptr, nullptr,
     [](M& f) { f.summaries().cardSummaryClicked(); }},
    {CommandId::SummarizeCards, "summarizeCardsItem",
     QT_TRANSLATE_NOOP("Hourleaf", "Summarize &Cards\u2026"), kNoKeys, false, nullptr, nullptr,
     [](M& f) { f.summaries().summarizeCardsClicked(); }},
    {CommandId::Employees, "employeesItem", QT_TRANSLATE_NOOP("Hourleaf", "&Employees\u2026"),
     kNoKeys, false, nullptr, nullptr, &call<&M::employeesClicked>},
    {CommandId::About, "mnuAbout", QT_TRANSLATE_NOOP("Hourleaf", "&About"), kNoKeys, false, nullptr,
     nullptr, &call<&M::aboutClicked>},
    {CommandId::HelpContents,
     "mnuHelpHelp",
     QT_TRANSLATE_NOOP("Hourleaf", "&Help"),
     {"F1", nullptr},
     false,
     texts::kHelpTip.source(),
     "help-contents",
     &call<&M::helpContentsClicked>},
    // On the toolbar only.
    {CommandId::Calculator, nullptr, "", kNoKeys, false, texts::kCalculatorTip.source(),
     "accessories-calculator", &call<&M::calculatorClicked>},
};

constexpr bool tableInOrder() {
    if (std::size(kCommandTable) != kCommandCount) return false;
    for (std::size_t i = 0; i < kCommandCount; ++i)
        if (static_cast<std::size_t>(kCommandTable[i].id) != i) return false;
    return true;
}
static_assert(tableInOrder(), "every CommandId needs exactly one entry, in order");

struct ToolPlace {
    int index;
    ToolKind kind;
    std::optional<CommandId> command;
    int widthTwips;
};

// The toolbar's thirteen places.
constexpr ToolPlace kToolbarLayout[] = {
    {1, ToolKind::Separator, {}, 0},
    {2, ToolKind::Separator, {}, 0},
    {3, ToolKind::Button, CommandId::OpenCard, 0},
    {4, ToolKind::Button, CommandId::SaveCard, 0},
    {5, ToolKind::Spacer, {}, 500},
    {6, ToolKind::Button, CommandId::EraseCard, 0},
    {7, ToolKind::Button, CommandId::PrintCard, 0},
    {8, ToolKind::Spacer, {}, 500},
    {9, ToolKind::Button, CommandId::Options, 0},
    {10, ToolKind::Button, CommandId::Calculator, 0},
    {11, ToolKind::Button, CommandId::HelpContents, 0},
    {12, ToolKind::Spacer, {}, 950},
    {13, ToolKind::Button, CommandId::Exit, 0},
};

// "Undo %1" with the step's name, both in the user's language.
std::string withStep(const ShownText& pattern, const ShownText& step) {
    return QString::fromStdString(pattern).arg(QString::fromStdString(step)).toStdString();
}

}  // namespace

const CommandEntry& commandEntry(CommandId id) { return kCommandTable[static_cast<std::size_t>(id)]; }

void MainForm::initCommands() {
    m_commands.reserve(kCommandCount);
    for (const CommandEntry& c : kCommandTable) {
        MenuItem& item = m_commands.emplace_back(c.name ? c.name : "", c.caption);
        for (const char* k : c.keys)
            if (k) item.shortcuts.emplace_back(k);
    }
    for (const ToolPlace& p : kToolbarLayout) {
        ToolButton& b = toolbar.buttons[static_cast<std::size_t>(p.index)];
        b.index = p.index;
        b.kind = p.kind;
        b.command = p.command;
        b.widthTwips = p.widthTwips;
        if (p.command) b.tip = translated(commandEntry(*p.command).toolTip);
    }
}

void MainForm::updateCommandState() {
    const auto set = [this](CommandId id, bool on) { command(id).enabled = on; };
    // Half a row on the card: nothing may save, erase, print or replace it.
    // A verification keys rows that are no card of their own: none of these
    // acts on them, and its rows are not undone (Key the Row Again is the way).
    const bool cardCommands = !outPunchAwaited() && !verifying();
    // Nor open or save while the row editor holds a row.
    const bool openAndSave = cardCommands && !editorOpen();
    set(CommandId::OpenCard, openAndSave);
    set(CommandId::SaveCard, openAndSave);
    for (CommandId id : {CommandId::EraseCard, CommandId::PrintCard, CommandId::ExportPdf})
        set(id, cardCommands);
    set(CommandId::Undo, canUndo());
    set(CommandId::Redo, canRedo());
    set(CommandId::CorrectCard, viewingSavedCard());
    set(CommandId::VerifyCard, viewingSavedCard());
    // The captions name the step even while it waits (the editor is open).
    command(CommandId::Undo).caption =
        m_undoSteps.empty() ? std::string(texts::kUndoItem)
                            : withStep(texts::kUndoStepItem, m_undoSteps.back().name);
    command(CommandId::Redo).caption =
        m_redoSteps.empty() ? std::string(texts::kRedoItem)
                            : withStep(texts::kRedoStepItem, m_redoSteps.back().name);
    menus.openRecent.enabled = !m_recentCards.empty() && openAndSave;
}

void MainForm::setOutPunchAwaited(bool on) {
    m_outPunchAwaited = on;
    updateCommandState();
}

void MainForm::runCommand(CommandId id) { commandEntry(id).handler(*this); }

bool MainForm::toolButtonEnabled(int index) const {
    if (index < 1 || static_cast<std::size_t>(index) >= toolbar.buttons.size()) return false;
    const auto& id = toolbar.buttons[static_cast<std::size_t>(index)].command;
    return id && command(*id).enabled;
}

void MainForm::toolButtonClicked(int index) {
    // Separators, spacers and places that are not on the toolbar do nothing.
    if (index < 1 || static_cast<std::size_t>(index) >= toolbar.buttons.size()) return;
    if (const auto& id = toolbar.buttons[static_cast<std::size_t>(index)].command) runCommand(*id);
}

void MainForm::calculatorClicked() {
    if (!m_svc.desktop.startCalculator())
        m_svc.dialogs.message(texts::kNoCalculator, Icon::Exclamation);
}

void MainForm::helpContentsClicked() { m_svc.help.showContents(m_helpFile); }

void MainForm::soundsOnClicked() {
    command(CommandId::SoundsOn).checked = true;
    command(CommandId::SoundsOff).checked = false;
    soundsText = "1";
}

void MainForm::soundsOffClicked() {
    command(CommandId::SoundsOff).checked = true;
    command(CommandId::SoundsOn).checked = false;
    soundsText = "2";
}

void MainForm::smallFontClicked() {
    command(CommandId::SmallFont).checked = true;
    command(CommandId::LargeFont).checked = false;
    reportFontText = "1";
}

void MainForm::largeFontClicked() {
    command(CommandId::LargeFont).checked = true;
    command(CommandId::SmallFont).checked = false;
    reportFontText = "2";
}

void MainForm::employeesClicked() {
    const bool kept = m_svc.dialogs.editEmployees();
    // Closed either way: the crew window reads the list again; the card
    // summary only when OK kept a new one.
    m_summaries->employeesWindowClosed();
    if (kept) m_summaries->employeesListKept();
}

}  // namespace hl::form
