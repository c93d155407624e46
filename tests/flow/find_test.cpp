// Find on the play screen, pressed on its button, on both boards: the pieces it marks, read from
// the scene dump, are exactly the loose pieces shown that are more than a quarter covered or out
// of view; each press glides the view to a hidden piece not shown yet; one piece left is found
// wherever it lies; with nothing hidden a notice says so; and once the pulse ends the screen is
// as still as before.
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "board/piece_finder.h"
#include "board/square/square_board.h"
#include "home_work_fixture.h"
#include "platform/files/json.h"
#include "platform/frame/draw_list.h"
#include "platform/frame/frame_pacer.h"
#include "platform/frame/scene_dump.h"
#include "scenes/home_work/play_screen_look.h"

namespace {

constexpr int picture = 7;

enum class Kind { Jigsaw, Square };

// A piece of a dumped board, and what the dump shows of the view.
struct Dumped {
    std::string name;
    eng::Rect body;
    float z = 0;
    bool shown = false;
};
struct DumpedBoard {
    std::vector<Dumped> pieces;
    std::multiset<std::string> marks;
    eng::Rect playArea;
};

float overlap(const eng::Rect& a, const eng::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0;
}

// Public, so that tables of cases can name its steps.
class FindTest : public HomeWorkFixture {
  public:
    Kind kind = Kind::Jigsaw;

    Board& played() const { return control().play.session()->board(); }
    DraggablePiece& piece(int i) const { return *played().pieces().at(size_t(i)); }
    float body() const { return played().table().pieceSize; }
    PieceFinder& finder() const {
        return *object("gameMenu/Board/PieceFinder").getComponent<PieceFinder>();
    }

    PieceBoard& pieceBoard() const {
        if (kind == Kind::Jigsaw) return *control().play.jigsawBoard;
        return *control().play.squareBoard;
    }

    void start(Kind k, int pieces) {
        kind = k;
        control().picked.index = picture;
        control().choices.pieces = pieces;
        control().choices.rotate = false;
        if (k == Kind::Jigsaw) {
            control().choice.useRotToggle->setActive(false);
            control().call("SelectPuzzle");
        } else {
            control().call("PlaySquareBoard", false);
        }
        step();
    }

    void find() {
        tap(std::string(gameCanvas) + (kind == Kind::Jigsaw ? "OptionsBar" : "squareControls") +
            "/FindButton");
    }

    // Every piece but those listed placed on its place.
    void placeAllBut(const std::set<int>& loose) {
        for (int i = 0; i < played().pieceCount(); ++i) {
            if (loose.count(i)) continue;
            DraggablePiece& p = piece(i);
            p.transform().setPosition(p.home + eng::Vec3{0, 0, -1});
            pieceBoard().pieceDropped(p);
        }
        stepSeconds(1.5);
    }

    void edgesOnly() {
        played().showOnlyEdges();
        step();
    }
    // As near as the view comes: about three pieces across.
    void nearer() {
        played().showAllPieces();
        for (int i = 0; i < 8; ++i)
            control().play.boardView->ZoomIn();
        step();
    }

    std::multiset<std::string> namesOf(const std::set<int>& pieces) const {
        std::multiset<std::string> names;
        for (int i : pieces)
            names.insert(piece(i).gameObject().name);
        return names;
    }

    void lay(int i, eng::Vec2 atBodies, float z) {
        piece(i).transform().setPosition({atBodies * body(), z});
    }

    DumpedBoard dumped() const {
        const std::regex piecePath =
            kind == Kind::Jigsaw ? std::regex("gameMenu/Board/[A-Z]{4}")
                                 : std::regex("gameMenu/Board/PuzzleGeneratorQuad/preview/[0-9]+");
        const std::regex markPath("gameMenu/Board/PieceFinder/([^/]+)");
        const auto dump = eng::Json::parse(eng::dumpScenes());
        const float w = float(dump["window"]["width"].get<int>());
        const float h = float(dump["window"]["height"].get<int>());
        const float b = body();
        DumpedBoard out;
        std::smatch m;
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"]) {
                const std::string path = o["path"].get<std::string>();
                if (std::regex_match(path, m, markPath) && o["activeInHierarchy"].get<bool>())
                    out.marks.insert(m[1]);
                if (path == "gameMenu") {
                    const float s = o["camera"]["orthographicSize"].get<float>();
                    const float cx = o["position"][0].get<float>();
                    const float cy = o["position"][1].get<float>();
                    const float bottom = cy - s + 2 * s * playscreen::bottomBarShare;
                    const float top = cy + s - 2 * s * playscreen::topBarShare;
                    out.playArea = {cx - s * w / h, bottom, 2 * s * w / h, top - bottom};
                }
                if (!std::regex_match(path, piecePath)) continue;
                const float x = o["position"][0].get<float>(), y = o["position"][1].get<float>();
                out.pieces.push_back({o["name"].get<std::string>(),
                                      {x - b / 2, y - b / 2, b, b},
                                      o["position"][2].get<float>(),
                                      o["activeInHierarchy"].get<bool>()});
            }
        return out;
    }

    // The loose pieces shown more than a quarter covered by shown pieces nearer the camera (the
    // layouts here give each piece covers that do not overlap each other), or more than a
    // quarter out of the play area.
    std::multiset<std::string> expectedMarks(const DumpedBoard& d) const {
        std::multiset<std::string> out;
        const float area = body() * body();
        for (size_t i = 0; i < d.pieces.size(); ++i) {
            const Dumped& p = d.pieces[i];
            if (!p.shown || piece(int(i)).inPlace) continue;
            float covered = 0;
            // Drawn over it: nearer, or as near and later in the scene.
            for (size_t j = 0; j < d.pieces.size(); ++j) {
                const Dumped& q = d.pieces[j];
                if (j != i && q.shown && (q.z < p.z || (q.z == p.z && j > i)))
                    covered += overlap(p.body, q.body);
            }
            const bool outOfView = area - overlap(p.body, d.playArea) > area / 4;
            if (covered > area / 4 || outOfView) out.insert(p.name);
        }
        return out;
    }
};

TEST_F(FindTest, ItMarksExactlyTheLoosePiecesMoreThanAQuarterCoveredOrOutOfView) {
    open();
    for (Kind k : {Kind::Jigsaw, Kind::Square}) {
        SCOPED_TRACE(k == Kind::Jigsaw ? "jigsaw" : "square");
        start(k, 25);
        // Indexes of edge pieces on both boards, and 12 an inner one.
        placeAllBut({0, 1, 2, 3, 4, 5, 9, 10, 14, 12, 15});
        // Covered whole; a 30% cover; a 20% one; two of 15% either side; half under an inner
        // piece.
        lay(0, {-1, 2}, -1), lay(1, {-1, 2}, -1.1f);
        lay(2, {0.4f, 2}, -1), lay(3, {1.1f, 2}, -1.1f);
        lay(4, {-1.4f, 0.5f}, -1), lay(5, {-0.6f, 0.5f}, -1.1f);
        lay(9, {0, -1}, -1), lay(10, {-0.85f, -1}, -1.1f), lay(14, {0.85f, -1}, -1.11f);
        lay(15, {-0.5f, -2.5f}, -1), lay(12, {0, -2.5f}, -1.1f);
        step();

        // The pieces the layout hides, as the dump tells them; nearer, those out of view too.
        const struct {
            const char* what;
            void (FindTest::*before)();
            std::set<int> laidHidden;
        } passes[] = {
            {"the whole table in view", nullptr, {0, 2, 9, 15}},
            {"the edge filter on, which hides the cover of 15", &FindTest::edgesOnly, {0, 2, 9}},
            {"the view nearer", &FindTest::nearer, {}},
        };
        for (const auto& pass : passes) {
            SCOPED_TRACE(pass.what);
            if (pass.before) (this->*pass.before)();
            const DumpedBoard before = dumped();
            const std::multiset<std::string> expected = expectedMarks(before);
            if (pass.laidHidden.empty())
                EXPECT_GT(expected.size(), 4u) << "pieces out of view";
            else
                EXPECT_EQ(expected, namesOf(pass.laidHidden));
            find();
            EXPECT_EQ(dumped().marks, expected);
            stepSeconds(PieceFinder::pulseSeconds + 0.2);
            EXPECT_TRUE(dumped().marks.empty()) << "the marks go with the pulse";
        }
        played().showAllPieces();
    }
}

// Near, most pieces lie out of view: each press (of the button or F) shows one this round has
// not shown yet.
TEST_F(FindTest, EachPressGlidesTheViewToAHiddenPieceNotShownYet) {
    open();
    start(Kind::Jigsaw, 25);
    nearer();
    std::set<const DraggablePiece*> seen;
    for (int press = 1; press <= 6; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const eng::Vec2 before = control().play.boardView->centre();
        // The button, and the key F, in turn.
        if (press % 2) {
            find();
        } else {
            input.key({eng::Key::F});
            step();
        }
        const std::vector<DraggablePiece*> marked = finder().marked();
        ASSERT_FALSE(marked.empty());
        stepSeconds(PieceFinder::glideSeconds + 0.1);
        EXPECT_FALSE(control().play.boardView->centre() == before) << "the view glided";
        const eng::Rect area = control().play.boardView->playArea();
        int fresh = 0;
        for (const DraggablePiece* p : marked) {
            const eng::Vec2 at = p->transform().position().xy();
            const eng::Rect b{at.x - body() / 2, at.y - body() / 2, body(), body()};
            if (overlap(b, area) >= 0.75f * body() * body() && seen.insert(p).second) ++fresh;
        }
        EXPECT_GE(fresh, 1);
        stepSeconds(PieceFinder::pulseSeconds);
    }
}

TEST_F(FindTest, TheLastLoosePieceIsFoundWhereverItLies) {
    open();
    start(Kind::Jigsaw, 9);
    solve(1);
    DraggablePiece& last = lastLoose();
    // In plain view, uncovered.
    const eng::Rect area = control().play.boardView->playArea();
    last.transform().setPosition({area.center() + eng::Vec2{0, -1.5f * body()}, -2});
    step();
    find();
    EXPECT_EQ(finder().marked(), std::vector<DraggablePiece*>{&last});
    stepSeconds(PieceFinder::pulseSeconds + 0.2);

    // Far out of a near view: the view goes to it.
    nearer();
    const BoardTable table = played().table();
    last.transform().setPosition({table.half * 0.9f, -2});
    step();
    find();
    stepSeconds(PieceFinder::glideSeconds + 0.1);
    EXPECT_EQ(finder().marked(), std::vector<DraggablePiece*>{&last});
    EXPECT_TRUE(control().play.boardView->playArea().contains(last.transform().position().xy()));
}

TEST_F(FindTest, WithNothingHiddenANoticeSaysSoForAMoment) {
    open();
    start(Kind::Jigsaw, 9);
    input.key({eng::Key::S});
    step();
    const std::string notice = std::string(gameCanvas) + "findNotice";
    EXPECT_FALSE(shown(notice));
    find();
    EXPECT_TRUE(finder().marked().empty());
    EXPECT_TRUE(shown(notice));
    stepSeconds(2);
    EXPECT_FALSE(shown(notice));
}

// The pulse draws, then leaves the screen still: the frame pacer sees nothing change, and the
// picture is drawn from as many items as before.
TEST_F(FindTest, OnceThePulseEndsTheScreenIsStill) {
    open();
    start(Kind::Jigsaw, 9);
    input.key({eng::Key::S});
    step();
    piece(0).transform().setPosition(piece(1).transform().position() + eng::Vec3{0, 0, 0.5f});
    // The clock would change the screen each second.
    control().cancelInvoke("TimerTick");
    step();
    const size_t items = eng::buildDrawList().items.size();
    find();
    ASSERT_EQ(finder().marked(), std::vector<DraggablePiece*>{&piece(0)});
    eng::FramePacer pacer;
    EXPECT_TRUE(pacer.needsDrawing(eng::buildDrawList()));
    step();
    EXPECT_TRUE(pacer.needsDrawing(eng::buildDrawList())) << "the pulse moves";
    stepSeconds(PieceFinder::pulseSeconds + 0.1);
    const eng::DrawList after = eng::buildDrawList();
    EXPECT_EQ(after.items.size(), items);
    pacer.needsDrawing(after);
    for (int frame = 0; frame < 5; ++frame) {
        step();
        EXPECT_FALSE(pacer.needsDrawing(eng::buildDrawList()));
    }
}

} // namespace
