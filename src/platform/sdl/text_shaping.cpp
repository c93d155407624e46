/*
 * Turns UTF-8 into lines that can be drawn from left to right. displayLines decodes the text,
 * splits it at line feeds and passes each paragraph through shaped; in reading order, wrapped and
 * displayOrder follow. Letters are joined before wrapping because the joined forms are the ones
 * measured, and lines are broken before their direction is resolved, since turning a whole
 * right-to-left paragraph first would put its end on the first line. A step that ICU fails hands
 * back the text it was given.
 */
#include "platform/sdl/text_shaping.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <memory>

#include "platform/base/utf8.h"

namespace eng::sdl {

namespace {

std::u32string toUtf32(const icu::UnicodeString& s) {
    std::u32string out;
    out.reserve(static_cast<size_t>(s.length()));
    // Steps by code point, so a surrogate pair becomes one char32_t.
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        out.push_back(static_cast<char32_t>(s.char32At(i)));
    return out;
}

// Arabic letters in their presentation forms; the text is left as it was if
// ICU cannot shape it.
icu::UnicodeString shaped(const icu::UnicodeString& text, TextOrder order) {
    // The length may change, as lam and alef merge into a single ligature.
    const uint32_t options = U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK |
                             (order == TextOrder::Reading ? U_SHAPE_TEXT_DIRECTION_LOGICAL
                                                          : U_SHAPE_TEXT_DIRECTION_VISUAL_LTR);
    UErrorCode status = U_ZERO_ERROR;
    // This call only asks for the length; with no buffer the overflow error is the expected
    // answer, so it is not treated as a failure.
    const int32_t needed =
        u_shapeArabic(text.getBuffer(), text.length(), nullptr, 0, options, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text;
    icu::UnicodeString out;
    status = U_ZERO_ERROR;
    UChar* buffer = out.getBuffer(needed);
    const int32_t length =
        u_shapeArabic(text.getBuffer(), text.length(), buffer, needed, options, &status);
    // The string cannot be used between getBuffer and releaseBuffer, so the buffer is released on
    // failure too, as empty.
    out.releaseBuffer(U_SUCCESS(status) ? length : 0);
    return U_SUCCESS(status) ? out : text;
}

icu::UnicodeString displayOrder(const icu::UnicodeString& line) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_open(), ubidi_close);
    // The first strongly directional character sets the line's direction; a line without one runs
    // left to right.
    ubidi_setPara(bidi.get(), line.getBuffer(), line.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    if (U_FAILURE(status)) return line;
    icu::UnicodeString out;
    const int32_t capacity = line.length() + 1;
    UChar* buffer = out.getBuffer(capacity);
    const int32_t length = ubidi_writeReordered(
        bidi.get(), buffer, capacity, UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    out.releaseBuffer(U_SUCCESS(status) ? length : 0);
    return U_SUCCESS(status) ? out : line;
}

icu::UnicodeString trimmedEnd(icu::UnicodeString s) {
    int32_t end = s.length();
    while (end > 0 && (s[end - 1] == u' ' || s[end - 1] == u'\t'))
        --end;
    return s.truncate(end), s;
}

// Greedy: as many break opportunities as fit on each line; a piece wider than
// the line on its own gets a line of its own.
std::vector<icu::UnicodeString> wrapped(const icu::UnicodeString& paragraph, int wrapWidth,
                                        const LineWidth& width) {
    std::vector<icu::UnicodeString> lines;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || wrapWidth <= 0) return {paragraph};
    breaks->setText(paragraph);
    int32_t lineStart = 0, lastFit = -1;
    for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next()) {
        icu::UnicodeString candidate;
        paragraph.extractBetween(lineStart, at, candidate);
        // Trailing blanks do not count towards the width. The first piece is taken unmeasured, or
        // a piece too wide would never find a line.
        if (width(toUtf32(trimmedEnd(candidate))) <= wrapWidth || lastFit < 0) {
            lastFit = at;
            continue;
        }
        icu::UnicodeString line;
        paragraph.extractBetween(lineStart, lastFit, line);
        lines.push_back(trimmedEnd(line));
        lineStart = lastFit;
        // The piece that did not fit opens the next line. At a width of 100, with "one two " at 85
        // and "one two three" at 130, the line ends at 8, and "three" starts the next with lastFit
        // 13.
        lastFit = at;
    }
    icu::UnicodeString last;
    paragraph.extractBetween(lineStart, paragraph.length(), last);
    // The rest is added even when empty, so an empty paragraph still gives one line.
    lines.push_back(trimmedEnd(last));
    return lines;
}

} // namespace

std::vector<std::u32string> displayLines(std::string_view utf8, TextOrder order, int wrapWidth,
                                         const LineWidth& width) {
    // Read as the rest of the game reads it: each broken sequence is one U+FFFD.
    icu::UnicodeString text;
    for (const utf8::CodePoint& c : utf8::CodePoints(utf8))
        text.append(static_cast<UChar32>(c.code));
    std::vector<std::u32string> lines;
    int32_t start = 0;
    // With <= a text ending in a line feed gets an empty last line, and an empty text gives one
    // empty line.
    while (start <= text.length()) {
        int32_t end = text.indexOf(u'\n', start);
        if (end < 0) end = text.length();
        icu::UnicodeString paragraph;
        text.extractBetween(start, end, paragraph);
        paragraph = shaped(paragraph, order);
        if (order == TextOrder::Display) {
            lines.push_back(toUtf32(paragraph));
        } else {
            for (const icu::UnicodeString& line : wrapped(paragraph, wrapWidth, width))
                lines.push_back(toUtf32(displayOrder(line)));
        }
        start = end + 1;
    }
    return lines;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        utf8::append(out, c);
    return out;
}

} // namespace eng::sdl
