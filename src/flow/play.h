#pragma once
// The play screen: starting and continuing a puzzle on its board, the game clock, the autosave
// after every placed piece, and leaving the puzzle with or without saving. It holds the play
// session while a puzzle is in play, and hears the board's events.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_events.h"
#include "board/board_view.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/square/square_board.h"
#include "flow/gallery.h"
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "flow/play_backdrop.h"
#include "flow/play_options.h"
#include "flow/play_session.h"
#include "flow/puzzle_choice.h"
#include "flow/puzzle_choices.h"
#include "flow/screens.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class Play final : public BoardEvents {
  public:
    Play(eng::Behaviour& owner, Screens& screens, PickedPicture& picked, PuzzleChoices& choices,
         ModalStack& stack, Gallery& gallery, PuzzleChoice& choice, PlayOptions& options,
         PlayBackdrop& backdrop)
        : owner(owner), screens(screens), picked(picked), choices(choices), stack(stack),
          gallery(gallery), choice(choice), options(options), backdrop(backdrop) {}
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;
    // The boards stop telling it anything.
    ~Play();

    // Set in the scene.
    eng::Handle<JigsawBoard> jigsawBoard;
    eng::Handle<SquareBoard> squareBoard;
    // The zoom and place of the view over the table: a new puzzle starts with the whole table
    // in view, a continued one where it was left.
    eng::Handle<BoardView> boardView;
    // The question asked when a puzzle is left, and the one asked before a puzzle with placed
    // pieces is discarded.
    eng::Handle<eng::SceneObject> saveProgressPanel, discardQuestion;
    // The game clock on the play screen.
    eng::Handle<eng::Text> timerGameDisplay;
    // The clock stands still while the settings menu is open.
    eng::Handle<eng::SceneObject> settingsMenu;
    // The menus going home closes.
    std::vector<eng::Handle<eng::SceneObject>> closedAtHome;

    // The completion, set by the controller: shown at once, and what it does when the board is
    // left between the last snap and the completion menu (it completes the puzzle at once and
    // answers true).
    std::function<void()> completeNow;
    std::function<bool()> completeInsteadOfLeaving;
    // The back key went down on the play screen.
    std::function<void()> backKeyPressed;
    // A puzzle was started or continued, its board laid out and its clock set.
    std::function<void(PlaySession&)> sessionStarted;

    // The seed the next new puzzle is cut from, when a code names it; else a fresh one is drawn.
    std::optional<uint32_t> nextSeed;

    // A new puzzle of the picked picture on the jigsaw board, as chosen on the difficulty panel.
    void SelectPuzzle();
    // The picked picture's saved jigsaw puzzle.
    void ContinuePuzzle();
    // A new square board of the chosen count, or the picked picture's saved one.
    void PlaySquareBoard(bool isContinue);
    // The game clock follows the time played; called every frame. Each whole second it shows
    // and ticks.
    void advanceClock();
    void ShowSaveProgressMenu();
    void CloseSaveProgressMenu();
    void SaveProgress();
    void DontSaveProgress();
    // The save question's discard: a puzzle with placed pieces asks once more before
    // DontSaveProgress.
    void DiscardPuzzle();
    void CloseDiscardQuestion();
    // The autosave after every placed piece.
    void SaveProgres();
    void Home();
    void RestartPuzzle();
    // The same picture anew, on the board it was last played on, as it was started.
    void playAgain();
    void menuCanInvoke();
    void ResHelp();

    // The puzzle in play, if any.
    PlaySession* session() { return current ? &*current : nullptr; }
    Board* boardInPlay() { return current ? &current->board() : nullptr; }
    // Takes every board off the play screen, and the session with them.
    void endBoards();
    // The clock in whole seconds.
    int clockSeconds() const { return current ? current->clockSeconds() : 0; }
    // A puzzle is being played: on the play screen, not complete, its clock running (neither
    // the save question nor the settings menu over it).
    bool beingPlayed() const;
    // The screen holds the screensaver off while a puzzle is being played (Screen::holdAwake).
    void tellScreen() const;

    // --- BoardEvents
    // Big boards snap as the slider's largest count does.
    float difficultyValue() const override;
    void piecePressed() override;
    void playSound(BoardSound sound) override;
    void progressMade() override;
    void boardCompleted(CompletionDelays delays) override;
    void hintUsed() override;
    void viewSized(float cameraSize) override { backdrop.ScaleBgRend(cameraSize); }
    void backKey() override;

    static const PartOperations<Play>& operations();

  private:
    // The play screen comes, with its back button and the back key's question.
    void enterPlayScreen();
    // The other board ends, and a session of `board` begins.
    PlaySession& beginSession(Board& board, const BoardSetup& setup,
                              std::shared_ptr<eng::Sprite> picture);
    bool leavingCompletes() { return completeInsteadOfLeaving && completeInsteadOfLeaving(); }
    // A puzzle is on the play screen and not completed; otherwise `operation`, which needs one,
    // is refused.
    bool puzzleInPlay(std::string_view operation) const;
    // Logs that `operation` does nothing now, and why.
    static void refused(std::string_view operation, const std::string& why);
    void startClock(std::chrono::duration<double> from);
    // The view of the board just laid out: the whole table, or the saved puzzle's view.
    void showView(bool continued);
    // The picked picture's saved clock under `key`, 0 when there is no good one.
    std::chrono::duration<double> savedClock(const StoredKey& key) const;
    // The clock runs while the puzzle is on screen and nothing waits on the player.
    bool clockRuns() const;
    void showTimer();
    BoardSetup specOfChoices(int side) const;

    eng::Behaviour& owner;
    Screens& screens;
    PickedPicture& picked;
    PuzzleChoices& choices;
    ModalStack& stack;
    Gallery& gallery;
    PuzzleChoice& choice;
    PlayOptions& options;
    PlayBackdrop& backdrop;
    std::optional<PlaySession> current;
    // The game time up to which the clock has been advanced.
    double clockReadAt = 0;
    // Starts the last puzzle's picture anew the way it was started.
    std::function<void()> startAgain;
    // Presses on pieces towards the next rewarded-video check; they carry over from board to
    // board.
    int clicks = 0;
};
