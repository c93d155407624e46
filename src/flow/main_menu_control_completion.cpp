// The end of a puzzle: the effect over the finished board, then the completion menu, which
// drops the saved record, keeps the best time and the check mark, and leads on.
#include <string>

#include "board/jigsaw/piece_generator.h"
#include "board/square/puzzle_generator_quad.h"
#include "catalogue/assets_holder.h"
#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "progress/flush_together.h"
#include "progress/progress_entries.h"
#include "progress/stored_keys.h"

namespace {

constexpr double effectSeconds = 1;
// The next button leads on up to the set's last picture.
constexpr int lastPictureWithNext = 38;
// The own picture's place; from here on "next" asks for a new photo.
constexpr int ownPicture = 40;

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

void MainMenuControl::ShowPuzzleDoneEffect() {
    show(puzzleDoneEffect, true);
    invoke("DeactivatePuzzleDoneEffect", effectSeconds);
}

void MainMenuControl::DeactivatePuzzleDoneEffect() {
    show(puzzleDoneEffect, false);
}

void MainMenuControl::ShowPuzzleDoneMenu() {
    FlushTogether together;
    // Whichever way the completion came (its delayed call, a board left or continued
    // finished), it happens once.
    cancelInvoke("ShowPuzzleDoneMenu");
    const int index = selectedImage;
    if (squarePlay) {
        // The square board's own record; a classic save of the same picture stays.
        PuzzleGeneratorQuad::DeleteSavedBoard(index);
    } else {
        StoredValue(keys::lastDificult, index).erase();
        StoredValue(keys::savedData, index).erase();
    }

    Home();
    // The clock stands from here on; it includes the 2 s since the last snap.
    const int t = savedTimeSeconds(timer);
    StoredValue best(keys::bestTime, index);
    bool newBest = false;
    if (best.exists()) {
        if (double(best.getInt()) > timer.count()) {
            best.setInt(t);
            newBest = true;
            eng::log("best time else");
        }
    } else {
        eng::log("Snimiiii: " + std::to_string(index));
        best.setInt(t);
        newBest = true;
    }

    show(downMenu, false);
    show(puzzleDoneMenu, true);
    wired(puzzleDoneImgPreview, "puzzleDoneImgPreview").sprite = selectedPicture();
    showCompletionTimes(t, newBest);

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

// The menu's own texts: this puzzle's time, the picture's best, and whether this one is it.
void MainMenuControl::showCompletionTimes(int seconds, bool newBest) {
    if (puzzleDoneTime) puzzleDoneTime->text = eng::formatTimeSpan(seconds);
    if (puzzleDoneBestTime)
        puzzleDoneBestTime->text =
            eng::formatTimeSpan(StoredValue(keys::bestTime, selectedImage).getInt());
    show(newBestTime, newBest);
}

void MainMenuControl::ClosePuzzleDoneMenu() {
    counter = 0;
    CheckLocked();
    show(downMenu, true);
    show(puzzleDoneMenu, false);
    PieceGenerator::DestroyAllPiecesStatic();
    squareBoardOff();
    releasePicture();
    AdManager::HideBanner();
}

void MainMenuControl::NextPuzzleDone() {
    show(puzzleDoneMenu, false);
    if (puzzleDoneImgPreview) puzzleDoneImgPreview->sprite = nullptr;
    squareBoardOff();
    if (selectedImage < ownPicture) {
        const int finished = selectedImage;
        CheckIfCanContinue(finished + 1);
        CheckLocked();
        PieceGenerator::DestroyAllPiecesStatic();
        if (AssetsHolder* holder = AssetsHolder::Instance.get())
            holder->importedSet.setImages[size_t(finished)].release();
    } else {
        AddImage();
        PieceGenerator::DestroyAllPiecesStatic();
        show(downMenu, true);
    }
    AdManager::HideBanner();
}

bool MainMenuControl::completionPending() const {
    return isInvoking("ShowPuzzleDoneMenu");
}

// The board is being left between the last snap and the menu: the puzzle is finished, so it
// is completed now rather than saved as a record that could only be continued finished.
bool MainMenuControl::completeInsteadOfLeaving() {
    if (!completionPending()) return false;
    cancelInvoke("ShowPuzzleDoneEffect");
    cancelInvoke("DeactivatePuzzleDoneEffect");
    show(puzzleDoneEffect, false);
    ShowPuzzleDoneMenu();
    return true;
}
