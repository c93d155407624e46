#include "scenes/shared/game_view.h"

#include <memory>
#include <string>

#include "board/board_view.h"
#include "board/draggable_piece.h"
#include "board/interface_hover_probe.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/keyboard_pieces.h"
#include "board/piece_finder.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/texture.h"
#include "platform/ui/keyboard_focus.h"
#include "platform/ui/ui.h"

namespace {

// The camera sits in front of everything on the board: pieces lie between depths -1.3 and 1,
// the picture backdrop at 464.54.
constexpr float cameraDepth = -10;
// The hit area of a piece is its square body; tabs overlap the neighbours anyway.
constexpr eng::Vec3 pieceHitArea{1, 1, 0.1f};
// The picture behind the board is a faint guide, not the answer.
constexpr eng::Color backdropTint{1, 1, 1, 0.3f};
constexpr eng::Color boardBackground{0.16f, 0.18f, 0.22f, 1};
// The chosen backdrop: far behind the picture backdrop, and drawn before anything else.
constexpr float surfaceDepth = 900;
constexpr int surfaceSortingOrder = -1;
// The table's hit area lies behind every piece (the square board's placed pieces rest at 99) and
// reaches past any table a board lays out.
constexpr float tableDepth = 300;
constexpr eng::Vec3 tableHitArea{100000, 100000, 0.1f};
// The piece the keys hold glows in the menus' accent colour around its edge.
constexpr eng::Color chosenPieceGlow{0.98f, 0.62f, 0.22f, 1};
constexpr float chosenPieceGrowth = 1.1f;

eng::SceneObject& addPieceTemplate(eng::SceneObject& origin, JigsawBoard& board,
                                   const std::shared_ptr<eng::Material>& material) {
    eng::SceneObject& piece = origin.addChild("PiecePrefab");
    piece.addComponent<eng::MeshFilter>();
    piece.addComponent<eng::MeshRenderer>().sharedMaterial = material;
    auto& hit = piece.addComponent<eng::BoxCollider>();
    hit.size = pieceHitArea;
    piece.addComponent<DraggablePiece>().board = &board;
    piece.setActive(false);
    return piece;
}

} // namespace

eng::SceneObject& addPieceHighlight(eng::SceneObject& parent) {
    eng::SceneObject& glow = parent.addChild("PieceHighlight");
    glow.addComponent<eng::MeshFilter>();
    auto material = std::make_shared<eng::Material>();
    material->color = chosenPieceGlow;
    glow.addComponent<eng::MeshRenderer>().sharedMaterial = material;
    // A square piece's glow: a plain square, drawn at the piece's size.
    auto& square = glow.addComponent<eng::SpriteRenderer>();
    square.sprite = eng::Sprite::whole(std::make_shared<eng::Texture>(4, 4, eng::Color::white()));
    square.color = chosenPieceGlow;
    glow.setActive(false);
    return glow;
}

GameView buildGameView(eng::Scene& scene) {
    GameView view;
    eng::SceneObject& gameMenu = scene.create("gameMenu");
    gameMenu.tag = "MainCamera";
    gameMenu.transform().setLocalPosition({0, 0, cameraDepth});
    auto& camera = gameMenu.addComponent<eng::Camera>();
    camera.backgroundColor = boardBackground;
    auto& board = gameMenu.addComponent<JigsawBoard>();

    eng::SceneObject& origin = gameMenu.addChild("Board");
    origin.transform().setLocalPosition({0, 0, -cameraDepth});

    board.sourceMat = std::make_shared<eng::Material>();
    board.piecePrefab = &addPieceTemplate(origin, board, board.sourceMat);

    eng::SceneObject& backdrop = origin.addChild("PictureBackdrop");
    auto& backdropRenderer = backdrop.addComponent<eng::SpriteRenderer>();
    backdropRenderer.color = backdropTint;
    board.bgRend = &backdropRenderer;

    // The chosen backdrop lies behind everything on the board.
    eng::SceneObject& surface = origin.addChild("Backdrop");
    surface.transform().setLocalPosition({0, 0, surfaceDepth});
    auto& surfaceRenderer = surface.addComponent<eng::SpriteRenderer>();
    surfaceRenderer.sortingOrder = surfaceSortingOrder;

    eng::SceneObject& table = origin.addChild("Table");
    table.transform().setLocalPosition({0, 0, tableDepth});
    table.addComponent<eng::BoxCollider>().size = tableHitArea;
    auto& boardView = table.addComponent<BoardView>();
    boardView.camera = &camera;
    boardView.world = &origin.transform();
    auto& finder = origin.addChild("PieceFinder").addComponent<PieceFinder>();
    finder.view = &boardView;

    // The keys play the board; a puzzle's keys start on it.
    auto& keys = gameMenu.addComponent<KeyboardPieces>();
    keys.board = &board;
    keys.view = &boardView;
    keys.highlight = &addPieceHighlight(origin);
    keys.highlightGrowth = chosenPieceGrowth;
    gameMenu.addComponent<eng::DefaultFocus>();

    eng::SceneObject& canvas = gameMenu.addChild("GameCanvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<eng::RectTransform>().fill();
    auto& probe = canvas.addComponent<InterfaceHoverProbe>();
    board.hoverProbe = &probe;

    view.gameMenu = &gameMenu;
    view.board = &board;
    view.origin = &origin;
    view.view = &boardView;
    view.finder = &finder;
    view.hoverProbe = &probe;
    view.backdrop = &surfaceRenderer;
    view.canvas = &canvas;
    return view;
}
