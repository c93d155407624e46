#pragma once
// The classic board: cuts a picture into an n x n grid of jigsaw pieces (or rebuilds a saved
// board), sizes the board camera and the picture backdrop, and keeps the list of live pieces.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/jigsaw/edge_shapes.h"
#include "board/jigsaw/seam_plan.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

class PeiceScript;
struct SavedPiece;

class PieceGenerator : public eng::Behaviour {
  public:
    static eng::Handle<PieceGenerator> Instance;

    // Set in the scene.
    std::shared_ptr<eng::Material> sourceMat;
    eng::Handle<eng::SpriteRenderer> bgRend;
    eng::Handle<eng::SceneObject> topI, topR, topU, rightI, rightR, rightU;
    eng::Handle<eng::SceneObject> botI, botR, botU, leftI, leftR, leftU;
    eng::Handle<eng::SceneObject> topA, topB, topC, rightA, rightB, rightC;
    eng::Handle<eng::SceneObject> botA, botB, botC, leftA, leftB, leftC;
    eng::Handle<eng::SceneObject> piecePrefab;
    // The title puzzle: the template of one title piece (a mesh holder and a SplashPieceScript,
    // drawn with the title picture) and the object its pieces go under.
    eng::Handle<eng::SceneObject> splashPiecePrefab;
    eng::Handle<eng::SceneObject> splashParent;
    // The title piece being built.
    eng::Handle<eng::SceneObject> newSplashPiece;

    // The board being built.
    eng::Handle<PeiceScript> newPiece;
    // rightConnector [x, y]: the seam between (x, y) and (x + 1, y); topConnector [x, y]: between
    // (x, y) and (x, y + 1). True: the lower cell got the tab letter (A or I) on that side.
    ConnectorPlan topConnector, rightConnector;
    eng::Handle<eng::SceneObject> topMesh, rightMesh, botMesh, leftMesh;
    float startPosX = 0, startPosY = 0;
    float uvOffset = 0;
    // The templates' placements, taken once per board: templates stay put while it is built.
    std::vector<std::pair<const eng::SceneObject*, eng::Mat4>> placements;
    // The joins of four templates made for this board. A board has few combinations of edges,
    // and copying a join costs a fraction of making it.
    struct EdgeJoin {
        std::array<const eng::SceneObject*, 4> edges;
        eng::Mesh mesh;
    };
    std::vector<EdgeJoin> joins;

    static std::shared_ptr<eng::Sprite> tex;
    static int cols, rows;
    // True: the A/B/C family of edges, false: I/R/U.
    static bool puzzleQuad;
    // Every piece of the board, bottom row first, left to right.
    static std::vector<eng::Handle<PeiceScript>> pieces;
    static eng::Handle<eng::Camera> gameCam;
    // Side letters of the piece being built.
    static std::string top, bot, left, right;
    static std::string pieceTag;
    static bool PrvPuzle;
    // Board scale for the screen shape; 1 until a screen of a known shape was seen.
    static float pomozi;
    static std::array<eng::CombineInstance, 4> combine;

    void onCreate() override;
    // The back key during play.
    void onUpdate() override;

    void GeneratePuzzle(int i, std::shared_ptr<eng::Sprite> _tex, bool _isContinue);
    // The 10 x 10 title puzzle under splashParent, cut like a new board. It keeps its plan to
    // itself: a board in play, its statics and its piece list stay as they are.
    void GenerateSplash();
    void DestroyAllPieces();
    static void DestroyAllPiecesStatic();
    static eng::Camera* GetGameCam();

    // The aids while playing (piece_generator_aids.cpp). A hidden piece is an inactive one:
    // neither drawn nor touchable, still in the list and counted as before.
    // Hides every piece without a straight side; it only hides, never shows.
    static void ShowOnlyEdges();
    // Hides every piece but the four corners.
    static void ShowOnlyCorners();
    static void ShowAllPieces();
    // The hint button.
    void UseGeneralHint();
    // Chooses a loose piece, shows it and flies it home.
    void UseHint();

    // Write the saved record of the live board; SavePices then removes the pieces.
    static void SavePices();
    static void SavePicess();

    // The hint button names UseGeneralHint.
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "PieceGenerator"; }

  private:
    void Generate(bool _isContinue);
    void BuildNewBoard();
    void RestoreBoard(const std::vector<SavedPiece>& saved);
    PeiceScript& ClonePiece(const std::string& name, const std::string& tag);
    // The template of one side for a letter of the current style.
    eng::SceneObject& EdgeTemplate(Side side, char letter) const;
    const eng::Mat4& PlacementOf(const eng::SceneObject& edge);
    const eng::Mesh& JoinOf(const eng::SceneObject& top, const eng::SceneObject& right,
                            const eng::SceneObject& bot, const eng::SceneObject& left);
    void CombineMeshes(const eng::SceneObject& top, const eng::SceneObject& right,
                       const eng::SceneObject& bot, const eng::SceneObject& left,
                       eng::MeshFilter& target, int posX, int posY);
};
