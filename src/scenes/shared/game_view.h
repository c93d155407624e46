#pragma once
// The play screen's board as scene data: the object `gameMenu` with the jigsaw board and its
// camera, the piece template, the shared material, the picture backdrop, the table with the
// view's zoom and place, the piece finder, and the play-screen canvas with the interface hover
// probe.
#include "platform/scene/scene.h"

class BoardView;
class JigsawBoard;
class PieceFinder;
class InterfaceHoverProbe;
namespace eng {
class SpriteRenderer;
}

struct GameView {
    // Carries the jigsaw board and the board camera (tagged "MainCamera").
    eng::SceneObject* gameMenu = nullptr;
    JigsawBoard* board = nullptr;
    // The world origin of the board: the piece template, the pieces and the backdrops.
    eng::SceneObject* origin = nullptr;
    // The zoom and place of the board camera, on the table's hit area behind the pieces.
    BoardView* view = nullptr;
    // Find, whose marks lie over the pieces of either board.
    PieceFinder* finder = nullptr;
    // The chosen backdrop behind the board (the controller's bgTextureRend).
    eng::SpriteRenderer* backdrop = nullptr;
    // The play screen's interface goes here; its hover probe keeps pieces off the buttons.
    eng::SceneObject* canvas = nullptr;
    InterfaceHoverProbe* hoverProbe = nullptr;
};

// The glow under the piece the keys hold (KeyboardPieces::highlight), for either board's
// pieces, under `parent`; hidden.
eng::SceneObject& addPieceHighlight(eng::SceneObject& parent);

// Builds the game view as roots and children of `scene`, wired and ready for a board.
GameView buildGameView(eng::Scene& scene);
