// Undo and redo of the card. Each step keeps a copy of everything the change
// touched (the entry rows, the total, the entry boxes and their flags,
// whether an OUT is awaited, the focus) from just before it; undoing puts that copy back
// and keeps the present one for redo.
#include <QString>
#include <string>

#include "main_form.h"
#include "texts.h"

namespace hl::form {

namespace {
// "Undo %1" with the step's name, both in the user's language.
std::string withStep(const ShownText& pattern, const ShownText& step) {
    return QString::fromStdString(pattern).arg(QString::fromStdString(step)).toStdString();
}
}  // namespace

std::vector<Control*> MainForm::entryControls() {
    return {&punch.frame,    &punch.clockHeading,    &punch.clockLabel,
            &punch.inLabel,  &punch.inBox,      &punch.outLabel,
            &punch.outBox,   &editor.breakHint,   &editor.deleteButton,
            &editor.editButton, &editor.insertButton, &editor.rowBox,
            &grid};
}

MainForm::CardState MainForm::captureCardState() {
    CardState s;
    s.sheet = sheet;
    for (Control* c : entryControls()) s.controls.push_back(*c);
    s.outPunchAwaited = m_outPunchAwaited;
    s.total = total.hoursBox.text;
    s.inText = punch.acceptedIn;
    s.outText = punch.acceptedOut;
    s.lastRowReached = punch.lastRowReached;
    s.insertedRowOpen = editor.insertedRowOpen;
    s.editorOpen = editor.open;
    s.selectionColour = editor.rowColour;
    s.focus = focused;
    s.rowCursor = m_rowCursor;
    return s;
}

void MainForm::restoreCardState(const CardState& s) {
    // The header rows keep what they hold now: a name given when saving stays.
    sheet.restoreEntries(s.sheet);
    const auto controls = entryControls();
    for (std::size_t i = 0; i < controls.size(); ++i) *controls[i] = s.controls[i];
    m_outPunchAwaited = s.outPunchAwaited;
    total.hoursBox.text = s.total;
    punch.acceptedIn = s.inText;
    punch.acceptedOut = s.outText;
    punch.lastRowReached = s.lastRowReached;
    editor.insertedRowOpen = s.insertedRowOpen;
    editor.open = s.editorOpen;
    editor.rowColour = s.selectionColour;
    m_rowCursor = s.rowCursor;
    setFocus(s.focus);
}

void MainForm::recordStep(ShownText name, const CardState& before) {
    if (editorOpen() || sheet.sameEntries(before.sheet)) return;
    m_undoSteps.push_back({name, before});
    if (m_undoSteps.size() > kUndoDepth) m_undoSteps.pop_front();
    m_redoSteps.clear();
    updateCommandState();
}

void MainForm::recordEditorStep(ShownText name) {
    if (!m_editorStart) return;
    const CardState before = std::move(*m_editorStart);
    m_editorStart.reset();
    recordStep(name, before);
    updateCommandState();
}

// A new card is on screen (started, erased or opened): no steps, and the row
// cursor on its first row.
void MainForm::clearHistory() {
    m_undoSteps.clear();
    m_redoSteps.clear();
    m_editorStart.reset();
    m_rowCursor = hl::Sheet::FirstEntryRow;
    updateCommandState();
}

bool MainForm::canUndo() const {
    return !m_undoSteps.empty() && !editorOpen() && !viewingSavedCard() && !modalOpen() &&
           !verifying();
}

bool MainForm::canRedo() const {
    return !m_redoSteps.empty() && !editorOpen() && !viewingSavedCard() && !modalOpen() &&
           !verifying();
}

std::string MainForm::undoText() const {
    return m_undoSteps.empty() ? std::string()
                               : withStep(texts::kUndoStep, m_undoSteps.back().name);
}

std::string MainForm::redoText() const {
    return m_redoSteps.empty() ? std::string()
                               : withStep(texts::kRedoStep, m_redoSteps.back().name);
}

void MainForm::undo() {
    if (!canUndo()) return;
    UndoStep step = std::move(m_undoSteps.back());
    m_undoSteps.pop_back();
    m_redoSteps.push_back({step.name, captureCardState()});
    restoreCardState(step.state);
    updateCommandState();
}

void MainForm::redo() {
    if (!canRedo()) return;
    UndoStep step = std::move(m_redoSteps.back());
    m_redoSteps.pop_back();
    m_undoSteps.push_back({step.name, captureCardState()});
    restoreCardState(step.state);
    updateCommandState();
}

}  // namespace hl::form
