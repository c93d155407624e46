// Leaving a puzzle with or without saving, going home, restarting, and the autosave.
#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "board/square/puzzle_generator_quad.h"
#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "flow/slider_script.h"
#include "host/ad_manager.h"
#include "progress/flush_together.h"
#include "progress/progress_entries.h"
#include "progress/stored_keys.h"

namespace {

// Pictures above this one (the last of the set and the own picture) are left without asking.
constexpr int lastPictureAsked = 38;

void writeProgressEntries(std::chrono::duration<double> clock) {
    StoredValue(keys::savedData, MainMenuControl::selectedImage)
        .setString(savedDataText(PeiceScript::piecesInPlace, PeiceScript::totalPieces));
    StoredValue(keys::savedTime, MainMenuControl::selectedImage).setInt(savedTimeSeconds(clock));
}

} // namespace

void MainMenuControl::ShowSaveProgressMenu() {
    if (completeInsteadOfLeaving()) return;
    if (selectedImage > lastPictureAsked)
        DontSaveProgress();
    else
        show(saveProgressPanel, true);
}

void MainMenuControl::CloseSaveProgressMenu() {
    show(saveProgressPanel, false);
}

// The record and its two companions reach the disk in one commit. The play screen is hidden
// first, so a piece still snapping is written at its place.
void MainMenuControl::SaveProgress() {
    if (completeInsteadOfLeaving()) return;
    FlushTogether together;
    show(gameMenu, false);
    save = true;
    if (squarePlay) {
        // Its own record and clock, under its own keys.
        PuzzleGeneratorQuad::SavePices();
        Home();
        return;
    }
    PieceGenerator::SavePices();
    Home();
    writeProgressEntries(timer);
    flushSettings();
}

void MainMenuControl::DontSaveProgress() {
    if (completeInsteadOfLeaving()) return;
    FlushTogether together;
    save = false;
    PieceGenerator::DestroyAllPiecesStatic();
    PuzzleGeneratorQuad::DestroyAllPiecesStatic();
    show(backButton, false);
    counter = 0;
    CheckLocked();
    show(downMenu, true);
    cancelInvoke("TimerTick");
    show(menuCanvas, true);
    show(imgSelection, true);
    Home();
    if (squarePlay) {
        // The classic save of the same picture stays as it was.
        PuzzleGeneratorQuad::DeleteSavedBoard(selectedImage);
        AdManager::HideBanner();
        return;
    }
    for (const StoredKey* key : {&keys::lastDificult, &keys::savedData, &keys::savedTime})
        StoredValue(*key, selectedImage).erase();
    if (SliderScript* script = SliderScript::instance.get()) script->DontSave();
    flushSettings();
    AdManager::HideBanner();
}

void MainMenuControl::Home() {
    // A continue's pending hide of the menus would blank the gallery just shown.
    cancelInvoke("menuCanInvoke");
    show(backButton, false);
    counter = 0;
    CheckLocked();
    show(downMenu, true);
    cancelInvoke("TimerTick");
    wired(mainMenu, "mainMenu").gameObject().setActive(true);
    show(gameMenu, false);
    show(menuCanvas, true);
    // The save question and the settings menu too: a completion must not stack on them.
    for (const auto* hidden : {&dificultPanel, &watchVideoPanel, &continuePuzzleMenu, &rateMenu,
                               &exitMenu, &saveProgressPanel, &settingsMenu})
        show(*hidden, false);
    show(imgSelection, true);
    releasePicture();
    AdManager::ShowInterstitial();
    AdManager::HideBanner();
}

void MainMenuControl::RestartPuzzle() {
    if (completeInsteadOfLeaving()) return;
    save = false;
    DontSaveProgress();
    ShowDificultPanel();
}

void MainMenuControl::RestartPuzzlePuzzleDone() {
    if (squarePlay)
        PlaySquareBoard(false);
    else
        SelectPuzzle();
    show(puzzleDoneMenu, false);
}

// The autosave after every snap. The piece list and its two companions go to the disk in one
// commit (the snap code's own flush then finds nothing left).
void MainMenuControl::SaveProgres() {
    // The square board saves through its own savers.
    if (squarePlay) return;
    FlushTogether together;
    PieceGenerator::SavePicess();
    writeProgressEntries(timer);
}
