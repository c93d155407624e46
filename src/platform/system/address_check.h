#pragma once
// What an address handed to another program may hold, on every platform: only web and mail
// addresses, and none with a character that hides or reorders what the player reads.
#include <string>
#include <string_view>

namespace eng {

// Whether the text holds a control character (a newline would end a log line, a terminal obeys
// escapes) or one that reorders the text around it (U+202A to U+202E, U+2066 to U+2069).
bool holdsHiddenCharacters(std::string_view address);
// An http://, https:// or mailto: address.
bool webOrMailAddress(std::string_view address);
// Whether openAddress takes the address: a web or mail address with no hidden character.
bool openableAddress(std::string_view address);
// The address for a log line: each hidden character as its code in brackets, a long one cut.
std::string shownAddress(std::string_view address);

} // namespace eng
