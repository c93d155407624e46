#pragma once
// The play screen's board as scene data: the object `gameMenu` with the board generator and its
// camera, the 24 edge templates, the piece template, the shared material, the picture backdrop
// and the play-screen canvas with the interface hover probe.
#include "platform/scene/scene.h"

class PieceGenerator;
namespace eng {
class SpriteRenderer;
}

struct GameView {
    // Carries the PieceGenerator and the board camera (tagged "MainCamera").
    eng::SceneObject* gameMenu = nullptr;
    PieceGenerator* generator = nullptr;
    // The world origin of the board: templates, the piece template, the pieces and the backdrop.
    eng::SceneObject* board = nullptr;
    // The chosen backdrop behind the board (the controller's bgTextureRend).
    eng::SpriteRenderer* backdrop = nullptr;
    // The play screen's interface goes here; its hover probe keeps pieces off the buttons.
    eng::SceneObject* canvas = nullptr;
};

// Builds the game view as roots and children of `scene`, wired and ready for GeneratePuzzle.
GameView buildGameView(eng::Scene& scene);

// The 24 edge templates of both piece styles under `parent`, set in `generator`.
void addEdgeTemplates(eng::SceneObject& parent, PieceGenerator& generator);
