#include "scenes/shared/square_view.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "board/draggable_piece.h"
#include "board/keyboard_pieces.h"
#include "board/square/square_board.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/keyboard_focus.h"

namespace {

// World depths (the camera looks towards increasing depth): the pieces lie between -1.x and 99,
// the picture guide just behind the placed pieces, the board's ground behind everything.
constexpr float previewDepth = 100, backdropDepth = 200;
// The whole picture under the pieces is a faint guide, not the answer.
constexpr eng::Color previewTint{1, 1, 1, 0.12f};
constexpr int looseSortingOrder = 30;
// The ground is a soft vertical shade over the chosen backdrop, which shows through it and
// keeps the plain square pieces clear of it; at the smallest ground scale of the screen shapes
// (1.13) it still covers a board camera of size 12.
constexpr int groundPixels = 256;
constexpr float groundUnits = 21.3f;
constexpr float groundOpacity = 0.4f;
constexpr eng::Color groundTop{0.20f, 0.23f, 0.30f, 1}, groundBottom{0.11f, 0.12f, 0.17f, 1};

std::shared_ptr<eng::Sprite> groundSprite() {
    // Painted when the square board is first shown.
    auto texture = eng::Texture::painted(groundPixels, groundPixels, [](uint8_t* rgba) {
        for (int y = 0; y < groundPixels; ++y) {
            const float t = float(y) / float(groundPixels - 1);
            const eng::Color c{groundBottom.r + (groundTop.r - groundBottom.r) * t,
                               groundBottom.g + (groundTop.g - groundBottom.g) * t,
                               groundBottom.b + (groundTop.b - groundBottom.b) * t, 1};
            const uint8_t texel[4] = {eng::toByte(c.r), eng::toByte(c.g), eng::toByte(c.b),
                                      eng::toByte(groundOpacity)};
            for (int x = 0; x < groundPixels; ++x)
                std::copy(texel, texel + 4, rgba + (std::size_t(y) * groundPixels + x) * 4);
        }
    });
    texture->name = "squareBoardGround";
    return eng::Sprite::whole(texture, {0.5f, 0.5f}, float(groundPixels) / groundUnits);
}

} // namespace

SquareBoard& buildSquareBoard(const GameView& view) {
    eng::SceneObject& object = view.origin->addChild("PuzzleGeneratorQuad");
    object.setActive(false);
    auto& board = object.addComponent<SquareBoard>();
    board.gameCam = view.gameMenu->getComponent<eng::Camera>();
    board.hoverProbe = view.hoverProbe;

    eng::SceneObject& ground = object.addChild("bgRend");
    ground.transform().setLocalPosition({0, 0, backdropDepth});
    auto& groundRenderer = ground.addComponent<eng::SpriteRenderer>();
    groundRenderer.sprite = groundSprite();
    board.bgRend = &groundRenderer;

    eng::SceneObject& preview = object.addChild("preview");
    preview.transform().setLocalPosition({0, 0, previewDepth});
    preview.addComponent<eng::SpriteRenderer>().color = previewTint;
    board.preview = &preview.transform();

    eng::SceneObject& piece = object.addChild("piecePrefab");
    piece.addComponent<eng::SpriteRenderer>().sortingOrder = looseSortingOrder;
    auto& template_ = piece.addComponent<DraggablePiece>();
    template_.board = &board;
    board.piecePrefab = &template_;
    piece.setActive(false);

    auto& keys = object.addComponent<KeyboardPieces>();
    keys.board = &board;
    keys.view = view.view;
    keys.highlight = &addPieceHighlight(object);
    object.addComponent<eng::DefaultFocus>();
    return board;
}
