#include "platform/system/address_check.h"

#include <cctype>
#include <cstddef>

namespace eng {

namespace {

// The byte length of a character at the start of `text` that has no place in
// an address, 0 for any other: a control character (a newline would end the
// line of a log, a terminal obeys escapes) or one that reorders the text
// around it (U+202A to U+202E, U+2066 to U+2069), which makes an address read
// as another.
std::size_t hiddenCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x20 || byte(0) == 0x7f) return 1;
    if (text.size() >= 3 && byte(0) == 0xe2) {
        if (byte(1) == 0x80 && byte(2) >= 0xaa && byte(2) <= 0xae) return 3;
        if (byte(1) == 0x81 && byte(2) >= 0xa6 && byte(2) <= 0xa9) return 3;
    }
    return 0;
}

} // namespace

bool holdsHiddenCharacters(std::string_view address) {
    for (std::size_t i = 0; i < address.size(); ++i)
        if (hiddenCharacter(address.substr(i))) return true;
    return false;
}

std::string shownAddress(std::string_view address) {
    static constexpr std::size_t longest = 200;
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < address.size() && out.size() < longest;) {
        const std::size_t hidden = hiddenCharacter(address.substr(i));
        if (hidden == 0) {
            out += address[i++];
            continue;
        }
        out += "<";
        for (std::size_t k = 0; k < hidden; ++k) {
            const auto c = static_cast<unsigned char>(address[i + k]);
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        out += ">";
        i += hidden;
    }
    if (out.size() >= longest) out += "...";
    return out;
}

bool webOrMailAddress(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme(address.substr(0, colon));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme == "mailto") return colon + 1 < address.size();
    return (scheme == "http" || scheme == "https") && address.substr(colon + 1).starts_with("//") &&
           address.size() > colon + 3;
}

bool openableAddress(std::string_view address) {
    return !holdsHiddenCharacters(address) && webOrMailAddress(address);
}

} // namespace eng
