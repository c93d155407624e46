#include "flow/play.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "board/puzzle_code.h"
#include "flow/code_share.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "progress/flush_together.h"
#include "progress/play_statistics.h"
#include "progress/progress_entries.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

namespace {

constexpr double menuCanvasHideDelay = 0.03;
// Every so many presses on pieces the game asks the host whether a rewarded video is ready.
constexpr int pressesPerVideoCheck = 10;
// The slider's value of its largest count, whose snap distances the big boards keep.
constexpr float bigBoardSlider = 210;
// The largest square board the game cuts: 32 x 32.
constexpr int largestSquareSide = 32;

int sideOf(int pieces) {
    return eng::roundToInt(std::sqrt(float(pieces)));
}

// A saved board keeps the style it was cut in: its pieces are named by their side letters,
// A/B/C for the round style and I/R/U for the dovetail.
PieceStyle styleOfRecord(const std::vector<SavedPiece>& entries, PieceStyle otherwise) {
    for (const SavedPiece& piece : entries)
        for (char letter : piece.name) {
            if (letter == 'A' || letter == 'B' || letter == 'C') return PieceStyle::Round;
            if (letter == 'I' || letter == 'R' || letter == 'U') return PieceStyle::Dovetail;
        }
    return otherwise;
}

AudioManager* audio() {
    return AudioManager::Instance.get();
}

} // namespace

// The boards may outlive the controller while the scene is taken down, and a snap or a flight
// cut short then must not tell a listener that is gone.
Play::~Play() {
    for (Board* board :
         {static_cast<Board*>(jigsawBoard.get()), static_cast<Board*>(squareBoard.get())})
        if (board) board->setEvents(nullptr);
}

BoardSetup Play::specOfChoices(int side) const {
    BoardSetup setup;
    setup.side = side;
    setup.style = choices.style;
    setup.rotate = choices.rotate;
    setup.picture = picked.index;
    return setup;
}

void Play::enterPlayScreen() {
    show(screens.backButton, true);
    if (eng::SceneObject* camera = screens.menuCamera()) camera->setActive(false);
    if (screens.gameMenu) {
        screens.gameMenu->setActive(true);
        stack.opened(screens.gameMenu.get(), [this] { ShowSaveProgressMenu(); });
    }
}

PlaySession& Play::beginSession(Board& board, const BoardSetup& setup,
                                std::shared_ptr<eng::Sprite> picture) {
    // A board started ends the one played before, on either board.
    for (Board* other :
         {static_cast<Board*>(jigsawBoard.get()), static_cast<Board*>(squareBoard.get())})
        if (other && other != &board) other->end();
    choices.recordKept = false;
    current.emplace(board, setup, std::move(picture));
    current->view = boardView;
    board.setEvents(this);
    return *current;
}

void Play::SelectPuzzle() {
    // Read first, so a picture that cannot be decoded leaves the panel open.
    std::shared_ptr<eng::Sprite> picture = picked.spriteFor(std::size_t(choices.pieces));
    JigsawBoard& board = wired(jigsawBoard, "jigsawBoard");
    choices.rotate = choice.rotationTicked();
    BoardSetup setup = specOfChoices(sideOf(choices.pieces));
    // A puzzle of the set's pictures is cut from a seed of its own, which its code names.
    if (setup.picture < PuzzleCode::pictures)
        setup.seed = nextSeed.value_or(uint32_t(eng::Random::range(0, int(PuzzleCode::seedLimit))));
    nextSeed.reset();
    beginSession(board, setup, picture).code = codeOfSpec(setup);
    enterPlayScreen();
    for (const auto* hidden : {&screens.menuCanvas, &saveProgressPanel, &options.gameOptionsPanel,
                               &options.playOptionsPanel})
        show(*hidden, false);
    options.start(picture);
    board.startNew(setup, picture);
    showView(false);
    options.showPreviewUnderBoard();
    startAgain = [this] { SelectPuzzle(); };
    startClock(std::chrono::duration<double>::zero());
    if (sessionStarted) sessionStarted(*current);

    flushSettings();
    AdManager::HideBanner();
    AdManager::FlurryStackedEvent("PuzzleSelected", std::to_string(picked.index));
}

// The record is always rebuilt as it was saved: in its own piece style (read from the pieces'
// side letters), and with the rotation tick set from the picture's choice, not flipped. A
// damaged record is set aside as it is read, and the picture is played afresh; an empty one
// gives an empty board of the size asked for.
void Play::ContinuePuzzle() {
    if (current && !current->completed) {
        refused("ContinuePuzzle", "a puzzle is in play");
        return;
    }
    if (!hasContinuableRecord(picked.index)) {
        refused("ContinuePuzzle",
                "picture " + std::to_string(picked.index) + " has no saved puzzle");
        return;
    }
    JigsawBoard& board = wired(jigsawBoard, "jigsawBoard");

    const int r = StoredValue(keys::useRotation, picked.index).getInt();
    eng::log("Stored rotation choice: " + std::to_string(r));
    choices.rotate = r <= 0;
    show(choice.useRotToggle, choices.rotate);

    const std::vector<SavedPiece> entries =
        readPieceList(StoredValue(keys::lastDificult, picked.index).getString());
    choices.pieces = int(entries.size());
    std::shared_ptr<eng::Sprite> picture = picked.spriteFor(entries.size());
    choices.style = styleOfRecord(entries, choices.style);
    BoardSetup setup = specOfChoices(std::max(1, sideOf(choices.pieces)));
    const std::optional<std::vector<SavedPiece>> record = readClassicRecord(picked.index);
    if (record && !record->empty()) setup.side = boardSide(record->size());
    beginSession(board, setup, picture).code = savedPuzzleCode(setup);

    enterPlayScreen();
    // A continue within the moment after the pick: the difficulty panel is not to come up
    // behind a menu that is gone.
    owner.cancelInvoke("DifPanInvok");
    show(choice.dificultPanel, false);
    stack.closed(choice.dificultPanel.get());
    owner.invoke("menuCanInvoke", menuCanvasHideDelay);
    for (const auto* hidden : {&choice.continuePuzzleMenu, &saveProgressPanel,
                               &options.gameOptionsPanel, &options.edgesToggle})
        show(*hidden, false);
    stack.closed(choice.continuePuzzleMenu.get());
    show(options.previewToggle, true);
    options.showPreviewUnderBoard();
    options.start(picture);
    if (record)
        board.restore(setup, picture, *record);
    else
        board.startNew(setup, picture);
    showView(bool(record));
    startAgain = [this] { SelectPuzzle(); };
    startClock(savedClock(keys::savedTime));
    if (sessionStarted) sessionStarted(*current);
    // A record saved with every piece placed was finished: it ends here, not on a clock that
    // would run for ever.
    if (board.complete() && completeNow) completeNow();
}

void Play::PlaySquareBoard(bool isContinue) {
    if (isContinue && !hasSavedPuzzle(SquareBoard::savedRecord, picked.index)) {
        refused("PlaySquareBoard",
                "picture " + std::to_string(picked.index) + " has no saved square puzzle");
        return;
    }
    SquareBoard& board = wired(squareBoard, "squareBoard");

    auto sideFor = [](std::size_t pieces) {
        return std::clamp(boardSide(pieces), 1, largestSquareSide);
    };
    std::vector<SavedPiece> entries;
    int side = sideFor(std::size_t(std::max(1, choices.pieces)));
    if (isContinue) {
        entries = readPieceList(StoredValue(keys::lastDificultQuad, picked.index).getString());
        side = sideFor(std::max<std::size_t>(1, entries.size()));
    }
    choices.pieces = side * side;
    // Read before the board changes, so a picture that cannot be decoded leaves the screen as
    // it was.
    std::shared_ptr<eng::Sprite> picture = picked.spriteFor(std::size_t(choices.pieces));
    const BoardSetup setup = specOfChoices(side);
    beginSession(board, setup, picture);

    enterPlayScreen();
    for (const auto* hidden : {&screens.menuCanvas, &saveProgressPanel, &options.gameOptionsPanel,
                               &options.playOptionsPanel})
        show(*hidden, false);
    // The chosen backdrop lies under this board too.
    backdrop.showStored();
    if (isContinue)
        board.restore(setup, picture, entries);
    else
        board.startNew(setup, picture);
    showView(isContinue);
    startAgain = [this] { PlaySquareBoard(false); };
    startClock(isContinue ? savedClock(keys::savedTimeQuad) : std::chrono::duration<double>{});
    if (sessionStarted) sessionStarted(*current);
    flushSettings();
    AdManager::HideBanner();
    AdManager::FlurryStackedEvent("PuzzleSelected", std::to_string(picked.index));
}

bool Play::puzzleInPlay(std::string_view operation) const {
    if (current && !current->completed && isShown(screens.gameMenu)) return true;
    refused(operation, "no puzzle is in play");
    return false;
}

void Play::refused(std::string_view operation, const std::string& why) {
    eng::logWarning(std::string(operation) + ": " + why + "; nothing is done");
}

void Play::endBoards() {
    for (Board* board :
         {static_cast<Board*>(jigsawBoard.get()), static_cast<Board*>(squareBoard.get())})
        if (board) board->end();
    choices.recordKept = false;
    current.reset();
}

void Play::showView(bool continued) {
    if (!boardView || !current) return;
    if (continued)
        boardView->show(StoredValue(current->board().recordKeys().view, picked.index).getString());
    else
        boardView->FitView();
}

std::chrono::duration<double> Play::savedClock(const StoredKey& key) const {
    return std::chrono::duration<double>(storedSeconds(StoredValue(key, picked.index)).value_or(0));
}

// A new puzzle's clock starts at 00:00:00, a continued one at exactly its saved seconds.
void Play::startClock(std::chrono::duration<double> from) {
    if (current) current->clock = from;
    clockReadAt = eng::engine().time();
    showTimer();
}

bool Play::clockRuns() const {
    return current && !current->completed && isShown(screens.gameMenu) &&
           !isActive(saveProgressPanel) && !isActive(settingsMenu);
}

bool Play::beingPlayed() const {
    return clockRuns() && !current->completed && isActive(screens.gameMenu);
}

void Play::tellScreen() const {
    eng::Screen::holdAwake(beingPlayed());
}

void Play::advanceClock() {
    const double now = eng::engine().time();
    const double elapsed = now - clockReadAt;
    clockReadAt = now;
    if (!clockRuns()) return;
    const int before = current->wholeSeconds();
    current->clock += std::chrono::duration<double>(elapsed);
    if (const int passed = current->wholeSeconds() - before; passed > 0) {
        addTimePlayed(passed);
        showTimer();
        if (AudioManager* a = audio()) a->PlayTimerTickSound();
    }
    // A window that waits for something to change wakes for the next second.
    eng::engine().wakeWithin(double(current->wholeSeconds() + 1) - current->clock.count());
}

void Play::showTimer() {
    if (!timerGameDisplay) return;
    timerGameDisplay->text = eng::formatTimeSpan(current ? current->wholeSeconds() : 0);
}

void Play::ShowSaveProgressMenu() {
    // Every picture asks, the set's last and the own photo too: the question's discard is the
    // only way a puzzle in play is thrown away.
    if (leavingCompletes() || !puzzleInPlay("ShowSaveProgressMenu")) return;
    show(saveProgressPanel, true);
    stack.opened(saveProgressPanel.get(), [this] { CloseSaveProgressMenu(); });
}

void Play::CloseSaveProgressMenu() {
    CloseDiscardQuestion();
    show(saveProgressPanel, false);
    stack.closed(saveProgressPanel.get());
}

void Play::DiscardPuzzle() {
    if (leavingCompletes() || !puzzleInPlay("DiscardPuzzle")) return;
    if (current->board().piecesPlaced() == 0) {
        DontSaveProgress();
        return;
    }
    show(discardQuestion, true);
    stack.opened(discardQuestion.get(), [this] { CloseDiscardQuestion(); });
}

void Play::CloseDiscardQuestion() {
    show(discardQuestion, false);
    stack.closed(discardQuestion.get());
}

// The record and its companions reach the disk in one commit, written as the board stands
// before the leaving cuts anything short: a piece still snapping lies within reach of its place
// and comes back placed, and a piece flying home (a hint, the square board's Solve) stays loose
// where it was, so a puzzle is never completed by being left.
void Play::SaveProgress() {
    if (leavingCompletes() || !puzzleInPlay("SaveProgress")) return;
    FlushTogether together;
    current->writeRecord(true, choices.puzzleOpt);
    eng::log("Saved the puzzle of picture " + std::to_string(current->picture()));
    endBoards();
    Home();
    flushSettings();
}

void Play::DontSaveProgress() {
    if (leavingCompletes() || !puzzleInPlay("DontSaveProgress")) return;
    FlushTogether together;
    const BoardRecordKeys* keys = current ? &current->board().recordKeys() : nullptr;
    endBoards();
    show(screens.backButton, false);
    gallery.CheckLocked();
    show(screens.downMenu, true);
    show(screens.menuCanvas, true);
    show(screens.imgSelection, true);
    Home();
    if (keys) eraseSavedPuzzle(*keys, picked.index, true);
    if (choice.slider) choice.slider->DontSave();
    flushSettings();
    AdManager::HideBanner();
}

void Play::Home() {
    // A continue's pending hide of the menus would blank the gallery just shown.
    owner.cancelInvoke("menuCanInvoke");
    show(screens.backButton, false);
    gallery.CheckLocked();
    show(screens.downMenu, true);
    if (eng::SceneObject* camera = screens.menuCamera()) camera->setActive(true);
    show(screens.gameMenu, false);
    stack.closed(screens.gameMenu.get());
    show(screens.menuCanvas, true);
    // The save question and the settings menu too: a completion must not stack on them.
    for (const auto& hidden : closedAtHome) {
        show(hidden, false);
        stack.closed(hidden.get());
    }
    show(screens.imgSelection, true);
    picked.letGo(isActive(screens.gameMenu));
    AdManager::ShowInterstitial();
    AdManager::HideBanner();
}

void Play::RestartPuzzle() {
    if (leavingCompletes() || !puzzleInPlay("RestartPuzzle")) return;
    choices.recordKept = false;
    DontSaveProgress();
    choice.ShowDificultPanel();
}

void Play::playAgain() {
    if (!startAgain) return;
    // Copied: starting again sets it anew.
    const std::function<void()> again = startAgain;
    again();
}

void Play::menuCanInvoke() {
    show(screens.menuCanvas, false);
}

void Play::ResHelp() {
    if (eng::SceneObject* camera = screens.menuCamera()) camera->setActive(false);
}

// The autosave after every placed piece: the record and its companions in one commit. A
// completed puzzle is never saved again: its record goes with the completion.
void Play::SaveProgres() {
    if (!current || current->completed) return;
    current->writeRecord(false, choices.puzzleOpt);
    if (current->board().recordKeys().writerMark) choices.recordKept = true;
}

float Play::difficultyValue() const {
    if (choices.pieces > sliderPieceCounts.back())
        return std::max(choice.sliderValue(), bigBoardSlider);
    return choice.sliderValue();
}

void Play::piecePressed() {
    clicks += 1;
    if (clicks > pressesPerVideoCheck) {
        clicks = 0;
        if (!AdManager::videoAvailable()) AdManager::CheckIfVideoAvailable();
    }
}

void Play::playSound(BoardSound sound) {
    AudioManager* a = audio();
    if (!a) return;
    switch (sound) {
    case BoardSound::PieceTurned:
        a->PlayPuzzleSelectedSound();
        break;
    case BoardSound::PieceInPlace:
        a->PlayPuzzleInPlaceSound();
        break;
    case BoardSound::BoardDone:
        a->PlayPuzzleDonneSound();
        break;
    }
}

void Play::progressMade() {
    advanceClock();
    SaveProgres();
    flushSettings();
}

// Kept by the controller, so the completion outlives the board: leaving the board within these
// seconds must not lose it.
void Play::boardCompleted(CompletionDelays delays) {
    // The clock stops at the last placed piece: the time taken is the time to it.
    advanceClock();
    if (current) current->completed = true;
    // The finished picture in view.
    if (boardView) boardView->FitView();
    owner.invoke("ShowPuzzleDoneEffect", delays.effect);
    owner.invoke("ShowPuzzleDoneMenu", delays.menu);
}

void Play::hintUsed() {
    AdManager::FlurrySingle("UsedPuzzle");
}

void Play::backKey() {
    if (backKeyPressed) backKeyPressed();
}

const PartOperations<Play>& Play::operations() {
    static const PartOperations<Play> ops{
        partOp("SelectPuzzle", &Play::SelectPuzzle),
        partOp("ContinuePuzzle", &Play::ContinuePuzzle),
        partOp("PlaySquareBoard", &Play::PlaySquareBoard),
        partOp("ShowSaveProgressMenu", &Play::ShowSaveProgressMenu),
        partOp("CloseSaveProgressMenu", &Play::CloseSaveProgressMenu),
        partOp("SaveProgress", &Play::SaveProgress),
        partOp("DontSaveProgress", &Play::DontSaveProgress),
        partOp("DiscardPuzzle", &Play::DiscardPuzzle),
        partOp("CloseDiscardQuestion", &Play::CloseDiscardQuestion),
        partOp("SaveProgres", &Play::SaveProgres),
        partOp("Home", &Play::Home),
        partOp("RestartPuzzle", &Play::RestartPuzzle),
        partOp("menuCanInvoke", &Play::menuCanInvoke),
        partOp("ResHelp", &Play::ResHelp),
    };
    return ops;
}
