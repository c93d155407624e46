// Opening straight onto a board of a picture file.
#include <gtest/gtest.h>

#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/texture.h"
#include "scenes/quick_start.h"

TEST(QuickStart, OpensABoardOfThePictureInTheChosenStyle) {
    eng::Engine engine;
    eng::Screen::setSize(540, 960);
    TempFolder folder;
    eng::Texture picture(300, 200, {0.2f, 0.6f, 0.9f, 1});
    ASSERT_TRUE(eng::savePng(picture, folder / "wide.png"));

    ASSERT_TRUE(quickStartBoard(engine, (folder / "wide.png").string(), 16, true, true));
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.activeScene().name(), "QuickBoard");
    ASSERT_EQ(PieceGenerator::pieces.size(), 16u);
    EXPECT_EQ(PeiceScript::totalPieces, 16);
    EXPECT_TRUE(PeiceScript::useRotation);
    for (const auto& p : PieceGenerator::pieces)
        EXPECT_EQ(p->gameObject().name.find_first_of("IRU"), std::string::npos);
    // Laid out as the gallery's square pictures are.
    EXPECT_EQ(PieceGenerator::tex->texture->width(), 1024);
    EXPECT_EQ(PieceGenerator::tex->texture->height(), 1024);
}

TEST(QuickStart, RefusesAnUnknownCountOrAMissingPictureAndKeepsTheScene) {
    eng::Engine engine;
    engine.openScene("Before", [](eng::Scene& s) { s.create("x"); });
    TempFolder folder;
    eng::Texture picture(8, 8, {1, 1, 1, 1});
    ASSERT_TRUE(eng::savePng(picture, folder / "p.png"));
    eng::LogCapture log;
    EXPECT_FALSE(quickStartBoard(engine, (folder / "p.png").string(), 36, false, false));
    EXPECT_TRUE(log.contains("--pieces must be one of"));
    EXPECT_FALSE(quickStartBoard(engine, (folder / "none.png").string(), 9, false, false));
    EXPECT_TRUE(log.contains("Cannot open the picture"));
    EXPECT_EQ(engine.activeScene().name(), "Before");
}
