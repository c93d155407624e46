// The square board: its cells, names and tags, the filters, the hint, the finish, the backdrop,
// and its own save and restore.
#include "square_fixture.h"

#include "board/jigsaw/jigsaw_board.h"
#include "platform/base/log.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

std::string rectText(const eng::Rect& r) {
    return std::to_string(int(r.x)) + " " + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + " " + std::to_string(int(r.height));
}

} // namespace

TEST_F(SquareTest, CellsAreWholePixelsColumnByColumnWithTheBorderTagged) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{600, 450}, Case{601, 451}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        generate(3, false, picture(c.w, c.h));
        ASSERT_EQ(PuzzleGeneratorQuad::pieces.size(), 9u);
        const auto* shown = board->preview->gameObject().getComponent<eng::SpriteRenderer>();
        EXPECT_EQ(rectText(shown->sprite->rect), "0 0 600 450") << "the rest is not shown";
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                const PuzzleDragScript& p = piece(size_t(x * 3 + y));
                EXPECT_EQ(p.gameObject().name, std::to_string(x * 3 + y + 1));
                const auto* sprite = p.getComponent<eng::SpriteRenderer>();
                EXPECT_EQ(rectText(sprite->sprite->rect),
                          std::to_string(x * 200) + " " + std::to_string(y * 150) + " 200 150");
                // Cells of 2 x 1.5 units tile the picture centred on the origin.
                EXPECT_EQ(p.defaultPos, (eng::Vec3{float(x - 1) * 2, float(y - 1) * 1.5f, 99}));
                const bool centre = x == 1 && y == 1;
                EXPECT_EQ(p.gameObject().tag == "Edge", !centre) << p.gameObject().name;
            }
        EXPECT_EQ(named("5").defaultPos, (eng::Vec3{0, 0, 99}));
    }
}

TEST_F(SquareTest, FiltersShowTheCornersTheEdgesOrEveryPiece) {
    generate(4);
    auto activeNames = [] {
        std::string out;
        for (const auto& p : PuzzleGeneratorQuad::pieces)
            if (p->gameObject().activeSelf()) out += p->gameObject().name + " ";
        return out;
    };
    PuzzleGeneratorQuad::ShowOnlyCorners();
    EXPECT_EQ(activeNames(), "1 4 13 16 ");
    // The edge filter only hides: the hidden edge pieces stay hidden.
    PuzzleGeneratorQuad::ShowOnlyEdges();
    EXPECT_EQ(activeNames(), "1 4 13 16 ");
    PuzzleGeneratorQuad::ShowAllPieces();
    PuzzleGeneratorQuad::ShowOnlyEdges();
    EXPECT_EQ(activeNames(), "1 2 3 4 5 8 9 12 13 14 15 16 ");
    PuzzleGeneratorQuad::turnOffAll();
    EXPECT_EQ(activeNames(), "");
    PuzzleGeneratorQuad::ShowAllPieces();
    EXPECT_EQ(PuzzleGeneratorQuad::pieces.size(), 16u);
    EXPECT_EQ(activeNames().size(), std::string("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 ").size());
}

TEST_F(SquareTest, TheHintAlwaysFindsTheOneLoosePiece) {
    for (uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        generate(3);
        const size_t loose = size_t(seed % 9);
        for (size_t i = 0; i < 9; ++i)
            if (i != loose) piece(i).ContinueQuadCheck();
        eng::Random::seed(seed);
        board->UseHintForPuzzle();
        EXPECT_TRUE(PuzzleDragScript::usingHint);
        EXPECT_TRUE(piece(loose).flying());
        stepSeconds(1.2);
        EXPECT_EQ(PuzzleDragScript::piecesInPlace, 9);
        EXPECT_FALSE(PuzzleDragScript::usingHint);
    }
    // Every piece in place, or no piece at all: nothing happens.
    board->UseHintForPuzzle();
    EXPECT_FALSE(PuzzleDragScript::usingHint);
    PuzzleGeneratorQuad::DestroyAllPieces();
    board->UseHintForPuzzle();
    EXPECT_FALSE(PuzzleDragScript::usingHint);
}

TEST_F(SquareTest, TheFinishFliesEveryPieceAndCompletesWhenTheLastLooseOneLands) {
    struct Case {
        int placed;
    };
    for (const Case c : {Case{0}, Case{3}}) {
        SCOPED_TRACE(c.placed);
        generate(3);
        host->doneEffects = host->doneMenus = 0;
        for (int i = 0; i < c.placed; ++i)
            piece(size_t(i)).ContinueQuadCheck();
        eng::LogCapture log;
        board->FinishPuzzle();
        // Every landing counts, the placed pieces' too: the completion comes with the landing of
        // the last loose piece, the (9 - placed)-th, and only then.
        for (int frames = 0; PuzzleDragScript::piecesInPlace < 9 && frames < 300; ++frames) {
            EXPECT_EQ(log.count("puzzleDone"), 0);
            step();
        }
        EXPECT_EQ(log.count("puzzleDone"), 1);
        stepSeconds(0.5);
        EXPECT_EQ(PuzzleDragScript::piecesInPlace, 9 + c.placed) << "placed pieces count again";
        EXPECT_EQ(log.count("puzzleDone"), 1);
        // The completion calls come a second later, from the board, after the pieces are gone.
        stepSeconds(1.5);
        EXPECT_TRUE(PuzzleGeneratorQuad::pieces.empty());
        EXPECT_TRUE(PuzzleDragScript::isPuzzleDone);
        EXPECT_EQ(host->doneEffects, 1);
        EXPECT_EQ(host->doneMenus, 1);
        EXPECT_EQ(board->preview->gameObject().getComponent<eng::SpriteRenderer>()->color.a, 1)
            << "the finished picture stays on show";
    }
}

TEST_F(SquareTest, TheFinishFliesPiecesAFilterHidAndANewBoardShowsTheGuideFaintAgain) {
    generate(3);
    const float faint = board->preview->gameObject().getComponent<eng::SpriteRenderer>()->color.a;
    PuzzleGeneratorQuad::ShowOnlyCorners();
    board->FinishPuzzle();
    stepSeconds(3.5);
    EXPECT_EQ(PuzzleDragScript::piecesInPlace, 9);
    EXPECT_EQ(host->doneMenus, 1);
    generate(3);
    EXPECT_EQ(board->preview->gameObject().getComponent<eng::SpriteRenderer>()->color.a, faint);
    EXPECT_LT(faint, 1);
}

TEST_F(SquareTest, TheBackdropTakesTheScaleOfTheScreenShapeAndOnlyItsOwn) {
    struct Case {
        int w, h;
        float first, afterPortrait;
    };
    // 540 x 960 is 0.5625; 0.8 is not in the table: the last scale holds, 1 before any.
    const Case cases[] = {{540, 960, 1.3f, 1.3f}, {800, 1000, 1, 1.3f}, {500, 1000, 1.16f, 1.16f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        PuzzleGeneratorQuad::pomozi = 0;
        eng::Screen::setSize(c.w, c.h);
        board->gameObject().setActive(false);
        const eng::Vec3 classicBackdrop = view.backdrop->transform().localScale();
        generate(2);
        EXPECT_FLOAT_EQ(board->bgRend->transform().localScale().x, c.first);
        EXPECT_EQ(view.backdrop->transform().localScale(), classicBackdrop);
        eng::Screen::setSize(540, 960);
        board->gameObject().setActive(false);
        board->gameObject().setActive(true);
        eng::Screen::setSize(c.w, c.h);
        board->gameObject().setActive(false);
        board->gameObject().setActive(true);
        EXPECT_FLOAT_EQ(board->bgRend->transform().localScale().x, c.afterPortrait);
        eng::Screen::setSize(540, 960);
    }
}

class SquareSaveTest : public SquareTest {
  protected:
    static std::string record() { return StoredValue(keys::lastDificultQuad, 40).getString(); }
};

TEST_F(SquareSaveTest, APlacementSavesTheSquareRecordAndNeverTheClassicOne) {
    StoredValue(keys::lastDificult, 40).setString("RRUA*(-1.0, -1.0, 0.0)*0/");
    StoredValue(keys::savedData, 40).setString("0/1");
    generate(3);
    host->clock = 75;
    PuzzleDragScript& p = piece(4);
    alone(p);
    p.transform().setPosition({0.2f, 0.1f, -1});
    tap(p);
    ASSERT_TRUE(p.isinPlaceQ);
    const std::vector<SavedPiece> saved = readPieceList(record());
    ASSERT_EQ(saved.size(), 9u);
    EXPECT_EQ(saved[4].name, "5");
    EXPECT_EQ(saved[4].position, (eng::Vec3{0, 0, 99}));
    EXPECT_EQ(StoredValue(keys::savedTimeQuad, 40).getInt(), 75);
    EXPECT_EQ(host->autosaves, 0) << "the classic autosave is not called";
    EXPECT_EQ(StoredValue(keys::lastDificult, 40).getString(), "RRUA*(-1.0, -1.0, 0.0)*0/");
    EXPECT_EQ(StoredValue(keys::savedData, 40).getString(), "0/1");
    EXPECT_FALSE(StoredValue(keys::player, 40).exists());
}

TEST_F(SquareSaveTest, ARestoredBoardHasItsPiecesWhereTheyWereLeftAndThePlacedOnesPlaced) {
    generate(3, true);
    for (size_t i : {0u, 8u}) {
        piece(i).transform().setLocalEulerAngles({0, 0, 0});
        piece(i).ContinueQuadCheck();
    }
    piece(3).transform().setPosition({-1.5f, -4.2f, -1});
    piece(3).transform().setLocalEulerAngles({0, 0, 90});
    // Unturned and on its cell but not placed: the restore places it.
    piece(5).transform().setPosition(piece(5).defaultPos + eng::Vec3{0.1f, 0, -100});
    piece(5).transform().setLocalEulerAngles({0, 0, 0});
    PuzzleGeneratorQuad::SavePices();
    EXPECT_TRUE(PuzzleGeneratorQuad::pieces.empty());
    step();

    restore(3);
    ASSERT_EQ(PuzzleGeneratorQuad::pieces.size(), 9u);
    EXPECT_EQ(PuzzleDragScript::piecesInPlace, 3);
    for (size_t i : {0u, 5u, 8u}) {
        EXPECT_TRUE(piece(i).isinPlaceQ) << i;
        EXPECT_EQ(piece(i).transform().position(), piece(i).defaultPos);
    }
    EXPECT_FALSE(piece(3).isinPlaceQ);
    EXPECT_EQ(piece(3).transform().position(), (eng::Vec3{-1.5f, -4.2f, -1}));
    EXPECT_FLOAT_EQ(piece(3).transform().eulerAngles().z, 90);
    EXPECT_EQ(piece(3).myRotation, 1);
}

TEST_F(SquareSaveTest, AShortOrDamagedRecordStartsTheMissingPiecesLoose) {
    struct Case {
        const char* name;
        std::string record;
        int placed;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"two of nine", "1*(-1.3, -1.3, 99.0)*0/2*(2.0, -4.0, -1.0)*90/", 1},
        {"damaged numbers", "1*(x, -1.3, 99.0)*0/2*(-1.3, 0.0, 99.0)*0/3*(1e39, 0, 0)*0/", 1},
        {"off the screen", "1*(-40.0, -1.3, 99.0)*0/", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredValue(keys::lastDificultQuad, 40).setString(c.record);
        restore(3);
        ASSERT_EQ(PuzzleGeneratorQuad::pieces.size(), 9u);
        EXPECT_EQ(PuzzleDragScript::piecesInPlace, c.placed);
        for (const auto& p : PuzzleGeneratorQuad::pieces)
            EXPECT_TRUE(PuzzleDragScript::InView(p->transform().position().xy()));
    }
}
