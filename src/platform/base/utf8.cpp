/*
 * Reads and writes UTF-8 one code point at a time. Bytes are judged in decode() alone: the
 * CodePoints iterator calls it at each position and steps by the length it returns, and isValid()
 * and repaired() run on that iterator. The length is at least 1 even for a bad byte, so a walk
 * always ends.
 */
#include "platform/base/utf8.h"

namespace eng::utf8 {

CodePoint decode(std::string_view text, size_t at) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, at, 1, true};
    // The well-formed sequences: the lead byte fixes the length and the range of the second
    // byte, which is what rules out overlong forms, surrogates and values beyond U+10FFFF.
    size_t more;
    char32_t code;
    unsigned char low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 could start only overlong forms, so they end in the one-byte replacement case,
    // as stray continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {replacement, at, 1, false};
    }
    for (size_t k = 1; k <= more; ++k) {
        // A bad or missing byte ends the ill-formed part before it.
        if (at + k >= text.size() || byte(at + k) < low || byte(at + k) > high)
            return {replacement, at, k, false};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC. A narrowed range
        // holds for the second byte alone, so it is widened again afterwards.
        code = (code << 6) | (byte(at + k) & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return {code, at, more + 1, true};
}

void append(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = replacement;
    const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

std::string encode(char32_t code) {
    std::string out;
    append(out, code);
    return out;
}

bool isValid(std::string_view text) {
    // Tests the flag, not the code, since a text may hold a well-formed U+FFFD of its own.
    for (const CodePoint& c : CodePoints(text))
        if (!c.valid) return false;
    return true;
}

std::string repaired(std::string_view text) {
    std::string out;
    // Just a first guess: U+FFFD takes three bytes and may stand for one, so the result can
    // outgrow the input.
    out.reserve(text.size());
    for (const CodePoint& c : CodePoints(text)) {
        if (c.valid)
            out.append(text.substr(c.at, c.length));
        else
            append(out, replacement);
    }
    return out;
}

} // namespace eng::utf8
