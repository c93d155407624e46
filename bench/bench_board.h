#pragma once
// What the board benchmarks share: a picture with detail in every pixel, so pieces are drawn
// from real colours, and a board of n x n pieces cut from it.
#include <cstdint>
#include <memory>

#include "board/board_setup.h"
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"
#include "scenes/shared/game_view.h"

namespace bench {

inline std::shared_ptr<eng::Texture> patternPicture() {
    auto t = std::make_shared<eng::Texture>(1024, 1024);
    uint8_t* p = t->data();
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x, p += 4) {
            p[0] = uint8_t(x / 4);
            p[1] = uint8_t(y / 4);
            p[2] = uint8_t(x ^ y);
            p[3] = 255;
        }
    t->touch();
    return t;
}

// A board of n x n classic pieces that start turned, in the scene "Bench".
inline GameView generateBoard(eng::Engine& engine, int n) {
    GameView view;
    engine.openScene("Bench", [&](eng::Scene& s) { view = buildGameView(s); });
    BoardSetup setup;
    setup.side = n;
    setup.rotate = true;
    view.board->startNew(setup, eng::Sprite::whole(patternPicture()));
    return view;
}

// A piece put in the board's middle and held by the pointer, then moved one pointer motion at a
// time, to one side and the other, as the drag benchmarks time it.
class HeldPiece {
  public:
    HeldPiece(eng::Engine& engine, const JigsawBoard& board, DraggablePiece& piece)
        : engine(engine) {
        input.install(engine);
        piece.transform().setPosition({0, 0, -1});
        at = board.camera().worldToScreenPoint({0, 0, -1}).xy();
        input.press(at);
        engine.step(1.0 / 60);
    }
    // One motion and the frame it makes.
    void move() {
        dx = -dx;
        input.move(at + eng::Vec2{dx, 12});
        engine.step(1.0 / 60);
    }
    bool held() const { return input.dragging(); }

  private:
    eng::Engine& engine;
    eng::PointerInput input;
    eng::Vec2 at;
    float dx = 20;
};

} // namespace bench
