#include "flow/main_menu_control.h"

#include <stdexcept>
#include <string>

#include "board/jigsaw/piece_generator.h"
#include "catalogue/assets_holder.h"
#include "flow/main_menu_item.h"
#include "flow/scene_wiring.h"
#include "flow/sound_settings.h"
#include "host/ad_manager.h"
#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

eng::Handle<MainMenuControl> MainMenuControl::Instance;
int MainMenuControl::numberOfHints = 0;

namespace {

// The lock overlays are drawn again this long after the controller is created.
constexpr double firstLockRefresh = 0.7;
// The first gallery refresh and the rating check.
constexpr double delayStartSeconds = 0.5;
// The rating prompt opens at this launch.
constexpr int rateAtLaunch = 3;
constexpr int firstHintCount = 256;

// The preview's scale by the screen's aspect ratio; bounds excluded, first match wins.
struct AspectScale {
    double above, below;
    float scale;
};
constexpr AspectScale previewScales[] = {
    {0.55, 0.63, 1.28f}, {0.7, 0.77, 1.7f}, {0.49, 0.51, 1.15f}, {0.45, 0.49, 1.13f}};

} // namespace

void MainMenuControl::onCreate() {
    Instance = this;
    attach(*this, *this);
    if (mainMenu) MainMenuItem::Init(&mainMenu->transform());
    invoke("proveraLockGo", firstLockRefresh);
    AdManager::CheckIfVideoAvailable();
    eng::log("CheckIfVideoAvailable");
    timer = std::chrono::duration<double>::zero();
    oneSecond = std::chrono::seconds(1);
    show(puzzleDoneEffect, false);

    StoredValue hints(keys::numberOfHints);
    if (hints.exists()) {
        numberOfHints = hints.getInt();
    } else {
        hints.setInt(firstHintCount);
        flushSettings();
        numberOfHints = firstHintCount;
    }
    RefreshHintsDisplay();
}

void MainMenuControl::onStart() {
    CheckForVideo();
    const SoundSettings sound = AudioManager::Instance
                                    ? applyStoredSoundSettings(*AudioManager::Instance)
                                    : storedSoundSettings();
    if (soundImage) soundImage->sprite = sound.music ? soundOnSprite : soundOffSprite;
    if (effectsImage) effectsImage->sprite = sound.effects ? effectsOnSprite : effectsOffSprite;
    show(backButton, false);
    DoStart();

    // Flushed at once: a crash must not lose a launch, the rating prompt counts them.
    StoredValue launches(keys::brUlaza);
    brUlaza = launches.getInt() + 1;
    launches.setInt(brUlaza);
    flushSettings();

    invoke("DelayStart", delayStartSeconds);
    scalePreviewForScreen();
    AdManager::HideBanner();
}

void MainMenuControl::DoStart() {
    eng::log("DoStart");
    _puzzleOpt = false;
    for (const auto* panel : {&settingsMenu, &dificultPanel, &puzzleDoneMenu, &continuePuzzleMenu,
                              &saveProgressPanel, &watchVideoPanel, &rateMenu, &exitMenu})
        show(*panel, false);
    PieceGenerator::puzzleQuad = false;
}

void MainMenuControl::DelayStart() {
    CheckLocked();
    brUlaza = StoredValue(keys::brUlaza).getInt();
    if (brUlaza == rateAtLaunch) {
        eng::log("RATE it");
        show(rateMenu, true);
    }
}

// On the menu screens no main camera is active; the screen's own shape is the same shape.
void MainMenuControl::scalePreviewForScreen() {
    if (!previewToggleQuad) return;
    const eng::Camera* camera = eng::Camera::main();
    const double a = camera ? double(camera->aspect()) : double(eng::Screen::aspect());
    for (const AspectScale& row : previewScales)
        if (a > row.above && a < row.below) {
            previewToggleQuad->transform().setLocalScale(eng::Vec3::one() * row.scale);
            return;
        }
}

float MainMenuControl::snapSliderValue() const {
    SliderScript* script = SliderScript::instance.get();
    return script && script->mySlider ? script->mySlider->value() : 0;
}

std::array<eng::SceneObject*, 3> MainMenuControl::hintVideoPanels() const {
    return {watchVideoForHintsPanel.get(), videoForHintsNotCompleted.get(),
            videoForHintsCompletedPanel.get()};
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

// The back key closes the top-most open thing: the first row that holds, and only that one.
// The difficulty panel counts only while it is on screen: during play it is still active
// behind the hidden menu canvas.
void MainMenuControl::BackButton() {
    if (isShown(InfoTab)) {
        if (isShown(dificultPanel)) {
            show(backButton, true);
            show(InfoTab, false);
            show(InfoBtn, true);
        } else {
            show(backButton, false);
            show(InfoTab, false);
            show(InfoBtn, true);
            show(InfoSttings, true);
        }
    } else if (isShown(restartPanel)) {
        CloseRestartPanel();
    } else if (isShown(languagePanel)) {
        // The chooser opens over the gallery's panels, so it closes before them.
        show(languagePanel, false);
    } else if (isActive(exitMenu)) {
        show(exitMenu, false);
    } else if (isActive(rateMenu)) {
        show(rateMenu, false);
    } else if (isActive(pictureNotice)) {
        ClosePictureNotice();
    } else if (isActive(watchVideoPanel)) {
        show(watchVideoPanel, false);
    } else if (isActive(continuePuzzleMenu)) {
        show(backButton, false);
        CloseContinuePuzzleMenu();
    } else if (isActive(puzzleDoneMenu)) {
        ClosePuzzleDoneMenu();
    } else if (isShown(dificultPanel)) {
        show(backButton, false);
        CloseSelectDificultPanel();
    } else if (isActive(settingsMenu)) {
        if (isShown(helpSettings)) {
            show(backButton, true);
            show(helpSettings, false);
            show(settingsMain, true);
            show(InfoTab, false);
            show(InfoSttings, true);
        } else {
            CloseSettingsMenu();
            show(InfoBtn, true);
            show(InfoSttings, true);
        }
    } else if (isActive(saveProgressPanel)) {
        CloseSaveProgressMenu();
    } else if (isActive(gameMenu)) {
        ShowSaveProgressMenu();
    } else if (gameObject().activeSelf()) {
        show(exitMenu, true);
    }
    AdManager::HideBanner();
    eng::log("BackButton Escape");
}

const eng::Operations& MainMenuControl::operations() const {
    static const eng::Operations ops{
        eng::op("DoStart", &MainMenuControl::DoStart),
        eng::op("DelayStart", &MainMenuControl::DelayStart),
        eng::op("CheckIfCanContinue", &MainMenuControl::CheckIfCanContinue),
        eng::op("ShowDificultPanel", &MainMenuControl::ShowDificultPanel),
        eng::op("CloseDificultPanel", &MainMenuControl::CloseDificultPanel),
        eng::op("CloseSelectDificultPanel", &MainMenuControl::CloseSelectDificultPanel),
        eng::op("ToggleRotation", &MainMenuControl::ToggleRotation),
        eng::op("PuzzleOn", &MainMenuControl::PuzzleOn),
        eng::op("PuzzleQuad", &MainMenuControl::PuzzleQuad),
        eng::op("SelectPuzzle", &MainMenuControl::SelectPuzzle),
        eng::op("ContinuePuzzle", &MainMenuControl::ContinuePuzzle),
        eng::op("CloseContinuePuzzleMenu", &MainMenuControl::CloseContinuePuzzleMenu),
        eng::op("DifPanInvok", &MainMenuControl::DifPanInvok),
        eng::op("menuCanInvoke", &MainMenuControl::menuCanInvoke),
        eng::op("ResHelp", &MainMenuControl::ResHelp),
        eng::op("TimerTick", &MainMenuControl::TimerTick),
        eng::op("CheckForVideo", &MainMenuControl::CheckForVideo),
        eng::op("ShowSaveProgressMenu", &MainMenuControl::ShowSaveProgressMenu),
        eng::op("CloseSaveProgressMenu", &MainMenuControl::CloseSaveProgressMenu),
        eng::op("SaveProgress", &MainMenuControl::SaveProgress),
        eng::op("DontSaveProgress", &MainMenuControl::DontSaveProgress),
        eng::op("SaveProgres", &MainMenuControl::SaveProgres),
        eng::op("Home", &MainMenuControl::Home),
        eng::op("RestartPuzzle", &MainMenuControl::RestartPuzzle),
        eng::op("RestartPuzzlePuzzleDone", &MainMenuControl::RestartPuzzlePuzzleDone),
        eng::op("CheckLocked", &MainMenuControl::CheckLocked),
        eng::op("proveraLockGo", &MainMenuControl::proveraLockGo),
        eng::op("CheckRemoveLocks", &MainMenuControl::CheckRemoveLocks),
        eng::op("RefreshHintsDisplay", &MainMenuControl::RefreshHintsDisplay),
        eng::op("PlayClickAudio", &MainMenuControl::PlayClickAudio),
        eng::op("ToggleAudio", &MainMenuControl::ToggleAudio),
        eng::op("ToggleEffects", &MainMenuControl::ToggleEffects),
        eng::op("ShowPuzzleDoneEffect", &MainMenuControl::ShowPuzzleDoneEffect),
        eng::op("ShowPuzzleDoneMenu", &MainMenuControl::ShowPuzzleDoneMenu),
        eng::op("DeactivatePuzzleDoneEffect", &MainMenuControl::DeactivatePuzzleDoneEffect),
        eng::op("ClosePuzzleDoneMenu", &MainMenuControl::ClosePuzzleDoneMenu),
        eng::op("NextPuzzleDone", &MainMenuControl::NextPuzzleDone),
        eng::op("ShowVideoPanel", &MainMenuControl::ShowVideoPanel),
        eng::op("WatchVideoToUnlock", &MainMenuControl::WatchVideoToUnlock),
        eng::op("UnlockImageAfterVideo", &MainMenuControl::UnlockImageAfterVideo),
        eng::op("AddImage", &MainMenuControl::AddImage),
        eng::op(std::string(HostMessage::PostaviSliku), &MainMenuControl::PostaviSliku),
        eng::op("MoveImageToGalery", &MainMenuControl::MoveImageToGalery),
        eng::op("OpenShareMore", &MainMenuControl::OpenShareMore),
        eng::op("SetWallpaper", &MainMenuControl::SetWallpaper),
        eng::op("WallpaperFromPicture", &MainMenuControl::WallpaperFromPicture),
        eng::op("ClosePictureNotice", &MainMenuControl::ClosePictureNotice),
        eng::op("BackButton", &MainMenuControl::BackButton),
        eng::op("ShowSettingsMenu", &MainMenuControl::ShowSettingsMenu),
        eng::op("CloseSettingsMenu", &MainMenuControl::CloseSettingsMenu),
        eng::op("ShowHelp", &MainMenuControl::ShowHelp),
        eng::op("CloseHelp", &MainMenuControl::CloseHelp),
        eng::op("OpenInfo", &MainMenuControl::OpenInfo),
        eng::op("RateApp", &MainMenuControl::RateApp),
        eng::op("RateLater", &MainMenuControl::RateLater),
        eng::op("DontRateEver", &MainMenuControl::DontRateEver),
        eng::op("ShareApp", &MainMenuControl::ShareApp),
        eng::op("QuitGame", &MainMenuControl::QuitGame),
        eng::op("OpenFacebook", &MainMenuControl::OpenFacebook),
        eng::op("FaceBook", &MainMenuControl::FaceBook),
        eng::op("OpenPrivacyPolicy", &MainMenuControl::OpenPrivacyPolicy),
        eng::op("MoreGames", &MainMenuControl::MoreGames),
        eng::op("OpenOtherApp", &MainMenuControl::OpenOtherApp),
        eng::op("ChangeBgTexture", &MainMenuControl::ChangeBgTexture),
        eng::op("ToggleGameOptionsPanel", &MainMenuControl::ToggleGameOptionsPanel),
        eng::op("TogglePlayOptionsPanel", &MainMenuControl::TogglePlayOptionsPanel),
        eng::op("ToggleEdges", &MainMenuControl::ToggleEdges),
        eng::op("ToggleCorners", &MainMenuControl::ToggleCorners),
        eng::op("TogglePreview", &MainMenuControl::TogglePreview),
        eng::op("OpenRestartPanel", &MainMenuControl::OpenRestartPanel),
        eng::op("CloseRestartPanel", &MainMenuControl::CloseRestartPanel),
        eng::op("ToggleSlidingPreview", &MainMenuControl::ToggleSlidingPreview),
        eng::op("SetEdgesButtonInteractable", &MainMenuControl::SetEdgesButtonInteractable),
        eng::op("PlaySquareBoard", &MainMenuControl::PlaySquareBoard),
    };
    return ops;
}
