// What assistive technology is told about the main window beyond Qt's own
// interfaces: decorative widgets (drop shadows, the square behind the
// padlock) are left out of the tree, read-only displays are static text, and
// option buttons are radio buttons even though the model, not Qt, keeps them
// exclusive.
#pragma once

class QWidget;

namespace hl::ui {

// Installs the interfaces below; safe to call more than once.
void installAccessibility();

// The widget is decoration: its parent's interface leaves it out.
void markDecorative(QWidget* w);
bool isDecorative(const QWidget* w);

// A line or text box that only shows a value: exposed as static text with
// its accessible name, and its text as the value and as the text a screen
// reader reads.
void markDisplay(QWidget* w);
bool isDisplay(const QWidget* w);

}  // namespace hl::ui
