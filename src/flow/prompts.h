#pragma once
// The rating prompt with its launch counter, the exit question, quitting, and sharing the game.
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

class Prompts {
  public:
    explicit Prompts(ModalStack& stack) : stack(stack) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> rateMenu, exitMenu;

    // Counts this start of the game (flushed at once: a crash must not lose a launch).
    void countLaunch();
    // The rating prompt opens at the third start.
    void askForRatingIfDue();
    void showExitQuestion();
    // The rating prompt's answers; RateApp needs a host, without one it fails after hiding the
    // prompt.
    void RateApp();
    void RateLater();
    void DontRateEver();
    void ShareApp();
    // Behind the exit question.
    void QuitGame();

    static const PartOperations<Prompts>& operations();

  private:
    void closeRateMenu();
    void closeExitMenu();

    ModalStack& stack;
    // The launch counter.
    int launches = 0;
};
