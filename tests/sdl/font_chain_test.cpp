// The fonts of the texts, found as the desktop finds them (fontconfig), and at Debian's places
// when fontconfig does not know them.
#include "platform/sdl/font_chain.h"

#include <SDL_ttf.h>

#include <optional>

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

using eng::sdl::FontChain;

namespace {

namespace fs = std::filesystem;

constexpr const char* debianDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontChainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(debianDejaVu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
        ASSERT_EQ(TTF_Init(), 0);
    }
    void TearDown() override { TTF_Quit(); }

    // A fontconfig of its own that knows only the fonts in `fonts`.
    void onlyFontsIn(const fs::path& fonts) {
        fs::create_directories(fonts);
        const fs::path config = folder.write(
            "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts.string() +
                              "</dir><cachedir>" + (folder / "cache").string() +
                              "</cachedir></fontconfig>\n");
        fontconfigFile.emplace("FONTCONFIG_FILE", config.c_str());
    }

    TempFolder folder;
    std::optional<ScopedEnv> fontconfigFile;
};

TEST_F(FontChainTest, AFontIsTakenFromWhereFontconfigFindsIt) {
    onlyFontsIn(folder / "fonts");
    fs::copy_file(debianDejaVu, folder / "fonts" / "SomewhereElse.ttf");
    FontChain chain;
    const auto files = chain.files();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0].path, folder / "fonts" / "SomewhereElse.ttf");
    ASSERT_NE(chain.font(FontChain::primary, false, 20), nullptr);
    // DejaVu Sans has no bold here: its regular face draws bold texts too.
    EXPECT_NE(chain.font(FontChain::primary, true, 20), nullptr);
    EXPECT_EQ(chain.faceFor(U'A', false, 20), FontChain::primary);
}

TEST_F(FontChainTest, FontsFontconfigDoesNotKnowAreFoundAtDebiansPlaces) {
    onlyFontsIn(folder / "no fonts");
    FontChain chain;
    const auto files = chain.files();
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files[0].path, debianDejaVu);
    EXPECT_NE(chain.font(FontChain::primary, false, 20), nullptr);
}

// A text in the middle of being laid out holds the fonts it asked for: opening more, for other
// sizes and scripts, closes only those not used for longest, never all at once.
TEST_F(FontChainTest, AFontJustUsedStaysOpenWhileOthersOpen) {
    FontChain chain;
    TTF_Font* inUse = chain.font(FontChain::primary, false, 20);
    ASSERT_NE(inUse, nullptr);
    for (int pixels = 21; pixels < 20 + int(FontChain::maxOpenFonts); ++pixels)
        ASSERT_NE(chain.font(FontChain::primary, false, pixels), nullptr);
    EXPECT_EQ(chain.font(FontChain::primary, false, 20), inUse);
    for (int pixels = 200; pixels < 200 + int(FontChain::maxOpenFonts); ++pixels) {
        chain.font(FontChain::primary, false, 20);
        chain.font(FontChain::primary, true, pixels);
    }
    EXPECT_EQ(chain.font(FontChain::primary, false, 20), inUse);
    EXPECT_LE(chain.openFonts(), FontChain::maxOpenFonts);
}

// The characters Chinese and Japanese share are drawn in the forms of the text's language.
TEST_F(FontChainTest, CjkLettersTakeTheFaceOfTheirLanguage) {
    FontChain chain;
    const auto files = chain.files();
    const int japanese = chain.faceFor(U'\u76f4', false, 30, "ja");
    const int chinese = chain.faceFor(U'\u76f4', false, 30, "zh");
    if (japanese == chinese) GTEST_SKIP() << "fonts-noto-cjk is not installed";
    EXPECT_EQ(files[size_t(chinese)].path, files[size_t(japanese)].path);
    EXPECT_NE(files[size_t(chinese)].index, files[size_t(japanese)].index);
    // A text of no CJK language takes the first CJK face, as the Japanese text does.
    EXPECT_EQ(chain.faceFor(U'\u76f4', false, 30, "en"), japanese);
    EXPECT_EQ(chain.faceFor(U'A', false, 30, "zh"), FontChain::primary);
}

} // namespace
