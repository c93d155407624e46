#pragma once
// What a board tells the game that plays it, as it happens. The board calls these where the
// game's rules have the board call the controller; a board played on its own (tests,
// benchmarks) has no listener, and its calls go to one that does nothing (SilentBoardEvents).
#include <string_view>

enum class BoardSound {
    // A tap turned a piece.
    PieceTurned,
    // A piece came to rest on its place.
    PieceInPlace,
    // The last piece was placed.
    BoardDone,
};

// How long after the last snap the completion effect and the completion menu come.
struct CompletionDelays {
    double effect, menu;
};

class BoardEvents {
  public:
    // The difficulty slider's value, which widens the snap distances of big boards.
    virtual float difficultyValue() const { return 0; }
    // A press on a piece (the game counts them for its rewarded-video check).
    virtual void piecePressed() {}
    virtual void playSound(BoardSound) {}
    // The board changed in a way the saved record must follow: a piece was placed.
    virtual void progressMade() {}
    // The last piece was placed.
    virtual void boardCompleted(CompletionDelays) {}
    // A hint flew a piece home.
    virtual void hintUsed() {}
    // The board camera's size was set for a new board: what is drawn behind the board follows it.
    virtual void viewSized(float /*cameraSize*/) {}
    // The back key went down while the board is on screen.
    virtual void backKey() {}

  protected:
    ~BoardEvents() = default;
};

struct SilentBoardEvents final : BoardEvents {};
