// The jigsaw board's own rules: the snap distances of the board size, the snap that counts at its
// start and lasts a fifth of a second, the hint that grows a piece and turns it back, the restore
// distances, the board scale for the screen, the camera and the faint picture, the scatter.
#include <cmath>
#include <set>

#include "board_scene.h"
#include "platform/base/log.h"

namespace {

class JigsawPlay : public BothBoards<JigsawBoard> {
  protected:
    // The centre piece of a 3 x 3 board laid at `offset` from its place, which is the origin.
    DraggablePiece& centreAt(eng::Vec2 offset) {
        DraggablePiece& p = centre();
        lay(p, p.home.xy() + offset);
        return p;
    }
};

} // namespace

// On a 3 x 3 board at 540 x 960 the centre piece's place is the origin exactly, so the distances
// below are exact. From the slider's 132 (144 pieces) the distance is wider.
TEST_F(JigsawPlay, APieceSnapsOnlyWithinTheDistanceOfTheBoardSize) {
    struct Case {
        float sliderValue, distance;
        bool snaps;
    };
    const Case cases[] = {
        {12, 0.49f, true},  {12, 0.5f, false},  {131, 0.49f, true}, {131, 0.5f, false},
        {132, 0.69f, true}, {132, 0.7f, false}, {256, 0.69f, true}, {256, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.sliderValue << ", " << c.distance);
        startNew(3);
        events.difficulty = c.sliderValue;
        ASSERT_EQ(centre().home, (eng::Vec3{0, 0, 0}));
        DraggablePiece& p = centreAt({0, c.distance});
        alone(p);
        tap(p);
        EXPECT_EQ(p.inPlace, c.snaps);
        EXPECT_EQ(jigsaw->piecesPlaced(), c.snaps ? 1 : 0);
    }
}

// A board played on its own (no listener) knows no slider: the small board's distance holds.
TEST_F(JigsawPlay, WithoutAListenerTheSmallBoardDistanceHolds) {
    startNew(3);
    jigsaw->setEvents(nullptr);
    DraggablePiece& p = centreAt({0.6f, 0});
    alone(p);
    tap(p);
    EXPECT_FALSE(p.inPlace);
    centreAt({0.45f, 0});
    tap(p);
    EXPECT_TRUE(p.inPlace);
    stepSeconds(0.5);
    EXPECT_EQ(p.transform().position(), p.home);
    EXPECT_EQ(events.presses, 0) << "nobody heard the presses";
}

// The snap counts and saves at the drop; a fifth of a second later the piece lies on its place
// and its sound plays, and the record is saved again.
TEST_F(JigsawPlay, TheSnapCountsAtTheDropAndLandsAFifthOfASecondLater) {
    startNew(3);
    DraggablePiece& p = centreAt({1.2f, 1.5f});
    alone(p);
    dragTo(p, {0.3f, 0.2f, 0});
    EXPECT_TRUE(p.inPlace);
    EXPECT_TRUE(p.snapping());
    EXPECT_EQ(jigsaw->piecesPlaced(), 1);
    EXPECT_EQ(events.progress, 1);
    EXPECT_EQ(events.heard(BoardSound::PieceInPlace), 0);
    ASSERT_EQ(events.records.size(), 1u);
    EXPECT_LT(readPieceList(events.records[0])[4].position.z, 0) << "saved while on its way";

    stepSeconds(0.25);
    EXPECT_FALSE(p.snapping());
    EXPECT_EQ(p.transform().position(), p.home);
    EXPECT_EQ(p.transform().localScale(), eng::Vec3::one() * jigsaw->scale());
    EXPECT_EQ(events.progress, 2);
    EXPECT_EQ(events.heard(BoardSound::PieceInPlace), 1);
    EXPECT_FLOAT_EQ(readPieceList(events.records.back())[4].position.z, 0);
}

TEST_F(JigsawPlay, SnapsWithinTheSameMomentShareOneClockAndAllArrive) {
    startNew(3);
    for (size_t i : {0u, 4u, 8u}) {
        DraggablePiece& p = piece(i);
        lay(p, p.home.xy() + eng::Vec2{0.3f, 0.3f});
    }
    for (size_t i : {0u, 4u, 8u})
        tap(piece(i));
    stepSeconds(0.3);
    for (size_t i : {0u, 4u, 8u})
        EXPECT_EQ(piece(i).transform().position(), piece(i).home) << i;
    EXPECT_EQ(events.heard(BoardSound::PieceInPlace), 3);
    EXPECT_EQ(jigsaw->piecesPlaced(), 3);
}

// Hiding the play screen, or a filter hiding the piece, stops the snap's routine: the piece still
// ends on its place, counted once.
TEST_F(JigsawPlay, ASnapCutShortByHidingThePieceEndsOnThePlace) {
    for (bool byFilter : {false, true}) {
        SCOPED_TRACE(byFilter ? "a filter" : "the play screen hidden");
        events = {};
        startNew(3);
        DraggablePiece& p = centreAt({0.3f, 0});
        alone(p);
        tap(p);
        ASSERT_TRUE(p.snapping());
        eng::SceneObject& origin = object("gameMenu/Board");
        if (byFilter)
            jigsaw->showOnlyEdges();
        else
            origin.setActive(false);
        EXPECT_EQ(p.transform().position(), p.home);
        EXPECT_EQ(p.transform().localScale(), eng::Vec3::one() * jigsaw->scale());
        EXPECT_EQ(jigsaw->piecesPlaced(), 1);
        EXPECT_NEAR(readPieceList(jigsaw->record())[4].position.z, 0, 1e-6);
        origin.setActive(true);
        jigsaw->showAllPieces();
        stepSeconds(0.5);
        EXPECT_EQ(jigsaw->piecesPlaced(), 1);
        EXPECT_EQ(events.heard(BoardSound::PieceInPlace), 1);
        EXPECT_EQ(p.transform().position(), p.home);
    }
}

// Leaving the puzzle in the middle of a snap: the player may just have declined to keep it.
TEST_F(JigsawPlay, EndingTheBoardInTheMiddleOfASnapTellsTheGameNothingMore) {
    startNew(3);
    DraggablePiece& p = centreAt({0.3f, 0});
    alone(p);
    tap(p);
    ASSERT_TRUE(p.snapping());
    ASSERT_EQ(events.progress, 1);
    jigsaw->end();
    step();
    EXPECT_EQ(events.progress, 1);
    EXPECT_EQ(events.heard(BoardSound::PieceInPlace), 0);
    EXPECT_EQ(jigsaw->piecesPlaced(), 1);
    EXPECT_TRUE(jigsaw->pieces().empty());
}

TEST_F(JigsawPlay, AHintFlightGrowsTurnsBackThroughTheWholeAngleAndSnapsInOneSecond) {
    for (float start : {270.f, 90.f, 180.f, 0.f}) {
        SCOPED_TRACE(testing::Message() << "from " << start << " degrees");
        startNew(3, true);
        std::vector<SavedPiece> saved = placedBut({4});
        saved[4].rotation = start;
        restore(3, saved, true);
        DraggablePiece& p = centre();
        ASSERT_FLOAT_EQ(p.transform().eulerAngles().z, start);
        jigsaw->useHint();
        ASSERT_TRUE(p.flying());
        EXPECT_EQ(p.transform().position().z, jigsaw->pieceTable().lastZ);
        EXPECT_NEAR(p.transform().localScale().x, 1.5f * jigsaw->scale(), 0.03f);
        std::vector<float> angles;
        int frames = 0;
        while (p.flying() && frames < 120) {
            angles.push_back(p.transform().eulerAngles().z);
            step();
            ++frames;
        }
        // One second of 60 frames, give or take the frame that lands.
        EXPECT_NEAR(frames, 60, 2);
        for (size_t k = 1; k + 1 < angles.size(); ++k)
            EXPECT_LE(angles[k], angles[k - 1] + 1e-3f) << "the turn went the short way";
        if (start == 270) {
            // Half-way through the second the piece is half-way round: 135 degrees.
            EXPECT_NEAR(angles[29], 135, 1);
        }
        EXPECT_EQ(p.transform().eulerAngles(), (eng::Vec3{0, 0, 0}));
        EXPECT_EQ(p.transform().localScale(), eng::Vec3::one() * jigsaw->scale());
        stepSeconds(0.3);
        EXPECT_EQ(p.transform().position(), p.home);
        EXPECT_EQ(jigsaw->piecesPlaced(), 9);
    }
}

// Twenty presses of the hint button in a row on the biggest board: twenty different pieces fly
// home, each counted once.
TEST_F(JigsawPlay, TwentyHintsInARowPlaceTwentyPieces) {
    startNew(16);
    for (int i = 0; i < 20; ++i) {
        jigsaw->useHint();
        step();
    }
    int flying = 0;
    for (const auto& p : pieces())
        flying += p->flying() ? 1 : 0;
    EXPECT_EQ(flying, 20);
    stepSeconds(1.5);
    EXPECT_EQ(jigsaw->piecesPlaced(), 20);
    int loose = 0;
    for (const auto& p : pieces()) {
        if (p->inPlace)
            EXPECT_EQ(p->transform().position(), p->home);
        else
            ++loose;
    }
    EXPECT_EQ(loose, 236);
}

// A hidden piece (filtered out) is shown for its flight.
TEST_F(JigsawPlay, AHiddenPieceIsShownForItsHintFlight) {
    startNew(3);
    restore(3, placedBut({4}));
    jigsaw->showOnlyEdges();
    ASSERT_FALSE(centre().gameObject().activeSelf());
    jigsaw->useHint();
    EXPECT_TRUE(centre().gameObject().activeSelf());
    EXPECT_TRUE(centre().flying());
}

TEST_F(JigsawPlay, ARestoredPieceNearItsPlaceAndUnturnedCountsAsPlaced) {
    struct Case {
        float sliderValue, distance, rotation;
        bool placed;
    };
    const Case cases[] = {
        {12, 0.65f, 0, true}, {12, 0.75f, 0, false}, {12, 0, 90, false},
        {132, 1.4f, 0, true}, {132, 1.6f, 0, false}, {200, 0, 270, false},
    };
    startNew(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "slider " << c.sliderValue << ", " << c.distance << ", " << c.rotation);
        events.difficulty = c.sliderValue;
        std::vector<SavedPiece> saved = placedBut({0, 1, 2, 3, 4, 5, 6, 7, 8}, {-1.5f, -2.9f});
        saved[4].position = {c.distance, 0, -1};
        saved[4].rotation = c.rotation;
        restore(3, saved);
        EXPECT_EQ(centre().inPlace, c.placed);
        EXPECT_EQ(jigsaw->piecesPlaced(), c.placed ? 1 : 0);
        // A restored loose piece lies over the placed ones.
        if (c.placed)
            EXPECT_FLOAT_EQ(centre().transform().position().z, 0);
        else
            EXPECT_LT(centre().transform().position().z, 0);
    }
}

// Saved off the table (a damaged number, or beyond any table of this count): it starts loose on
// the table, where it can be reached, with its turn kept.
TEST_F(JigsawPlay, APieceSavedOffTheTableStartsLooseWithItsTurn) {
    const eng::Vec3 positions[] = {
        {1e38f, 1e38f, -1}, {-1e38f, 0, -1}, {1e6f, 1e6f, -1},
        {100, 0, -1},       {0, -100, -1},   {4, 9, -1},
    };
    startNew(3);
    for (const eng::Vec3& at : positions) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        std::vector<SavedPiece> saved = placedBut({0, 1, 2, 3, 4, 5, 6, 7, 8}, {1, 1});
        for (SavedPiece& entry : saved)
            entry.rotation = 90;
        saved[2].position = at;
        eng::LogCapture log;
        restore(3, saved);
        const eng::Vec2 at2 = piece(2).transform().position().xy(), table = jigsaw->table().half;
        EXPECT_TRUE(std::fabs(at2.x) <= table.x && std::fabs(at2.y) <= table.y);
        EXPECT_FALSE(piece(2).inPlace);
        EXPECT_FLOAT_EQ(piece(2).transform().eulerAngles().z, 90);
        EXPECT_EQ(piece(1).transform().position().xy(), (eng::Vec2{1, 1})) << "the others as saved";
        EXPECT_TRUE(log.contains("1 of 9 pieces were saved off the table"));
    }
}

// The record's codes decide the pieces' letters and the setup its side (the play flow takes it
// from the record's count).
TEST_F(JigsawPlay, ARestoredBoardIsLaidOutByItsCodes) {
    BoardSetup setup;
    setup.side = 2;
    setup.style = PieceStyle::Round;
    jigsaw->restore(
        setup, picture,
        readPieceList(pieceEntry("BABA", {0, 2, -1}, 0) + pieceEntry("CBAB", {1, 2, -1}, 0) +
                      pieceEntry("BACC", {0, -2, -1}, 0) + pieceEntry("CXxB", {1, -2, -1}, 0)));
    ASSERT_EQ(pieces().size(), 4u);
    EXPECT_EQ(jigsaw->side(), 2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
    EXPECT_EQ(piece(3).gameObject().name, "CXxB");
    EXPECT_EQ(piece(3).gameObject().tag, "Edge");
    EXPECT_EQ(piece(3).home, (eng::Vec3{0.5f * jigsaw->scale(), 0.5f * jigsaw->scale(), 0}));
}

TEST_F(JigsawPlay, ASeededBoardIsTheSameBoardEveryTime) {
    BoardSetup setup;
    setup.side = 3;
    setup.seed = 7;
    std::vector<std::string> names;
    std::vector<eng::Vec3> starts;
    for (int run = 0; run < 2; ++run) {
        eng::Random::seed(uint64_t(run)); // the shared stream plays no part
        jigsaw->startNew(setup, picture);
        for (size_t i = 0; i < 9; ++i) {
            if (run == 0) {
                names.push_back(piece(i).gameObject().name);
                starts.push_back(piece(i).transform().position());
            } else {
                EXPECT_EQ(piece(i).gameObject().name, names[i]);
                EXPECT_EQ(piece(i).transform().position(), starts[i]);
            }
        }
        step();
    }
    // The seams come from the seed's stream between the scatter's draws.
    EXPECT_EQ(names, (std::vector<std::string>{"RUIR", "IUIR", "IRUR", "RIUU", "UIIU", "URUI",
                                               "RIRI", "UURU", "IRRI"}));
}

TEST_F(JigsawPlay, TheBoardScaleFollowsTheScreenShape) {
    // The aspect is a float widened to double: 0.55f lies just above 0.55, 0.7f just below 0.7.
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {470, 1000, 0.94f}, // 0.47
        {540, 960, 1.1f},   // 0.5625
        {720, 960, 1.3f},   // 0.75
        {500, 1000, 0.96f}, // 0.5
        {550, 1000, 1.1f},  // 0.55f > 0.55
        {490, 1000, 0.96f}, // 0.49f > 0.49
        {700, 1000, 1.1f},  // 0.7f <= 0.7
        {770, 1000, 1.3f},  // 0.77f < 0.77
        {450, 1000, 1.3f},  // 0.45f <= 0.45: the last value stays
        {960, 540, 1.3f},   // landscape: the last value stays
    };
    for (const Case& c : cases) {
        eng::Screen::setSize(c.width, c.height);
        startNew(3);
        EXPECT_FLOAT_EQ(jigsaw->scale(), c.scale) << c.width << " x " << c.height;
        EXPECT_EQ(piece(0).transform().localScale(), eng::Vec3::one() * c.scale);
        EXPECT_EQ(piece(0).home, (eng::Vec3{-c.scale, -c.scale, 0}));
    }
}

TEST_F(JigsawPlay, BeforeAnyKnownScreenShapeTheBoardIsUnscaled) {
    eng::Screen::setSize(960, 540);
    startNew(3);
    EXPECT_FLOAT_EQ(jigsaw->scale(), 1);
}

TEST_F(JigsawPlay, TheCameraAndTheFaintPictureAreSizedForTheBoard) {
    startNew(7);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7);
    EXPECT_EQ(events.viewSizes, (std::vector<float>{7}));
    const eng::SpriteRenderer& guide = *jigsaw->bgRend;
    EXPECT_EQ(guide.sprite->size(), picture->size());
    const float s = 1.1f * 0.09765f * 7;
    EXPECT_EQ(guide.transform().localScale(), (eng::Vec3{s, s, 1}));
    EXPECT_EQ(guide.transform().localPosition(), (eng::Vec3{0, 0.02f, 464.54f}));
    EXPECT_EQ(jigsaw->sourceMat->mainTexture, picture->texture);
    for (const auto& p : pieces())
        EXPECT_EQ(p->getComponent<eng::MeshRenderer>()->sharedMaterial, jigsaw->sourceMat);
}

TEST_F(JigsawPlay, TheGuideUnderAFullPictureIsACopyAtTheSizeItShows) {
    // A 1024-pixel picture under 16 x 16 pieces shows about 530 pixels wide on 540 x 960.
    auto full = std::make_shared<eng::Texture>(1024, 1024, eng::Color{0.2f, 0.4f, 0.6f, 1});
    picture = eng::Sprite::whole(full);
    startNew(16);
    const eng::Sprite& guide = *jigsaw->bgRend->sprite;
    EXPECT_EQ(guide.texture->width(), 512);
    EXPECT_TRUE(guide.texture->drawOnly());
    EXPECT_EQ(guide.size(), picture->size());
    EXPECT_EQ(guide.texture->pixel(100, 300), full->pixel(200, 600));
    EXPECT_EQ(jigsaw->sourceMat->mainTexture, full);

    // Where it shows at its full size it is the picture itself.
    eng::Screen::setSize(1080, 1920);
    startNew(16);
    EXPECT_EQ(jigsaw->bgRend->sprite, picture);
}

// The start strips above and below the picture, off the picture itself (the table beside and
// beyond takes the pieces the strips cannot hold).
TEST_F(JigsawPlay, PiecesAreScatteredAroundThePictureNotOnIt) {
    for (bool rotate : {false, true}) {
        startNew(16, rotate);
        // The finished picture spans 16 x 1.1 units either way around the origin.
        int below = 0, above = 0;
        std::set<float> angles;
        for (const auto& p : pieces()) {
            const eng::Vec3 at = p->transform().position();
            EXPECT_TRUE(std::fabs(at.x) > 8.8f || std::fabs(at.y) > 8.8f);
            EXPECT_FLOAT_EQ(at.z, -1);
            (at.y < 0 ? below : above) += 1;
            angles.insert(p->transform().eulerAngles().z);
            EXPECT_FALSE(p->inPlace);
        }
        EXPECT_GT(below, 0);
        EXPECT_GT(above, 0);
        EXPECT_EQ(angles, rotate ? (std::set<float>{0, 90, 180, 270}) : (std::set<float>{0}));
    }
}

TEST_F(JigsawPlay, TheBackKeyIsPassedOnWhileThePlayScreenIsShown) {
    startNew(3);
    input.backKey();
    step();
    EXPECT_EQ(events.backKeys, 1);
    object("gameMenu").setActive(false);
    input.backKey();
    step();
    EXPECT_EQ(events.backKeys, 1);
}
