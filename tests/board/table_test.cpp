// The table around a board: at the start of every count the game offers, on both boards, no
// loose piece is more than a quarter covered by another (read from the scene dump, as a bug
// report would show it), and each lies on the board's table; Spread lays the loose pieces out
// again without overlap, edge pieces nearest the picture, and leaves placed pieces alone.
#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "board/spread.h"
#include "board_scene.h"
#include "platform/files/json.h"
#include "platform/frame/scene_dump.h"

namespace {

// Every count the new-puzzle panel offers.
constexpr int offeredSides[] = {3, 4, 5, 7, 9, 11, 12, 14, 16, 18, 20, 24, 28, 32};

struct Square {
    eng::Vec2 at;
    float side;
};

float overlap(const Square& a, const Square& b) {
    const float w = std::min(a.at.x + a.side / 2, b.at.x + b.side / 2) -
                    std::max(a.at.x - a.side / 2, b.at.x - b.side / 2);
    const float h = std::min(a.at.y + a.side / 2, b.at.y + b.side / 2) -
                    std::max(a.at.y - a.side / 2, b.at.y - b.side / 2);
    return w > 0 && h > 0 ? w * h : 0;
}

// The largest share of a piece's body another piece covers.
float mostCovered(const std::vector<Square>& pieces) {
    float worst = 0;
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = 0; j < pieces.size(); ++j)
            if (i != j)
                worst = std::max(worst,
                                 overlap(pieces[i], pieces[j]) / (pieces[i].side * pieces[i].side));
    return worst;
}

} // namespace

template <class B> class TablePlay : public BothBoards<B> {
  protected:
    // How far from the middle the board's start strips lie: the jigsaw board's at 0.6 to 0.675
    // of its camera's size, the square board's at 1.17 to 1.3 times 0.6 of its camera's 12.
    float stripHeight() const {
        if constexpr (BothBoards<B>::isJigsaw)
            return this->camera->orthographicSize * 0.6375f;
        else
            return 12 * 0.6f * (1.17f + 1.3f) / 2;
    }

    // The loose pieces of the dumped scene, each as the square of its body.
    std::vector<Square> dumpedPieces() const {
        const std::regex piecePath =
            BothBoards<B>::isJigsaw
                ? std::regex("gameMenu/Board/[A-Z]{4}")
                : std::regex("gameMenu/Board/PuzzleGeneratorQuad/preview/[0-9]+");
        const auto dump = eng::Json::parse(eng::dumpScenes());
        std::vector<Square> out;
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"]) {
                if (!std::regex_match(o["path"].get<std::string>(), piecePath) ||
                    !o["activeInHierarchy"].get<bool>())
                    continue;
                const float scale = o["localScale"][0].get<float>();
                const float body =
                    BothBoards<B>::isJigsaw ? scale : this->board().table().pieceSize;
                out.push_back(
                    {{o["position"][0].get<float>(), o["position"][1].get<float>()}, body});
            }
        return out;
    }
};

using Boards = ::testing::Types<JigsawBoard, SquareBoard>;
TYPED_TEST_SUITE(TablePlay, Boards);

TYPED_TEST(TablePlay, AtTheStartOfEveryCountNoLoosePieceIsMoreThanAQuarterCovered) {
    for (int side : offeredSides) {
        SCOPED_TRACE(testing::Message() << side * side << " pieces");
        this->startNew(side, side % 2 == 0);
        const std::vector<Square> pieces = this->dumpedPieces();
        ASSERT_EQ(int(pieces.size()), side * side);
        EXPECT_LE(mostCovered(pieces), 0.25f);
        const BoardTable table = this->board().table();
        for (const Square& p : pieces) {
            EXPECT_LE(std::fabs(p.at.x) + p.side / 2, table.half.x);
            EXPECT_LE(std::fabs(p.at.y) + p.side / 2, table.half.y);
        }
    }
}

TYPED_TEST(TablePlay, SpreadLaysTheLoosePiecesOutEdgesNearestAndLeavesPlacedOnesAlone) {
    this->startNew(7);
    auto& all = this->pieces();
    // A heap: every loose piece on one spot; two placed.
    for (const auto& p : all)
        p->transform().setPosition({0.5f, 0.5f, -1});
    for (size_t placed : {size_t(0), size_t(24)}) {
        all[placed]->transform().setPosition(all[placed]->home);
        this->board().pieceDropped(*all[placed]);
        this->stepSeconds(1.5);
    }
    ASSERT_EQ(this->board().piecesPlaced(), 2);
    const int progressBefore = this->events.progress;
    this->board().spread();
    EXPECT_EQ(this->events.progress, progressBefore + 1) << "the record follows";
    EXPECT_LE(mostCovered(this->dumpedPieces()), 0.f + 1e-6f);
    for (size_t placed : {size_t(0), size_t(24)})
        EXPECT_EQ(all[placed]->transform().position().xy(), all[placed]->home.xy());
    // The edge pieces take the rows nearest the start strips; the inner ones come after them.
    auto fromStrip = [this](const DraggablePiece& p) {
        return std::fabs(std::fabs(p.transform().position().y) - this->stripHeight());
    };
    float farthestEdge = 0, nearestInner = 1e9f;
    for (const auto& p : all) {
        if (p->inPlace) continue;
        if (p->gameObject().tag == edgePieceTag)
            farthestEdge = std::max(farthestEdge, fromStrip(*p));
        else
            nearestInner = std::min(nearestInner, fromStrip(*p));
    }
    EXPECT_LE(farthestEdge, nearestInner + 1e-4f);
}
