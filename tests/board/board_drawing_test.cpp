// What a frame of a full jigsaw board costs the renderer: each piece one quad from the atlas, in
// the order the pieces lie, whether the board rests or a piece is dragged.
#include "board_scene.h"
#include "platform/frame/draw_list.h"

namespace {

// The pieces among the draw items, and the vertices of all items.
size_t countPieces(const eng::DrawList& list, size_t& vertices) {
    vertices = 0;
    size_t pieces = 0;
    for (const eng::DrawItem& item : list.items) {
        vertices += item.vertices.size();
        if (item.source && item.source->getComponent<DraggablePiece>()) {
            ++pieces;
            EXPECT_EQ(item.vertices.size(), 4u) << item.source->name;
        }
    }
    return pieces;
}

} // namespace

TEST_F(BoardScene, AFrameOfTwoHundredFiftySixPiecesSendsAFewThousandVertices) {
    for (PieceStyle style : {PieceStyle::Dovetail, PieceStyle::Round}) {
        SCOPED_TRACE(style == PieceStyle::Round ? "A/B/C" : "I/R/U");
        BoardSetup setup;
        setup.side = 16;
        setup.style = style;
        setup.rotate = true;
        jigsaw->startNew(setup, picture);
        step(2);
        size_t vertices = 0;
        EXPECT_EQ(countPieces(eng::buildDrawList(), vertices), 256u);
        EXPECT_LE(vertices, 2000u);

        // Dragged, a piece goes on top of the others and the frame stays as cheap.
        const eng::Vec2 from = screenOf(*jigsaw->pieces().front());
        input.press(from);
        step();
        const eng::SceneObject* dragged = input.pressedObject();
        ASSERT_TRUE(dragged);
        input.move(from + eng::Vec2{40, 60});
        step();
        const eng::DrawList list = eng::buildDrawList();
        EXPECT_EQ(countPieces(list, vertices), 256u);
        EXPECT_LE(vertices, 2000u);
        const eng::SceneObject* topmost = nullptr;
        for (const eng::DrawItem& item : list.items)
            if (item.source && item.source->getComponent<DraggablePiece>()) topmost = item.source;
        EXPECT_EQ(topmost, dragged);
        input.release(from + eng::Vec2{40, 60});
        step();
    }
}
