// A puzzle's code: every puzzle a code can name reads back as itself, and anything else is
// refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "board/puzzle_code.h"
#include "platform/base/random.h"

namespace {

TEST(PuzzleCode, EveryPuzzleReadsBackFromItsCode) {
    const uint32_t seeds[] = {0, 1, 0x155'5555, PuzzleCode::seedLimit - 1};
    for (int picture = 0; picture < PuzzleCode::pictures; ++picture)
        for (int pieces : offeredPieceCounts)
            for (PieceStyle style : {PieceStyle::Dovetail, PieceStyle::Round})
                for (bool rotate : {false, true})
                    for (uint32_t seed : seeds) {
                        const PuzzleCode code{picture, pieces, style, rotate, seed};
                        const std::string text = encodePuzzleCode(code);
                        ASSERT_EQ(text.size(), 14u);
                        ASSERT_EQ(text[4], '-');
                        ASSERT_EQ(text[9], '-');
                        CodeRefusal why;
                        const auto read = decodePuzzleCode(text, &why);
                        ASSERT_TRUE(read) << text << ": " << why.text();
                        ASSERT_EQ(*read, code) << text;
                        ASSERT_EQ(read->setup().pieceCount(), pieces);
                        ASSERT_EQ(read->setup().seed, seed);
                    }
}

// As a player may write it: in lower case, without dashes or with spaces, O for 0, I or L for 1.
TEST(PuzzleCode, ReadsTheWaysAPlayerWritesIt) {
    const PuzzleCode code{7, 49, PieceStyle::Round, true, 0x10'0001};
    const std::string text = encodePuzzleCode(code);
    std::string lower, spaced, unDashed, lookAlikes;
    for (char c : text) {
        lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        spaced += c == '-' ? ' ' : c;
        if (c != '-') unDashed += c;
        lookAlikes += c == '0' ? 'O' : c == '1' ? 'l' : c;
    }
    for (const std::string& written : {lower, spaced, unDashed, lookAlikes})
        EXPECT_EQ(decodePuzzleCode(written), code) << written;
}

TEST(PuzzleCode, WhatIsNoCodeIsRefusedWithItsReason) {
    using Reason = CodeRefusal::Reason;
    const std::string good = encodePuzzleCode({3, 16, PieceStyle::Dovetail, false, 12345});
    std::string mistyped = good;
    mistyped[0] = mistyped[0] == 'A' ? 'B' : 'A';
    const struct {
        std::string text;
        Reason reason;
        std::string character;
    } cases[] = {
        {"", Reason::Length, ""},
        {good.substr(0, 13), Reason::Length, ""},
        {good + "7", Reason::Length, ""},
        {"7KQ2-MXR4-D9BU", Reason::Character, "U"},
        {"7KQ2_MXR4-D9B0", Reason::Character, "_"},
        {"7KQ2-MXR4-D9B\u0416", Reason::Character, "\u0416"},
        {mistyped, Reason::Checksum, ""},
        // Codes whose check adds up, found by trying: one of another version, one of picture 40
        // or above, one of a piece count the game does not offer.
        {"DW2N-944W-R1JM", Reason::Version, ""},
        {"KC5Q-ZMBW-23RE", Reason::Picture, ""},
        {"5JN4-JAH6-Q0M0", Reason::Count, ""},
    };
    for (const auto& c : cases) {
        CodeRefusal why;
        EXPECT_FALSE(decodePuzzleCode(c.text, &why)) << c.text;
        EXPECT_EQ(why.reason, c.reason) << c.text;
        EXPECT_EQ(why.character, c.character) << c.text;
        EXPECT_FALSE(why.text().empty());
    }
    // The big boards' counts, which the game offers beside the slider, read back.
    const auto big = decodePuzzleCode(encodePuzzleCode({0, 324, PieceStyle::Dovetail, false, 1}));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->pieces, 324);
}

TEST(PuzzleCode, TenThousandRandomStringsAreAllRefused) {
    eng::RandomSource random(20240601);
    const std::string letters = "0123456789ABCDEFGHJKMNPQRSTVWXYZabcxyz-OIL U*";
    for (int i = 0; i < 10000; ++i) {
        const int length = random.range(0, 17);
        std::string text;
        for (int k = 0; k < length; ++k)
            text += letters[size_t(random.range(0, int(letters.size())))];
        CodeRefusal why;
        ASSERT_FALSE(decodePuzzleCode(text, &why)) << text;
        ASSERT_FALSE(why.text().empty());
    }
}

TEST(PuzzleCode, OnlyPuzzlesOfTheSetsPicturesCutFromASeedHaveACode) {
    BoardSetup setup;
    setup.side = 7;
    setup.picture = 12;
    EXPECT_FALSE(codeOfSpec(setup)) << "a board of the shared stream";
    setup.seed = 99;
    EXPECT_EQ(codeOfSpec(setup), encodePuzzleCode({12, 49, PieceStyle::Dovetail, false, 99}));
    setup.picture = 40;
    EXPECT_FALSE(codeOfSpec(setup)) << "the own photo";
    setup.picture = 12;
    setup.side = 6;
    EXPECT_FALSE(codeOfSpec(setup)) << "36 pieces";
    setup.side = 7;
    setup.seed = PuzzleCode::seedLimit;
    EXPECT_FALSE(codeOfSpec(setup)) << "a seed wider than a code's";
    EXPECT_THROW(encodePuzzleCode({40, 9, PieceStyle::Dovetail, false, 0}), std::invalid_argument);
    EXPECT_THROW(encodePuzzleCode({0, 36, PieceStyle::Dovetail, false, 0}), std::invalid_argument);
}

} // namespace
