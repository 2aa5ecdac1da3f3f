// The key codes the model's KeyDown-style handlers take: the same numbers the
// window's key translation gives (ui/key_codes).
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

}  // namespace hl::form::keys
