#pragma once
// What a board needs from the game that plays it: the picked picture and the choices made
// before the board was built, and someone to tell when a piece snaps or the board is done.
// The game controller registers itself; a board on its own (no controller) plays, and
// nothing is saved or told.
#include <array>
#include <string_view>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

class BoardHost {
  public:
    // The picked picture; also the suffix of every per-picture settings key.
    static int selectedImage;
    // The rotation choice for the next board.
    static bool useRot;
    // A saved puzzle is kept for the current picture.
    static bool save;

    // The registered host while its behaviour lives, else nullptr.
    static BoardHost* current();
    static void attach(eng::Behaviour& owner, BoardHost& host);
    // A delayed call of one of the host's operations, kept by the host: it runs even when the
    // board is gone by then. Without a host nothing is scheduled.
    static void invokeOnHost(std::string_view operation, double delay);

    // Whether the saved record of the picked picture came from the classic board.
    virtual bool puzzleOpt() const = 0;
    // The difficulty slider's value, which widens the snap distances of big boards; 0 without
    // a slider.
    virtual float snapSliderValue() const = 0;
    // The play-screen panels that the back key closes before it asks to leave.
    virtual std::array<eng::SceneObject*, 3> hintVideoPanels() const = 0;

    // The game clock in whole seconds, for a board that saves its own record.
    virtual int clockSeconds() const = 0;

    // The autosave after every snap.
    virtual void SaveProgres() = 0;
    // The completion, 1 s and 2 s after the last snap (scheduled with invokeOnHost).
    virtual void ShowPuzzleDoneEffect() = 0;
    virtual void ShowPuzzleDoneMenu() = 0;
    virtual void BackButton() = 0;
    // The back key went down: true for the first of its listeners to ask in a frame (the board
    // during play, the menus' ESc otherwise), so one press closes one thing, whichever screens
    // are showing.
    static bool takeBackKey();
    // The backdrop follows the board camera's size.
    virtual void ScaleBgRend(float camScale) = 0;

  protected:
    ~BoardHost() = default;

  private:
    static eng::Handle<eng::Behaviour> owner;
    static long long backKeyFrame;
    static BoardHost* host;
};
