// Laying a picture out as a board: the connector plan, names and tags, the build order, the
// board scale for the screen, the camera and backdrop, the scatter.
#include "board_fixture.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

// Name letters: left, right, top, bottom.
constexpr int L = 0, R = 1, T = 2, B = 3;

// A seam fits when one letter is the tab and the other the blank of the same style, in either
// order. The flat letters B and R match nothing, so a flat side inside the board fails here.
bool interlocks(bool quad, char a, char b) {
    return quad ? (a == 'A' && b == 'C') || (a == 'C' && b == 'A')
                : (a == 'I' && b == 'U') || (a == 'U' && b == 'I');
}

} // namespace

// Walks every cell of boards in both styles and checks each inner seam once, from the left piece
// to its right neighbour and from the lower piece to the one above. Index y * n + x relies on the
// list starting with the bottom row.
TEST_F(BoardTest, EveryInnerSeamJoinsATabWithABlankAndTheBorderIsFlat) {
    for (bool quad : {false, true}) {
        for (int n : {2, 3, 7, 16}) {
            SCOPED_TRACE(testing::Message() << (quad ? "A/B/C " : "I/R/U ") << n << " x " << n);
            generate(n, quad);
            ASSERT_EQ(PieceGenerator::pieces.size(), size_t(n * n));
            const char flat = quad ? 'B' : 'R';
            std::set<char> innerLetters;
            auto name = [&](int x, int y) { return piece(size_t(y * n + x)).gameObject().name; };
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    const std::string code = name(x, y);
                    ASSERT_EQ(code.size(), 4u);
                    // Comparing two truth values checks both directions: a border side must be
                    // flat, and a side within the board must not be.
                    EXPECT_EQ(code[L] == flat, x == 0) << code;
                    EXPECT_EQ(code[R] == flat, x == n - 1) << code;
                    EXPECT_EQ(code[B] == flat, y == 0) << code;
                    EXPECT_EQ(code[T] == flat, y == n - 1) << code;
                    if (x < n - 1) {
                        EXPECT_TRUE(interlocks(quad, code[R], name(x + 1, y)[L]))
                            << code << " | " << name(x + 1, y);
                        innerLetters.insert(code[R]);
                    }
                    if (y < n - 1) {
                        EXPECT_TRUE(interlocks(quad, code[T], name(x, y + 1)[B]))
                            << code << " under " << name(x, y + 1);
                    }
                }
            }
            // The letters are drawn at random, and a small board may get the same one everywhere:
            // 2 x 2 has just two seams between left and right neighbours. At 7 x 7 there are 42,
            // at 16 x 16 there are 240, enough to expect both letters.
            if (n >= 7) {
                EXPECT_EQ(innerLetters.size(), 2u) << "both letters are drawn";
            }
            // Lets a frame pass so that the pieces of this board are gone before the next one is
            // checked.
            step();
        }
    }
}

// On a 3 x 3 board index 4 is the one cell that touches no border. The count of R, the flat letter
// of the default style, must agree with the tag: two on a corner, one on a side, none in the
// centre.
TEST_F(BoardTest, OnlyTheCentreOfAThreeByThreeBoardIsUntagged) {
    generate(3);
    for (size_t i = 0; i < 9; ++i) {
        const eng::SceneObject& o = piece(i).gameObject();
        EXPECT_EQ(o.tag, i == 4 ? "Untagged" : "Edge") << i << " " << o.name;
        int flats = 0;
        for (char c : o.name)
            flats += c == 'R';
        const bool corner = i == 0 || i == 2 || i == 6 || i == 8;
        EXPECT_EQ(flats, corner ? 2 : (i == 4 ? 0 : 1)) << o.name;
    }
}

TEST_F(BoardTest, PiecesAreListedBottomRowFirstLeftToRight) {
    for (int n : {4, 5}) {
        generate(n);
        // Cells are one unit apart and centred on the origin, so the first centre lies at 0.5 - n
        // / 2: -1.5 for n = 4 and -2 for n = 5. With n = 4, piece 6 is in column 2 of row 1, at
        // (0.5, -0.5).
        const float start = 0.5f - float(n) * 0.5f;
        for (int i = 0; i < n * n; ++i) {
            const eng::Vec2 cell{start + float(i % n), start + float(i / n)};
            EXPECT_EQ(piece(size_t(i)).defaultPos, cell) << "piece " << i;
        }
        const size_t count = size_t(n * n), side = size_t(n);
        // The four corners are checked again from a separate formula, so a slip in the loop's
        // arithmetic above cannot hide a wrong layout.
        const float far = float(n - 1) / 2;
        EXPECT_EQ(piece(0).defaultPos, (eng::Vec2{-far, -far}));
        EXPECT_EQ(piece(side - 1).defaultPos, (eng::Vec2{far, -far}));
        EXPECT_EQ(piece(count - side).defaultPos, (eng::Vec2{-far, far}));
        EXPECT_EQ(piece(count - 1).defaultPos, (eng::Vec2{far, far}));
        step();
    }
}

TEST_F(BoardTest, TheBoardScaleFollowsTheScreenShape) {
    // The aspect is a float widened to double: 0.55f lies just above 0.55, 0.7f just below 0.7.
    struct Case {
        int width, height;
        float pomozi;
    };
    // The order of the rows matters, because the scale is a static that carries over from one
    // board to the next. The last two rows expect the 1.3 left by 770 x 1000 and would need other
    // values if they were moved.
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
        // The size is set before the board is generated, since that is when the scale is chosen.
        eng::Screen::setSize(c.width, c.height);
        generate(3);
        EXPECT_FLOAT_EQ(PieceGenerator::pomozi, c.pomozi) << c.width << " x " << c.height;
        EXPECT_EQ(piece(0).transform().localScale(), eng::Vec3::one() * c.pomozi);
        step();
    }
}

// An aspect of 960 / 540, about 1.78, chooses no scale, so the 1 that SetUp stored must survive.
TEST_F(BoardTest, BeforeAnyKnownScreenShapeTheBoardIsUnscaled) {
    eng::Screen::setSize(960, 540);
    generate(3);
    EXPECT_FLOAT_EQ(PieceGenerator::pomozi, 1);
}

TEST_F(BoardTest, CameraAndBackdropAreSizedForTheBoard) {
    generate(7);
    // The orthographic size is half the height of the view, so 7 shows 14 units for a board 7
    // cells high.
    EXPECT_FLOAT_EQ(PieceGenerator::GetGameCam()->orthographicSize, 7);
    const eng::SpriteRenderer& backdrop = *view.generator->bgRend;
    EXPECT_EQ(backdrop.sprite->size(), picture->size());
    // The backdrop grows with both the board scale, 1.1 on this screen, and the number of cells
    // per side.
    const float s = 1.1f * 0.09765f * 7;
    EXPECT_EQ(backdrop.transform().localScale(), (eng::Vec3{s, s, 1}));
    EXPECT_EQ(backdrop.transform().localPosition(), (eng::Vec3{0, 0.02f, 464.54f}));
    EXPECT_EQ(view.generator->sourceMat->mainTexture, picture->texture);
    for (const auto& p : PieceGenerator::pieces) {
        auto* renderer = p->getComponent<eng::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // All pieces share the generator's one material, so setting its texture once changes the
        // picture on the whole board.
        EXPECT_EQ(renderer->sharedMaterial, view.generator->sourceMat);
    }
}

TEST_F(BoardTest, TheGuideUnderAFullPictureIsACopyAtTheSizeItShows) {
    // A 1024-pixel picture under 16 x 16 pieces shows about 530 pixels wide on 540 x 960.
    auto full = std::make_shared<eng::Texture>(1024, 1024, eng::Color{0.2f, 0.4f, 0.6f, 1});
    picture = eng::Sprite::whole(full);
    // The view is 32 units high on 960 pixels, which makes 30 pixels a unit. The board is 16 * 1.1
    // = 17.6 units wide, or 528 pixels, so a copy of half the width is expected.
    generate(16);
    const eng::Sprite& guide = *view.generator->bgRend->sprite;
    EXPECT_EQ(guide.texture->width(), 512);
    EXPECT_TRUE(guide.texture->drawOnly());
    // The sprite keeps the size of the picture although its texture is halved; otherwise the guide
    // would not line up with the pieces.
    EXPECT_EQ(guide.size(), picture->size());
    EXPECT_EQ(guide.texture->pixel(100, 300), full->pixel(200, 600));
    EXPECT_EQ(view.generator->sourceMat->mainTexture, full);

    // Where it shows at its full size it is the picture itself.
    eng::Screen::setSize(1080, 1920);
    // Twice the screen gives 1056 pixels, more than the picture's 1024, so no smaller copy is
    // expected.
    generate(16);
    EXPECT_EQ(view.generator->bgRend->sprite, picture);
}

TEST_F(BoardTest, PiecesAreScatteredInTwoStripsAwayFromTheSides) {
    for (bool rotate : {false, true}) {
        generate(16, false, rotate);
        // 540 x 960 with a camera 32 units high: the screen spans x -9..9 and y -16..16.
        int below = 0, above = 0;
        std::set<float> angles;
        for (const auto& p : PieceGenerator::pieces) {
            const eng::Vec3 at = p->transform().position();
            EXPECT_GE(at.x, -8.f);
            EXPECT_LE(at.x, 8.f);
            // The strips lie between 0.6 and 0.675 of the half height, that is 9.6 to 10.8 units
            // above or below the centre. The small tolerance allows for float rounding.
            EXPECT_GE(std::fabs(at.y), 16 * 0.6f - 1e-4f);
            EXPECT_LE(std::fabs(at.y), 16 * 0.675f + 1e-4f);
            EXPECT_FLOAT_EQ(at.z, -1);
            (at.y < 0 ? below : above) += 1;
            angles.insert(p->transform().eulerAngles().z);
            EXPECT_FALSE(p->isInPlace);
        }
        EXPECT_GT(below, 0);
        EXPECT_GT(above, 0);
        // With 256 pieces each of the four quarter turns should turn up at least once, and the
        // fixed seed keeps the result repeatable.
        const std::set<float> expected =
            rotate ? std::set<float>{0, 90, 180, 270} : std::set<float>{0};
        EXPECT_EQ(angles, expected);
        step();
    }
}

TEST_F(BoardTest, ANewBoardRemovesEveryPieceOfTheOldOne) {
    generate(3);
    // A copy of the handles, because generate replaces the static list. A handle tests false once
    // its piece is destroyed.
    std::vector<eng::Handle<PeiceScript>> old = PieceGenerator::pieces;
    generate(4);
    // Destruction shows after a frame; the count of 16 then proves that none of the nine old
    // pieces is left in the scene.
    step();
    for (const auto& p : old)
        EXPECT_FALSE(p);
    EXPECT_EQ(engine.findObjectsOfType<PeiceScript>().size(), 16u);
    EXPECT_EQ(PieceGenerator::pieces.size(), 16u);
    EXPECT_TRUE(PieceGenerator::PrvPuzle);
}

TEST_F(BoardTest, ABoardWithoutPiecesOrPictureIsRefusedAndTheOldBoardStays) {
    generate(3);
    EXPECT_THROW(view.generator->GeneratePuzzle(0, picture, false), std::invalid_argument);
    EXPECT_THROW(view.generator->GeneratePuzzle(4, nullptr, false), std::invalid_argument);
    // A refused call must not have queued the old pieces for removal either, and that would show
    // only after a frame.
    step();
    ASSERT_EQ(PieceGenerator::pieces.size(), 9u);
    for (const auto& p : PieceGenerator::pieces)
        EXPECT_TRUE(p);
}

TEST_F(BoardTest, DestroyingThePiecesDropsTheSaveFlag) {
    generate(3);
    // Set by hand so that the check below can tell a cleared flag from one that was never set.
    MainMenuControl::save = true;
    PieceGenerator::DestroyAllPiecesStatic();
    step();
    EXPECT_FALSE(MainMenuControl::save);
    EXPECT_TRUE(PieceGenerator::pieces.empty());
    EXPECT_TRUE(engine.findObjectsOfType<PeiceScript>().empty());
}
