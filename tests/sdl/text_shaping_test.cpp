/*
 * Runs a table of texts through displayLines and compares the lines it returns with the expected
 * ones. A case fixes the reading order of the input and the wrap width, and the expected strings
 * are written in drawing order, left to right. Letter widths come from a fixed measure instead of
 * a font, so the wrap points can be worked out by hand.
 */
#include "platform/sdl/text_shaping.h"

#include <gtest/gtest.h>

namespace {

using eng::sdl::displayLines;
using eng::sdl::TextOrder;

// Ten pixels a code point.
int width(const std::u32string& line) {
    return static_cast<int>(line.size()) * 10;
}

TEST(TextShaping, LinesAreReadyToDrawLeftToRight) {
    const struct {
        const char* what;
        const char* text;
        TextOrder order;
        int wrap;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"plain Latin", "abc", TextOrder::Reading, 0, {U"abc"}},
        {"line breaks", "ab\ncd\n", TextOrder::Reading, 0, {U"ab", U"cd", U""}},
        // alef, ba, ta: alef stands alone, ba begins a join, ta ends it; shown last first.
        {"Arabic as read", "ابت", TextOrder::Reading, 0, {U"\uFE96\uFE91\uFE8D"}},
        {"Arabic already turned round", "تبا", TextOrder::Display, 0, {U"\uFE96\uFE91\uFE8D"}},
        {"lam and alef join in one letter", "لا", TextOrder::Reading, 0, {U"\uFEFB"}},
        {"a Latin word keeps its order inside Arabic",
         "ابت abc",
         TextOrder::Reading,
         0,
         {U"abc \uFE96\uFE91\uFE8D"}},
        {"brackets are mirrored in a right-to-left run",
         "(ب)",
         TextOrder::Reading,
         0,
         {U"(\uFE8F)"}},
        {"a label's text is never turned round",
         "abc ابت",
         TextOrder::Display,
         0,
         {U"abc \uFE8E\uFE92\uFE97"}},
        {"wrapped at spaces", "aaa bbb ccc", TextOrder::Reading, 75, {U"aaa bbb", U"ccc"}},
        {"a word longer than the line keeps a line of its own",
         "aaaaaaaaaa b",
         TextOrder::Reading,
         50,
         {U"aaaaaaaaaa", U"b"}},
        {"Chinese breaks between characters",
         "拼图游戏很好玩",
         TextOrder::Reading,
         40,
         {U"拼图游戏", U"很好玩"}},
        {"labels are not wrapped", "aaa bbb ccc", TextOrder::Display, 20, {U"aaa bbb ccc"}},
    };
    // At ten pixels a code point, "aaa bbb" measures 70 and fits in 75, while adding " ccc" would
    // make 110. Four Chinese characters measure exactly 40 and still fit in 40, so the limit is
    // inclusive. A wrap of 0 leaves "abc" whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(displayLines(c.text, c.order, c.wrap, width), c.lines);
    }
}

} // namespace
