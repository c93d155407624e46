// What a frame of a full board costs the renderer: each piece one quad from the atlas,
// in the order the pieces lie, whether the board rests or a piece is dragged.
#include "board_fixture.h"

#include "platform/frame/draw_list.h"

TEST_F(BoardTest, AFrameOfTwoHundredFiftySixPiecesSendsAFewThousandVertices) {
    for (bool quad : {false, true}) {
        SCOPED_TRACE(quad ? "A/B/C" : "I/R/U");
        generate(16, quad, true);
        step(2);
        auto countPieces = [](const eng::DrawList& list, size_t& vertices) {
            vertices = 0;
            size_t pieces = 0;
            for (const eng::DrawItem& item : list.items) {
                vertices += item.vertices.size();
                if (item.source && item.source->getComponent<PeiceScript>()) {
                    ++pieces;
                    EXPECT_EQ(item.vertices.size(), 4u) << item.source->name;
                }
            }
            return pieces;
        };
        size_t vertices = 0;
        EXPECT_EQ(countPieces(eng::buildDrawList(), vertices), 256u);
        EXPECT_LE(vertices, 2000u);

        // Dragged, a piece goes on top of the others and the frame stays as cheap.
        eng::Vec2 from = screenOf(piece(0));
        input.press(from);
        step();
        const eng::SceneObject* dragged = input.pressedObject();
        ASSERT_TRUE(dragged);
        input.move(from + eng::Vec2{40, 60});
        step();
        eng::DrawList list = eng::buildDrawList();
        EXPECT_EQ(countPieces(list, vertices), 256u);
        EXPECT_LE(vertices, 2000u);
        const eng::SceneObject* topmost = nullptr;
        for (const eng::DrawItem& item : list.items)
            if (item.source && item.source->getComponent<PeiceScript>()) topmost = item.source;
        EXPECT_EQ(topmost, dragged);
        input.release(from + eng::Vec2{40, 60});
        step();
    }
}
