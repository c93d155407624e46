#pragma once
// The end of a puzzle: the effect over the finished board, then the completion menu, which
// drops the saved record, keeps the best time and the check mark, and leads on: the next
// picture, the same one again, or back to the gallery.
#include <functional>
#include <string_view>

#include "flow/gallery.h"
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "flow/play.h"
#include "flow/puzzle_choice.h"
#include "flow/screens.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class Completion {
  public:
    Completion(eng::Behaviour& owner, Screens& screens, PickedPicture& picked, ModalStack& stack,
               Gallery& gallery, PuzzleChoice& choice, Play& play)
        : owner(owner), screens(screens), picked(picked), stack(stack), gallery(gallery),
          choice(choice), play(play) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> puzzleDoneEffect, puzzleDoneMenu;
    // The finished picture and the button for the next picture.
    eng::Handle<eng::Image> puzzleDoneImgPreview;
    eng::Handle<eng::SceneObject> nexstButton;
    // This puzzle's time, the picture's best, and the mark of a new best.
    eng::Handle<eng::Text> puzzleDoneTime, puzzleDoneBestTime;
    eng::Handle<eng::SceneObject> newBestTime;

    // "Next" past the set's last picture asks for a new photo. Set by the controller.
    std::function<void()> askForPhoto;
    // The menu shows a completed puzzle and its time in whole seconds. Set by the controller.
    std::function<void(PlaySession&, int)> puzzleDone;

    void ShowPuzzleDoneEffect();
    void DeactivatePuzzleDoneEffect();
    void ShowPuzzleDoneMenu();
    void ClosePuzzleDoneMenu();
    void NextPuzzleDone();
    void RestartPuzzlePuzzleDone();

    // The last piece snapped less than the menu's delay ago and the menu is still to come.
    bool pending() const;
    // Leaving a board whose last piece has snapped completes it at once instead; true then.
    bool completeInsteadOfLeaving();

    static const PartOperations<Completion>& operations();

  private:
    void showTimes(int seconds, int bestSeconds, bool newBest);
    // The completion menu is open; otherwise `operation`, which needs it, is refused.
    bool menuShown(std::string_view operation) const;
    void closeMenu();

    eng::Behaviour& owner;
    Screens& screens;
    PickedPicture& picked;
    ModalStack& stack;
    Gallery& gallery;
    PuzzleChoice& choice;
    Play& play;
};
