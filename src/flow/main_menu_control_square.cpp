// Playing the square board: the play screen with its clock and back key, the square pieces in
// place of the classic ones, and its own save.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "board/jigsaw/piece_generator.h"
#include "board/square/puzzle_generator_quad.h"
#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "flow/slider_script.h"
#include "host/ad_manager.h"
#include "progress/flush_together.h"
#include "progress/progress_entries.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

// The largest board the game cuts: 16 x 16.
constexpr int largestSide = 16;

int sideFor(std::size_t pieces) {
    return std::clamp(boardSide(pieces), 1, largestSide);
}

} // namespace

void MainMenuControl::PlaySquareBoard(bool isContinue) {
    // Read first, so a picture that cannot be decoded leaves the screen as it was.
    std::shared_ptr<eng::Sprite> picture = selectedPicture();
    PuzzleGeneratorQuad& board = wired(squareBoard, "squareBoard");

    show(backButton, true);
    wired(mainMenu, "mainMenu").gameObject().setActive(false);
    gameMenu->setActive(true);
    for (const auto* hidden : {&menuCanvas, &saveProgressPanel, &gameOptionsPanel,
                               &playOptionsPanel, &puzzlePuzzle, &puzzleDoneMenu})
        show(*hidden, false);
    PieceGenerator::DestroyAllPiecesStatic();
    squarePlay = true;

    int side = sideFor(std::size_t(std::max(1, SliderScript::noOfPieces)));
    if (isContinue) {
        const auto entries =
            readPieceList(StoredValue(keys::lastDificultQuad, selectedImage).getString());
        side = sideFor(std::max<std::size_t>(1, entries.size()));
    }
    SliderScript::noOfPieces = side * side;
    board.GeneratePieces(side, side, std::move(picture), isContinue);
    startClock(isContinue ? std::chrono::duration<double>(
                                StoredValue(keys::savedTimeQuad, selectedImage).getInt())
                          : std::chrono::duration<double>::zero());
    flushSettings();
    AdManager::HideBanner();
    AdManager::FlurryStackedEvent("PuzzleSelected", std::to_string(selectedImage));
}

void MainMenuControl::squareBoardOff() {
    if (!squarePlay) return;
    squarePlay = false;
    PuzzleGeneratorQuad::DestroyAllPiecesStatic();
    if (squareBoard) squareBoard->gameObject().setActive(false);
}

int MainMenuControl::clockSeconds() const {
    return savedTimeSeconds(timer);
}
