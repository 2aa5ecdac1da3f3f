// The keys the model's handlers take: KeyDown-style handlers get the key's
// code, the same numbers the window's key translation gives (ui/qt_key_events);
// KeyPress handlers get the character it types (Enter types a carriage return).
#pragma once

namespace hl::form::keys {

inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kUp = 38;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;

inline constexpr char kEnterChar = '\r';

}  // namespace hl::form::keys
