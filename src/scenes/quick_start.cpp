/*
 * Turns a start choice into a running board. quickStartBoard checks the piece count, loads and
 * crops the picture, and only then opens the main scene, so a refusal comes before any scene is
 * replaced. Into that scene it puts a QuickStartPlay, which schedules Play when it starts; Play
 * hands the picture to the controller and starts or continues a jigsaw or a square puzzle. Saved
 * puzzles are looked up under one fixed place, whichever picture file is given.
 */
#include "scenes/quick_start.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/puzzle_code.h"
#include "board/square/square_board.h"
#include "catalogue/set_files.h"
#include "catalogue/square_picture.h"
#include "flow/main_menu_control.h"
#include "flow/play_session.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"
#include "scenes/home_work/home_work.h"

namespace {

constexpr int defaultPieces = 49;
// The quick start's own place in the played set, beside the own photo's.
constexpr int place = quickStartPlace;

// Plays the picture once the controller has started, as a delayed call of the first frame.
class QuickStartPlay : public eng::Behaviour {
  public:
    eng::Handle<MainMenuControl> control;
    std::shared_ptr<eng::Sprite> picture;
    QuickStart choice;

    void onStart() override { invoke("Play", 0); }

    void Play() {
        if (!control) return;
        MainMenuControl& c = *control;
        c.picked.replace(place, picture);
        c.picked.index = place;
        // Tested first, so the quad choice has no effect on a square start.
        if (choice.square) {
            playSquare(c);
            return;
        }
        // Only a start without a piece count can continue a puzzle; the style and rotation choices
        // below are then not applied.
        if (!choice.pieces && hasContinuableRecord(place)) {
            c.play.ContinuePuzzle();
            return;
        }
        c.choices.puzzleOpt = false;
        c.choices.style = choice.quad ? PieceStyle::Round : PieceStyle::Dovetail;
        if (c.choice.useRotToggle) c.choice.useRotToggle->setActive(choice.rotate);
        c.choices.pieces = choice.pieces.value_or(defaultPieces);
        c.play.SelectPuzzle();
    }

    void playSquare(MainMenuControl& c) {
        const bool isContinue = !choice.pieces && hasSavedPuzzle(SquareBoard::savedRecord, place);
        // Rotation is on when asked for, or when the continued save holds a turned piece. Without
        // the rotate choice, a save with one turned piece continues with rotation on, while asking
        // for 49 pieces starts a new board with it off.
        c.choices.rotate = choice.rotate || (isContinue && savedBoardIsTurned());
        c.choices.pieces = choice.pieces.value_or(defaultPieces);
        c.play.PlaySquareBoard(isContinue);
    }

    // A saved square board with a turned piece was cut with rotation on.
    static bool savedBoardIsTurned() {
        // An entry marked unreadable does not count, whatever its rotation holds.
        for (const SavedPiece& piece :
             readPieceList(StoredValue(keys::lastDificultQuad, place).getString()))
            if (piece.readable && piece.rotation != 0) return true;
        return false;
    }

    const eng::Operations& operations() const override {
        static const eng::Operations ops{eng::op("Play", &QuickStartPlay::Play)};
        return ops;
    }
    std::string_view typeName() const override { return "QuickStartPlay"; }
};

} // namespace

bool offeredPieceCount(int pieces) {
    return isOfferedCount(pieces);
}

std::string offeredPieceCountsText() {
    std::string text;
    // The first number gets no separator, the last gets "or", the others a comma: 9, 16 and 25
    // would read "9, 16 or 25". The empty test comes first, so a single count would stand alone.
    for (int n : offeredPieceCounts)
        text += (text.empty()                            ? ""
                 : n == std::end(offeredPieceCounts)[-1] ? " or "
                                                         : ", ") +
                std::to_string(n);
    return text;
}

bool quickStartBoard(eng::Engine& engine, const QuickStart& start) {
    if (start.pieces && !offeredPieceCount(*start.pieces)) {
        eng::logError("--pieces must be " + offeredPieceCountsText() + ", not " +
                      std::to_string(*start.pieces));
        return false;
    }
    // The picture at the size the board needs: the count asked for, or the saved puzzle's.
    std::size_t pieces = start.pieces ? std::size_t(*start.pieces) : 0;
    // Without a count, the length of the saved piece list stands in for it, read from the record
    // of the same kind of board that is about to be played.
    if (!start.pieces)
        pieces = readPieceList(
                     StoredValue(start.square ? keys::lastDificultQuad : keys::lastDificult, place)
                         .getString())
                     .size();
    const int side = pictureSideFor(pieces);
    eng::ImageResult image = eng::loadImageFileKept(
        start.picture, [side](const eng::Texture& photo) { return squarePicture(photo, side); });
    if (!image) {
        eng::logError("Cannot open the picture " + start.picture + ": " + image.error);
        return false;
    }
    std::shared_ptr<eng::Sprite> picture = eng::Sprite::whole(image.texture);
    engine.openScene("HomeWork", [&](eng::Scene& scene) {
        buildHomeWork(scene);
        auto& play = scene.create("QuickStart").addComponent<QuickStartPlay>();
        play.control = &controllerOf(scene);
        play.picture = picture;
        play.choice = start;
    });
    return true;
}
