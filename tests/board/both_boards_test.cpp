// What both boards do alike: the press, the drag, the drop onto a piece's place, the turn by a
// tap, the hint, the filters, the record and the restore, the completion, the interface a dragged
// piece stays off, and a placement cut short by hiding or ending the board.
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "board_scene.h"

namespace {

// Looks for the 3D box first and then the 2D one, so the same check serves either board. A piece
// with neither counts as off: a true answer proves that the collider exists and is enabled, a
// false one does not tell a missing collider from a disabled one.
bool hitAreaOn(const DraggablePiece& p) {
    if (auto* box = p.getComponent<eng::BoxCollider>()) return box->enabled;
    if (auto* box = p.getComponent<eng::BoxCollider2D>()) return box->enabled;
    return false;
}

} // namespace

// The base class depends on the template parameter, so inherited members are found only through
// `this->`, here and in every typed test below.
template <class B> class BoardPlay : public BothBoards<B> {
  protected:
    // The effect a second after the last placement, the menu a second after the effect.
    static constexpr CompletionDelays delays{1, 2};

    // The bounds are the 540 x 960 screen set in SetUp, edges included. Only the piece's middle is
    // tested, so part of it may hang over the edge.
    bool onScreen(const DraggablePiece& p) const {
        const eng::Vec2 at = this->screenOf(p);
        return at.x >= 0 && at.x <= 540 && at.y >= 0 && at.y <= 960;
    }
};

using Boards = ::testing::Types<JigsawBoard, SquareBoard>;
TYPED_TEST_SUITE(BoardPlay, Boards);

TYPED_TEST(BoardPlay, APressBringsThePieceInFrontAndADragCarriesItWithThePointer) {
    this->startNew(3);
    DraggablePiece& p = this->centre();
    DraggablePiece& other = this->piece(0);
    // The two pieces left active are the only ones a press can find, so scattered pieces cannot
    // lie over them.
    for (const auto& q : this->pieces())
        if (q.get() != &p && q.get() != &other) q->gameObject().setActive(false);
    // The two middles lie one unit apart with x = 0 between them, which gives the overlap pressed
    // further down. Both points are far enough from the pieces' places that no tap places them.
    this->lay(p, {-0.5f, 1});
    this->lay(other, {0.5f, 1});
    this->tap(p);
    // `lay` puts a piece at depth -1 and each press takes the next step of 0.001 towards the
    // camera. The steps run on across pieces: the first press gives -1.001, the second, on the
    // other piece, -1.002.
    EXPECT_NEAR(p.transform().position().z, -1.001f, 1e-5f);
    this->tap(other);
    EXPECT_NEAR(other.transform().position().z, -1.002f, 1e-5f);
    // Where they overlap the press goes to the one pressed last, and brings it nearer still.
    this->tap(this->screenOf(eng::Vec3{0, 1, 0}));
    EXPECT_NEAR(other.transform().position().z, -1.003f, 1e-5f);
    EXPECT_NEAR(p.transform().position().z, -1.001f, 1e-5f);
    EXPECT_EQ(this->events.presses, 3);

    // The piece keeps its grip on the pointer all the way.
    const eng::Vec2 from = this->screenOf(p);
    this->input.press(from);
    this->step();
    // Measured after the press has been stepped. Only x and y of the grip are used, as the depth
    // is checked on its own.
    const eng::Vec3 grip = p.transform().position() - this->worldOf(from);
    // Both targets are counted from the press point, not from each other, so an error that adds up
    // from move to move would show at the second.
    for (eng::Vec2 to : {from + eng::Vec2{-20, 15}, from + eng::Vec2{-40, 30}}) {
        this->input.move(to);
        this->step();
        const eng::Vec3 expected = this->worldOf(to) + grip;
        EXPECT_NEAR(p.transform().position().x, expected.x, 1e-4f);
        EXPECT_NEAR(p.transform().position().y, expected.y, 1e-4f);
        // The fourth press set this depth, and moving leaves it alone.
        EXPECT_NEAR(p.transform().position().z, -1.004f, 1e-5f);
    }
    this->input.release(from + eng::Vec2{-40, 30});
    this->step();
    EXPECT_FALSE(p.inPlace);
    EXPECT_EQ(this->events.presses, 4);
    EXPECT_EQ(this->played().piecesPlaced(), 0);
}

TYPED_TEST(BoardPlay, ADropNearItsPlaceUnturnedPlacesThePieceOnce) {
    struct Case {
        eng::Vec2 offset;
        float angle;
        bool placed;
    };
    // Offsets are from the piece's place. A drop 0.3 away places and one 0.8 away does not, so the
    // reach lies somewhere between; the last two cases are within reach but turned, and must stay
    // loose.
    const Case cases[] = {
        {{0.3f, 0}, 0, true},  {{0, -0.3f}, 0, true},  {{0.8f, 0}, 0, false},
        {{0, 0.8f}, 0, false}, {{0.2f, 0}, 90, false}, {{0.2f, 0}, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y << ", " << c.angle);
        // Clearing the events also drops the board they read records from, so this has to come
        // before `startNew`, which sets it again.
        this->events = {};
        this->startNew(3, true);
        DraggablePiece& p = this->centre();
        this->alone(p);
        this->lay(p, {1, 1.5f}, c.angle);
        const eng::Vec3 home = p.home;
        this->dragTo(p, home + eng::Vec3{c.offset, 0});
        // Gives the snap time to end, since the position is then compared exactly with the place
        // and not within a tolerance.
        this->stepSeconds(1);
        EXPECT_EQ(p.inPlace, c.placed);
        EXPECT_EQ(this->played().piecesPlaced(), c.placed ? 1 : 0);
        EXPECT_EQ(this->events.heard(BoardSound::PieceInPlace), c.placed ? 1 : 0);
        EXPECT_EQ(this->events.progress > 0, c.placed);
        if (c.placed) {
            EXPECT_EQ(p.transform().position(), home);
            EXPECT_FALSE(hitAreaOn(p));
            // A placed piece takes no more presses.
            this->tap(this->screenOf(home));
            // The one press is that of the drag; the tap on the placed piece adds none.
            EXPECT_EQ(this->events.presses, 1);
        } else {
            // A refused drop leaves the piece where it was let go. The tolerance covers the way
            // from world to screen and back.
            EXPECT_NEAR(p.transform().position().x, home.x + c.offset.x, 1e-3f);
            EXPECT_NEAR(p.transform().position().y, home.y + c.offset.y, 1e-3f);
            EXPECT_TRUE(hitAreaOn(p));
        }
    }
}

TYPED_TEST(BoardPlay, ATapTurnsAQuarterWhenRotationIsOnAndTheTurnUprightPlaces) {
    this->startNew(3, true);
    DraggablePiece& p = this->centre();
    this->alone(p);
    // The piece already lies within reach of its place, 0.1 off, and only its angle keeps it
    // loose. From 90 the taps give 180, 270 and then 0, and the third one places it.
    this->lay(p, p.home.xy() + eng::Vec2{0.1f, 0}, 90);
    for (float expected : {180.f, 270.f}) {
        this->tap(p);
        EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, expected);
        EXPECT_FALSE(p.inPlace);
    }
    this->tap(p);
    this->stepSeconds(1);
    EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, 0);
    EXPECT_TRUE(p.inPlace);
    EXPECT_EQ(p.transform().position(), p.home);
    EXPECT_EQ(this->events.heard(BoardSound::PieceTurned), 3);

    // Away from its place a piece goes round and round: every fourth tap brings its turn back.
    DraggablePiece& far = this->piece(0);
    // `alone` hid this piece along with the others, so it has to be shown again before it can be
    // tapped.
    far.gameObject().setActive(true);
    this->lay(far, {1, 1.5f}, 270);
    // Starting from 270, the first tap gives 0, the next 90, then 180 and 270, which is i % 4
    // quarters; eight taps make two full rounds.
    for (int i = 0; i < 8; ++i) {
        this->tap(far);
        EXPECT_NEAR(far.transform().eulerAngles().z, float(i % 4) * 90, 1e-3f) << "tap " << i;
    }
    EXPECT_FALSE(far.inPlace);
    // Three turns of the centre piece and eight of this one.
    EXPECT_EQ(this->events.heard(BoardSound::PieceTurned), 11);
}

TYPED_TEST(BoardPlay, WithoutRotationATapOnlyTestsThePlace) {
    this->startNew(3);
    DraggablePiece& p = this->centre();
    this->alone(p);
    // A tap is a press and a release on the same spot, and the release tests the place as a drop
    // does. At 0.9 away it finds nothing; at 0.2, below, it places the piece.
    this->lay(p, p.home.xy() + eng::Vec2{0, 0.9f});
    this->tap(p);
    EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, 0);
    EXPECT_FALSE(p.inPlace);
    this->lay(p, p.home.xy() + eng::Vec2{0, 0.2f});
    this->tap(p);
    this->stepSeconds(1);
    EXPECT_TRUE(p.inPlace);
    EXPECT_EQ(this->events.heard(BoardSound::PieceTurned), 0);
}

TYPED_TEST(BoardPlay, TheHintAlwaysFliesTheOneLoosePieceHome) {
    for (size_t loose : {0u, 4u, 8u}) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << "loose " << loose << ", seed " << seed);
            this->events = {};
            // `placedBut` takes names and places from the live board, so a board has to be started
            // before there is anything to restore from.
            this->startNew(3);
            this->restore(3, this->placedBut({loose}));
            ASSERT_EQ(this->played().piecesPlaced(), 8);
            // Seeded just before the hint, so that whatever it draws does not depend on the
            // numbers used up in starting and restoring the board.
            eng::Random::seed(seed);
            this->played().useHint();
            DraggablePiece& p = this->piece(loose);
            // No frame has been stepped since the hint was asked for: the flight starts, the game
            // is told and the hit area goes off within the call itself.
            EXPECT_TRUE(p.flying());
            EXPECT_EQ(this->events.hints, 1) << "the game hears of the hint";
            EXPECT_FALSE(hitAreaOn(p)) << "a flying piece takes no presses";
            // 1.5 seconds are 90 frames, enough for the whole flight and the landing.
            this->stepSeconds(1.5);
            EXPECT_TRUE(p.inPlace);
            EXPECT_EQ(p.transform().position(), p.home);
            EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, 0);
            EXPECT_EQ(this->played().piecesPlaced(), 9);
            EXPECT_TRUE(this->played().complete());
            EXPECT_EQ(this->events.completions.size(), 1u);
        }
    }
}

TYPED_TEST(BoardPlay, AHintWithNoLoosePieceOrNoBoardDoesNothing) {
    this->startNew(2);
    // With an empty loose list all four pieces are saved on their places, so the hint has nothing
    // to choose from.
    this->restore(2, this->placedBut({}));
    ASSERT_EQ(this->played().piecesPlaced(), 4);
    const std::string record = this->played().record();
    this->played().useHint();
    this->stepSeconds(1.5);
    EXPECT_FALSE(this->played().hintInFlight());
    EXPECT_EQ(this->events.hints, 0);
    for (const auto& p : this->pieces())
        EXPECT_FALSE(p->flying());
    EXPECT_EQ(this->played().record(), record);
    EXPECT_EQ(this->events.progress, 0);
    EXPECT_TRUE(this->events.sounds.empty());
    EXPECT_TRUE(this->events.completions.empty())
        << "a restored finished board is not finished again";

    // After the end there are no pieces left to work on; the hint and the three filters must still
    // be callable and tell the game of no progress.
    this->played().end();
    this->step();
    this->played().useHint();
    this->played().showOnlyCorners();
    this->played().showOnlyEdges();
    this->played().showAllPieces();
    this->step();
    EXPECT_EQ(this->events.progress, 0);
}

// Filters only hide: after the corners the edge filter leaves the corners.
TYPED_TEST(BoardPlay, FiltersLeaveTheBorderOrTheCornersAndHideOnly) {
    enum Filter { Edges, Corners, All };
    struct Case {
        int side;
        std::vector<Filter> filters;
        Filter expected;
    };
    // On a side of 2 all four pieces are corners, so the corner filter hides none and All is
    // expected.
    const Case cases[] = {
        {5, {Corners}, Corners},        {5, {Edges}, Edges},      {5, {Corners, Edges}, Corners},
        {5, {Edges, Corners}, Corners}, {5, {Corners, All}, All}, {3, {Edges}, Edges},
        {3, {Corners}, Corners},        {2, {Corners}, All},      {16, {Edges}, Edges},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " x " << c.side << ", " << c.filters.size()
                                        << " filters, the last " << int(c.filters.back()));
        this->startNew(c.side);
        // Applied one after the other with no frame between, so the result must not depend on the
        // engine stepping.
        for (Filter f : c.filters) {
            if (f == Edges) this->played().showOnlyEdges();
            if (f == Corners) this->played().showOnlyCorners();
            if (f == All) this->played().showAllPieces();
        }
        const int last = c.side - 1;
        int shown = 0;
        for (size_t i = 0; i < this->pieces().size(); ++i) {
            const auto [x, y] = this->cellOf(i, c.side);
            // A corner is also a border cell, and the "Edge" tag is expected on both.
            const bool border = x == 0 || y == 0 || x == last || y == last;
            const bool corner = (x == 0 || x == last) && (y == 0 || y == last);
            const bool expected = c.expected == All || (c.expected == Edges ? border : corner);
            const eng::SceneObject& o = this->piece(i).gameObject();
            EXPECT_EQ(o.activeSelf(), expected) << o.name << " at " << x << ", " << y;
            EXPECT_EQ(o.tag == "Edge", border) << o.name;
            shown += o.activeSelf() ? 1 : 0;
        }
        if (c.side == 16) {
            // A border of side n has 4n - 4 cells: 4 * 16 - 4 = 60.
            EXPECT_EQ(shown, 60);
        }
    }
}

TYPED_TEST(BoardPlay, FilteredPlacedPiecesComeBackWhereTheyLay) {
    this->startNew(3);
    // Pieces 0, 4 and 8 stay placed. They are the cells (0, 0), (1, 1) and (2, 2) whether the
    // board lists by rows or by columns, so both boards have two corners and the centre placed.
    this->restore(3, this->placedBut({1, 2, 3, 5, 6, 7}));
    this->played().showOnlyEdges();
    EXPECT_FALSE(this->centre().gameObject().activeSelf());
    this->played().showOnlyCorners();
    this->step();
    this->played().showAllPieces();
    this->step();
    for (size_t i : {0u, 4u, 8u}) {
        EXPECT_TRUE(this->piece(i).gameObject().activeSelf());
        EXPECT_TRUE(this->piece(i).inPlace);
        // Hiding and showing switches the pieces off and on with frames stepped in between; that
        // must neither move a placed piece nor count it again.
        EXPECT_EQ(this->piece(i).transform().position(), this->piece(i).home);
    }
    EXPECT_EQ(this->played().piecesPlaced(), 3);
}

// "name*(x, y, z)*rotation/" for every piece in the board's order, the position to four
// decimals.
TYPED_TEST(BoardPlay, TheRecordListsEveryPieceInTheBoardsOrder) {
    this->startNew(3, true);
    // A negative value and short fractions show the sign and the padding in the text: -1.04 is
    // written as -1.0400.
    this->lay(this->piece(2), {-1.04f, 2.46f}, 90);
    const std::string record = this->played().record();
    std::string expected;
    for (const auto& p : this->pieces())
        expected += pieceEntry(p->gameObject().name, p->transform().position(),
                               p->transform().eulerAngles().z);
    EXPECT_EQ(record, expected);
    // Spelled out by hand, because the comparison above uses `pieceEntry` on its expected side and
    // would not notice a change in the format itself.
    const std::string entry = this->piece(2).gameObject().name + "*(-1.0400, 2.4600, -1.0000)*90/";
    EXPECT_NE(record.find(entry), std::string::npos) << record;
    // Reading the text back ties the writer and the reader together: nine entries in the same
    // order.
    const std::vector<SavedPiece> saved = readPieceList(record);
    ASSERT_EQ(saved.size(), 9u);
    std::set<std::string> names;
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(saved[i].name, this->piece(i).gameObject().name);
        names.insert(saved[i].name);
    }
    if constexpr (!BoardPlay<TypeParam>::isJigsaw) {
        EXPECT_EQ(names.size(), 9u) << "square pieces have names of their own";
    }

    this->played().end();
    EXPECT_EQ(this->played().record(), "");
}

TYPED_TEST(BoardPlay, ARestoredBoardHasItsPlacedPiecesPlacedAndTheLooseOnesWhereTheyWere) {
    this->startNew(3, true);
    // All but pieces 0 and 4 are loose. Pieces 1, 3, 5 and 8 keep this common point, while 2, 6
    // and 7 are changed below.
    std::vector<SavedPiece> saved = this->placedBut({1, 2, 3, 5, 6, 7, 8}, {1.2f, -2.5f});
    // `placedBut` saves loose pieces at depth -1, which is how they are told from the placed ones
    // here.
    for (SavedPiece& entry : saved)
        if (entry.position.z == -1) entry.rotation = 180;
    saved[2].position = {-1.0f, 2.5f, -1};
    saved[2].rotation = 90;
    saved[6].position = {1e38f, 1e38f, -1}; // another window's shape, or a damaged number
    saved[6].rotation = 90;
    // An entry that could not be read still holds its slot in the list, so the pieces after it
    // keep their own entries.
    saved[7].readable = false;
    this->restore(3, saved, true);

    ASSERT_EQ(this->pieces().size(), 9u);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(this->piece(i).gameObject().name, saved[i].name);
    EXPECT_EQ(this->played().piecesPlaced(), 2);
    EXPECT_EQ(this->played().pieceCount(), 9);
    for (size_t i : {0u, 4u}) {
        const DraggablePiece& p = this->piece(i);
        EXPECT_TRUE(p.inPlace);
        EXPECT_EQ(p.transform().position(), p.home);
        EXPECT_FALSE(hitAreaOn(p));
    }
    DraggablePiece& loose = this->piece(2);
    EXPECT_FALSE(loose.inPlace);
    EXPECT_EQ(loose.transform().position().xy(), (eng::Vec2{-1.0f, 2.5f}));
    EXPECT_FLOAT_EQ(loose.transform().eulerAngles().z, 90);
    // Piece 6 was saved far outside the view and piece 7 has no usable entry; neither may be lost
    // or counted as placed.
    for (size_t i : {6u, 7u}) {
        EXPECT_FALSE(this->piece(i).inPlace);
        EXPECT_TRUE(this->onScreen(this->piece(i))) << "scattered where it can be reached";
    }
    // Restoring tells the game nothing.
    EXPECT_EQ(this->events.progress, 0);
    EXPECT_TRUE(this->events.sounds.empty());
    EXPECT_TRUE(this->events.completions.empty());
    // The next tap turns a restored piece a quarter on from its saved angle.
    this->alone(loose);
    this->tap(loose);
    EXPECT_FLOAT_EQ(loose.transform().eulerAngles().z, 180);
}

TYPED_TEST(BoardPlay, TheLastPlacementCompletesTheBoardOnceWithTheBoardsDelays) {
    this->startNew(2);
    this->restore(2, this->placedBut({3}));
    DraggablePiece& last = this->piece(3);
    this->alone(last);
    // Off by 0.1 both ways, about 0.14 from the place, which is within reach.
    this->dragTo(last, last.home + eng::Vec3{0.1f, 0.1f, 0});
    this->stepSeconds(0.5);
    EXPECT_EQ(this->played().piecesPlaced(), 4);
    EXPECT_TRUE(this->played().complete());
    // Heard within half a second of the drop, although the delays are 1 and 2 seconds: the board
    // hands the delays over at once and does not wait them out itself.
    ASSERT_EQ(this->events.completions.size(), 1u);
    EXPECT_EQ(this->events.completions[0].effect, this->delays.effect);
    EXPECT_EQ(this->events.completions[0].menu, this->delays.menu);
    EXPECT_EQ(this->events.heard(BoardSound::BoardDone), 1);
    // Longer than both delays, so a second announcement would have come by now.
    this->stepSeconds(3);
    EXPECT_EQ(this->events.completions.size(), 1u);
    EXPECT_EQ(this->events.heard(BoardSound::BoardDone), 1);
}

TYPED_TEST(BoardPlay, ADragOverTheInterfaceLeavesThePieceWhereItWasBeforeTheLastStep) {
    // Covers the left quarter of the screen at full height, x from 0 to 135 of 540, so the pointer
    // at 60 and at 40 is over it.
    this->addButton({0, 0}, {0.25f, 1});
    this->startNew(3);
    DraggablePiece& p = this->centre();
    this->alone(p);
    this->lay(p, {1.5f, 0.8f});
    const eng::Vec2 from = this->screenOf(p);
    this->input.press(from);
    this->step();
    this->input.move(from - eng::Vec2{100, 0});
    this->step();
    // Noted after the move by 100 and before the one by 150. Once the pointer enters the button
    // the piece must be back here, not at the 150 step.
    const eng::Vec3 beforeLastOutside = p.transform().position();
    this->input.move(from - eng::Vec2{150, 0});
    this->step();
    EXPECT_FALSE(this->probe->overInterface);
    // The probe answers before the step onto the button reaches the piece, so the piece never
    // follows the pointer onto it: it goes back to where it was before the last step outside.
    this->input.move({60, from.y});
    this->step();
    EXPECT_TRUE(this->probe->overInterface);
    EXPECT_EQ(p.transform().position(), beforeLastOutside);
    this->input.move({40, from.y});
    this->step();
    EXPECT_EQ(p.transform().position(), beforeLastOutside);
    // Letting go over the interface neither moves the piece nor places it.
    this->input.release({40, from.y});
    this->step();
    EXPECT_EQ(p.transform().position(), beforeLastOutside);
    EXPECT_FALSE(p.inPlace);
}

// A hint's flight cut short by hiding the play screen or by a filter lands at once.
TYPED_TEST(BoardPlay, HidingAPieceOnItsHintFlightLandsItCountedOnce) {
    for (bool byFilter : {false, true}) {
        SCOPED_TRACE(byFilter ? "a filter" : "the play screen hidden");
        this->events = {};
        this->startNew(3);
        this->restore(3, this->placedBut({4}));
        DraggablePiece& flying = this->centre();
        // Piece 0 is already placed, so its scale is the one a landed piece must have, even when
        // the flight is cut short partway.
        const eng::Vec3 restScale = this->piece(0).transform().localScale();
        this->played().useHint();
        this->step(10);
        ASSERT_TRUE(flying.flying());
        eng::SceneObject& origin = this->object("gameMenu/Board");
        if (byFilter)
            this->played().showOnlyCorners();
        else
            origin.setActive(false);
        // Checked with no frame stepped since the hiding: the landing happens within the call that
        // hides the piece. The centre is no corner, so the corner filter hides it too.
        EXPECT_FALSE(flying.flying());
        EXPECT_TRUE(flying.inPlace);
        EXPECT_EQ(flying.transform().position(), flying.home);
        EXPECT_EQ(flying.transform().localScale(), restScale);
        EXPECT_EQ(this->played().piecesPlaced(), 9);
        EXPECT_FALSE(this->played().hintInFlight());
        // Frames pass while the piece is hidden and again after it is shown, so a flight that had
        // survived would go on and show up as a tenth piece or a second completion.
        this->step(10);
        origin.setActive(true);
        this->played().showAllPieces();
        this->stepSeconds(1.5);
        EXPECT_EQ(this->played().piecesPlaced(), 9);
        EXPECT_EQ(flying.transform().position(), flying.home);
        EXPECT_EQ(this->events.completions.size(), 1u);
    }
}

// The player grabs the flying piece and drops it on its place before the hint lands: it is still
// counted once.
TYPED_TEST(BoardPlay, APieceOnItsHintFlightTakesNoPointerAndIsCountedOnce) {
    this->startNew(2);
    this->restore(2, this->placedBut({2}));
    DraggablePiece& flying = this->piece(2);
    this->played().useHint();
    this->step(10);
    ASSERT_TRUE(flying.flying());
    const eng::Vec2 at = this->screenOf(flying);
    this->input.press(at);
    this->step();
    // The flying piece has its hit area off, and so have the placed ones, so the press finds no
    // object.
    EXPECT_EQ(this->input.pressedObject(), nullptr);
    this->input.release(at);
    this->step();
    // Starts where the piece was at the press and ends on its place, the very movement that would
    // place a loose piece.
    this->drag(at, this->screenOf(flying.home), 4);
    this->stepSeconds(1.5);
    EXPECT_EQ(this->played().piecesPlaced(), 4);
    EXPECT_EQ(this->events.completions.size(), 1u);
    EXPECT_EQ(this->events.heard(BoardSound::BoardDone), 1);
}

// Ending the board (leaving the puzzle) cuts a flight short: the piece ends counted, once, and the
// game hears nothing of it.
TYPED_TEST(BoardPlay, EndingTheBoardDuringAHintFlightTellsTheGameNothing) {
    this->startNew(2);
    this->restore(2, this->placedBut({3}));
    this->played().useHint();
    this->step(10);
    ASSERT_TRUE(this->piece(3).flying());
    // A handle and not a reference, since the piece is gone after the next step; the handle then
    // tests false where a reference would dangle.
    const eng::Handle<DraggablePiece> flying = this->pieces()[3];
    this->played().end();
    // Restoring reported nothing either, so a zero here covers everything up to and including the
    // end.
    EXPECT_EQ(this->events.progress, 0);
    EXPECT_TRUE(this->events.completions.empty());
    EXPECT_EQ(this->played().piecesPlaced(), 4);
    EXPECT_EQ(this->played().record(), "");
    this->step();
    EXPECT_FALSE(flying);
    EXPECT_TRUE(this->pieces().empty());
}

TYPED_TEST(BoardPlay, ANewBoardTakesTheOldOnesPiecesAway) {
    this->startNew(3);
    // A copy of the list, because `pieces()` returns a reference to the board's own, which the
    // next start replaces.
    const std::vector<eng::Handle<DraggablePiece>> old = this->pieces();
    this->startNew(4);
    this->step();
    for (const auto& p : old)
        EXPECT_FALSE(p);
    EXPECT_EQ(this->pieces().size(), 16u);
    EXPECT_EQ(this->played().pieceCount(), 16);
}

TYPED_TEST(BoardPlay, ABoardWithoutPiecesOrPictureIsRefusedAndTheOldBoardStays) {
    this->startNew(3);
    BoardSetup none;
    none.side = 0;
    EXPECT_THROW(this->board().startNew(none, this->picture), std::invalid_argument);
    EXPECT_THROW(this->board().startNew(BoardSetup{}, nullptr), std::invalid_argument);
    // Lets a removal that was waiting for the next frame take effect, so the handles below would
    // show it if a refused start had already given up the old pieces.
    this->step();
    ASSERT_EQ(this->pieces().size(), 9u);
    for (const auto& p : this->pieces())
        EXPECT_TRUE(p);
}

// A player's way through whole boards: grab whatever lies on top, turn it upright with taps,
// drop it on its place.
TYPED_TEST(BoardPlay, WholeBoardsCanBeSolvedWithThePointer) {
    struct Case {
        int side;
        bool rotate;
    };
    for (const Case& c : {Case{3, true}, Case{4, false}, Case{5, true}}) {
        SCOPED_TRACE(testing::Message() << c.side << (c.rotate ? " rotated" : ""));
        this->events = {};
        this->startNew(c.side, c.rotate);
        const int count = c.side * c.side;
        for (int moves = 0; this->played().piecesPlaced() < count; ++moves) {
            // Stops the loop if a piece can never be placed: a side of 3 allows 90 moves for its 9
            // pieces.
            ASSERT_LT(moves, 10 * count) << "the board does not get solved";
            // Ends up as the last loose piece in the list, but only its position is used: the
            // press there may pick up another piece lying on top, and that one is played.
            DraggablePiece* loose = nullptr;
            for (const auto& p : this->pieces())
                if (!p->inPlace) loose = p.get();
            ASSERT_NE(loose, nullptr);
            const eng::Vec2 at = this->screenOf(*loose);
            this->input.press(at);
            this->step();
            ASSERT_NE(this->input.pressedObject(), nullptr);
            eng::SceneObject& pressed = *this->input.pressedObject();
            DraggablePiece& grabbed = *pressed.getComponent<DraggablePiece>();
            // Press and release on one spot make a tap, so with rotation on the piece has already
            // turned a quarter here, and may even have been placed.
            this->input.release(at);
            this->step();
            // Four quarters bring back the starting angle, so no more are tried. The press has
            // brought the piece to the front, so the taps at the same point reach it again.
            for (int taps = 0; taps < 4 && grabbed.transform().eulerAngles().z != 0; ++taps)
                this->tap(at);
            if (grabbed.inPlace) continue;
            // The grab point need not be the piece's middle. If the middle lies 0.2 to the right
            // of the pointer, the pointer has to let go 0.2 to the left of the place.
            const eng::Vec3 offset = grabbed.transform().position() - this->worldOf(at);
            this->drag(at, this->screenOf(grabbed.home - offset), 4);
            EXPECT_TRUE(grabbed.inPlace) << grabbed.gameObject().name;
        }
        this->stepSeconds(0.5);
        for (const auto& p : this->pieces())
            EXPECT_EQ(p->transform().position(), p->home) << p->gameObject().name;
        EXPECT_EQ(this->events.completions.size(), 1u);
        // One sound for each piece, 25 on the board of side 5, so none was placed twice.
        EXPECT_EQ(this->events.heard(BoardSound::PieceInPlace), count);
    }
}

TEST_F(BoardScene, TheHoverProbeKeepsItsLastAnswerWhileThePointerIsUp) {
    // The button fills the bottom tenth of the screen, y up to 96 of 960: the pointer at 40 is on
    // it and at 500 well clear.
    addButton({0, 0}, {1, 0.1f});
    input.press({270, 40});
    step();
    EXPECT_TRUE(probe->overInterface);
    input.release({270, 40});
    step();
    // The pointer is up during this move, so the probe still gives the answer from the press on
    // the button; only the next press renews it.
    input.move({270, 500});
    step();
    EXPECT_TRUE(probe->overInterface);
    input.press({270, 500});
    step();
    EXPECT_FALSE(probe->overInterface);
}
