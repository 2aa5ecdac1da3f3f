// The keys the model's handlers take: KeyDown handlers get the key's code,
// KeyPress handlers the character it types (Enter types a carriage return).
#pragma once

namespace hl::form {

inline constexpr int kEnterKey = 13;
inline constexpr int kInsertKey = 45;
inline constexpr int kDeleteKey = 46;

inline constexpr char kEnterChar = '\r';

}  // namespace hl::form
