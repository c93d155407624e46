#pragma once
// The square board: cuts a picture into a grid of plain square sprite pieces (no tabs), or
// rebuilds a saved one, and keeps the list of live pieces that the filters, the hint, the finish
// animation and the savers walk. It saves under keys of its own, so a square puzzle never
// touches the classic board's record of the same picture.
#include <memory>
#include <optional>
#include <vector>

#include "board/square/puzzle_drag_script.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

class PuzzleGeneratorQuad : public eng::Behaviour {
  public:
    static eng::Handle<PuzzleGeneratorQuad> instance;

    // Set in the scene.
    // The board's own backdrop.
    eng::Handle<eng::SpriteRenderer> bgRend;
    // Template of one piece: a sprite renderer and the square piece behaviour.
    eng::Handle<PuzzleDragScript> piecePrefab;
    // The whole picture, centred on the world origin; the pieces become its children.
    eng::Handle<eng::Transform> preview;
    eng::Handle<eng::Camera> gameCam;
    // The board's own buttons (filters, hint, finish), shown while the board is, and the other
    // board's, hidden meanwhile.
    std::vector<eng::Handle<eng::SceneObject>> controls, otherControls;

    // The live pieces in creation order: column by column from the bottom left.
    static std::vector<eng::Handle<PuzzleDragScript>> pieces;
    // On a restore, the saved position of each entry, in entry order.
    std::vector<eng::Vec3> posPieces;
    // Backdrop scale for the screen's shape.
    static float pomozi;
    // Running number of the piece being created.
    static int countertmp;
    static constexpr char puzzleDataSplit[] = {'/'};
    static constexpr char pieceDataSplit[] = {'*'};
    static constexpr char posDataSplit[] = {','};

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // A new board of `width` x `height` pieces of `tex`, or (`_isContinue`) the saved one of the
    // picked picture.
    void GeneratePieces(int width, int height, std::shared_ptr<eng::Sprite> tex, bool _isContinue);
    static void DestroyAllPieces();
    static void DestroyAllPiecesStatic();
    // Flies every piece home, one each tenth of a second, then ends the board.
    void FinishPuzzle();
    // Flies one loose piece home.
    void UseHintForPuzzle();

    static void ShowOnlyCorners();
    static void ShowOnlyEdges();
    static void turnOffAll();
    static void ShowAllPieces();

    // Write the board's record (and the clock) under the square board's keys and flush;
    // SavePices then removes the pieces.
    static void SavePices();
    static void SavePicess();
    // Whether `picture` has a saved square puzzle, and removing it.
    static bool HasSavedBoard(int picture);
    static void DeleteSavedBoard(int picture);

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "PuzzleGeneratorQuad"; }

  private:
    void showControls(bool on);
    eng::SpriteRenderer* previewRenderer() const;
    // The preview's colour as the scene set it.
    std::optional<eng::Color> previewTint;
    eng::Routine FinishRoutine();
    PuzzleDragScript& ClonePiece(int x, int y, const std::shared_ptr<eng::Texture>& texture, int g,
                                 int m, eng::Vec2 cell, int side);
};
