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

} // namespace
