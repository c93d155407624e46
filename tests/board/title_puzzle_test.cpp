// The title puzzle, cut beside a live board by that board's generator.
#include <map>
#include <string>
#include <vector>

#include "board/jigsaw/splash_piece_script.h"
#include "board_fixture.h"
#include "platform/render/renderers.h"

namespace {

class TitlePuzzleTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        SplashPieceScript::doAnimate = false;
        eng::SceneObject& prefab = view.board->addChild("SplashPiecePrefab");
        prefab.setActive(false);
        prefab.addComponent<eng::MeshFilter>();
        prefab.addComponent<eng::MeshRenderer>();
        prefab.addComponent<SplashPieceScript>();
        view.generator->splashPiecePrefab = &prefab;
        view.generator->splashParent = &view.board->addChild("TitlePieces");
    }
    std::vector<eng::SceneObject*> titlePieces() const {
        std::vector<eng::SceneObject*> out;
        eng::SceneObject& parent = *view.generator->splashParent;
        for (int i = 0; i < parent.childCount(); ++i)
            out.push_back(parent.child(i));
        return out;
    }
};

TEST_F(TitlePuzzleTest, HundredPiecesWithFlatBordersAndMatchingSeams) {
    for (bool quad : {false, true}) {
        SCOPED_TRACE(quad ? "A/B/C" : "I/R/U");
        for (eng::SceneObject* p : titlePieces())
            eng::destroy(*p);
        step();
        PieceGenerator::puzzleQuad = quad;
        const char flat = quad ? 'B' : 'R', tab = quad ? 'A' : 'I', blank = quad ? 'C' : 'U';
        view.generator->GenerateSplash();
        const auto pieces = titlePieces();
        ASSERT_EQ(pieces.size(), 100u);

        // name = "splash" + left, right, top, bottom; cells bottom row first.
        std::map<std::pair<int, int>, std::string> sides;
        int border = 0, corners = 0;
        for (int k = 0; k < 100; ++k) {
            const std::string& name = pieces[size_t(k)]->name;
            ASSERT_EQ(name.size(), 10u);
            ASSERT_EQ(name.substr(0, 6), "splash");
            const int x = k % 10, y = k / 10;
            const std::string s = name.substr(6);
            sides[{x, y}] = s;
            const bool outer[4] = {x == 0, x == 9, y == 9, y == 0};
            int flats = 0;
            for (int side = 0; side < 4; ++side) {
                EXPECT_EQ(s[size_t(side)] == flat, outer[side]) << name << " at " << x << "," << y;
                flats += s[size_t(side)] == flat;
            }
            border += flats > 0;
            corners += flats == 2;
        }
        EXPECT_EQ(border, 36);
        EXPECT_EQ(corners, 4);
        // A tab meets a blank across every inner seam.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const std::string& s = sides[{x, y}];
                const std::string right = x < 9 ? sides[std::pair{x + 1, y}] : "";
                const std::string above = y < 9 ? sides[std::pair{x, y + 1}] : "";
                if (x < 9) {
                    EXPECT_EQ(s[1] == tab, right[0] == blank);
                }
                if (y < 9) {
                    EXPECT_EQ(s[2] == tab, above[3] == blank);
                }
            }
    }
}

TEST_F(TitlePuzzleTest, CuttingItLeavesTheBoardInPlayAsItWas) {
    generate(4);
    PieceGenerator::pomozi = 0.94f;
    const auto pieces = PieceGenerator::pieces;
    const std::string top = PieceGenerator::top, tag = PieceGenerator::pieceTag;
    const eng::Vec3 where = piece(5).transform().position();

    view.generator->GenerateSplash();
    EXPECT_EQ(PieceGenerator::cols, 4);
    EXPECT_EQ(PieceGenerator::rows, 4);
    EXPECT_FLOAT_EQ(PieceGenerator::pomozi, 0.94f);
    EXPECT_EQ(PieceGenerator::pieces, pieces);
    EXPECT_EQ(PieceGenerator::top, top);
    EXPECT_EQ(PieceGenerator::pieceTag, tag);
    EXPECT_FLOAT_EQ(view.generator->startPosX, -1.5f);
    EXPECT_EQ(piece(5).transform().position(), where);
    // The title pieces are not pieces of the board.
    for (eng::SceneObject* p : titlePieces()) {
        EXPECT_EQ(p->getComponent<PeiceScript>(), nullptr);
        EXPECT_EQ(p->tag, "Untagged");
    }
}

TEST_F(TitlePuzzleTest, NothingMovesBeforeStartAnimThenThePiecesFlyOutward) {
    view.generator->GenerateSplash();
    const auto pieces = titlePieces();
    // One more piece exactly at the origin.
    eng::SceneObject& centre =
        eng::instantiate(*view.generator->splashPiecePrefab, view.generator->splashParent.get());
    centre.transform().setPosition({0, 0, 1});
    centre.setActive(true);
    std::vector<eng::Vec3> before;
    for (eng::SceneObject* p : pieces)
        before.push_back(p->transform().position());

    step(60);
    for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k]->transform().position(), before[k]);
        EXPECT_EQ(pieces[k]->transform().localEulerAngles(), eng::Vec3{});
    }

    SplashPieceScript::StartAnim();
    step(60);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const eng::Vec3 moved = pieces[k]->transform().position() - before[k];
        // Straight away from the origin, in the board's plane.
        const eng::Vec2 out = before[k].xy() / before[k].xy().magnitude();
        EXPECT_NEAR(moved.x * out.y - moved.y * out.x, 0, 1e-3f);
        EXPECT_GT(moved.x * out.x + moved.y * out.y, 1);
        EXPECT_FLOAT_EQ(moved.z, 0);
        auto& script = *pieces[k]->getComponent<SplashPieceScript>();
        EXPECT_NEAR(pieces[k]->transform().localEulerAngles().z,
                    std::min(script.targetRot.z, script.rotSpeed), 1e-3f);
    }
    EXPECT_EQ(centre.transform().position(), (eng::Vec3{0, 0, 1}));
    auto& centreScript = *centre.getComponent<SplashPieceScript>();
    EXPECT_GT(centre.transform().localEulerAngles().z, 0);
    EXPECT_LE(centreScript.rotSpeed, 50);
    EXPECT_GE(centreScript.rotSpeed, 10);
}

// Pieces far out of view are put away, so a screen left waiting stops changing; a piece at the
// origin never leaves and stays.
TEST_F(TitlePuzzleTest, PiecesFarOutOfViewArePutAway) {
    view.generator->GenerateSplash();
    const auto pieces = titlePieces();
    eng::SceneObject& centre =
        eng::instantiate(*view.generator->splashPiecePrefab, view.generator->splashParent.get());
    centre.transform().setPosition({0, 0, 1});
    centre.setActive(true);
    step();
    SplashPieceScript::StartAnim();
    step(60);
    EXPECT_TRUE(pieces.front()->activeSelf()); // still on its way out
    stepSeconds(20);
    for (eng::SceneObject* p : pieces)
        EXPECT_FALSE(p->activeSelf()) << p->name;
    EXPECT_TRUE(centre.activeSelf());
}

// The drift is per second: half the frame rate goes as far in the same time.
TEST_F(TitlePuzzleTest, TheDriftIsTheSameAtAnyFrameRate) {
    view.generator->GenerateSplash();
    eng::SceneObject& corner = *titlePieces().front();
    step();
    SplashPieceScript::StartAnim();
    const eng::Vec3 from = corner.transform().position();
    for (int i = 0; i < 60; ++i)
        engine.step(1.0 / 30);
    const float at30 = (corner.transform().position() - from).magnitude();
    // At 60 frames a second the step grows with the frames: 2 * 0.025 * 60 * t^2 / 2 = 1.5 t^2.
    EXPECT_NEAR(at30, 1.5f * 4, 0.15f);
}

} // namespace
