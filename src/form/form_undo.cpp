// Undo and redo of the card. Each step keeps a copy of everything the change
// touched (the entry rows, the total, the entry boxes and their flags, the
// file commands, the focus) from just before it; undoing puts that copy back
// and keeps the present one for redo.
#include <QString>
#include <string>

#include "form1.h"
#include "texts.h"

namespace hl::form {

namespace {
// "Undo %1" with the step's name, both in the user's language.
std::string withStep(const ShownText& pattern, const ShownText& step) {
    return QString::fromStdString(pattern).arg(QString::fromStdString(step)).toStdString();
}
}  // namespace

std::vector<Control*> Form1::entryControls() {
    return {&frameEntry,   &Txtclock, &LblClock, &lblIN,     &txtin,  &lblOUT, &txtout,
            &Lblbreakinst, &CmdDel,   &CmdEdit,  &CmdInsert, &TxtRow, &grid};
}

std::vector<bool*> Form1::fileCommandFlags() {
    std::vector<bool*> flags;
    for (MenuItem* m : {&mnuFileOpen, &mnufilesave, &mnuWipe, &mnuPrint, &mnuExportPdf})
        flags.push_back(&m->enabled);
    for (int i : {3, 4, 6, 7}) flags.push_back(&Toolbar1[i].enabled);
    return flags;
}

Form1::CardState Form1::captureCardState() {
    CardState s;
    s.sheet = Grid1;
    for (Control* c : entryControls()) s.controls.push_back(*c);
    for (bool* b : fileCommandFlags()) s.commands.push_back(*b);
    s.total = txtGrandtot.text;
    s.inText = timein;
    s.outText = timeout;
    s.lastRowFlag = lastrow;
    s.insertedRowFlag = rwstillopen;
    s.selectionColour = rwcolor;
    s.focus = focused;
    s.rowCursor = m_rowCursor;
    return s;
}

void Form1::restoreCardState(const CardState& s) {
    // The header rows keep what they hold now: a name given when saving stays.
    Grid1.restoreEntries(s.sheet);
    const auto controls = entryControls();
    for (std::size_t i = 0; i < controls.size(); ++i) *controls[i] = s.controls[i];
    const auto flags = fileCommandFlags();
    for (std::size_t i = 0; i < flags.size(); ++i) *flags[i] = s.commands[i];
    txtGrandtot.text = s.total;
    timein = s.inText;
    timeout = s.outText;
    lastrow = s.lastRowFlag;
    rwstillopen = s.insertedRowFlag;
    rwcolor = s.selectionColour;
    m_rowCursor = s.rowCursor;
    setFocus(s.focus);
}

void Form1::recordStep(ShownText name, const CardState& before) {
    if (rowEditorOpen() || Grid1.sameEntries(before.sheet)) return;
    m_undoSteps.push_back({name, before});
    if (m_undoSteps.size() > kUndoDepth) m_undoSteps.pop_front();
    m_redoSteps.clear();
    updateMenus();
}

void Form1::recordEditorStep(ShownText name) {
    if (!m_editorStart) return;
    const CardState before = std::move(*m_editorStart);
    m_editorStart.reset();
    recordStep(name, before);
    updateMenus();
}

// A new card is on screen (started, erased or opened): no steps, and the row
// cursor on its first row.
void Form1::clearHistory() {
    m_undoSteps.clear();
    m_redoSteps.clear();
    m_editorStart.reset();
    m_rowCursor = hl::Sheet::FirstEntryRow;
    updateMenus();
}

bool Form1::canUndo() const {
    return !m_undoSteps.empty() && !rowEditorOpen() && !Lblsavedfile.visible && !modalOpen();
}

bool Form1::canRedo() const {
    return !m_redoSteps.empty() && !rowEditorOpen() && !Lblsavedfile.visible && !modalOpen();
}

std::string Form1::undoText() const {
    return m_undoSteps.empty() ? std::string()
                               : withStep(texts::kUndoStep, m_undoSteps.back().name);
}

std::string Form1::redoText() const {
    return m_redoSteps.empty() ? std::string()
                               : withStep(texts::kRedoStep, m_redoSteps.back().name);
}

void Form1::undo() {
    if (!canUndo()) return;
    UndoStep step = std::move(m_undoSteps.back());
    m_undoSteps.pop_back();
    m_redoSteps.push_back({step.name, captureCardState()});
    restoreCardState(step.state);
    updateMenus();
}

void Form1::redo() {
    if (!canRedo()) return;
    UndoStep step = std::move(m_redoSteps.back());
    m_redoSteps.pop_back();
    m_undoSteps.push_back({step.name, captureCardState()});
    restoreCardState(step.state);
    updateMenus();
}

void Form1::updateMenus() {
    undoItem.enabled = canUndo();
    redoItem.enabled = canRedo();
    // The captions name the step even while it waits (the editor is open).
    undoItem.caption = m_undoSteps.empty()
                           ? std::string(texts::kUndoItem)
                           : withStep(texts::kUndoStepItem, m_undoSteps.back().name);
    redoItem.caption = m_redoSteps.empty()
                           ? std::string(texts::kRedoItem)
                           : withStep(texts::kRedoStepItem, m_redoSteps.back().name);
    openRecentMenu.enabled = !m_recentCards.empty() && mnuFileOpen.enabled;
}

}  // namespace hl::form
