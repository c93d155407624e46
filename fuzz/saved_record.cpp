// Any text as a saved puzzle record: reading never crashes, what it keeps
// obeys the record's rules, and a record small enough to fuzz quickly is
// continued on a live board of each kind, as the game continues a saved
// puzzle, where every loose piece must be left where the player can reach it.
#include "progress/saved_record.h"

#include "board/board_setup.h"
#include "board/board_view.h"
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/square/square_board.h"
#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "progress/stored_keys.h"
#include "scenes/shared/game_view.h"
#include "scenes/shared/square_view.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool holdsSeparator(std::string_view name) {
    return name.find_first_of("/*()") != std::string_view::npos;
}

// Boards up to 5 x 5 keep a run fast; the larger ones take the same code.
constexpr std::size_t largestFuzzedBoard = 25;
constexpr int picture = 3;

// One engine and game view for the whole run, as a game keeps them.
struct LiveBoard {
    eng::Engine engine;
    GameView view;
    SquareBoard* square = nullptr;
    std::shared_ptr<eng::Sprite> sprite;

    LiveBoard() {
        eng::Screen::setSize(540, 960);
        engine.openScene("Board", [&](eng::Scene& scene) {
            view = buildGameView(scene);
            square = &buildSquareBoard(view);
        });
        auto texture = std::make_shared<eng::Texture>(32, 32, eng::Color::white());
        sprite = eng::Sprite::whole(texture);
    }

    // A board starts with the whole table in view (a continued one without a saved view too).
    void showWholeTable(Board& board) {
        view.view->boardInPlay = [&board] { return &board; };
        view.view->FitView();
    }

    // Placed, or where a press can reach it.
    void checkReachable(Board& board, const std::vector<eng::Handle<DraggablePiece>>& pieces) {
        const eng::Camera& camera = view.board->camera();
        for (const auto& piece : pieces) {
            check(bool(piece));
            const eng::Vec2 at = camera.worldToScreenPoint(piece->transform().position()).xy();
            check(piece->inPlace || (at.x >= 0 && at.x <= float(eng::Screen::width()) &&
                                     at.y >= 0 && at.y <= float(eng::Screen::height())));
        }
        check(board.piecesPlaced() <= board.pieceCount());
    }

    // As the play flow continues a saved puzzle: the record read as the jigsaw board's, of the
    // side its count gives; a record set aside gives a new board.
    void continueFrom(std::string_view record) {
        StoredValue(keys::lastDificult, picture).setString(std::string(record));
        BoardSetup setup;
        setup.picture = picture;
        const std::optional<std::vector<SavedPiece>> saved = readClassicRecord(picture);
        if (saved && !saved->empty()) setup.side = boardSide(saved->size());
        if (saved)
            view.board->restore(setup, sprite, *saved);
        else
            view.board->startNew(setup, sprite);
        showWholeTable(*view.board);
        checkReachable(*view.board, view.board->pieces());
        engine.step(1.0 / 60);

        // The square board reads any list: the cells it lacks start loose.
        setup.side = 3;
        square->restore(setup, sprite, readPieceList(record));
        showWholeTable(*square);
        checkReachable(*square, square->pieces());
        check(square->pieces().size() == 9);
        square->end();
        engine.step(1.0 / 60);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view record(reinterpret_cast<const char*>(data), size);
    eng::LogCapture quiet;
    const auto pieces = readPieceList(record);

    size_t slashes = 0;
    for (char c : record)
        slashes += c == '/';
    check(pieces.size() <= slashes + 1);
    for (const SavedPiece& piece : pieces) {
        check(!holdsSeparator(piece.name));
        if (!piece.readable) continue;
        check(!piece.name.empty());
        check(std::isfinite(piece.position.x) && std::isfinite(piece.position.y) &&
              std::isfinite(piece.position.z) && std::isfinite(piece.rotation));
    }

    // The side is the nearest root of the count.
    const auto side = static_cast<long long>(boardSide(pieces.size()));
    const auto count = static_cast<long long>(pieces.size());
    check(side >= 0 &&
          std::llabs(side * side - count) <= std::llabs((side + 1) * (side + 1) - count));
    check(side == 0 ||
          std::llabs(side * side - count) <= std::llabs((side - 1) * (side - 1) - count));
    if (!classicBoardProblem(pieces)) check(side * side == count && side > 0);

    // Written again, every entry keeps its place and its name.
    std::string rewritten;
    for (const SavedPiece& piece : pieces)
        rewritten += pieceEntry(piece.name, piece.position, piece.rotation);
    const auto again = readPieceList(rewritten);
    check(again.size() == pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        check(again[i].name == pieces[i].name);

    if (pieces.size() <= largestFuzzedBoard) {
        static LiveBoard board;
        board.continueFrom(record);
    }
    return 0;
}
