/*
 * Carries a finished puzzle from its effect to the completion menu and on to what the player picks
 * there. ShowPuzzleDoneMenu is the centre: it checks that the board is complete, marks the session
 * as recorded, drops the saved puzzle, writes the best time and the check mark, and puts the menu
 * on the panel stack. Closing, next and restart are refused unless that menu is open. Delayed
 * steps are invoked on the owner by name, so those names must match the entries in operations().
 */
#include "flow/completion.h"

#include <optional>
#include <string>

#include "catalogue/set_files.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "progress/flush_together.h"
#include "progress/progress_entries.h"
#include "progress/stored_keys.h"

namespace {

constexpr double effectSeconds = 1;
// The next button leads on up to the set's last picture.
constexpr int lastPictureWithNext = 38;
// The own picture's place; from here on "next" asks for a new photo.
constexpr int ownPicture = picturesPerSet;

// The finished picture's scale by the screen's aspect ratio; bounds excluded, first match wins.
struct AspectScale {
    double above, below;
    eng::Vec3 scale;
};
constexpr AspectScale finishedPictureScales[] = {
    {0.55, 0.63, {0.765f, 0.99f, 0.99f}},
    {0.7, 0.77, {0.78f, 1.1f, 1.1f}},
    {0.49, 0.51, {0.76f, 0.995f, 0.995f}},
    {0.45, 0.49, {0.76f, 0.995f, 0.995f}},
};

} // namespace

// Works only between the session being completed and being recorded: once the menu has recorded
// the puzzle, a late call is logged and shows nothing.
void Completion::ShowPuzzleDoneEffect() {
    const PlaySession* session = play.session();
    if (!session || !session->completed || session->recorded) {
        eng::logWarning("ShowPuzzleDoneEffect: no puzzle was just finished; nothing is done");
        return;
    }
    show(puzzleDoneEffect, true);
    owner.invoke("DeactivatePuzzleDoneEffect", effectSeconds);
}

void Completion::DeactivatePuzzleDoneEffect() {
    show(puzzleDoneEffect, false);
}

void Completion::ShowPuzzleDoneMenu() {
    FlushTogether together;
    // Whichever way the completion came (its delayed call, a board left or continued
    // finished), it happens once, and an effect still to come has missed its moment.
    owner.cancelInvoke("ShowPuzzleDoneMenu");
    owner.cancelInvoke("ShowPuzzleDoneEffect");
    // Only a board whose pieces are all placed is completed.
    PlaySession* session = play.session();
    if (!session || !session->board().complete() || session->recorded) {
        eng::logWarning("ShowPuzzleDoneMenu: no finished puzzle to complete; nothing is done");
        return;
    }
    session->completed = true;
    // Set before any record is written. A second call for this session stops at the check above,
    // so the puzzleDone callback, which feeds the statistics, runs once for a puzzle.
    session->recorded = true;
    const int index = picked.index;
    eraseSavedPuzzle(session->board().recordKeys(), index, false);

    // The session is read again after this, so the boards are not ended here; ClosePuzzleDoneMenu
    // and NextPuzzleDone do that when the menu is left.
    play.Home();
    // The clock stopped at the last placed piece: the time taken, in the whole seconds it shows.
    const int t = session->wholeSeconds();
    const BoardRecordKeys& records = session->board().recordKeys();
    const StoredValue best(records.bestTime, index);
    bool newBest = false;
    if (const std::optional<int> before = storedSeconds(best)) {
        // Only a strictly shorter time replaces the best: with 95 stored, 90 is written and marked
        // as new, while another 95 changes nothing. Without a stored time, the first one counts as
        // a new best.
        if (*before > t) {
            best.setInt(t);
            newBest = true;
            eng::log("best time else");
        }
    } else {
        eng::log("First best time of picture " + std::to_string(index));
        best.setInt(t);
        newBest = true;
    }

    show(screens.downMenu, false);
    show(puzzleDoneMenu, true);
    // The stack gets the full closing operation, not just a hide, so leaving by the back key also
    // ends the boards, refreshes the gallery and hides the banner.
    stack.opened(puzzleDoneMenu.get(), [this] { ClosePuzzleDoneMenu(); });
    wired(puzzleDoneImgPreview, "puzzleDoneImgPreview").sprite = picked.sprite();
    // The best is read back after the write above, so a new best shows the same time in both
    // texts.
    showTimes(t, storedSeconds(best).value_or(t), newBest);
    if (puzzleDone) puzzleDone(*session, t);

    StoredValue(records.checkMark, index).setInt(1);
    flushSettings();

    const double a = screenAspect();
    // A 1080 by 1920 screen gives 0.5625 and takes the first row. A ratio between the rows, such
    // as 0.65, matches none and leaves the scale as it was.
    for (const AspectScale& row : finishedPictureScales)
        if (a > row.above && a < row.below) {
            puzzleDoneImgPreview->transform().setLocalScale(row.scale);
            break;
        }
    show(nexstButton, index <= lastPictureWithNext);
    AdManager::ShowBanner();
}

void Completion::showTimes(int seconds, int bestSeconds, bool newBest) {
    if (puzzleDoneTime) puzzleDoneTime->text = eng::formatTimeSpan(seconds);
    if (puzzleDoneBestTime) puzzleDoneBestTime->text = eng::formatTimeSpan(bestSeconds);
    show(newBestTime, newBest);
}

void Completion::closeMenu() {
    show(puzzleDoneMenu, false);
    stack.closed(puzzleDoneMenu.get());
}

bool Completion::menuShown(std::string_view operation) const {
    if (isShown(puzzleDoneMenu)) return true;
    eng::logWarning(std::string(operation) + ": the completion menu is not open; nothing is done");
    return false;
}

void Completion::ClosePuzzleDoneMenu() {
    if (!menuShown("ClosePuzzleDoneMenu")) return;
    // The gallery is about to be seen again, and this brings the time and check mark just recorded
    // onto its tiles.
    gallery.CheckLocked();
    show(screens.downMenu, true);
    closeMenu();
    play.endBoards();
    picked.letGo(isActive(screens.gameMenu));
    AdManager::HideBanner();
}

void Completion::NextPuzzleDone() {
    if (!menuShown("NextPuzzleDone")) return;
    closeMenu();
    if (puzzleDoneImgPreview) puzzleDoneImgPreview->sprite = nullptr;
    if (picked.index < ownPicture) {
        // Taken before the choice moves on to the next picture, so that the release below still
        // names the finished one even if picked.index has changed by then.
        const int finished = picked.index;
        choice.CheckIfCanContinue(finished + 1);
        gallery.CheckLocked();
        play.endBoards();
        picked.release(finished);
    } else {
        if (askForPhoto) askForPhoto();
        play.endBoards();
        show(screens.downMenu, true);
    }
    AdManager::HideBanner();
}

void Completion::RestartPuzzlePuzzleDone() {
    if (!menuShown("RestartPuzzlePuzzleDone")) return;
    play.playAgain();
    closeMenu();
}

bool Completion::pending() const {
    // The scheduled call itself is the flag: it is waiting from the moment it is invoked until it
    // runs or is cancelled, so no separate state has to be kept in step.
    return owner.isInvoking("ShowPuzzleDoneMenu");
}

bool Completion::completeInsteadOfLeaving() {
    if (!pending()) return false;
    // ShowPuzzleDoneMenu cancels the delayed menu and effect itself, but not the effect's
    // switch-off. That is cancelled here and done at once, so the effect does not stay over the
    // menu.
    owner.cancelInvoke("DeactivatePuzzleDoneEffect");
    show(puzzleDoneEffect, false);
    ShowPuzzleDoneMenu();
    return true;
}

const PartOperations<Completion>& Completion::operations() {
    static const PartOperations<Completion> ops{
        partOp("ShowPuzzleDoneEffect", &Completion::ShowPuzzleDoneEffect),
        partOp("ShowPuzzleDoneMenu", &Completion::ShowPuzzleDoneMenu),
        partOp("DeactivatePuzzleDoneEffect", &Completion::DeactivatePuzzleDoneEffect),
        partOp("ClosePuzzleDoneMenu", &Completion::ClosePuzzleDoneMenu),
        partOp("NextPuzzleDone", &Completion::NextPuzzleDone),
        partOp("RestartPuzzlePuzzleDone", &Completion::RestartPuzzlePuzzleDone),
    };
    return ops;
}
