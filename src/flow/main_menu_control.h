#pragma once
// The game controller of the main scene: it owns the menus and panels and
// runs the play flow around the board.
#include <chrono>
#include <memory>
#include <string>

#include "board/board_host.h"
#include "flow/slider_script.h"
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/object.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/transform.h"
#include "platform/ui.h"

class MainMenuControl : public eng::Behaviour, public BoardHost {
  public:
    static eng::Handle<MainMenuControl> Instance;
    // The board reads these on its own side (see BoardHost); the controller names them too.
    static inline int& selectedImage = BoardHost::selectedImage;
    static inline bool& useRot = BoardHost::useRot;
    static inline bool& save = BoardHost::save;

    // Set in the scene.
    eng::Handle<eng::SceneObject> backButton;
    // The menu camera; its object is hidden during play.
    eng::Handle<eng::Camera> mainMenu;
    eng::Handle<eng::SceneObject> menuCanvas;
    // The play screen; carries the PieceGenerator.
    eng::Handle<eng::SceneObject> gameMenu;
    eng::Handle<eng::SceneObject> dificultPanel;
    eng::Handle<SliderScript> slider;
    eng::Handle<eng::Image> dificultyImagePreview;
    // The tick of the rotation toggle: active means the pieces start rotated.
    eng::Handle<eng::SceneObject> useRotToggle;
    // The piece-style buttons: puzzleLeft chooses the A/B/C style, puzzleRight the I/R/U style.
    eng::Handle<eng::SceneObject> puzzleLeft;
    eng::Handle<eng::SceneObject> puzzleRight;
    // The looks of a piece-style button: puzzleSprite marks the chosen style, quadSprite the
    // other one.
    std::shared_ptr<eng::Sprite> puzzleSprite;
    std::shared_ptr<eng::Sprite> quadSprite;
    // The game clock on the play screen.
    eng::Handle<eng::Text> timerGameDisplay;
    // The picture chooser's "7 / 40" on the difficulty panel.
    eng::Handle<eng::Text> pictureNumberDisplay;
    // The music and sound-effect switches and their two looks each.
    eng::Handle<eng::Image> soundImage;
    eng::Handle<eng::Image> effectsImage;
    std::shared_ptr<eng::Sprite> soundOnSprite, soundOffSprite;
    std::shared_ptr<eng::Sprite> effectsOnSprite, effectsOffSprite;

    // Whether the saved record of the picked picture came from the classic board.
    bool _puzzleOpt = true;
    // The game clock.
    std::chrono::duration<double> timer{0};
    std::chrono::duration<double> oneSecond{0};
    // The hint-video panels of the play screen, closed first by the back key.
    eng::Handle<eng::SceneObject> watchVideoForHintsPanel;
    eng::Handle<eng::SceneObject> videoForHintsNotCompleted;
    eng::Handle<eng::SceneObject> videoForHintsCompletedPanel;
    // The gallery content that holds the tiles.
    eng::Handle<eng::Transform> contentPuzzle;

    void onCreate() override;
    void onStart() override;

    // Opens the difficulty panel for the picked picture.
    void ShowDificultPanel();
    void ToggleRotation();
    // The I/R/U piece style.
    void PuzzleOn();
    // The A/B/C piece style.
    void PuzzleQuad();
    // Starts a new puzzle of the picked picture with the panel's choices.
    void SelectPuzzle();

    // The picture chooser of the difficulty panel, until the gallery takes its place: one
    // picture on or back, round the 40 pictures of the set.
    void NextPicture();
    void PreviousPicture();
    // The play screen's back button, until the save question takes its place: the board is
    // cleared, the clock stopped and the difficulty panel of the same picture opens again.
    void LeavePuzzle();

    void PlayClickAudio();
    // Music on or off, and sound effects on or off, kept in the settings store.
    void ToggleAudio();
    void ToggleEffects();

    // What the board asks of the controller.
    bool puzzleOpt() const override { return _puzzleOpt; }
    float snapSliderValue() const override;
    std::array<eng::SceneObject*, 3> hintVideoPanels() const override;
    // The autosave after every snap.
    void SaveProgres() override;
    void ShowPuzzleDoneEffect() override;
    void ShowPuzzleDoneMenu() override;
    void BackButton() override;
    void ScaleBgRend(float camScale) override;
    void ToggleSlidingPreview();

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "MainMenuControl"; }

  private:
    void StartTimer(bool isContinue);
    void TimerTick();
    void showTimer();
    void choosePicture(int index);
    // Picture selectedImage of the imported set.
    static std::shared_ptr<eng::Sprite> selectedPicture();
};
