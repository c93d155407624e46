#pragma once
// Turns a UTF-8 text into lines of code points that a font draws one after
// another from left to right: Arabic letters take the joined forms their
// neighbours call for, and a text in reading order has each line put in
// display order (right-to-left runs turned round, brackets mirrored).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::sdl {

enum class TextOrder {
    Reading, // as it is read: lines are broken, then laid out by direction
    Display, // already left to right as it is to be shown; letters only take their forms
};

// The width in pixels of a line as drawn.
using LineWidth = std::function<int(const std::u32string&)>;

// Lines end at line breaks, and a text in reading order also where a line
// would grow wider than `wrapWidth` (0: never), at the places the language's
// line-breaking rules allow (spaces, between CJK characters).
std::vector<std::u32string> displayLines(std::string_view utf8, TextOrder order, int wrapWidth,
                                         const LineWidth& width);

std::string toUtf8(std::u32string_view text);

} // namespace eng::sdl
