#pragma once
// The shapes a label's text takes: line breaks written as backslash-n, upper
// case by the rules of a language, and the code points in reverse order for
// labels that draw right-to-left scripts left to right. All texts are UTF-8.
#include <string>
#include <string_view>

// A written backslash-n becomes `lineBreak`.
std::string withLineBreaks(std::string_view text, std::string_view lineBreak = "\n");

// Full Unicode upper case ("ß" becomes "SS", "ς" becomes "Σ"), by the rules of
// the language `languageTag` ("tr" turns "i" into "İ"); "" for the rules every
// language shares.
std::string upperCase(std::string_view text, std::string_view languageTag = "");

// The same code points, last first (not the bytes: each letter stays whole).
// A byte that starts no valid UTF-8 sequence becomes U+FFFD.
std::string reversedCodePoints(std::string_view text);

// `text` with its place "{0}" taken by `value` (every place, when it has several).
std::string filledIn(std::string_view text, std::string_view value);
