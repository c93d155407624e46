#pragma once
// A puzzle in play: its picture, the setup its board was cut from, the board it is played on, its
// clock and its saved record. Made when a puzzle starts or is continued, and ended with its
// board; the play screen holds it and hands it to what needs it.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "board/board.h"
#include "board/board_setup.h"
#include "board/board_view.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"

class PlaySession {
  public:
    PlaySession(Board& board, const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture)
        : playedOn(board), cut(setup), shown(std::move(picture)) {}

    Board& board() const { return playedOn; }
    const BoardSetup& setup() const { return cut; }
    int picture() const { return cut.picture; }
    const std::shared_ptr<eng::Sprite>& pictureSprite() const { return shown; }

    // The game clock: the time played on this puzzle, standing still while the game waits on
    // the player (the save question, the settings) and from the last placed piece on.
    std::chrono::duration<double> clock{0};
    // The clock to the nearest second, as the record keeps it.
    int clockSeconds() const;
    // The whole seconds played, as the clock shows them and the completion records them.
    int wholeSeconds() const;

    // The last piece was placed, and the completion is under way or done.
    bool completed = false;
    // The code that names this puzzle, if one does; it is saved with the record.
    std::optional<std::string> code;
    // The view over the table, kept with the record; none: no view is kept.
    eng::Handle<BoardView> view;
    // The completion was recorded (the best time, the check mark) and its menu shown: once.
    bool recorded = false;

    // Writes the board's piece list and its companions (the progress text, the clock, the mark
    // of the board that wrote it, the puzzle's code) in one commit. `leaving`: the record of a
    // puzzle the player leaves with saving, whose writer mark follows its own rule. `puzzleOpt` is
    // the picked picture's writer mark as read when it was picked.
    void writeRecord(bool leaving, bool puzzleOpt) const;

  private:
    Board& playedOn;
    BoardSetup cut;
    std::shared_ptr<eng::Sprite> shown;
};

// The saved puzzle of `picture` on a board whose record lives under `keys`: whether there is
// one (a piece list that is not empty), and removing it with its view (and with its clock, or
// keeping the clock as a completion does).
bool hasSavedPuzzle(const BoardRecordKeys& keys, int picture);
void eraseSavedPuzzle(const BoardRecordKeys& keys, int picture, bool withClock);
