#include "platform/files/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/utf8.h"

using namespace eng;

namespace {

// Texts a player, a picture name or a broken file could bring in: each must give valid JSON
// (the strict parser rejects bad UTF-8 and raw control characters) that reads back as the
// text with its broken sequences replaced.
TEST(Json, AnyTextGivesValidJsonThatReadsBackRepaired) {
    const std::string texts[] = {
        "plain",
        "a\"b\\c/d",
        "tab\there\nline\r\x01\x1F\x7F",
        std::string("nul\0inside", 10),
        "Ödül 奖励 😀",
        "bad\xFF\xC3",
        "\xED\xA0\x80",     // a lone surrogate
        "\xC0\xAF",         // an overlong slash
        "\xF0\x9F\x98",     // four bytes cut short
        "\x80\x80 ok \xF5", // bytes that never start a character
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::string line = jsonLine(Json{{"text", text}, {text, 1}});
        for (char c : line)
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control character";
        Json back;
        ASSERT_NO_THROW(back = Json::parse(line));
        EXPECT_EQ(back["text"], utf8::repaired(text));
        EXPECT_EQ(back[utf8::repaired(text)], 1);
    }
}

TEST(Json, FloatsAreWrittenShortAndReadBackTheSame) {
    const std::pair<float, std::string> cases[] = {
        {0.1f, "0.1"},
        {6.5f, "6.5"},
        {-1.25f, "-1.25"},
        {270.f, "270"},
        {-0.f, "0"},
        {1e-5f, "1e-05"},
        {16777216.f, "16777216"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(jsonLine(jsonNumber(value)), text);
        if (std::isfinite(value)) {
            EXPECT_EQ(Json::parse(text).get<float>(), value);
        }
    }
}

TEST(Json, OneLineWithASpaceAfterEachSeparatorAndKeysInTheirOrder) {
    const Json value{{"z", Json::array({1, jsonNumber(2.5f)})},
                     {"a", nullptr},
                     {"m", Json{{"on", true}, {"name", "x"}}},
                     {"empty", Json::array()}};
    EXPECT_EQ(jsonLine(value),
              R"({"z": [1, 2.5], "a": null, "m": {"on": true, "name": "x"}, "empty": []})");
}

} // namespace
