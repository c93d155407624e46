#pragma once
// The square board: cuts a picture into a grid of plain square sprite pieces (no tabs), or lays
// out a saved one, and keeps the list of live pieces that the filters, the hint, the finish and
// the record walk. Its behaviour is named `PuzzleGeneratorQuad` in dumps, scenes and messages,
// its pieces `PuzzleDragScript`.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/board.h"
#include "board/draggable_piece.h"
#include "board/history_steps.h"
#include "board/interface_hover_probe.h"
#include "board/square/square_cut.h"
#include "board/table_layout.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

class SquareBoard : public PieceBoard, public Board {
  public:
    // Set in the scene.
    // The board's own ground.
    eng::Handle<eng::SpriteRenderer> bgRend;
    // Template of one piece: a sprite renderer and a DraggablePiece.
    eng::Handle<DraggablePiece> piecePrefab;
    // The whole picture, centred on the world origin; the pieces become its children.
    eng::Handle<eng::Transform> preview;
    eng::Handle<eng::Camera> gameCam;
    eng::Handle<InterfaceHoverProbe> hoverProbe;
    // The board's own buttons (filters, hint, finish), shown while the board is, and the other
    // board's, hidden meanwhile.
    std::vector<eng::Handle<eng::SceneObject>> controls, otherControls;
    // Shares of the screen's height the play screen's bars cover at the top and the bottom: no
    // piece starts under them.
    float topBarShare = 0, bottomBarShare = 0;

    // Where the board's saved puzzle lives in the store, apart from the jigsaw board's.
    static constexpr BoardRecordKeys savedRecord{
        keys::lastDificultQuad, keys::savedTimeQuad,     nullptr, nullptr, keys::savedViewQuad,
        keys::bestTimeQuad,     keys::checkCheckMarkQuad};

    // --- Board
    void setEvents(BoardEvents* listener) override { events = listener; }
    void startNew(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture) override;
    void restore(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture,
                 const std::vector<SavedPiece>& saved) override;
    void end() override;
    std::string record() const override;
    const BoardRecordKeys& recordKeys() const override { return savedRecord; }
    int pieceCount() const override { return shared.total; }
    int piecesPlaced() const override { return shared.placed; }
    void useHint() override { UseHintForPuzzle(); }
    bool hintInFlight() const override { return hintFlying; }
    void showOnlyEdges() override { ShowOnlyEdges(); }
    void showOnlyCorners() override { ShowOnlyCorners(); }
    void showAllPieces() override { ShowAllPieces(); }
    BoardTable table() const override;
    void spread() override;
    bool pieceDragged() const override { return bool(shared.dragged); }
    void carryDragged(eng::Vec2 delta) override;
    // Not while the finish flies the pieces home.
    bool canUndo() override;
    bool canRedo() override;
    bool undo() override;
    bool redo() override;

    // The live pieces in creation order: column by column from the bottom left.
    const std::vector<eng::Handle<DraggablePiece>>& pieces() const override { return pieceList; }

    // What the filter buttons last chose; every new board starts with all pieces. The board's
    // controls hear of each change to mark the chosen button.
    enum class Filter { AllPieces, EdgesOnly, CornersOnly };
    Filter filter() const { return chosenFilter; }
    std::function<void(Filter)> filterChosen;
    // The finish has flown every piece home and ended the board.
    bool finished() const { return finishDone; }

    // The operations the board's buttons name.
    // Flies every piece home, one each tenth of a second, then ends the board.
    void FinishPuzzle();
    // Flies one loose piece home.
    void UseHintForPuzzle();
    void ShowOnlyCorners();
    void ShowOnlyEdges();
    void turnOffAll();
    void ShowAllPieces();

    void onEnable() override;
    void onDisable() override;
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "PuzzleGeneratorQuad"; }

    // --- PieceBoard
    std::string_view pieceTypeName() const override { return "PuzzleDragScript"; }
    PieceTable& pieceTable() override { return shared; }
    eng::Vec3 pointerInWorld(eng::Vec2 screenPoint) const override;
    eng::Vec2 screenPointOf(eng::Vec3 world) const override;
    float keyStep() const override;
    bool pointerOverInterface() const override;
    // While a hint flies no piece takes the pointer.
    bool takesPointer(const DraggablePiece& piece) const override {
        return !hintFlying && !piece.flying();
    }
    void piecePressed() override { listener().piecePressed(); }
    void pieceTurned() override { listener().playSound(BoardSound::PieceTurned); }
    void pieceDropped(DraggablePiece& piece) override { testPlace(piece, false); }
    void flightEnded(DraggablePiece& piece) override;
    void snapEnded(DraggablePiece&) override {}
    void setPlaced(DraggablePiece& piece, bool placed) override;

  private:
    BoardEvents& listener() { return events ? *events : static_cast<BoardEvents&>(silent); }
    const BoardEvents& listener() const {
        return events ? *events : static_cast<const BoardEvents&>(silent);
    }
    eng::RandomSource& randomFor(const BoardSetup& setup);
    eng::SpriteRenderer& previewRenderer() const;
    // Takes every piece away at once.
    void clear();
    // The picture under the pieces, the camera and the shared piece state; returns the cells.
    std::vector<SquareCell> setUp(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture);
    DraggablePiece& makePiece(const SquareCell& cell);
    // A new piece's turn, and its start in `slot` (or in a strip without one).
    void scatter(DraggablePiece& piece, eng::RandomSource& random, const eng::Vec2* slot);
    // Tested against its home: near enough and unturned, a dropped piece flies home, and a
    // piece whose flight ends there is placed.
    void testPlace(DraggablePiece& piece, bool flown);
    void place(DraggablePiece& piece, bool flown);
    void startFlight(DraggablePiece& piece);
    bool stepThrough(HistoryWay way);
    void showControls(bool on);
    void choose(Filter f);
    eng::Routine finishRoutine();

    BoardEvents* events = nullptr;
    SilentBoardEvents silent;
    std::vector<eng::Handle<DraggablePiece>> pieceList;
    PieceTable shared;
    BoardSetup setup;
    std::shared_ptr<eng::Texture> texture;
    eng::RandomSource seededStream;
    SquareScatterArea area;
    TableShape tableShape;
    TablePlan tablePlan;
    // The ground's scale for the screen's shape; 0 until the board is first shown.
    float groundScale = 0;
    // A hint flight is under way.
    bool hintFlying = false;
    // The finish is flying the pieces home, and has.
    bool finishing = false;
    bool finishDone = false;
    Filter chosenFilter = Filter::AllPieces;
    // The preview's colour as the scene set it.
    std::optional<eng::Color> previewTint;
};
