#include "flow/main_menu_control.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "catalogue/assets_holder.h"
#include "catalogue/set_files.h"
#include "flow/slider_script.h"
#include "flow/sound_settings.h"
#include "host/ad_manager.h"
#include "platform/format.h"
#include "platform/log.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

eng::Handle<MainMenuControl> MainMenuControl::Instance;

namespace {

// The difficulty panel opens on this slider value: 16 pieces.
constexpr int panelSliderValue = 12;
constexpr double tickSeconds = 1;

void show(const eng::Handle<eng::SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

template <class T> T& wired(const eng::Handle<T>& field, const char* name) {
    if (!field) throw std::logic_error(std::string("MainMenuControl: ") + name + " is not set");
    return *field;
}

void setImage(const eng::Handle<eng::SceneObject>& object, const std::shared_ptr<eng::Sprite>& s) {
    if (!object) return;
    if (auto* image = object->getComponent<eng::Image>()) image->sprite = s;
}

} // namespace

void MainMenuControl::onCreate() {
    Instance = this;
    attach(*this, *this);
    timer = std::chrono::duration<double>::zero();
    oneSecond = std::chrono::seconds(1);
}

// The gallery, the lock overlays, the hint count, the rating prompt and the
// banner join the start-up with their menus.
void MainMenuControl::onStart() {
    const SoundSettings sound = AudioManager::Instance
                                    ? applyStoredSoundSettings(*AudioManager::Instance)
                                    : storedSoundSettings();
    if (soundImage) soundImage->sprite = sound.music ? soundOnSprite : soundOffSprite;
    if (effectsImage) effectsImage->sprite = sound.effects ? effectsOnSprite : effectsOffSprite;
    show(backButton, false);
    // Until the gallery is built the main scene opens on the difficulty panel.
    if (dificultPanel) ShowDificultPanel();
}

void MainMenuControl::ShowDificultPanel() {
    show(backButton, true);
    SliderScript::noOfPieces = 9;
    // The continue menu and the gallery come with the rest of the flow.
    show(dificultPanel, true);
    wired(slider, "slider").SetSliderValue(panelSliderValue);
    wired(dificultyImagePreview, "dificultyImagePreview").sprite = selectedPicture();

    // The tick shows exactly when the picture's stored choice is 0 (rotate) or less.
    eng::SceneObject& tick = wired(useRotToggle, "useRotToggle");
    tick.setActive(true);
    if (StoredValue(keys::useRotation, selectedImage).getInt() > 0) tick.setActive(false);
    if (pictureNumberDisplay)
        pictureNumberDisplay->text =
            std::to_string(selectedImage + 1) + " / " + std::to_string(picturesPerSet);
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
    PieceGenerator* generator = wired(gameMenu, "gameMenu").getComponent<PieceGenerator>();
    if (!generator) throw std::logic_error("MainMenuControl: gameMenu has no PieceGenerator");

    show(backButton, true);
    wired(mainMenu, "mainMenu").gameObject().setActive(false);
    useRot = wired(useRotToggle, "useRotToggle").activeSelf();
    PeiceScript::totalPieces = SliderScript::noOfPieces;
    gameMenu->setActive(true);
    show(menuCanvas, false);
    // The save question, the option panels and the play-screen preview come with their menus.
    const int side = eng::roundToInt(std::sqrt(float(SliderScript::noOfPieces)));
    generator->GeneratePuzzle(side, std::move(picture), false);
    StartTimer(false);

    flushSettings();
    AdManager::HideBanner();
    AdManager::FlurryStackedEvent("PuzzleSelected", std::to_string(selectedImage));
}

void MainMenuControl::StartTimer(bool isContinue) {
    timer =
        isContinue
            ? std::chrono::duration<double>(StoredValue(keys::savedTime, selectedImage).getInt())
            : std::chrono::duration<double>::zero();
    showTimer();
    invokeRepeating("TimerTick", 0, tickSeconds);
}

// The clock stands still behind the save question and the settings menu, which come with
// their menus; until then it always runs.
void MainMenuControl::TimerTick() {
    timer += oneSecond;
    showTimer();
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayTimerTickSound();
}

void MainMenuControl::showTimer() {
    if (!timerGameDisplay) return;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timer);
    timerGameDisplay->text = eng::formatTimeSpan(int64_t(seconds.count()));
}

void MainMenuControl::NextPicture() {
    choosePicture((selectedImage + 1) % picturesPerSet);
}

void MainMenuControl::PreviousPicture() {
    choosePicture((selectedImage + picturesPerSet - 1) % picturesPerSet);
}

void MainMenuControl::choosePicture(int index) {
    // The preview held the old picture; only the one on show stays in memory.
    const int before = selectedImage;
    selectedImage = index;
    ShowDificultPanel();
    if (AssetsHolder* holder = AssetsHolder::Instance.get())
        if (before >= 0 && before < int(holder->importedSet.setImages.size()) && before != index)
            holder->importedSet.setImages[size_t(before)].release();
}

void MainMenuControl::LeavePuzzle() {
    cancelInvoke("TimerTick");
    PieceGenerator::DestroyAllPiecesStatic();
    show(gameMenu, false);
    wired(mainMenu, "mainMenu").gameObject().setActive(true);
    show(menuCanvas, true);
    ShowDificultPanel();
}

float MainMenuControl::snapSliderValue() const {
    SliderScript* script = SliderScript::instance.get();
    return script && script->mySlider ? script->mySlider->value() : 0;
}

std::array<eng::SceneObject*, 3> MainMenuControl::hintVideoPanels() const {
    return {watchVideoForHintsPanel.get(), videoForHintsNotCompleted.get(),
            videoForHintsCompletedPanel.get()};
}

void MainMenuControl::PlayClickAudio() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayClickAudio();
}

std::shared_ptr<eng::Sprite> MainMenuControl::selectedPicture() {
    AssetsHolder* holder = AssetsHolder::Instance.get();
    if (!holder) throw std::logic_error("MainMenuControl: the scene has no AssetsHolder");
    const auto& pictures = holder->importedSet.setImages;
    if (selectedImage < 0 || selectedImage >= int(pictures.size()))
        throw std::out_of_range("MainMenuControl: the imported set has no picture " +
                                std::to_string(selectedImage));
    std::shared_ptr<eng::Sprite> picture = pictures[size_t(selectedImage)].sprite();
    if (!picture)
        throw std::runtime_error("MainMenuControl: picture " + std::to_string(selectedImage) +
                                 " has not been chosen yet");
    return picture;
}

// The completion, the menus and the play options come with the play flow;
// until then a finished board stays on screen.
void MainMenuControl::ShowPuzzleDoneEffect() {}
void MainMenuControl::ShowPuzzleDoneMenu() {}
// The back key during play. Until the save question exists it leaves the
// puzzle as the play screen's Back button does.
void MainMenuControl::BackButton() {
    if (gameMenu && gameMenu->activeInHierarchy()) LeavePuzzle();
}
void MainMenuControl::ToggleSlidingPreview() {}
void MainMenuControl::ScaleBgRend(float) {}

void MainMenuControl::ToggleAudio() {
    AudioManager* audio = AudioManager::Instance.get();
    StoredValue soundOn(keys::SoundOn);
    if (soundOn.getInt() == 1) {
        soundOn.setInt(0);
        if (audio) audio->MuteAudio();
        if (soundImage) soundImage->sprite = soundOffSprite;
    } else {
        soundOn.setInt(1);
        if (audio) audio->EnableAudio();
        if (soundImage) soundImage->sprite = soundOnSprite;
    }
    flushSettings();
}

void MainMenuControl::ToggleEffects() {
    AudioManager* audio = AudioManager::Instance.get();
    StoredValue effectsOn(keys::EffectsOn);
    if (effectsOn.getInt() != 0) {
        effectsOn.setInt(0);
        if (audio) audio->EnableEffects();
        if (effectsImage) effectsImage->sprite = effectsOnSprite;
    } else {
        effectsOn.setInt(1);
        if (audio) audio->MuteEffects();
        if (effectsImage) effectsImage->sprite = effectsOffSprite;
    }
    flushSettings();
}

const eng::Operations& MainMenuControl::operations() const {
    static const eng::Operations ops{
        eng::op("ShowDificultPanel", &MainMenuControl::ShowDificultPanel),
        eng::op("ToggleRotation", &MainMenuControl::ToggleRotation),
        eng::op("PuzzleOn", &MainMenuControl::PuzzleOn),
        eng::op("PuzzleQuad", &MainMenuControl::PuzzleQuad),
        eng::op("SelectPuzzle", &MainMenuControl::SelectPuzzle),
        eng::op("TimerTick", &MainMenuControl::TimerTick),
        eng::op("NextPicture", &MainMenuControl::NextPicture),
        eng::op("PreviousPicture", &MainMenuControl::PreviousPicture),
        eng::op("LeavePuzzle", &MainMenuControl::LeavePuzzle),
        eng::op("PlayClickAudio", &MainMenuControl::PlayClickAudio),
        eng::op("ToggleAudio", &MainMenuControl::ToggleAudio),
        eng::op("ToggleEffects", &MainMenuControl::ToggleEffects),
        eng::op("SaveProgres", &MainMenuControl::SaveProgres),
        eng::op("ShowPuzzleDoneEffect", &MainMenuControl::ShowPuzzleDoneEffect),
        eng::op("ShowPuzzleDoneMenu", &MainMenuControl::ShowPuzzleDoneMenu),
        eng::op("BackButton", &MainMenuControl::BackButton),
        eng::op("ToggleSlidingPreview", &MainMenuControl::ToggleSlidingPreview),
    };
    return ops;
}
