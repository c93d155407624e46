#pragma once
// The jigsaw board: cuts a picture into a square grid of jigsaw pieces (or lays out a saved
// board), sizes the board camera and the faint picture under the pieces, and keeps the list of
// live pieces that the record, the filters and the hint walk. Its behaviour is named
// `PieceGenerator` in dumps, scenes and messages, its pieces `PeiceScript`.
//
// It also cuts the loading screen's title puzzle, a decoration that is not played.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/draggable_piece.h"
#include "board/history_steps.h"
#include "board/interface_hover_probe.h"
#include "board/jigsaw/jigsaw_cut.h"
#include "board/table_layout.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

class JigsawBoard : public PieceBoard, public Board {
  public:
    // Set in the scene.
    // The one material of every piece; it shows the board's picture.
    std::shared_ptr<eng::Material> sourceMat;
    // The faint picture under the pieces, as large as the finished board.
    eng::Handle<eng::SpriteRenderer> bgRend;
    // The template of one piece: a mesh holder, a box hit area and a DraggablePiece.
    eng::Handle<eng::SceneObject> piecePrefab;
    // The play screen's hover probe.
    eng::Handle<InterfaceHoverProbe> hoverProbe;
    // The title puzzle: the template of one title piece (a mesh holder and a SplashPieceScript,
    // drawn with the title picture) and the object its pieces go under.
    eng::Handle<eng::SceneObject> splashPiecePrefab;
    eng::Handle<eng::SceneObject> splashParent;
    // Shares of the screen's height the play screen's bars cover at the top and the bottom: no
    // piece starts under them.
    float topBarShare = 0, bottomBarShare = 0;

    // Where the board's saved puzzle lives in the store.
    static constexpr BoardRecordKeys savedRecord{
        keys::lastDificult, keys::savedTime, &keys::savedData,    &keys::player,
        keys::savedView,    keys::bestTime,  keys::checkCheckMark};

    // --- Board
    void setEvents(BoardEvents* listener) override { events = listener; }
    void startNew(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture) override;
    void restore(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture,
                 const std::vector<SavedPiece>& saved) override;
    void end() override { clear(); }
    std::string record() const override;
    const BoardRecordKeys& recordKeys() const override { return savedRecord; }
    int pieceCount() const override { return shared.total; }
    int piecesPlaced() const override { return shared.placed; }
    void useHint() override;
    bool hintInFlight() const override { return false; }
    void showOnlyEdges() override;
    void showOnlyCorners() override;
    void showAllPieces() override;
    BoardTable table() const override;
    void spread() override;
    bool pieceDragged() const override { return bool(shared.dragged); }
    void carryDragged(eng::Vec2 delta) override;
    bool canUndo() override;
    bool canRedo() override;
    bool undo() override;
    bool redo() override;

    // Every piece of the board, bottom row first, left to right.
    const std::vector<eng::Handle<DraggablePiece>>& pieces() const override { return pieceList; }
    // The board's scale for the screen's shape: pieces are drawn at it, and a piece's place is
    // its cell position times it. It keeps its value between boards; 1 until a screen of a
    // known shape was seen.
    float scale() const { return boardScale; }
    // The place of a piece on the finished board, at depth 0.
    eng::Vec3 placeOf(const DraggablePiece& piece) const { return piece.home; }
    eng::Camera& camera() const;
    // The picture and the side of the board last built (kept once its pieces are gone).
    const std::shared_ptr<eng::Sprite>& pictureShown() const { return picture; }
    int side() const { return setup.side; }
    // The 10 x 10 title puzzle under splashParent, cut like a new board. A board in play stays
    // as it is.
    void GenerateSplash();
    // The hint button.
    void UseGeneralHint() { useHint(); }

    void onUpdate() override;
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "PieceGenerator"; }

    // --- PieceBoard
    std::string_view pieceTypeName() const override { return "PeiceScript"; }
    PieceTable& pieceTable() override { return shared; }
    eng::Vec3 pointerInWorld(eng::Vec2 screenPoint) const override;
    eng::Vec2 screenPointOf(eng::Vec3 world) const override;
    float keyStep() const override;
    bool pointerOverInterface() const override;
    bool takesPointer(const DraggablePiece& piece) const override { return !piece.flying(); }
    void piecePressed() override { listener().piecePressed(); }
    void pieceTurned() override { listener().playSound(BoardSound::PieceTurned); }
    void pieceDropped(DraggablePiece& piece) override { testPlace(piece); }
    void flightEnded(DraggablePiece& piece) override;
    void snapEnded(DraggablePiece& piece) override;
    void setPlaced(DraggablePiece& piece, bool placed) override;

  private:
    BoardEvents& listener() { return events ? *events : static_cast<BoardEvents&>(silent); }
    const BoardEvents& listener() const {
        return events ? *events : static_cast<const BoardEvents&>(silent);
    }
    eng::RandomSource& randomFor(const BoardSetup& setup);
    const EdgeMeshes& edgeMeshes();
    // Takes every piece away at once.
    void clear();
    // The camera, the picture under the pieces, the table for `count` pieces and the shared piece
    // state for a board of `setup`.
    void setUp(const BoardSetup& setup, std::shared_ptr<eng::Sprite> picture, int count);
    // Takes the cut piece's mesh.
    DraggablePiece& makePiece(CutPiece& cut);
    // The piece is tested against its place, and snaps when it is near enough and unturned.
    void testPlace(DraggablePiece& piece);
    void place(DraggablePiece& piece);
    // Saved, and on the last piece the completion follows.
    void progressMade();
    bool stepThrough(HistoryWay way);
    // Exactly on its place at depth 0, at the board's scale.
    void settle(DraggablePiece& piece);

    BoardEvents* events = nullptr;
    SilentBoardEvents silent;
    std::vector<eng::Handle<DraggablePiece>> pieceList;
    PieceTable shared;
    BoardSetup setup;
    std::shared_ptr<eng::Sprite> picture;
    std::unique_ptr<EdgeMeshes> edges;
    eng::RandomSource seededStream;
    float boardScale = 1;
    // The screen's corners in the world, seen through the board camera at the board's own size.
    ScatterArea view;
    TableShape tableShape;
    TablePlan tablePlan;
};
