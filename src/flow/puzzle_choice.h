#pragma once
// Choosing the puzzle of a picked picture: a locked picture offers its video, one with a saved
// puzzle the continue menu (with the difficulty panel behind it), any other the difficulty
// panel, where the slider picks the piece count, a toggle the rotation and two buttons the
// piece style.
#include <memory>

#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "flow/play_backdrop.h"
#include "flow/puzzle_choices.h"
#include "flow/screens.h"
#include "flow/slider_script.h"
#include "flow/unlock.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class PuzzleChoice {
  public:
    PuzzleChoice(eng::Behaviour& owner, Screens& screens, PickedPicture& picked,
                 PuzzleChoices& choices, ModalStack& stack, Unlock& unlock, PlayBackdrop& backdrop)
        : owner(owner), screens(screens), picked(picked), choices(choices), stack(stack),
          unlock(unlock), backdrop(backdrop) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> dificultPanel;
    eng::Handle<SliderScript> slider;
    eng::Handle<eng::Image> dificultyImagePreview;
    // The tick of the rotation toggle: active means the pieces start rotated.
    eng::Handle<eng::SceneObject> useRotToggle;
    // The piece-style buttons: puzzleLeft chooses the round style, puzzleRight the dovetail.
    eng::Handle<eng::SceneObject> puzzleLeft, puzzleRight;
    // The looks of a piece-style button: puzzleSprite marks the chosen style, quadSprite the
    // other one.
    std::shared_ptr<eng::Sprite> puzzleSprite, quadSprite;
    eng::Handle<eng::SceneObject> continuePuzzleMenu;
    eng::Handle<eng::Image> continuePuzzlePreview;
    // "12/49" on the continue menu.
    eng::Handle<eng::Text> savedDataDisplay;
    // The big boards' button beside the slider, and its looks when a big board is chosen and
    // when the slider's count is.
    eng::Handle<eng::Image> morePiecesButton;
    std::shared_ptr<eng::Sprite> bigBoardChosenSprite, bigBoardSprite;

    // A gallery tile was pressed.
    void CheckIfCanContinue(int imgIndex);
    void ShowDificultPanel();
    void CloseDificultPanel();
    // The back key on the difficulty panel: back to the gallery.
    void CloseSelectDificultPanel();
    void ToggleRotation();
    // The dovetail style.
    void PuzzleOn();
    // The round style.
    void PuzzleQuad();
    void CloseContinuePuzzleMenu();
    // The difficulty panel comes up behind the continue menu.
    void DifPanInvok();
    // The next big board: 324, 400, 576, 784, 1024 pieces, then 324 again. The slider's count
    // comes back when the slider moves.
    void MorePieces();
    // One of the big boards' counts; any other count is refused with a log line.
    void SetBigBoard(int pieces);
    // The slider chose its count: no big board is chosen.
    void sliderMoved();

    // The rotation tick's choice.
    bool rotationTicked() const;
    // The difficulty slider's value, which widens the snap distances of big boards.
    float sliderValue() const;

    static const PartOperations<PuzzleChoice>& operations();

  private:
    void showDifficultyPanel();
    void chooseStyle(PieceStyle style);
    // The style buttons mark the style of the next board.
    void showChosenStyle();

    eng::Behaviour& owner;
    Screens& screens;
    PickedPicture& picked;
    PuzzleChoices& choices;
    ModalStack& stack;
    Unlock& unlock;
    PlayBackdrop& backdrop;
};
