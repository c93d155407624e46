/*
 * Builds the board of the play screen and returns raw pointers to its main parts. buildGameView
 * hangs everything under one gameMenu object: the camera and the generator sit on it, the board
 * under it is moved back to the world origin, and the edge templates, the piece template and two
 * backdrops go under the board. The edge templates are first made as named objects and then looked
 * up by those names to fill the generator's fields, so the names built in addFamily and those in
 * the slot table must agree.
 */
#include "scenes/game_view.h"

#include <memory>
#include <string>

#include "board/jigsaw/edge_shapes.h"
#include "board/jigsaw/graphic_raycaster_raycaster_example.h"
#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/ui/ui.h"

namespace {

// The camera sits in front of everything on the board: pieces lie between depths -1.3 and 1,
// the picture backdrop at 464.54.
constexpr float cameraDepth = -10;
// The hit area of a piece is its square body; tabs overlap the neighbours anyway.
constexpr eng::Vec3 pieceHitArea{1, 1, 0.1f};
// The picture behind the board is a faint guide, not the answer.
constexpr eng::Color backdropTint{1, 1, 1, 0.3f};
constexpr eng::Color boardBackground{0.16f, 0.18f, 0.22f, 1};
// The chosen backdrop: far behind the picture backdrop, and drawn before anything else.
constexpr float surfaceDepth = 900;
constexpr int surfaceSortingOrder = -1;

// Moves the generated shape's arrays into a mesh. Triangle indices are narrowed from int to 16
// bits, so a shape may have at most 65536 vertices.
std::shared_ptr<eng::Mesh> edgeMesh(bool puzzleQuad, EdgeKind kind, std::string name) {
    EdgeShape shape = makeTopEdge(puzzleQuad, kind);
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->vertices = std::move(shape.vertices);
    mesh->triangles.reserve(shape.triangles.size());
    for (int t : shape.triangles)
        mesh->triangles.push_back(static_cast<uint16_t>(t));
    mesh->colors = std::move(shape.colors);
    mesh->name = std::move(name);
    return mesh;
}

// One family: its three top shapes, placed on all four sides by rotation.
void addFamily(eng::SceneObject& parent, bool puzzleQuad) {
    // With three letters and four sides a family gives 12 objects, such as topA to leftC for the
    // quad style; both families together give the 24 templates.
    const char* letters = puzzleQuad ? "ABC" : "IRU";
    struct SideName {
        Side side;
        const char* prefix;
    };
    constexpr SideName sides[] = {
        {Side::Top, "top"}, {Side::Right, "right"}, {Side::Bottom, "bot"}, {Side::Left, "left"}};
    for (int k = 0; k < 3; ++k) {
        const char letter = letters[k];
        // One mesh per letter, shared by its four sides: changing it through one edge object
        // changes the others too.
        auto mesh = edgeMesh(puzzleQuad, kindOfLetter(letter), std::string("edge ") + letter);
        for (const SideName& s : sides) {
            eng::SceneObject& edge = parent.addChild(s.prefix + std::string(1, letter));
            edge.addComponent<eng::MeshFilter>().mesh = mesh;
            edge.transform().setLocalEulerAngles({0, 0, sideAngle(s.side)});
        }
    }
}

// The generator's 24 template fields by the names of their objects.
using TemplateField = eng::Handle<eng::SceneObject> PieceGenerator::*;
struct TemplateSlot {
    const char* name;
    TemplateField field;
};
// Each name is a side prefix and a letter, as addFamily joins them. A misspelt one would still
// compile, but its lookup would not find the object meant for that field.
constexpr TemplateSlot templateSlots[] = {
    {"topI", &PieceGenerator::topI},     {"topR", &PieceGenerator::topR},
    {"topU", &PieceGenerator::topU},     {"rightI", &PieceGenerator::rightI},
    {"rightR", &PieceGenerator::rightR}, {"rightU", &PieceGenerator::rightU},
    {"botI", &PieceGenerator::botI},     {"botR", &PieceGenerator::botR},
    {"botU", &PieceGenerator::botU},     {"leftI", &PieceGenerator::leftI},
    {"leftR", &PieceGenerator::leftR},   {"leftU", &PieceGenerator::leftU},
    {"topA", &PieceGenerator::topA},     {"topB", &PieceGenerator::topB},
    {"topC", &PieceGenerator::topC},     {"rightA", &PieceGenerator::rightA},
    {"rightB", &PieceGenerator::rightB}, {"rightC", &PieceGenerator::rightC},
    {"botA", &PieceGenerator::botA},     {"botB", &PieceGenerator::botB},
    {"botC", &PieceGenerator::botC},     {"leftA", &PieceGenerator::leftA},
    {"leftB", &PieceGenerator::leftB},   {"leftC", &PieceGenerator::leftC},
};

eng::SceneObject& addPieceTemplate(eng::SceneObject& board,
                                   const std::shared_ptr<eng::Material>& material) {
    eng::SceneObject& piece = board.addChild("PiecePrefab");
    auto& filter = piece.addComponent<eng::MeshFilter>();
    piece.addComponent<eng::MeshRenderer>().sharedMaterial = material;
    auto& hit = piece.addComponent<eng::BoxCollider>();
    hit.size = pieceHitArea;
    piece.addComponent<PeiceScript>().mFilter = &filter;
    // Inactive, so the template itself does not show up as a piece on the board.
    piece.setActive(false);
    return piece;
}

} // namespace

void addEdgeTemplates(eng::SceneObject& parent, PieceGenerator& generator) {
    eng::SceneObject& templates = parent.addChild("EdgeTemplates");
    addFamily(templates, true);
    addFamily(templates, false);
    // Runs after both families exist, since it searches among their objects. slot.field binds
    // before .*, so this writes the generator's member that the slot points to.
    for (const TemplateSlot& slot : templateSlots)
        generator.*slot.field = templates.find(slot.name);
}

GameView buildGameView(eng::Scene& scene) {
    GameView view;
    eng::SceneObject& gameMenu = scene.create("gameMenu");
    gameMenu.tag = "MainCamera";
    gameMenu.transform().setLocalPosition({0, 0, cameraDepth});
    auto& camera = gameMenu.addComponent<eng::Camera>();
    camera.backgroundColor = boardBackground;
    auto& generator = gameMenu.addComponent<PieceGenerator>();

    eng::SceneObject& board = gameMenu.addChild("Board");
    // Undoes the parent's offset: -10 + 10 puts the board at depth 0, so the depths given for
    // pieces and backdrops are world depths as well.
    board.transform().setLocalPosition({0, 0, -cameraDepth});

    addEdgeTemplates(board, generator);

    // Made before the piece template, which takes the same pointer: the generator and the
    // template's renderer share one material.
    generator.sourceMat = std::make_shared<eng::Material>();
    generator.piecePrefab = &addPieceTemplate(board, generator.sourceMat);

    eng::SceneObject& backdrop = board.addChild("PictureBackdrop");
    auto& backdropRenderer = backdrop.addComponent<eng::SpriteRenderer>();
    backdropRenderer.color = backdropTint;
    generator.bgRend = &backdropRenderer;

    // The chosen backdrop lies behind everything on the board.
    eng::SceneObject& surface = board.addChild("Backdrop");
    surface.transform().setLocalPosition({0, 0, surfaceDepth});
    auto& surfaceRenderer = surface.addComponent<eng::SpriteRenderer>();
    surfaceRenderer.sortingOrder = surfaceSortingOrder;

    eng::SceneObject& canvas = gameMenu.addChild("GameCanvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<eng::RectTransform>().fill();
    canvas.addComponent<GraphicRaycasterRaycasterExample>();

    view.gameMenu = &gameMenu;
    view.generator = &generator;
    view.board = &board;
    // The chosen backdrop's renderer, not the picture's: that one is reached through the
    // generator's bgRend.
    view.backdrop = &surfaceRenderer;
    view.canvas = &canvas;
    return view;
}
