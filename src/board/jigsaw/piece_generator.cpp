/*
 * Turns a picture into a board of interlocking pieces, either newly cut or rebuilt from a saved
 * record. GeneratePuzzle checks its input, removes the old board and hands over to Generate, which
 * settles the board's size, scale, camera and backdrop before any piece exists. Each piece is then
 * a clone of one template whose mesh joins four edge templates, chosen by letter, with the
 * picture's coordinates mapped onto it. The letters become the piece's name, and that name is what
 * lets a saved board be cut the same way again. Size, scale and piece list are statics, so one
 * board lives at a time.
 */
#include "board/jigsaw/piece_generator.h"

#include <algorithm>
#include <stdexcept>

#include "board/board_host.h"
#include "board/jigsaw/board_scale.h"
#include "board/jigsaw/peice_script.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/input.h"
#include "progress/saved_record.h"

eng::Handle<PieceGenerator> PieceGenerator::Instance;
std::shared_ptr<eng::Sprite> PieceGenerator::tex;
int PieceGenerator::cols = 0;
int PieceGenerator::rows = 0;
bool PieceGenerator::puzzleQuad = false;
std::vector<eng::Handle<PeiceScript>> PieceGenerator::pieces;
eng::Handle<eng::Camera> PieceGenerator::gameCam;
std::string PieceGenerator::top;
std::string PieceGenerator::bot;
std::string PieceGenerator::left;
std::string PieceGenerator::right;
std::string PieceGenerator::pieceTag = "Untagged";
bool PieceGenerator::PrvPuzle = false;
float PieceGenerator::pomozi = 1;
std::array<eng::CombineInstance, 4> PieceGenerator::combine;

namespace {

constexpr const char* untagged = "Untagged";
// ShowOnlyEdges compares piece tags with the same text in piece_generator_aids.cpp, so the two
// must stay equal.
constexpr const char* edgeTag = "Edge";
// Depth given to new and restored pieces alike; a piece lying on its place is at depth 0.
constexpr float createdDepth = 1;
// A picture sprite is 10.24 units wide (1024 pixels at 100 a unit); this makes it one unit a cell.
constexpr float backdropScalePerCell = 0.09765f;
constexpr eng::Vec3 backdropPosition{0, 0.02f, 464.54f};

// The faint picture under the pieces shows a 1024-pixel picture at about 530 pixels on a
// 540 x 960 screen: it gets a copy halved as long as the copy keeps nine pixels for every ten
// shown (then smoother than the whole picture squeezed), and only the renderer keeps that copy.
// The pieces still cut the whole picture.
std::shared_ptr<eng::Sprite> guideAtShownSize(const std::shared_ptr<eng::Sprite>& picture,
                                              float shownPixels) {
    const eng::Texture& full = *picture->texture;
    int w = full.width(), h = full.height();
    // Both sides must be even, so that a halving is exact. A 1024-pixel picture shown at 530
    // pixels stops at 512: 512 is at least 0.9 * 530 = 477, while 256 is not.
    while (w % 2 == 0 && h % 2 == 0 && float(std::max(w, h) / 2) >= 0.9f * shownPixels) {
        w /= 2;
        h /= 2;
    }
    // With nothing halved, or with the pixels no longer there to copy from, the renderer gets the
    // picture itself.
    if (w == full.width() || full.pixelsReleased()) return picture;
    auto copy = eng::resized(full, w, h);
    copy->setDrawOnly();
    // The rectangle and the pixels per unit shrink by the same factor, so the sprite keeps its
    // size in the world: 1024 pixels at 100 a unit and 512 at 50 are both 10.24 units.
    const float f = float(w) / float(full.width());
    const eng::Rect& r = picture->rect;
    auto guide = eng::Sprite::create(std::move(copy), {r.x * f, r.y * f, r.width * f, r.height * f},
                                     picture->pivot, picture->pixelsPerUnit * f);
    guide->name = picture->name;
    return guide;
}

// A saved code's character as the restore reads it: the two connector letters of the style,
// anything else the flat border side.
char restoredLetter(const Letters& style, const std::string& code, size_t at) {
    // A code that is too short reads as flat from its end on, as does a letter of the other style,
    // so a damaged name still yields a piece.
    char c = at < code.size() ? code[at] : style.flat;
    return c == style.tab || c == style.blank ? c : style.flat;
}

} // namespace

void PieceGenerator::onCreate() {
    Instance = this;
}

// A press closes at most one thing: the first open hint panel, or else it goes to the host's own
// back handling. The key is taken only once a host is there to act on it.
void PieceGenerator::onUpdate() {
    if (!eng::Input::backKeyDown()) return;
    BoardHost* host = BoardHost::current();
    if (!host || !BoardHost::takeBackKey()) return;
    for (eng::SceneObject* panel : host->hintVideoPanels()) {
        if (panel && panel->activeInHierarchy()) {
            panel->setActive(false);
            return;
        }
    }
    host->BackButton();
}

eng::Camera* PieceGenerator::GetGameCam() {
    return gameCam.get();
}

// Starts a board of i x i pieces in place of the present one. The camera is looked up on this
// object while none is set, and every check that throws here comes before the old pieces go.
void PieceGenerator::GeneratePuzzle(int i, std::shared_ptr<eng::Sprite> _tex, bool _isContinue) {
    // Checked before anything is removed, so a bad call leaves the board as it was.
    if (i < 1) throw std::invalid_argument("A board needs at least one piece a side");
    if (!_tex || !_tex->texture) throw std::invalid_argument("A board needs a picture");
    if (!gameCam) gameCam = getComponent<eng::Camera>();
    if (!gameCam) throw std::logic_error("The board's object has no camera");
    // Mesh pointers, placements and joins belong to one board. They are emptied here as well as
    // after a build, because a build that throws never reaches its own clean-up, and templates may
    // have moved since.
    combine = {};
    placements.clear();
    joins.clear();
    tex = std::move(_tex);
    cols = rows = i;
    DestroyAllPieces();
    Generate(_isContinue);
}

// The order matters: the record may change rows and cols, and the seam plans, cell positions,
// camera size and backdrop are all worked out from them.
void PieceGenerator::Generate(bool _isContinue) {
    PrvPuzle = true;
    eng::Camera* view = eng::Camera::main();
    boardScaleFor(double((view ? view : gameCam.get())->aspect()), pomozi);

    std::vector<SavedPiece> saved;
    if (_isContinue) {
        std::optional<std::vector<SavedPiece>> record = readClassicRecord(BoardHost::selectedImage);
        if (!record) {
            // The damaged record was set aside; the picture is played afresh.
            _isContinue = false;
            // rows and cols still hold the side asked for, so a side of 6 gives 36 pieces.
            PeiceScript::totalPieces = rows * cols;
        } else if (!record->empty()) {
            saved = std::move(*record);
            // The number of entries decides the board's size here, not the side the caller passed.
            PeiceScript::totalPieces = int(saved.size());
            rows = cols = boardSide(saved.size());
        } else {
            // Nothing saved: an empty board, laid out for the size asked for.
            PeiceScript::totalPieces = 0;
        }
    }
    // Only a new board needs seam plans; a restored one takes its letters from the saved names. A
    // damaged record has cleared the flag by now and gets its plans here too.
    if (!_isContinue) {
        topConnector = ConnectorPlan(rows, cols);
        rightConnector = ConnectorPlan(rows, cols);
    }

    // Centre of the first cell, with cells one unit apart and the board centred on the origin: a
    // side of 4 gives -1.5, so the cells lie at -1.5, -0.5, 0.5 and 1.5.
    startPosX = 0.5f - float(rows) * 0.5f;
    startPosY = 0.5f - float(cols) * 0.5f;
    // Half a cell as a share of the picture, 0.05 for ten cells a side.
    uvOffset = 0.5f / float(cols);
    if (sourceMat) sourceMat->mainTexture = tex->texture;
    // The size is half the visible height, so ten cells give a view 20 units high. The unscaled
    // board fills half of it, which leaves room above and below for loose pieces.
    gameCam->orthographicSize = float(cols) * 0.5f * 2;
    if (bgRend) {
        const float s = pomozi * backdropScalePerCell * float(cols);
        bgRend->transform().setLocalScale({s, s, 1});
        bgRend->transform().setLocalPosition(backdropPosition);
        // Ten cells on a screen 960 pixels high give 960 / 20 = 48 pixels a unit, so a backdrop
        // ten units high is shown at 480 pixels.
        const float pixelsPerUnit = float(eng::Screen::height()) / (2 * gameCam->orthographicSize);
        bgRend->sprite = guideAtShownSize(tex, s * tex->size().y * pixelsPerUnit);
    }
    if (BoardHost* host = BoardHost::current()) host->ScaleBgRend(gameCam->orthographicSize);
    // Runs with the camera already sized, and before RestoreBoard asks InView about saved
    // positions.
    PeiceScript::Init();

    pieces.reserve(size_t(rows) * size_t(cols));
    if (_isContinue)
        RestoreBoard(saved);
    else
        BuildNewBoard();
    // Each piece holds its own copy of its mesh, so the joins can be dropped.
    joins.clear();
}

// Builds row by row from the bottom, left to right. ShowOnlyCorners finds the corners by their
// index in the list, and the saved record keeps this order, so the loops must not be swapped.
void PieceGenerator::BuildNewBoard() {
    const Letters style = lettersOf(puzzleQuad);
    for (int y = 0; y < cols; ++y) {
        for (int x = 0; x < rows; ++x) {
            const CellLetters c = planCell(style, rightConnector, topConnector, x, y, rows, cols);
            left = std::string(1, c.left);
            right = std::string(1, c.right);
            top = std::string(1, c.top);
            bot = std::string(1, c.bot);
            pieceTag = c.border ? edgeTag : untagged;
            leftMesh = &EdgeTemplate(Side::Left, left[0]);
            rightMesh = &EdgeTemplate(Side::Right, right[0]);
            topMesh = &EdgeTemplate(Side::Top, top[0]);
            botMesh = &EdgeTemplate(Side::Bottom, bot[0]);

            // The name spells the sides as left, right, top, bottom. It goes into the saved
            // record, and RestoreBoard reads the letters back by these positions.
            PeiceScript& piece = ClonePiece(left + right + top + bot, pieceTag);
            piece.transform().setPosition(
                {startPosX + float(x), startPosY + float(y), createdDepth});
            CombineMeshes(*topMesh, *rightMesh, *botMesh, *leftMesh, *piece.mFilter, x, y);
            piece.InitPiece();
            pieces.emplace_back(&piece);
        }
    }
}

// An entry's index alone tells its home cell: with ten cells a side, entry 23 belongs at x = 3, y
// = 2. The saved position only says where the piece was left lying.
void PieceGenerator::RestoreBoard(const std::vector<SavedPiece>& saved) {
    const Letters style = lettersOf(puzzleQuad);
    int x = 0, y = 0;
    std::size_t outOfView = 0;
    for (const SavedPiece& entry : saved) {
        pieceTag = untagged;
        char letters[4];
        for (size_t k = 0; k < 4; ++k) {
            letters[k] = restoredLetter(style, entry.name, k);
            // One flat side makes a border piece, and letters that could not be read count as
            // flat.
            if (letters[k] == style.flat) pieceTag = edgeTag;
        }
        leftMesh = &EdgeTemplate(Side::Left, letters[0]);
        rightMesh = &EdgeTemplate(Side::Right, letters[1]);
        topMesh = &EdgeTemplate(Side::Top, letters[2]);
        botMesh = &EdgeTemplate(Side::Bottom, letters[3]);

        // The saved name is kept as it was read, even where a letter was replaced by flat, so the
        // next save writes the same code.
        PeiceScript& piece = ClonePiece(entry.name, pieceTag);
        const eng::Vec2 cell{startPosX + float(x), startPosY + float(y)};
        if (entry.readable && PeiceScript::InView(entry.position.xy())) {
            // The saved depth is not used; restored pieces start at the common one.
            piece.transform().setPosition({entry.position.x, entry.position.y, createdDepth});
            piece.transform().setLocalEulerAngles({0, 0, entry.rotation});
            piece.InitPieceForContinue(cell);
        } else {
            // Saved off the screen (another window shape, a damaged number): it could
            // never be dragged home from there.
            if (entry.readable) ++outOfView;
            piece.transform().setPosition({cell, createdDepth});
            piece.InitPieceLoose(cell, entry.readable ? entry.rotation : 0);
        }
        CombineMeshes(*topMesh, *rightMesh, *botMesh, *leftMesh, *piece.mFilter, x, y);
        piece.transform().setLocalScale(eng::Vec3::one() * pomozi);
        pieces.emplace_back(&piece);
        if (++x == cols) {
            x = 0;
            ++y;
        }
    }
    if (outOfView > 0)
        eng::logWarning("Saved record: " + std::to_string(outOfView) + " of " +
                        std::to_string(saved.size()) +
                        " pieces were saved off the screen; those pieces start loose");
}

// Switches the clone on whatever the template's own state, and requires both the script and its
// mesh filter, which the callers use without checking.
PeiceScript& PieceGenerator::ClonePiece(const std::string& name, const std::string& tag) {
    eng::SceneObject& clone = eng::instantiate(*piecePrefab, piecePrefab->parent());
    clone.name = name;
    clone.tag = tag;
    clone.setActive(true);
    PeiceScript* piece = clone.getComponent<PeiceScript>();
    if (!piece || !piece->mFilter) throw std::logic_error("The piece template lacks its parts");
    newPiece = piece;
    return *piece;
}

// Maps a letter and a side to a scene object. Only the handle asked for is checked, so a scene
// without the A/B/C templates can still build an I/R/U board.
eng::SceneObject& PieceGenerator::EdgeTemplate(Side side, char letter) const {
    // The four sides of a letter, in the order of Side: top, right, bottom, left.
    using Sides = std::array<const eng::Handle<eng::SceneObject>*, 4>;
    Sides sides;
    switch (letter) {
    case 'A':
        sides = {&topA, &rightA, &botA, &leftA};
        break;
    case 'B':
        sides = {&topB, &rightB, &botB, &leftB};
        break;
    case 'C':
        sides = {&topC, &rightC, &botC, &leftC};
        break;
    case 'I':
        sides = {&topI, &rightI, &botI, &leftI};
        break;
    case 'R':
        sides = {&topR, &rightR, &botR, &leftR};
        break;
    case 'U':
        sides = {&topU, &rightU, &botU, &leftU};
        break;
    default:
        throw std::logic_error(std::string("No edge templates for the letter ") + letter);
    }
    const eng::Handle<eng::SceneObject>& chosen = *sides[size_t(side)];
    if (!chosen)
        throw std::logic_error(std::string("The edge template of letter ") + letter +
                               " is missing from the scene");
    return *chosen;
}

void PieceGenerator::CombineMeshes(const eng::SceneObject& top, const eng::SceneObject& right,
                                   const eng::SceneObject& bot, const eng::SceneObject& left,
                                   eng::MeshFilter& target, int posX, int posY) {
    // The piece needs a copy of its own: mapPieceUv writes this cell's part of the picture into
    // the mesh, and a shared join would show the same part on every piece using it.
    auto mesh = std::make_shared<eng::Mesh>(JoinOf(top, right, bot, left));
    target.mesh = mesh;
    target.transform().setLocalScale(eng::Vec3::one() * pomozi);
    mapPieceUv(*mesh, cols, rows, uvOffset, posX, posY);
}

// Finds a join by the addresses of its four templates, or makes and keeps it. Three letters on
// four sides allow at most 81 combinations, so a plain search will do. The reference points into a
// growing vector: copy the mesh before the next call.
const eng::Mesh& PieceGenerator::JoinOf(const eng::SceneObject& top, const eng::SceneObject& right,
                                        const eng::SceneObject& bot, const eng::SceneObject& left) {
    const std::array<const eng::SceneObject*, 4> edges{&top, &right, &bot, &left};
    for (const EdgeJoin& join : joins)
        if (join.edges == edges) return join.mesh;
    for (size_t k = 0; k < 4; ++k) {
        auto* filter = edges[k]->getComponent<eng::MeshFilter>();
        combine[k] = {filter ? filter->mesh.get() : nullptr, PlacementOf(*edges[k])};
    }
    joins.push_back({edges, eng::combineMeshes(combine)});
    return joins.back().mesh;
}

// Measures a template on first use and then answers from the list. The returned reference lasts
// only until another template is added.
const eng::Mat4& PieceGenerator::PlacementOf(const eng::SceneObject& edge) {
    for (const auto& [object, matrix] : placements)
        if (object == &edge) return matrix;
    placements.emplace_back(&edge, edge.transform().localToWorldMatrix());
    return placements.back().second;
}

void PieceGenerator::DestroyAllPieces() {
    DestroyAllPiecesStatic();
}

// Empties the list along with the scene, so SavePices has to write its record before calling this.
void PieceGenerator::DestroyAllPiecesStatic() {
    BoardHost::save = false;
    // Hidden at once, so no press or drawing reaches a piece before it is gone at the frame's end.
    // Marked for removal first: a flight or a snap cut short by the hiding then writes no record.
    for (const eng::Handle<PeiceScript>& piece : pieces) {
        // A piece destroyed elsewhere leaves an empty handle in the list.
        if (!piece) continue;
        eng::destroy(piece->gameObject());
        piece->gameObject().setActive(false);
    }
    pieces.clear();
}

// The hint button names UseGeneralHint; the loading screen's set-up may name GenerateSplash.
const eng::Operations& PieceGenerator::operations() const {
    static const eng::Operations ops{
        eng::op("UseGeneralHint", &PieceGenerator::UseGeneralHint),
        eng::op("GenerateSplash", &PieceGenerator::GenerateSplash),
    };
    return ops;
}
