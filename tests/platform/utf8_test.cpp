/*
 * Checks UTF-8 reading and writing against two tables. The first test walks each byte string,
 * compares the code points and offsets found, then re-encodes the expected codes to predict what
 * repair must return. The second encodes single code points, including values that are not valid
 * ones, and decodes the result again.
 */
#include "platform/base/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace eng;

namespace {

// Code points as plain numbers, which the test framework can print.
constexpr uint32_t bad = utf8::replacement;

// bytes is built from a C string literal, so a row cannot hold a zero byte: the string would end
// there.
struct Case {
    const char* what;
    std::string bytes;
    std::vector<uint32_t> codes; // what a reader sees
};

// A sequence cut short counts as one broken part, so E2 82 gives one replacement. Where the second
// byte is already out of range for its lead, as in E0 80 AF, each byte is replaced alone. Some
// literals are split because a hex escape would swallow a following a or b as another digit.
const Case cases[] = {
    {"empty", "", {}},
    {"ascii", "Ab~\x7F", {U'A', U'b', U'~', 0x7F}},
    {"two bytes", "\xC3\xA9", {0xE9}},
    {"three bytes", "\xE2\x82\xAC", {0x20AC}},
    {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
    {"the edges of each length",
     "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80",
     {0x80, 0x7FF, 0x800, 0xFFFF, 0x10000}},
    {"the last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
    {"overlong slash in two bytes", "\xC0\xAF", {bad, bad}},
    {"overlong in three bytes", "\xE0\x80\xAF", {bad, bad, bad}},
    {"overlong in four bytes", "\xF0\x80\x80\xAF", {bad, bad, bad, bad}},
    {"a lone high surrogate", "a\xED\xA0\x80z", {U'a', bad, bad, bad, U'z'}},
    {"a lone low surrogate", "\xED\xBF\xBF", {bad, bad, bad}},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
    {"bytes that never lead", "\xF5\xFF\xC1", {bad, bad, bad}},
    {"a stray continuation byte",
     "a\x80"
     "b",
     {U'a', bad, U'b'}},
    {"three bytes cut short at the end", "x\xE2\x82", {U'x', bad}},
    {"four bytes cut short before a letter",
     "\xF0\x9F\x98"
     "a",
     {bad, U'a'}},
    {"a lead byte followed by a lead byte", "\xC3\xC3\xA9", {bad, 0xE9}},
};

TEST(Utf8, ReadsValidTextAndEachBrokenPartAsOneReplacement) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint32_t> codes;
        size_t next = 0;
        for (const utf8::CodePoint& p : utf8::CodePoints(c.bytes)) {
            // Each piece must start where the last one ended, so no byte is skipped or read twice.
            EXPECT_EQ(p.at, next);
            EXPECT_EQ(p.valid, p.code != utf8::replacement);
            next = p.at + p.length;
            codes.push_back(p.code);
        }
        EXPECT_EQ(next, c.bytes.size());
        EXPECT_EQ(codes, c.codes);

        std::string expected;
        for (uint32_t code : c.codes)
            utf8::append(expected, code);
        EXPECT_EQ(utf8::repaired(c.bytes), expected);
        EXPECT_TRUE(utf8::isValid(utf8::repaired(c.bytes)));
        // Keep an encoded U+FFFD out of the table: in codes it equals bad, so its row would be
        // taken as invalid here.
        const bool valid = std::find(c.codes.begin(), c.codes.end(), bad) == c.codes.end();
        EXPECT_EQ(utf8::isValid(c.bytes), valid);
        if (valid) {
            EXPECT_EQ(utf8::repaired(c.bytes), c.bytes);
        }
    }
}

TEST(Utf8, EncodesEveryCodePointAndReplacesWhatIsNotOne) {
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [code, bytes] : cases) {
        EXPECT_EQ(utf8::encode(code), bytes) << std::hex << static_cast<uint32_t>(code);
        const utf8::CodePoint back = utf8::decode(bytes, 0);
        EXPECT_EQ(back.length, bytes.size());
        // Surrogates and values past 0x10FFFF were encoded as U+FFFD, so they cannot come back as
        // themselves; only their length is compared.
        if (code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF)) {
            EXPECT_EQ(static_cast<uint32_t>(back.code), static_cast<uint32_t>(code));
        }
    }
}

} // namespace
