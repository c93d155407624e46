// The title puzzle cut by a jigsaw board beside its board in play, and its pieces' flight.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/jigsaw/splash_piece_script.h"
#include "board_scene.h"

namespace {

class TitlePuzzleCut : public BothBoards<JigsawBoard> {
  protected:
    void SetUp() override {
        BothBoards<JigsawBoard>::SetUp();
        eng::SceneObject& title = engine.activeScene().create("TitlePuzzle");
        eng::SceneObject& prefab = title.addChild("SplashPiecePrefab");
        prefab.setActive(false);
        prefab.addComponent<eng::MeshFilter>();
        prefab.addComponent<eng::MeshRenderer>();
        prefab.addComponent<SplashPieceScript>();
        jigsaw->splashPiecePrefab = &prefab;
        jigsaw->splashParent = &title.addChild("TitlePieces");
    }
    std::vector<eng::SceneObject*> titlePieces() const {
        std::vector<eng::SceneObject*> out;
        const eng::SceneObject& parent = object("TitlePuzzle/TitlePieces");
        for (int i = 0; i < parent.childCount(); ++i)
            out.push_back(parent.child(i));
        return out;
    }
    // One more piece exactly at the origin, which has no way out.
    eng::SceneObject& pieceAtTheOrigin() {
        eng::SceneObject& centre =
            eng::instantiate(*jigsaw->splashPiecePrefab, jigsaw->splashParent.get());
        centre.transform().setPosition({0, 0, 1});
        centre.setActive(true);
        return centre;
    }
    static void startAll(const std::vector<eng::SceneObject*>& pieces) {
        for (eng::SceneObject* p : pieces)
            p->getComponent<SplashPieceScript>()->StartAnim();
    }
};

} // namespace

TEST_F(TitlePuzzleCut, AHundredPiecesWithFlatBordersAndMatchingSeams) {
    jigsaw->GenerateSplash();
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
        for (size_t side = 0; side < 4; ++side) {
            EXPECT_EQ(s[side] == 'R', outer[side]) << name << " at " << x << "," << y;
            flats += s[side] == 'R';
        }
        border += flats > 0;
        corners += flats == 2;
        EXPECT_EQ(pieces[size_t(k)]->tag, "Untagged");
        EXPECT_EQ(pieces[size_t(k)]->getComponent<DraggablePiece>(), nullptr)
            << "not a piece of the board";
    }
    EXPECT_EQ(border, 36);
    EXPECT_EQ(corners, 4);
    // A tab meets a blank across every inner seam.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const std::string& s = sides[{x, y}];
            if (x < 9) {
                EXPECT_EQ(s[1] == 'I', (sides[{x + 1, y}][0] == 'U'));
            }
            if (y < 9) {
                EXPECT_EQ(s[2] == 'I', (sides[{x, y + 1}][3] == 'U'));
            }
        }
    // Laid out where a board of this screen would put them, at its scale.
    const eng::Vec3 first = pieces.front()->transform().position();
    EXPECT_NEAR(first.x, -4.5f * 1.1f, 1e-4f);
    EXPECT_NEAR(first.y, -4.5f * 1.1f, 1e-4f);
}

TEST_F(TitlePuzzleCut, CuttingItLeavesTheBoardInPlayAsItWas) {
    startNew(4);
    const auto before = pieces();
    const eng::Vec3 where = piece(5).transform().position();
    const std::string record = jigsaw->record();
    jigsaw->GenerateSplash();
    EXPECT_EQ(jigsaw->side(), 4);
    EXPECT_FLOAT_EQ(jigsaw->scale(), 1.1f);
    EXPECT_EQ(jigsaw->pieceCount(), 16);
    EXPECT_EQ(pieces(), before);
    EXPECT_EQ(piece(5).transform().position(), where);
    EXPECT_EQ(jigsaw->record(), record);
}

// Each piece waits for its own start; once started it drifts straight away from the origin,
// faster and faster, turning towards an angle of its own.
TEST_F(TitlePuzzleCut, APieceMovesOnlyOnceStartedThenFliesOutward) {
    jigsaw->GenerateSplash();
    const auto pieces = titlePieces();
    eng::SceneObject& centre = pieceAtTheOrigin();
    std::vector<eng::Vec3> before;
    for (eng::SceneObject* p : pieces)
        before.push_back(p->transform().position());

    step(60);
    for (size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_EQ(pieces[k]->transform().position(), before[k]);
        EXPECT_EQ(pieces[k]->transform().localEulerAngles(), eng::Vec3{});
    }

    // One piece started: only it moves.
    pieces[7]->getComponent<SplashPieceScript>()->StartAnim();
    step();
    EXPECT_NE(pieces[7]->transform().position(), before[7]);
    EXPECT_EQ(pieces[8]->transform().position(), before[8]);
    before[7] = pieces[7]->transform().position();

    startAll(pieces);
    centre.getComponent<SplashPieceScript>()->StartAnim();
    step(60);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const eng::Vec3 moved = pieces[k]->transform().position() - before[k];
        // Straight away from the origin, in the board's plane.
        const eng::Vec2 out = before[k].xy() / before[k].xy().magnitude();
        EXPECT_NEAR(moved.x * out.y - moved.y * out.x, 0, 1e-3f);
        EXPECT_GT(moved.x * out.x + moved.y * out.y, 1);
        EXPECT_FLOAT_EQ(moved.z, 0);
        const auto& script = *pieces[k]->getComponent<SplashPieceScript>();
        if (k != 7) {
            EXPECT_NEAR(pieces[k]->transform().localEulerAngles().z,
                        std::min(script.targetRot.z, script.rotSpeed), 1e-3f);
        }
    }
    EXPECT_EQ(centre.transform().position(), (eng::Vec3{0, 0, 1}));
    const auto& centreScript = *centre.getComponent<SplashPieceScript>();
    EXPECT_GT(centre.transform().localEulerAngles().z, 0);
    EXPECT_LE(centreScript.rotSpeed, 50);
    EXPECT_GE(centreScript.rotSpeed, 10);
}

// Pieces far out of view are put away, so a screen left waiting stops changing; a piece at the
// origin never leaves and stays.
TEST_F(TitlePuzzleCut, PiecesFarOutOfViewArePutAway) {
    jigsaw->GenerateSplash();
    const auto pieces = titlePieces();
    eng::SceneObject& centre = pieceAtTheOrigin();
    step();
    startAll(pieces);
    centre.getComponent<SplashPieceScript>()->StartAnim();
    step(60);
    EXPECT_TRUE(pieces.front()->activeSelf()); // still on its way out
    stepSeconds(20);
    for (eng::SceneObject* p : pieces)
        EXPECT_FALSE(p->activeSelf()) << p->name;
    EXPECT_TRUE(centre.activeSelf());
}

// The drift is per second: half the frame rate goes as far in the same time.
TEST_F(TitlePuzzleCut, TheDriftIsTheSameAtAnyFrameRate) {
    jigsaw->GenerateSplash();
    eng::SceneObject& corner = *titlePieces().front();
    step();
    startAll({&corner});
    const eng::Vec3 from = corner.transform().position();
    for (int i = 0; i < 60; ++i)
        engine.step(1.0 / 30);
    const float at30 = (corner.transform().position() - from).magnitude();
    // At 60 frames a second the step grows with the frames: 2 * 0.025 * 60 * t^2 / 2 = 1.5 t^2.
    EXPECT_NEAR(at30, 1.5f * 4, 0.15f);
}
