/*
 * Takes a pressed gallery tile through to the settings of its next board. CheckIfCanContinue
 * stores the picked index, then branches to the unlock offer, the continue menu or the difficulty
 * panel. The panels write piece count, style and rotation into the shared PuzzleChoices, and the
 * slider script reads the style back to pick its pattern. A panel shown here is also entered on
 * the modal stack with a closure that closes it, so hiding one goes together with stack.closed.
 * Panel changes, button presses and the delayed call arrive by name through operations().
 */
#include "flow/puzzle_choice.h"

#include <algorithm>
#include <string>

#include "board/board_setup.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "platform/base/log.h"
#include "progress/flush_together.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

// The difficulty panel opens on this slider value: 16 pieces.
constexpr int panelSliderValue = 12;
// The difficulty panel comes up behind the continue menu this long after it.
constexpr double difficultyBehindContinue = 0.02;

} // namespace

void PuzzleChoice::CheckIfCanContinue(int imgIndex) {
    AdManager::CheckIfVideoAvailable();
    // Shown before the lock test so that a locked pick leaves the bottom bar in place; the other
    // two branches hide it again.
    show(screens.downMenu, true);
    // Must precede the branches: ShowDificultPanel and ToggleRotation build the stored rotation
    // key from picked.index.
    picked.index = imgIndex;
    if (isLocked(imgIndex)) {
        unlock.lockedPick(imgIndex);
        return;
    }

    backdrop.showStored();

    // A record the board cannot rebuild is set aside here, and a new game is offered.
    if (hasContinuableRecord(imgIndex)) {
        show(screens.downMenu, false);
        choices.puzzleOpt = StoredValue(keys::player, imgIndex).getInt() != 0;
        show(continuePuzzleMenu, true);
        stack.opened(continuePuzzleMenu.get(), [this] {
            show(screens.backButton, false);
            CloseContinuePuzzleMenu();
        });
        // The same string stands in operations() and in the cancelInvoke of
        // CloseContinuePuzzleMenu; the three have to change together.
        owner.invoke("DifPanInvok", difficultyBehindContinue);
        wired(savedDataDisplay, "savedDataDisplay").text =
            StoredValue(keys::savedData, imgIndex).getString();
        // wired throws when the preview is missing, so the copy below can dereference
        // continuePuzzlePreview unchecked.
        wired(continuePuzzlePreview, "continuePuzzlePreview").sprite = picked.sprite();
        // The difficulty panel behind shows the same picture, should the player start anew.
        if (dificultyImagePreview) dificultyImagePreview->sprite = continuePuzzlePreview->sprite;
    } else {
        ShowDificultPanel();
    }
}

// Shared by ShowDificultPanel and the delayed DifPanInvok; it touches neither the slider nor the
// piece count.
void PuzzleChoice::showDifficultyPanel() {
    // The style the next board will have: the last one chosen, or the one of the board last
    // continued.
    showChosenStyle();
    show(dificultPanel, true);
    // On the delayed path the continue menu is still open in front, so the panel is entered
    // beneath it rather than on top.
    stack.openedUnder(dificultPanel.get(), continuePuzzleMenu.get(), [this] {
        show(screens.backButton, false);
        CloseSelectDificultPanel();
    });
}

void PuzzleChoice::ShowDificultPanel() {
    show(screens.backButton, true);
    // Only a starting value: SetSliderValue below chooses a count even if the slider does not
    // move. Value 12 falls in the row from 12 up to 20, so the count becomes 16.
    choices.pieces = 9;
    show(continuePuzzleMenu, false);
    // The continue menu leaves the stack before the panel enters it, so no entry remains for a
    // hidden menu.
    stack.closed(continuePuzzleMenu.get());
    show(screens.imgSelection, false);
    showDifficultyPanel();
    wired(slider, "slider").SetSliderValue(panelSliderValue);
    // Called by hand because the slider script changes the pattern's sprite but not its
    // visibility: a pattern hidden by SetBigBoard would otherwise stay hidden.
    sliderMoved();
    show(screens.downMenu, false);
    wired(dificultyImagePreview, "dificultyImagePreview").sprite = picked.sprite();

    // The tick shows exactly when the picture's stored choice is 0 (rotate) or less.
    eng::SceneObject& tick = wired(useRotToggle, "useRotToggle");
    tick.setActive(true);
    if (StoredValue(keys::useRotation, picked.index).getInt() > 0) tick.setActive(false);
}

// Unlike CloseSelectDificultPanel, this leaves the banner and the bottom bar as they are.
void PuzzleChoice::CloseDificultPanel() {
    show(screens.backButton, false);
    show(dificultPanel, false);
    stack.closed(dificultPanel.get());
    show(screens.imgSelection, true);
    picked.letGo(isActive(screens.gameMenu));
}

void PuzzleChoice::CloseSelectDificultPanel() {
    AdManager::HideBanner();
    show(dificultPanel, false);
    stack.closed(dificultPanel.get());
    show(screens.imgSelection, true);
    show(screens.downMenu, true);
    picked.letGo(isActive(screens.gameMenu));
}

void PuzzleChoice::ToggleRotation() {
    eng::SceneObject& tick = wired(useRotToggle, "useRotToggle");
    tick.setActive(!tick.activeSelf());
    choices.rotate = tick.activeSelf();
    // Stored inverted: ticked writes 0 and unticked writes 1, matching the test in
    // ShowDificultPanel.
    StoredValue(keys::useRotation, picked.index).setInt(choices.rotate ? 0 : 1);
    flushSettings();
}

void PuzzleChoice::chooseStyle(PieceStyle style) {
    choices.puzzleOpt = false;
    choices.style = style;
    showChosenStyle();
    // OnValueChange picks the round or dovetail pattern list from choices.style, so the style has
    // to be set before this call.
    if (slider) slider->OnValueChange();
}

// Any style other than Round is drawn as dovetail. A button missing from the scene is skipped by
// setImage.
void PuzzleChoice::showChosenStyle() {
    const bool round = choices.style == PieceStyle::Round;
    setImage(puzzleRight, round ? quadSprite : puzzleSprite);
    setImage(puzzleLeft, round ? puzzleSprite : quadSprite);
}

void PuzzleChoice::PuzzleOn() {
    chooseStyle(PieceStyle::Dovetail);
}

void PuzzleChoice::PuzzleQuad() {
    chooseStyle(PieceStyle::Round);
    eng::log("NewQuad");
}

void PuzzleChoice::CloseContinuePuzzleMenu() {
    // Closed at once: the difficulty panel must not come up behind a menu that is gone.
    owner.cancelInvoke("DifPanInvok");
    AdManager::HideBanner();
    show(continuePuzzleMenu, false);
    stack.closed(continuePuzzleMenu.get());
    show(screens.downMenu, true);
    show(screens.backButton, false);
    // By now the delayed call may already have brought the difficulty panel up, so it is taken
    // down along with the menu.
    show(dificultPanel, false);
    stack.closed(dificultPanel.get());
    picked.letGo(isActive(screens.gameMenu));
}

// Uses the bare helper because ShowDificultPanel would close the continue menu and reset the
// slider.
void PuzzleChoice::DifPanInvok() {
    showDifficultyPanel();
}

// Reads the tick itself, which ShowDificultPanel sets from the store; choices.rotate is written in
// this class only by ToggleRotation.
bool PuzzleChoice::rotationTicked() const {
    return wired(useRotToggle, "useRotToggle").activeSelf();
}

void PuzzleChoice::MorePieces() {
    // A slider count such as 16 is not found and leads to the first entry, 324; 324 leads to 400,
    // and the last, 1024, wraps to 324. The end test comes first so that at + 1 is never formed
    // from end().
    const auto at =
        std::find(bigBoardPieceCounts.begin(), bigBoardPieceCounts.end(), choices.pieces);
    SetBigBoard(at == bigBoardPieceCounts.end() || at + 1 == bigBoardPieceCounts.end()
                    ? bigBoardPieceCounts.front()
                    : *(at + 1));
}

void PuzzleChoice::SetBigBoard(int pieces) {
    // Refused before anything changes, so a wrong count keeps the previous choice and its looks.
    if (std::find(bigBoardPieceCounts.begin(), bigBoardPieceCounts.end(), pieces) ==
        bigBoardPieceCounts.end()) {
        eng::logWarning("SetBigBoard: " + std::to_string(pieces) + " is not a big board's count");
        return;
    }
    // Written past the slider, which keeps its position, so sliderValue() still returns where it
    // stands.
    choices.pieces = pieces;
    if (slider && slider->pieceCountLabel) slider->pieceCountLabel->text = std::to_string(pieces);
    // The slider's patterns go up to 16 x 16: none is shown for a big board.
    if (slider && slider->puzzleMask) slider->puzzleMask->gameObject().setActive(false);
    // The hardest boards' line colour, as the slider's largest counts show.
    constexpr std::size_t hardest = 4;
    // With fewer than five line colours the current picture is kept.
    if (slider && slider->lineColour && slider->lineColours.size() > hardest)
        slider->lineColour->sprite = slider->lineColours[hardest];
    if (morePiecesButton) morePiecesButton->sprite = bigBoardChosenSprite;
}

// Restores only the looks that SetBigBoard changed; the count itself comes from
// SliderScript::OnValueChange.
void PuzzleChoice::sliderMoved() {
    if (slider && slider->puzzleMask) slider->puzzleMask->gameObject().setActive(true);
    if (morePiecesButton) morePiecesButton->sprite = bigBoardSprite;
}

// A missing slider reads as 0 instead of throwing.
float PuzzleChoice::sliderValue() const {
    return slider && slider->pieceSlider ? slider->pieceSlider->value() : 0;
}

const PartOperations<PuzzleChoice>& PuzzleChoice::operations() {
    // Built once, at the first call. The strings are what callers by name use, so renaming a
    // method must leave its string alone.
    static const PartOperations<PuzzleChoice> ops{
        partOp("CheckIfCanContinue", &PuzzleChoice::CheckIfCanContinue),
        partOp("ShowDificultPanel", &PuzzleChoice::ShowDificultPanel),
        partOp("CloseDificultPanel", &PuzzleChoice::CloseDificultPanel),
        partOp("CloseSelectDificultPanel", &PuzzleChoice::CloseSelectDificultPanel),
        partOp("ToggleRotation", &PuzzleChoice::ToggleRotation),
        partOp("PuzzleOn", &PuzzleChoice::PuzzleOn),
        partOp("PuzzleQuad", &PuzzleChoice::PuzzleQuad),
        partOp("CloseContinuePuzzleMenu", &PuzzleChoice::CloseContinuePuzzleMenu),
        partOp("DifPanInvok", &PuzzleChoice::DifPanInvok),
        partOp("MorePieces", &PuzzleChoice::MorePieces),
        partOp("SetBigBoard", &PuzzleChoice::SetBigBoard),
    };
    return ops;
}
