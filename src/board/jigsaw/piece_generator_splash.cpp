// The title puzzle: 100 pieces cut like a new board, for the loading screen.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/jigsaw/board_scale.h"
#include "board/jigsaw/piece_generator.h"
#include "board/jigsaw/seam_plan.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"

namespace {

constexpr int splashSide = 10;
constexpr float splashDepth = 1;
constexpr const char* splashPrefix = "splash";

} // namespace

// Follows the steps of a new board with local plans, scale and joins. It reads puzzleQuad for the
// edge style and leaves newSplashPiece at the last piece built.
void PieceGenerator::GenerateSplash() {
    if (!splashPiecePrefab || !splashParent)
        throw std::logic_error("The title puzzle needs its piece template and parent");
    // The title puzzle's own plan; nothing of a board in play is touched.
    const int side = splashSide;
    ConnectorPlan splashTop(side, side), splashRight(side, side);
    // The first cell's centre is at -4.5 and the last at 4.5, so the puzzle is centred on the
    // origin.
    const float start = 0.5f - float(side) * 0.5f;
    const float offset = 0.5f / float(side);
    // Stays 1 when there is no main camera. The board's own scale, pomozi, is not written.
    float scale = 1;
    if (const eng::Camera* view = eng::Camera::main()) boardScaleFor(double(view->aspect()), scale);

    struct Join {
        std::array<const eng::SceneObject*, 4> edges;
        eng::Mesh mesh;
    };
    std::vector<Join> joinsMade;
    // Makes each combination of edges once, as JoinOf does for a board. It returns the mesh by
    // value, so growth of the list cannot invalidate a result.
    auto joinOf = [&joinsMade](const std::array<const eng::SceneObject*, 4>& edges) {
        for (const Join& j : joinsMade)
            if (j.edges == edges) return j.mesh;
        std::array<eng::CombineInstance, 4> parts;
        for (size_t k = 0; k < 4; ++k) {
            auto* filter = edges[k]->getComponent<eng::MeshFilter>();
            parts[k] = {filter ? filter->mesh.get() : nullptr,
                        edges[k]->transform().localToWorldMatrix()};
        }
        joinsMade.push_back({edges, eng::combineMeshes(parts)});
        return joinsMade.back().mesh;
    };

    const Letters style = lettersOf(puzzleQuad);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const CellLetters c = planCell(style, splashRight, splashTop, x, y, side, side);
            // Top, right, bottom, left: the order is part of the key by which joinOf recognises a
            // combination.
            const std::array<const eng::SceneObject*, 4> edges{
                &EdgeTemplate(Side::Top, c.top), &EdgeTemplate(Side::Right, c.right),
                &EdgeTemplate(Side::Bottom, c.bot), &EdgeTemplate(Side::Left, c.left)};

            eng::SceneObject& piece = eng::instantiate(*splashPiecePrefab, splashParent.get());
            newSplashPiece = &piece;
            // After the six characters of the prefix come the letters in a board piece's order:
            // left, right, top, bottom.
            piece.name = splashPrefix + std::string{c.left, c.right, c.top, c.bot};
            // Where a board of this screen would put it, in the world: the pieces fly apart from
            // the world's origin.
            piece.transform().setPosition(
                {(start + float(x)) * scale, (start + float(y)) * scale, splashDepth});
            auto* holder = piece.getComponentInChildren<eng::MeshFilter>(true);
            if (!holder) throw std::logic_error("The title piece template has no mesh holder");
            // A separate mesh for each piece, since the next call writes this cell's picture
            // coordinates into it.
            auto mesh = std::make_shared<eng::Mesh>(joinOf(edges));
            mapPieceUv(*mesh, side, side, offset, x, y);
            holder->mesh = std::move(mesh);
            holder->transform().setLocalScale(eng::Vec3::one() * scale);
            // Comes last, so a clone of an inactive template appears only with its mesh, scale and
            // position set.
            piece.setActive(true);
            // Only the I/R/U style logs, one line for each of the 100 pieces.
            if (!puzzleQuad)
                eng::log("newSplashPiece.transform.localPosition : " +
                         eng::formatVec3(piece.transform().localPosition()));
        }
    }
}
