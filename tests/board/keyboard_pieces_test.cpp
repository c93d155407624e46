// Both boards played from the keyboard, through the engine's keyboard focus: choosing loose
// pieces in reading order, carrying them by steps, turning and dropping them, and a whole board
// solved by keys telling the game what the same board solved by the pointer tells it.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "board/keyboard_pieces.h"
#include "board_scene.h"
#include "platform/ui/keyboard_focus.h"

namespace {

template <class B> class KeyboardPlay : public BothBoards<B> {
  protected:
    void SetUp() override {
        BothBoards<B>::SetUp();
        addKeys();
    }
    // The boards' keys, their highlights and the scene's keyboard focus, as the play screen has
    // them.
    void addKeys() {
        for (PieceBoard* board :
             {static_cast<PieceBoard*>(this->jigsaw), static_cast<PieceBoard*>(this->square)}) {
            auto& keys = board->gameObject().template addComponent<KeyboardPieces>();
            keys.board = board;
            eng::SceneObject& glow = this->object("gameMenu/Board").addChild("Glow");
            glow.addComponent<eng::MeshFilter>();
            glow.addComponent<eng::MeshRenderer>().sharedMaterial =
                std::make_shared<eng::Material>();
            glow.setActive(false);
            keys.highlight = &glow;
            board->gameObject().template addComponent<eng::DefaultFocus>();
        }
        focus = &this->canvas->template addComponent<eng::KeyboardFocus>();
    }
    KeyboardPieces& keys() const {
        return *this->board().gameObject().template getComponent<KeyboardPieces>();
    }
    void key(eng::KeyPress press, int times = 1) {
        for (int i = 0; i < times; ++i) {
            this->input.key(press);
            this->step();
        }
    }
    // The chosen piece carried by arrows as near its place as the steps go.
    void carryHome() {
        DraggablePiece& p = *keys().chosen();
        const float step = this->board().keyStep();
        const eng::Vec2 d = p.home.xy() - p.transform().position().xy();
        for (auto [n, plus, minus] :
             {std::tuple{int(std::lround(d.x / step)), eng::Key::Right, eng::Key::Left},
              std::tuple{int(std::lround(d.y / step)), eng::Key::Up, eng::Key::Down}}) {
            const eng::Key way = n > 0 ? plus : minus;
            key({way, true}, std::abs(n) / 4);
            key({way}, std::abs(n) % 4);
        }
    }
    eng::KeyboardFocus* focus = nullptr;
};

using Boards = ::testing::Types<JigsawBoard, SquareBoard>;
TYPED_TEST_SUITE(KeyboardPlay, Boards);

// Rows from the top, each from the left; past the last, the focus goes on to the buttons.
TYPED_TEST(KeyboardPlay, TabChoosesTheLoosePiecesInReadingOrderAndLiftsEach) {
    this->startNew(3);
    eng::SceneObject& next = this->addButton({0, 0.9f}, {0.3f, 1});
    next.addComponent<eng::Button>();
    // Reading order 0 .. 4: piece k lies at places[order[k]]; pieces 5 .. 8 are placed.
    const eng::Vec2 places[] = {{-1.2f, 2}, {0.3f, 2.1f}, {1.2f, 1.9f}, {-0.4f, -1.8f}, {1, -2}};
    const int order[] = {3, 0, 4, 1, 2};
    for (size_t k = 0; k < 5; ++k)
        this->lay(this->piece(k), places[order[k]]);
    for (size_t k = 5; k < 9; ++k)
        this->piece(k).gameObject().setActive(false);

    this->key({eng::Key::Tab});
    ASSERT_EQ(this->focus->focused(), &this->board().gameObject());
    std::vector<DraggablePiece*> chosen{this->keys().chosen()};
    for (int i = 0; i < 4; ++i) {
        this->key({eng::Key::Tab});
        chosen.push_back(this->keys().chosen());
    }
    EXPECT_EQ(chosen,
              (std::vector<DraggablePiece*>{&this->piece(1), &this->piece(3), &this->piece(4),
                                            &this->piece(0), &this->piece(2)}));
    // Each choice lifted its piece in front of the one before, as a press does.
    EXPECT_EQ(this->events.presses, 5);
    EXPECT_NEAR(this->piece(2).transform().position().z, -1.005f, 1e-5f);
    this->key({eng::Key::Tab, true});
    EXPECT_EQ(this->keys().chosen(), &this->piece(0));

    // The highlight lies just behind the chosen piece, a tenth larger.
    const eng::SceneObject& glow = *this->keys().highlight;
    const eng::Transform& p = this->piece(0).transform();
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_EQ(glow.transform().position().xy(), p.position().xy());
    EXPECT_GT(glow.transform().position().z, p.position().z);
    EXPECT_NEAR(glow.transform().localScale().x, p.localScale().x * 1.1f, 1e-5f);

    this->key({eng::Key::Tab});
    this->key({eng::Key::Tab});
    EXPECT_EQ(this->focus->focused(), &next);
    EXPECT_FALSE(glow.activeSelf());
    this->key({eng::Key::Tab, true});
    EXPECT_EQ(this->keys().chosen(), &this->piece(2)) << "back in from the end";
}

TYPED_TEST(KeyboardPlay, ArrowsCarryTheChosenPieceByStepsButNotOverTheInterfaceOrOffTheTable) {
    this->startNew(3);
    this->alone(this->centre());
    this->lay(this->centre(), {0, 0});
    this->key({eng::Key::Tab});
    DraggablePiece& p = *this->keys().chosen();
    ASSERT_EQ(&p, &this->centre());
    const float step = this->board().keyStep();
    this->key({eng::Key::Right});
    this->key({eng::Key::Down, true});
    EXPECT_NEAR(p.transform().position().x, step, 1e-4f);
    EXPECT_NEAR(p.transform().position().y, -4 * step, 1e-4f);
    EXPECT_FALSE(p.inPlace) << "carrying is no drop";

    // A bar over the top fifth of the screen: the piece stops below it.
    this->addButton({0, 0.8f}, {1, 1});
    for (int i = 0; i < 200; ++i)
        this->key({eng::Key::Up, true});
    EXPECT_LT(this->screenOf(p).y, 0.8f * 960);
    EXPECT_GT(this->screenOf(p).y,
              0.8f * 960 - 4 * step * 960 / 2 / this->camera->orthographicSize);
    for (int i = 0; i < 200; ++i)
        this->key({eng::Key::Left, true});
    const float tableEdge = -this->played().table().half.x;
    EXPECT_GE(p.transform().position().x, tableEdge);
    EXPECT_LT(p.transform().position().x, tableEdge + 4 * step);
    // Ctrl picks a piece, it does not carry one.
    const eng::Vec3 before = p.transform().position();
    this->key({eng::Key::Right, false, true});
    EXPECT_EQ(p.transform().position(), before);
}

TYPED_TEST(KeyboardPlay, SpaceAndRTurnAQuarterWhenRotationIsOnAndTheUprightTurnAtHomePlaces) {
    this->startNew(3, true);
    DraggablePiece& p = this->centre();
    this->alone(p);
    this->lay(p, p.home.xy() + eng::Vec2{0.1f, 0}, 180);
    this->key({eng::Key::Tab});
    this->key({eng::Key::R});
    EXPECT_EQ(p.transform().eulerAngles().z, 270);
    EXPECT_FALSE(p.inPlace);
    this->key({eng::Key::Space});
    EXPECT_TRUE(p.inPlace);
    EXPECT_EQ(this->events.heard(BoardSound::PieceTurned), 2);
    EXPECT_FALSE(this->keys().highlight->activeSelf()) << "nothing loose is left to show";

    // Without rotation the tap only tests the place.
    this->startNew(3);
    DraggablePiece& q = this->centre();
    this->alone(q);
    this->lay(q, q.home.xy() + eng::Vec2{0.1f, 0});
    this->key({eng::Key::Tab});
    this->key({eng::Key::Space});
    EXPECT_TRUE(q.inPlace);
    EXPECT_EQ(q.transform().eulerAngles().z, 0);
}

// The keys make the pointer's moves: solved either way, a board tells the game the same.
TYPED_TEST(KeyboardPlay, ABoardSolvedByKeysTellsTheGameWhatThePointerWould) {
    auto anyLoose = [this] {
        for (const auto& q : this->pieces())
            if (!q->inPlace) return true;
        return false;
    };
    auto solveByKeys = [this, anyLoose] {
        this->key({eng::Key::Tab});
        for (int moves = 0; anyLoose(); ++moves) {
            ASSERT_LT(moves, 90) << "the board does not get solved";
            DraggablePiece* p = this->keys().chosen();
            ASSERT_NE(p, nullptr);
            this->carryHome();
            for (int turns = 0; turns < 4 && !p->inPlace && !p->unturned(); ++turns)
                this->key({eng::Key::R});
            if (!p->inPlace) this->key({eng::Key::Return});
            this->stepSeconds(0.3);
            EXPECT_TRUE(p->inPlace) << p->gameObject().name;
        }
    };
    auto solveByPointer = [this, anyLoose] {
        while (anyLoose()) {
            DraggablePiece* p = nullptr;
            for (const auto& q : this->pieces())
                if (!q->inPlace) p = q.get();
            this->alone(*p);
            for (int taps = 0; taps < 4 && !p->unturned(); ++taps)
                this->tap(*p);
            if (!p->inPlace) this->dragTo(*p, p->home, 4);
            this->stepSeconds(0.3);
            for (const auto& q : this->pieces())
                q->gameObject().setActive(true);
        }
    };
    struct Told {
        int progress, turned, inPlace, done;
        size_t completions;
        std::string record;
    };
    auto solve = [this](auto way) {
        eng::Random::seed(5);
        this->events = {};
        this->startNew(3, true);
        way();
        this->stepSeconds(2.5);
        const HeardEvents& e = this->events;
        return Told{e.progress,
                    e.heard(BoardSound::PieceTurned),
                    e.heard(BoardSound::PieceInPlace),
                    e.heard(BoardSound::BoardDone),
                    e.completions.size(),
                    e.records.empty() ? "" : e.records.back()};
    };
    const Told keys = solve(solveByKeys);
    const Told pointer = solve(solveByPointer);
    EXPECT_EQ(keys.completions, 1u);
    EXPECT_EQ(keys.inPlace, 9);
    EXPECT_EQ(keys.done, 1);
    EXPECT_EQ(keys.progress, pointer.progress);
    EXPECT_EQ(keys.turned, pointer.turned);
    EXPECT_EQ(keys.inPlace, pointer.inPlace);
    EXPECT_EQ(keys.done, pointer.done);
    EXPECT_EQ(keys.completions, pointer.completions);
    EXPECT_EQ(keys.record, pointer.record);
}

} // namespace
