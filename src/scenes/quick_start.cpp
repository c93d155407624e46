#include "scenes/quick_start.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "flow/main_menu_control.h"
#include "flow/sound_settings.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "scenes/audio_objects.h"
#include "scenes/game_view.h"
#include "scenes/host_objects.h"
#include "shell/audio_manager.h"

namespace {

constexpr std::array pieceCounts{9, 16, 25, 49, 81, 121, 144, 196, 256};
// The gallery's pictures are this size; the backdrop and the board are laid out for it.
constexpr int pictureSide = 1024;

} // namespace

bool quickStartBoard(eng::Engine& engine, const std::string& picturePath, int pieces, bool rotate,
                     bool quad) {
    if (std::find(pieceCounts.begin(), pieceCounts.end(), pieces) == pieceCounts.end()) {
        eng::logError("--pieces must be one of 9, 16, 25, 49, 81, 121, 144, 196, 256, not " +
                      std::to_string(pieces));
        return false;
    }
    eng::ImageResult image = eng::loadImageFile(picturePath);
    if (!image) {
        eng::logError("Cannot open the picture " + picturePath + ": " + image.error);
        return false;
    }
    std::shared_ptr<eng::Texture> texture = image.texture;
    if (texture->width() != pictureSide || texture->height() != pictureSide)
        texture = eng::resized(*texture, pictureSide, pictureSide);
    texture->name = image.texture->name;

    GameView view;
    engine.openScene("QuickBoard", [&](eng::Scene& scene) {
        addHostObjects(scene);
        addAudioObjects(scene);
        view = buildGameView(scene);
    });
    // No controller starts the sound here: the player's stored choices apply all the same.
    if (AudioManager::Instance) applyStoredSoundSettings(*AudioManager::Instance);
    MainMenuControl::useRot = rotate;
    PieceGenerator::puzzleQuad = quad;
    PeiceScript::totalPieces = pieces;
    const int side = int(std::lround(std::sqrt(double(pieces))));
    view.generator->GeneratePuzzle(side, eng::Sprite::whole(texture), false);
    return true;
}
