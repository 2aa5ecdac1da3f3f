// Qt key events as the model's handlers take them: KeyDown key codes and
// KeyPress characters.
#pragma once

class QKeyEvent;

namespace hl::ui {

// The key code a KeyDown handler takes (Enter 13, Insert 45, Delete 46,
// letters as capitals, ...); 0 for a key without one.
int keyDownCode(const QKeyEvent& e);

// True for the keypad's decimal key, which types "." whatever the locale.
bool isKeypadDecimal(const QKeyEvent& e);

// The character a KeyPress handler takes: Enter is 13, Backspace 8, the
// keypad's decimal key "."; 0 when the key types nothing or no ASCII character.
char keyPressChar(const QKeyEvent& e);

}  // namespace hl::ui
