#include "localisation/text_forms.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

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
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::Locale locale = languageTag.empty() ? icu::Locale::getRoot()
                                                   : icu::Locale(std::string(languageTag).c_str());
    std::string out;
    u.toUpper(locale).toUTF8String(out);
    return out;
}

std::string reversedCodePoints(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // UnicodeString keeps surrogate pairs together when it reverses.
    std::string out;
    u.reverse().toUTF8String(out);
    return out;
}
