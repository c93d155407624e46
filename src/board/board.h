#pragma once
// A board the game plays: the jigsaw board and the square board both are one. The play flow
// knows boards only through this interface: it starts or restores a board from a setup, writes
// the board's record when it saves, asks for hints and filters, and hears of snaps and the
// completion through BoardEvents. A board keeps no clock; the play session does.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/board_events.h"
#include "board/board_setup.h"
#include "platform/base/math.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

class DraggablePiece;
namespace eng {
struct Sprite;
template <class T> class Handle;
} // namespace eng

// Where a board's saved puzzle and its records live in the store. Each board keeps its own, so
// neither ever touches the other's save or times of the same picture.
struct BoardRecordKeys {
    // The piece list; its presence means a saved puzzle.
    const StoredKey& pieces;
    // Seconds on the clock of the saved puzzle.
    const StoredKey& clock;
    // Progress text shown on the continue menu ("12/49"); nullptr: the board keeps none.
    const StoredKey* progressText;
    // The mark of which board wrote the piece list; nullptr: the board writes none.
    const StoredKey* writerMark;
    // Where the view stood over the table (its zoom and place).
    const StoredKey& view;
    // The best completion time and the mark of a completed picture.
    const StoredKey& bestTime;
    const StoredKey& checkMark;
};

// The table a board lies on, centred on the picture: a view of all of it shows at least `half`
// either side of the middle; a piece's body is `pieceSize` across.
struct BoardTable {
    eng::Vec2 half;
    float pieceSize = 1;

    // A point of the table: finite and within its sides (a saved place outside is none).
    bool holds(eng::Vec2 p) const {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= half.x &&
               std::fabs(p.y) <= half.y;
    }
};

class Board {
  public:
    // Who hears of snaps and the completion; nullptr: nobody.
    virtual void setEvents(BoardEvents* events) = 0;

    // Takes away any board there was, then cuts `setup` from `picture` and scatters the pieces.
    virtual void startNew(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture) = 0;
    // Takes away any board there was, then lays out a saved board of `setup` (its side is the
    // record's) as its record lists it.
    virtual void restore(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture,
                         const std::vector<SavedPiece>& saved) = 0;
    // Takes the board off the play screen at once: its pieces go (a snap or flight cut short
    // by it writes nothing), and so does what it shows of its own. The counts keep the board's
    // figures until the next board.
    virtual void end() = 0;
    // The live board's piece list in the saved record's grammar.
    virtual std::string record() const = 0;
    virtual const BoardRecordKeys& recordKeys() const = 0;

    // Every piece of the board, in the record's order.
    virtual const std::vector<eng::Handle<DraggablePiece>>& pieces() const = 0;
    virtual int pieceCount() const = 0;
    virtual int piecesPlaced() const = 0;
    bool complete() const { return pieceCount() > 0 && piecesPlaced() >= pieceCount(); }

    // Flies a loose piece home.
    virtual void useHint() = 0;
    // A hint is on its way, and the board stays as it is meanwhile (no filter changes it).
    virtual bool hintInFlight() const = 0;
    // Hides every piece without a straight side; only hides, never shows.
    virtual void showOnlyEdges() = 0;
    // Hides every piece but the four corners.
    virtual void showOnlyCorners() = 0;
    virtual void showAllPieces() = 0;

    // The table of the board in play; its size follows the count, so every loose piece has a
    // place of its own on it.
    virtual BoardTable table() const = 0;
    // Lays the loose pieces out again, edge pieces first, none over another; placed pieces and
    // pieces on their way home stay. The record follows.
    virtual void spread() = 0;
    // A piece is being dragged; carryDragged moves it by `delta` (the view scrolled under it).
    virtual bool pieceDragged() const = 0;
    virtual void carryDragged(eng::Vec2 delta) = 0;

    // The player's moves (a drag, a turn, a snap, a Spread), the latest taken back one step at a
    // time, and made again: a snap taken back leaves its place for where the piece was picked
    // up. Snaps and flights under way end first. Not while the pointer holds a piece, nor once
    // the puzzle is complete; the record follows each step, and a step made again that places
    // the last piece completes the puzzle. True when a piece moved.
    virtual bool canUndo() = 0;
    virtual bool canRedo() = 0;
    virtual bool undo() = 0;
    virtual bool redo() = 0;

  protected:
    ~Board() = default;
};
