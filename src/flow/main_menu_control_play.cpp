// Picking a picture, the difficulty panel, starting and continuing a puzzle, and the clock.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "catalogue/assets_holder.h"
#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "flow/slider_script.h"
#include "host/ad_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "progress/flush_together.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

namespace {

// The difficulty panel opens on this slider value: 16 pieces.
constexpr int panelSliderValue = 12;
constexpr double tickSeconds = 1;
// The difficulty panel comes up behind the continue menu this long after it.
constexpr double difficultyBehindContinue = 0.02;
constexpr double menuCanvasHideDelay = 0.03;

struct LockGroup {
    int first, last;
};
constexpr LockGroup lockGroups[] = {{6, 11}, {18, 23}, {33, 40}};

const char* boolText(bool b) {
    return b ? "True" : "False";
}

PieceGenerator& generatorOf(const eng::Handle<eng::SceneObject>& gameMenu) {
    PieceGenerator* generator = wired(gameMenu, "gameMenu").getComponent<PieceGenerator>();
    if (!generator) throw std::logic_error("MainMenuControl: gameMenu has no PieceGenerator");
    return *generator;
}

int sideOf(int pieces) {
    return eng::roundToInt(std::sqrt(float(pieces)));
}

// A saved board keeps the style it was cut in: its pieces are named by their side letters,
// A/B/C for one family and I/R/U for the other.
bool recordIsQuad(const std::vector<SavedPiece>& entries) {
    for (const SavedPiece& piece : entries)
        for (char letter : piece.name) {
            if (letter == 'A' || letter == 'B' || letter == 'C') return true;
            if (letter == 'I' || letter == 'R' || letter == 'U') return false;
        }
    return PieceGenerator::puzzleQuad;
}

} // namespace

bool isLockable(int picture) {
    for (const LockGroup& g : lockGroups)
        if (picture >= g.first && picture <= g.last) return true;
    return false;
}

bool isLocked(int picture) {
    return isLockable(picture) && StoredValue(keys::slika, picture + 1).getString() == keys::locked;
}

void MainMenuControl::CheckIfCanContinue(int imgIndex) {
    AdManager::CheckIfVideoAvailable();
    show(downMenu, true);
    selectedImage = imgIndex;
    if (isLocked(imgIndex)) {
        lockedPick(imgIndex);
        return;
    }

    showStoredBackdrop();

    // A record the board cannot rebuild is set aside here, and a new game is offered.
    if (hasContinuableRecord(imgIndex)) {
        show(downMenu, false);
        _puzzleOpt = StoredValue(keys::player, imgIndex).getInt() != 0;
        show(continuePuzzleMenu, true);
        invoke("DifPanInvok", difficultyBehindContinue);
        wired(savedDataDisplay, "savedDataDisplay").text =
            StoredValue(keys::savedData, imgIndex).getString();
        wired(continuePuzzlePreview, "continuePuzzlePreview").sprite = selectedPicture();
        // The difficulty panel behind shows the same picture, should the player start anew.
        if (dificultyImagePreview) dificultyImagePreview->sprite = continuePuzzlePreview->sprite;
    } else {
        ShowDificultPanel();
    }
}

void MainMenuControl::lockedPick(int imgIndex) {
    // The panel is this picture's now, not the own picture's place.
    lastImg = false;
    if (imgIndex <= lockGroups[0].last) {
        eng::log(std::string("AdManager.isVideoAvailable ") +
                 boolText(AdManager::isVideoAvailable));
        eng::log(std::string("Ima li Internet ") + boolText(Internet));
    } else {
        CheckForVideo();
        if (Internet) AdManager::CheckIfVideoAvailable();
    }
    show(watchVideoPanel, true);
    if (!Internet) {
        showNoConnection();
        return;
    }
    if (AdManager::isVideoAvailable) {
        showVideoReady();
    } else {
        showNoVideo();
        AdManager::CheckIfVideoAvailable();
    }
}

void MainMenuControl::ShowDificultPanel() {
    show(backButton, true);
    SliderScript::noOfPieces = 9;
    show(continuePuzzleMenu, false);
    show(imgSelection, false);
    show(dificultPanel, true);
    wired(slider, "slider").SetSliderValue(panelSliderValue);
    show(downMenu, false);
    wired(dificultyImagePreview, "dificultyImagePreview").sprite = selectedPicture();

    // The tick shows exactly when the picture's stored choice is 0 (rotate) or less.
    eng::SceneObject& tick = wired(useRotToggle, "useRotToggle");
    tick.setActive(true);
    if (StoredValue(keys::useRotation, selectedImage).getInt() > 0) tick.setActive(false);
}

void MainMenuControl::CloseDificultPanel() {
    show(backButton, false);
    show(dificultPanel, false);
    show(imgSelection, true);
    releasePicture();
}

void MainMenuControl::CloseSelectDificultPanel() {
    AdManager::HideBanner();
    show(dificultPanel, false);
    show(imgSelection, true);
    show(downMenu, true);
    releasePicture();
}

void MainMenuControl::ToggleRotation() {
    eng::SceneObject& tick = wired(useRotToggle, "useRotToggle");
    tick.setActive(!tick.activeSelf());
    useRot = tick.activeSelf();
    StoredValue(keys::useRotation, selectedImage).setInt(useRot ? 0 : 1);
    flushSettings();
}

void MainMenuControl::PuzzleOn() {
    _puzzleOpt = false;
    PieceGenerator::puzzleQuad = false;
    setImage(puzzleRight, puzzleSprite);
    setImage(puzzleLeft, quadSprite);
    if (SliderScript* script = SliderScript::instance.get()) script->OnValueChange();
}

void MainMenuControl::PuzzleQuad() {
    _puzzleOpt = false;
    PieceGenerator::puzzleQuad = true;
    setImage(puzzleRight, quadSprite);
    setImage(puzzleLeft, puzzleSprite);
    if (SliderScript* script = SliderScript::instance.get()) script->OnValueChange();
    eng::log("NewQuad");
}

void MainMenuControl::SelectPuzzle() {
    // Read first, so a picture that cannot be decoded leaves the panel open.
    std::shared_ptr<eng::Sprite> picture = selectedPicture();
    PieceGenerator& generator = generatorOf(gameMenu);
    squareBoardOff();

    show(backButton, true);
    wired(mainMenu, "mainMenu").gameObject().setActive(false);
    useRot = wired(useRotToggle, "useRotToggle").activeSelf();
    PeiceScript::totalPieces = SliderScript::noOfPieces;
    gameMenu->setActive(true);
    for (const auto* hidden :
         {&menuCanvas, &saveProgressPanel, &gameOptionsPanel, &playOptionsPanel, &puzzlePuzzle})
        show(*hidden, false);
    show(puzzleSimple, true);
    startPlayOptions(picture);
    generator.GeneratePuzzle(sideOf(SliderScript::noOfPieces), std::move(picture), false);
    if (previewRend) previewRend->enabled = true;
    StartTimer(false);

    flushSettings();
    AdManager::HideBanner();
    AdManager::FlurryStackedEvent("PuzzleSelected", std::to_string(selectedImage));
}

// The record is always rebuilt as it was saved: in its own piece style (read from the pieces'
// side letters), and with the rotation tick set from the picture's choice, not flipped.
void MainMenuControl::ContinuePuzzle() {
    std::shared_ptr<eng::Sprite> picture = selectedPicture();
    PieceGenerator& generator = generatorOf(gameMenu);
    squareBoardOff();

    const int r = StoredValue(keys::useRotation, selectedImage).getInt();
    eng::log("useRotInt je " + std::to_string(r));
    useRot = r <= 0;
    show(useRotToggle, useRot);

    show(backButton, true);
    wired(mainMenu, "mainMenu").gameObject().setActive(false);
    gameMenu->setActive(true);
    invoke("menuCanInvoke", menuCanvasHideDelay);
    for (const auto* hidden :
         {&continuePuzzleMenu, &saveProgressPanel, &gameOptionsPanel, &edgesToggle})
        show(*hidden, false);
    show(previewToggle, true);
    if (previewRend) previewRend->enabled = true;

    const std::vector<SavedPiece> entries =
        readPieceList(StoredValue(keys::lastDificult, selectedImage).getString());
    PeiceScript::totalPieces = int(entries.size());
    SliderScript::noOfPieces = int(entries.size());
    PieceGenerator::puzzleQuad = recordIsQuad(entries);

    show(puzzlePuzzle, false);
    show(puzzleSimple, true);
    startPlayOptions(picture);
    generator.GeneratePuzzle(std::max(1, sideOf(SliderScript::noOfPieces)), std::move(picture),
                             true);
    StartTimer(true);
    // A record saved with every piece placed was finished: it ends here, not on a clock that
    // would run for ever.
    if (PeiceScript::totalPieces > 0 && PeiceScript::piecesInPlace >= PeiceScript::totalPieces)
        ShowPuzzleDoneMenu();
}

void MainMenuControl::CloseContinuePuzzleMenu() {
    // Closed at once: the difficulty panel must not come up behind a menu that is gone.
    cancelInvoke("DifPanInvok");
    AdManager::HideBanner();
    show(continuePuzzleMenu, false);
    show(downMenu, true);
    show(backButton, false);
    show(dificultPanel, false);
    releasePicture();
}

void MainMenuControl::DifPanInvok() {
    show(dificultPanel, true);
}

void MainMenuControl::menuCanInvoke() {
    show(menuCanvas, false);
}

void MainMenuControl::ResHelp() {
    wired(mainMenu, "mainMenu").gameObject().setActive(false);
}

void MainMenuControl::StartTimer(bool isContinue) {
    startClock(isContinue ? std::chrono::duration<double>(
                                StoredValue(keys::savedTime, selectedImage).getInt())
                          : std::chrono::duration<double>::zero());
}

void MainMenuControl::startClock(std::chrono::duration<double> from) {
    timer = from;
    showTimer();
    invokeRepeating("TimerTick", 0, tickSeconds);
}

// The clock stands still behind the save question and the settings menu.
void MainMenuControl::TimerTick() {
    if (isActive(saveProgressPanel) || isActive(settingsMenu)) return;
    timer += oneSecond;
    showTimer();
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayTimerTickSound();
}

void MainMenuControl::showTimer() {
    if (!timerGameDisplay) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timer);
    timerGameDisplay->text = eng::formatTimeSpan(int64_t(seconds.count()));
}

// Only the picture on show stays decoded: the gallery holds thumbnails.
void MainMenuControl::releasePicture() {
    if (dificultyImagePreview) dificultyImagePreview->sprite = nullptr;
    if (continuePuzzlePreview) continuePuzzlePreview->sprite = nullptr;
    if (puzzleDoneImgPreview) puzzleDoneImgPreview->sprite = nullptr;
    if (gameMenu && gameMenu->activeSelf()) return;
    if (AssetsHolder* holder = AssetsHolder::Instance.get())
        if (selectedImage >= 0 && selectedImage < int(holder->importedSet.setImages.size()))
            holder->importedSet.setImages[size_t(selectedImage)].release();
}
