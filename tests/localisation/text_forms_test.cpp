/*
 * Checks the helpers that reshape a UTF-8 text before it is shown: capitals by language, reversed
 * reading order and written line breaks.
 */
#include "localisation/text_forms.h"

#include <gtest/gtest.h>

namespace {

// The language changes the result: "i" gives "I" without one but "İ" in Turkish. A text may also
// grow, as ß becomes SS.
TEST(TextForms, UpperCaseFollowsUnicodeAndTheLanguage) {
    const struct {
        const char* text;
        const char* language;
        const char* upper;
    } cases[] = {
        {"straße", "", "STRASSE"},
        {"ß", "de", "SS"},
        {"ı", "", "I"}, // dotless i
        {"i", "", "I"},
        {"i", "tr", "İ"}, // Turkish keeps the dot
        {"İstanbul", "tr", "İSTANBUL"},
        {"ς", "", "Σ"}, // final sigma
        {"σοφός", "", "ΣΟΦΌΣ"},
        {"Είστε σίγουροι;", "el", "ΕΙΣΤΕ ΣΙΓΟΥΡΟΙ;"}, // Greek drops its accents in capitals
        {"ёлка и щи", "ru", "ЁЛКА И ЩИ"},
        {"cấp độ dễ", "vi", "CẤP ĐỘ DỄ"},
        {"中文 ok", "zh", "中文 OK"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(upperCase(c.text, c.language), c.upper);
    }
}

// Reversing bytes would break every letter longer than one byte.
TEST(TextForms, ReversalTurnsCodePointsRoundNotBytes) {
    const struct {
        const char* text;
        const char* reversed;
    } cases[] = {
        {"abc", "cba"},
        {"ابت", "تبا"},
        {"ab\ncd", "dc\nba"},                         // lines swap, each reversed
        {"x\xF0\x9F\xA7\xA9y", "y\xF0\x9F\xA7\xA9x"}, // a 4-byte letter stays whole
        {"a\xFF", "\xEF\xBF\xBD"
                  "a"}, // a stray byte reads as U+FFFD
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(reversedCodePoints(c.text), c.reversed);
    }
}

TEST(TextForms, BackslashNBreaksTheLine) {
    // The doubled backslash in the source is a single one in the text, followed by an n.
    EXPECT_EQ(withLineBreaks("one\\ntwo"), "one\ntwo");
    EXPECT_EQ(withLineBreaks("one\\ntwo", " "), "one two");
    // A backslash before anything but n, or at the very end, stays as it is.
    EXPECT_EQ(withLineBreaks("a\\\\ b\\"), "a\\\\ b\\");
    EXPECT_EQ(withLineBreaks("real\nbreak"), "real\nbreak");
}

} // namespace
