/*
 * Reshapes UTF-8 texts for labels; each function returns a new string and keeps no state. Line
 * breaks and places are found by their ASCII bytes, which never occur inside a longer UTF-8
 * sequence, while upper casing and reversing decode the text to code points and encode it again.
 */
#include "localisation/text_forms.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

#include "platform/base/utf8.h"

// A backslash before anything but n, or at the very end, is copied as it is. There is no way to
// escape the mark: two backslashes and an n give one backslash and a line break.
std::string withLineBreaks(std::string_view text, std::string_view lineBreak) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += lineBreak;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string upperCase(std::string_view text, std::string_view languageTag) {
    icu::UnicodeString u;
    for (const eng::utf8::CodePoint& c : eng::utf8::CodePoints(text))
        u.append(static_cast<UChar32>(c.code));
    const icu::Locale locale = languageTag.empty() ? icu::Locale::getRoot()
                                                   : icu::Locale(std::string(languageTag).c_str());
    // ICU does the casing on the whole string, since the result can be longer than the input, as
    // when "ß" becomes "SS".
    u.toUpper(locale);
    std::string out;
    out.reserve(text.size());
    // The ICU string is UTF-16, so the index moves by whole code points: one above U+FFFF takes
    // two units and must not be split.
    for (int32_t i = 0; i < u.length(); i = u.moveIndex32(i, 1))
        eng::utf8::append(out, static_cast<char32_t>(u.char32At(i)));
    return out;
}

std::string reversedCodePoints(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::vector<char32_t> codes;
    for (const eng::utf8::CodePoint& c : eng::utf8::CodePoints(text))
        codes.push_back(c.code);
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        eng::utf8::append(out, *it);
    return out;
}

// The search goes on behind the place in `text`, so a "{0}" inside `value` is not filled in again.
// "{0} / {0}" with "5" gives "5 / 5".
std::string filledIn(std::string_view text, std::string_view value) {
    constexpr std::string_view place = "{0}";
    std::string out;
    for (size_t at = 0;;) {
        const size_t found = text.find(place, at);
        // When no place is left, the count is larger than the rest of the text and substr stops at
        // its end, so this also copies the tail.
        out.append(text.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out.append(value);
        at = found + place.size();
    }
}
