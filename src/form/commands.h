// The main window's commands. Each is one object, named by its CommandId,
// that its menu item, toolbar button and keys share; the table in
// form_menus.cpp gives each its text, keys, toolbar picture and handler, and
// MainForm::updateCommandState() decides whether each is available.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "controls.h"

namespace hl::form {

class MainForm;

// Adding a command: a value here, its entry in kCommandTable (form_menus.cpp),
// its handler, and its place in a menu (ui/main_window_layout.cpp).
enum class CommandId {
    OpenCard,
    SaveCard,
    EraseCard,
    PrintCard,
    ExportPdf,
    ExportCsv,
    CorrectCard,
    VerifyCard,
    Exit,
    Undo,
    Redo,
    Options,
    SmallFont,
    LargeFont,
    SoundsOn,
    SoundsOff,
    CardSummary,
    SummarizeCards,
    Employees,
    About,
    HelpContents,
    Calculator,
    Count
};
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::Count);

// What a command is, fixed for the run.
struct CommandEntry {
    CommandId id;
    // The menu item's objectName; nullptr for a command only on the toolbar.
    const char* name;
    const char* caption;  // the menu item's caption, marked for translation
    // The desktop's keys in portable form ("Ctrl+O"), the first the one the
    // menu shows; nullptr where there are fewer.
    std::array<const char*, 2> keys;
    bool checkable;  // a menu item with a check mark
    // On the toolbar: its tip and the desktop's icon name; nullptr when not.
    const char* toolTip;
    const char* icon;
    void (*handler)(MainForm&);
};

// Every command's entry, in CommandId order (checked at compile time).
const CommandEntry& commandEntry(CommandId id);

// The toolbar: thirteen items, indexed from 1 as their objectNames are.
enum class ToolKind { Separator, Button, Spacer };

struct ToolButton {
    int index = 0;
    ToolKind kind = ToolKind::Separator;
    std::optional<CommandId> command;  // a button's command
    std::string tip;
    int widthTwips = 0;  // a spacer's width
};

}  // namespace hl::form
