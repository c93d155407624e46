/*
 * Builds the parts of the game's flow, joins them and drives them through the scene's life. The
 * constructor hands parts references to one another, sets the callbacks through which they reach
 * each other, and registers their operations by name. onCreate joins what depends on handles from
 * the scene and loads the hint count; onStart hides the panels and schedules DelayStart; onUpdate
 * lets the parts follow the frame. Back key presses come in at backKeyDown, which filters them,
 * and go on to BackButton.
 */
#include "flow/main_menu_control.h"

#include "catalogue/set_files.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "host/reward_interlude.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

// The padlocks are drawn again this long after the controller is created.
constexpr double firstLockRefresh = 0.7;
// The first gallery refresh and the rating check.
constexpr double delayStartSeconds = 0.5;
constexpr int firstHintCount = 256;

} // namespace

// Members are built in the order the class declares them, whatever the order written here, so a
// part whose constructor uses another must be declared after it. Parts keep references into this
// object and the callbacks capture its address, so it must neither be copied nor outlived by them.
MainMenuControl::MainMenuControl()
    : gallery(*this), unlock(*this, picked, gallery, stack),
      choice(*this, screens, picked, choices, stack, unlock, backdrop), options(stack, backdrop),
      play(*this, screens, picked, choices, stack, gallery, choice, options, backdrop),
      undoRedo(play, stack, screens),
      completion(*this, screens, picked, stack, gallery, choice, play), notice(stack),
      ownPictures(*this, picked, stack, choice, unlock, gallery, play, notice),
      settings(screens, stack), prompts(stack), links(notice), codeShare(*this),
      codeEntry(screens, picked, choices, stack, unlock, choice, play), statistics(stack, picked) {
    // A picture unlocked for a code goes on to the code's puzzle.
    unlock.pictureUnlocked = [this] {
        // startAfterUnlock both asks and acts: when it returns true, the waiting code's puzzle has
        // started, and the difficulty panel must not open over it.
        if (!codeEntry.startAfterUnlock()) choice.ShowDificultPanel();
    };
    unlock.ownPictureUnlocked = [this] { ownPictures.AddImage(); };
    options.boardInPlay = [this] { return play.boardInPlay(); };
    play.completeNow = [this] { completion.ShowPuzzleDoneMenu(); };
    play.completeInsteadOfLeaving = [this] { return completion.completeInsteadOfLeaving(); };
    play.backKeyPressed = [this] { backKeyDown(); };
    completion.askForPhoto = [this] { ownPictures.AddImage(); };
    play.sessionStarted = [this](PlaySession& session) {
        codeShare.showCode(session.code);
        statistics.puzzleStarted();
    };
    completion.puzzleDone = [this](PlaySession& session, int seconds) {
        codeShare.showCode(session.code);
        const BoardSetup& setup = session.setup();
        // The session's board is compared by address, with the square board cast to the same base
        // type first. The square board is tested before the style, so a puzzle on it counts as
        // Square even if its setup says Round.
        const bool square = &session.board() == static_cast<Board*>(play.squareBoard.get());
        statistics.puzzleCompleted({statistics.today(), session.picture(),
                                    session.board().pieceCount(),
                                    square                             ? PuzzleKind::Square
                                    : setup.style == PieceStyle::Round ? PuzzleKind::Round
                                                                       : PuzzleKind::Dovetail,
                                    setup.rotate, seconds});
    };
    gallery.holdsPicture = [this](int picture) {
        // Only the own photo's place can be without a picture. While it is, the gallery shows no
        // badge or mark there, even if the store still has records for it.
        return picture != ownPicturePlace || ownPictures.holdsPhoto();
    };

    // A name given to invoke, such as "proveraLockGo" or "HideCopiedNotice", is found through this
    // registry, so a part that is not registered cannot be reached by name.
    parts.add(*this, ownOperations());
    registerPart(gallery);
    registerPart(unlock);
    registerPart(backdrop);
    registerPart(choice);
    registerPart(options);
    registerPart(play);
    registerPart(undoRedo);
    registerPart(completion);
    registerPart(notice);
    registerPart(ownPictures);
    registerPart(settings);
    registerPart(prompts);
    registerPart(links);
    registerPart(codeShare);
    registerPart(codeEntry);
    registerPart(statistics);
}

// Called from onCreate and not from the constructor, because the scene sets the handles only after
// the controller has been built. Joined any earlier, the parts would take unset handles from each
// other.
void MainMenuControl::connectParts() {
    settings.dificultPanel = choice.dificultPanel;
    settings.continuePuzzleMenu = choice.continuePuzzleMenu;
    settings.puzzleDoneMenu = completion.puzzleDoneMenu;
    play.settingsMenu = settings.settingsMenu;
    play.closedAtHome = {choice.dificultPanel, unlock.watchVideoPanel, choice.continuePuzzleMenu,
                         prompts.rateMenu,     prompts.exitMenu,       play.saveProgressPanel,
                         play.discardQuestion, settings.settingsMenu};
    picked.previews = {choice.dificultyImagePreview, choice.continuePuzzlePreview,
                       completion.puzzleDoneImgPreview};
    // Both boards report to the same play part; a scene may leave either of them unset.
    if (play.jigsawBoard) play.jigsawBoard->setEvents(&play);
    if (play.squareBoard) play.squareBoard->setEvents(&play);
}

void MainMenuControl::onCreate() {
    connectParts();
    invoke("proveraLockGo", firstLockRefresh);
    AdManager::CheckIfVideoAvailable();
    eng::log("CheckIfVideoAvailable");
    show(completion.puzzleDoneEffect, false);

    StoredValue hints(keys::numberOfHints);
    // Only a store without a count gets the starting number. A stored count, even 0, is kept as it
    // is.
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
    unlock.CheckForVideo();
    settings.applyStoredSound();
    show(screens.backButton, false);
    DoStart();
    prompts.countLaunch();
    invoke("DelayStart", delayStartSeconds);
    options.scaleSquarePreview(screenAspect());
    AdManager::HideBanner();
}

void MainMenuControl::DoStart() {
    // onStart hides these panels directly and does not go through the stack, so a new panel that
    // must be closed at the start has to be added to this list.
    eng::log("DoStart");
    choices.puzzleOpt = false;
    for (const auto* panel :
         {&settings.settingsMenu, &choice.dificultPanel, &completion.puzzleDoneMenu,
          &choice.continuePuzzleMenu, &play.saveProgressPanel, &play.discardQuestion,
          &unlock.watchVideoPanel, &prompts.rateMenu, &prompts.exitMenu})
        show(*panel, false);
    choices.style = PieceStyle::Dovetail;
}

void MainMenuControl::DelayStart() {
    // This runs half a second after onStart, and CheckLocked waits another second for the
    // padlocks, so they are drawn again about 1.5 seconds after the start. Badges and check marks
    // are set at once.
    gallery.CheckLocked();
    prompts.askForRatingIfDue();
}

void MainMenuControl::onUpdate() {
    play.advanceClock();
    unlock.followVideo();
    backdrop.followWindow(screens.gameMenu.get());
    play.tellScreen();
    undoRedo.followBoard();
    settings.followFullscreen();
}

void MainMenuControl::onDisable() {
    eng::Screen::holdAwake(false);
}

void MainMenuControl::RefreshHintsDisplay() {
    // Despite the name nothing is drawn: the count in memory is written to the store, so
    // numberOfHints must be loaded before this is called, or a 0 would replace the stored count.
    StoredValue(keys::numberOfHints).setInt(numberOfHints);
}

eng::SceneObject* MainMenuControl::keyboardScope() const {
    // The interlude lives in the persistent scene and not on the panel stack, so it is looked for
    // first; otherwise the keys would reach the panel beneath it.
    if (eng::SceneObject* interlude =
            eng::engine().persistentScene().find(RewardInterlude::objectName))
        return interlude;
    return stack.top();
}

void MainMenuControl::backKeyDown() {
    // The reward interlude takes the back key: it is skipped, and nothing under it closes.
    if (RewardInterlude::showing()) return;
    const long long frame = eng::engine().frameCount();
    // The menu's key behaviour and the board can both report one press. If both do so in frame
    // 120, the first stores 120 and the second returns here; without this, one press could close
    // two panels. The start value of -1 matches no real frame.
    if (frame == backKeyFrame) return;
    backKeyFrame = frame;
    BackButton();
}

const PartOperations<MainMenuControl>& MainMenuControl::ownOperations() {
    static const PartOperations<MainMenuControl> ops{
        partOp("DoStart", &MainMenuControl::DoStart),
        partOp("DelayStart", &MainMenuControl::DelayStart),
        partOp("BackButton", &MainMenuControl::BackButton),
        partOp("RefreshHintsDisplay", &MainMenuControl::RefreshHintsDisplay),
    };
    return ops;
}

void MainMenuControl::BackButton() {
    // The stack is asked first, and its call already closes the top panel, so it must stay at the
    // front of the condition. The exit question comes only when the stack had nothing to do, this
    // object is active and the play screen is not up.
    if (!stack.back() && gameObject().activeSelf() && !isActive(screens.gameMenu))
        prompts.showExitQuestion();
    AdManager::HideBanner();
    eng::log("BackButton Escape");
}
