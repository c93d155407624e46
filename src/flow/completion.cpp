#include "flow/completion.h"

#include <string>

#include "catalogue/set_files.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "progress/flush_together.h"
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

double screenAspect() {
    const eng::Camera* camera = eng::Camera::main();
    return camera ? double(camera->aspect()) : double(eng::Screen::aspect());
}

} // namespace

void Completion::ShowPuzzleDoneEffect() {
    show(puzzleDoneEffect, true);
    owner.invoke("DeactivatePuzzleDoneEffect", effectSeconds);
}

void Completion::DeactivatePuzzleDoneEffect() {
    show(puzzleDoneEffect, false);
}

void Completion::ShowPuzzleDoneMenu() {
    FlushTogether together;
    // Whichever way the completion came (its delayed call, a board left or continued
    // finished), it happens once.
    owner.cancelInvoke("ShowPuzzleDoneMenu");
    // Only a board whose pieces are all placed is completed.
    PlaySession* session = play.session();
    if (!session || !session->board().complete()) {
        eng::logWarning("ShowPuzzleDoneMenu: no finished puzzle to complete");
        return;
    }
    session->completed = true;
    const int index = picked.index;
    eraseSavedPuzzle(session->board().recordKeys(), index, false);

    play.Home();
    // The clock stands from here on.
    const double seconds = session->clock.count();
    const int t = session->clockSeconds();
    StoredValue best(keys::bestTime, index);
    bool newBest = false;
    if (best.exists()) {
        if (double(best.getInt()) > seconds) {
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
    stack.opened(puzzleDoneMenu.get(), [this] { ClosePuzzleDoneMenu(); });
    wired(puzzleDoneImgPreview, "puzzleDoneImgPreview").sprite = picked.sprite();
    showTimes(t, newBest);
    if (puzzleDone) puzzleDone(*session, t);

    StoredValue(keys::checkCheckMark, index).setInt(1);
    flushSettings();

    const double a = screenAspect();
    for (const AspectScale& row : finishedPictureScales)
        if (a > row.above && a < row.below) {
            puzzleDoneImgPreview->transform().setLocalScale(row.scale);
            break;
        }
    show(nexstButton, index <= lastPictureWithNext);
    AdManager::ShowBanner();
}

void Completion::showTimes(int seconds, bool newBest) {
    if (puzzleDoneTime) puzzleDoneTime->text = eng::formatTimeSpan(seconds);
    if (puzzleDoneBestTime)
        puzzleDoneBestTime->text =
            eng::formatTimeSpan(StoredValue(keys::bestTime, picked.index).getInt());
    show(newBestTime, newBest);
}

void Completion::closeMenu() {
    show(puzzleDoneMenu, false);
    stack.closed(puzzleDoneMenu.get());
}

void Completion::ClosePuzzleDoneMenu() {
    gallery.CheckLocked();
    show(screens.downMenu, true);
    closeMenu();
    play.endBoards();
    picked.letGo(isActive(screens.gameMenu));
    AdManager::HideBanner();
}

void Completion::NextPuzzleDone() {
    closeMenu();
    if (puzzleDoneImgPreview) puzzleDoneImgPreview->sprite = nullptr;
    if (picked.index < ownPicture) {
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
    play.playAgain();
    closeMenu();
}

bool Completion::pending() const {
    return owner.isInvoking("ShowPuzzleDoneMenu");
}

bool Completion::completeInsteadOfLeaving() {
    if (!pending()) return false;
    owner.cancelInvoke("ShowPuzzleDoneEffect");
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
