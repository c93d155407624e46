#pragma once
// The built-in texts of the language choice's labels: one row of twelve slots
// for each language shown as text.
#include <array>
#include <string_view>

inline constexpr int jeziciSlots = 12;
using JeziciRow = std::array<std::string_view, jeziciSlots>;

// The row of language `index`; null for the picture languages 15 and 19 and
// outside 0..24.
const JeziciRow* jeziciRow(int index);
