// Undo and redo on the play screen, on both boards, pressed on their buttons: each step of a
// sequence of moves (drags, turns, snaps, Spread) taken back and made again leaves the board as
// it was at that point of the sequence, with its stacking, its placed count, its stored record and
// its buttons; a new move drops the steps taken back; a snap under way ends before it is taken
// back; a completed puzzle takes nothing back; and a game killed after an undo continues from the
// undone board.
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/keyboard_pieces.h"
#include "board/puzzle_code.h"
#include "board/square/square_board.h"
#include "home_work_fixture.h"
#include "localisation/languages.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

constexpr int picture = 7;

enum class Kind { Jigsaw, Square };
enum class Op { Drag, Turn, Snap, SnapUnderWay, Spread, Undo, Redo };

struct Move {
    Op op;
    int piece = 0;
};

struct PieceState {
    eng::Vec2 at;
    float angle = 0;
    bool placed = false;
    // Which loose piece lies over which: the saved record keeps it.
    float depth = 0;
};
using BoardState = std::vector<PieceState>;

class UndoTest : public HomeWorkFixture {
  protected:
    Kind kind = Kind::Jigsaw;

    Board& played() const { return control().play.session()->board(); }
    DraggablePiece& piece(int i) const { return *played().pieces().at(size_t(i)); }
    float bodySize() const { return played().table().pieceSize; }

    // A new puzzle of nine pieces that turn, every piece set upright, so any of them may snap.
    void start(Kind k) {
        kind = k;
        control().picked.index = picture;
        control().choices.pieces = 9;
        if (k == Kind::Jigsaw) {
            control().choice.useRotToggle->setActive(true);
            control().call("SelectPuzzle");
        } else {
            control().choices.rotate = true;
            control().call("PlaySquareBoard", false);
        }
        step();
        for (const auto& p : played().pieces()) {
            p->transform().setLocalEulerAngles({0, 0, 0});
            p->turn = 0;
        }
    }

    std::string button(const char* name) const {
        return std::string(gameCanvas) + (kind == Kind::Jigsaw ? "OptionsBar" : "squareControls") +
               "/HistoryButtons/" + name;
    }
    bool usable(const char* name) const {
        return object(button(name)).getComponent<eng::Button>()->interactable;
    }

    std::string storedRecord() const {
        return StoredValue(played().recordKeys().pieces, picture).getString();
    }

    BoardState state() const {
        BoardState s;
        for (const auto& p : played().pieces())
            s.push_back({p->transform().position().xy(), p->transform().eulerAngles().z, p->inPlace,
                         p->transform().position().z});
        return s;
    }

    void expectState(const BoardState& expected) const {
        const BoardState now = state();
        ASSERT_EQ(now.size(), expected.size());
        int placed = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE("piece " + std::to_string(i));
            EXPECT_NEAR(now[i].at.x, expected[i].at.x, 1e-4f);
            EXPECT_NEAR(now[i].at.y, expected[i].at.y, 1e-4f);
            EXPECT_NEAR(now[i].angle, expected[i].angle, 1e-3f);
            EXPECT_EQ(now[i].placed, expected[i].placed);
            if (!expected[i].placed) {
                EXPECT_NEAR(now[i].depth, expected[i].depth, 1e-5f);
            }
            placed += expected[i].placed;
        }
        EXPECT_EQ(played().piecesPlaced(), placed);
    }

    static bool differs(const BoardState& a, const BoardState& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i].at == b[i].at) || std::fabs(a[i].angle - b[i].angle) > 1e-3f ||
                a[i].placed != b[i].placed)
                return true;
        return false;
    }

    void dragBy(DraggablePiece& p, eng::Vec2 worldDelta, bool wait = true) {
        const eng::Vec2 from = onScreen(p.transform().position());
        const eng::Vec2 to = onScreen(p.transform().position() + eng::Vec3{worldDelta, 0});
        input.press(from);
        step();
        for (int i = 1; i <= 4; ++i) {
            input.move(from + (to - from) * (float(i) / 4));
            step();
        }
        input.release(to);
        step();
        if (wait) stepSeconds(kind == Kind::Jigsaw ? 0.4 : 1.5);
    }

    // True when the move saves the puzzle.
    bool perform(const Move& m) {
        switch (m.op) {
        case Op::Drag: {
            // Towards the picture, a little over half a piece: never home, never under a bar.
            DraggablePiece& p = piece(m.piece);
            const eng::Vec2 at = p.transform().position().xy();
            dragBy(p, at * (-0.6f * bodySize() / eng::distance(at, {})), false);
            return false;
        }
        case Op::Turn: {
            const eng::Vec2 at = onScreen(piece(m.piece).transform().position());
            tapAt(at);
            return false;
        }
        case Op::Snap:
        case Op::SnapUnderWay: {
            DraggablePiece& p = piece(m.piece);
            dragBy(p, p.home.xy() - p.transform().position().xy(), m.op == Op::Snap);
            return true;
        }
        case Op::Spread:
            input.key({eng::Key::S});
            step();
            return true;
        case Op::Undo:
            tap(button("UndoButton"));
            return true;
        case Op::Redo:
            tap(button("RedoButton"));
            return true;
        }
        return false;
    }

    // The sequence played from a new puzzle, each step checked against the board as it was
    // after the same moves without the steps taken back.
    void play(const std::vector<Move>& moves) {
        start(kind);
        std::vector<BoardState> states{state()};
        size_t at = 0;
        std::string stored = storedRecord();
        for (size_t k = 0; k < moves.size(); ++k) {
            SCOPED_TRACE("step " + std::to_string(k + 1));
            const Move& m = moves[k];
            const size_t before = at;
            const bool saves = perform(m);
            if (m.op == Op::Undo) {
                at -= at > 0 ? 1 : 0;
            } else if (m.op == Op::Redo) {
                at += at + 1 < states.size() ? 1 : 0;
            } else {
                BoardState s = state();
                if (m.op == Op::SnapUnderWay) {
                    // Where the snap ends.
                    const DraggablePiece& p = piece(m.piece);
                    s[size_t(m.piece)] = {p.home.xy(), 0, true};
                }
                EXPECT_TRUE(differs(s, states[at])) << "the move moved nothing";
                states.resize(at + 1);
                states.push_back(s);
                at = states.size() - 1;
            }
            if (m.op != Op::SnapUnderWay) expectState(states[at]);
            const bool moved = (m.op != Op::Undo && m.op != Op::Redo) || at != before;
            if (saves && moved) stored = played().record();
            // A snap under way writes the record again as it ends, before the next step.
            if (m.op != Op::SnapUnderWay) {
                EXPECT_EQ(storedRecord(), stored);
            }
            if (kind == Kind::Jigsaw && saves && moved) {
                EXPECT_EQ(StoredValue(keys::savedData, picture).getString(),
                          std::to_string(played().piecesPlaced()) + "/9");
            }
            if (m.op != Op::SnapUnderWay) {
                EXPECT_EQ(usable("UndoButton"), at > 0);
                EXPECT_EQ(usable("RedoButton"), at + 1 < states.size());
            }
        }
    }
};

TEST_F(UndoTest, MoveSequencesTakenBackAndMadeAgainOnBothBoards) {
    const struct {
        const char* what;
        std::vector<Move> moves;
    } sequences[] = {
        {"a drag", {{Op::Drag, 0}, {Op::Undo}, {Op::Redo}}},
        {"a turn and a drag, and past either end",
         {{Op::Turn, 1},
          {Op::Drag, 2},
          {Op::Undo},
          {Op::Undo},
          {Op::Undo},
          {Op::Redo},
          {Op::Redo},
          {Op::Redo}}},
        {"a snap leaves its place for where the piece was picked up",
         {{Op::Drag, 3}, {Op::Snap, 3}, {Op::Undo}, {Op::Redo}, {Op::Undo}, {Op::Undo}}},
        {"a snap under way ends before it is taken back",
         {{Op::SnapUnderWay, 4}, {Op::Undo}, {Op::Redo}}},
        {"a Spread is one step of every piece it moved",
         {{Op::Snap, 5}, {Op::Spread}, {Op::Undo}, {Op::Undo}, {Op::Redo}, {Op::Redo}}},
        {"a new move after an undo drops the steps taken back",
         {{Op::Drag, 0},
          {Op::Drag, 1},
          {Op::Undo},
          {Op::Turn, 2},
          {Op::Redo},
          {Op::Undo},
          {Op::Undo},
          {Op::Redo},
          {Op::Redo}}},
    };
    open();
    for (Kind k : {Kind::Jigsaw, Kind::Square})
        for (const auto& s : sequences) {
            SCOPED_TRACE(std::string(k == Kind::Jigsaw ? "jigsaw: " : "square: ") + s.what);
            kind = k;
            play(s.moves);
        }
}

TEST_F(UndoTest, AHundredAndTenMovesAreAllTakenBack) {
    open();
    start(Kind::Jigsaw);
    const BoardState first = state();
    for (int i = 0; i < 110; ++i) {
        DraggablePiece& p = piece(i % 2);
        dragBy(p, {i % 4 < 2 ? 0.3f : -0.3f, 0}, false);
    }
    for (int i = 0; i < 110; ++i)
        tap(button("UndoButton"));
    expectState(first);
    EXPECT_FALSE(usable("UndoButton"));
}

// Ctrl+Z takes back, Ctrl+Shift+Z and Ctrl+Y make again, as the buttons do, also a move the
// keys made (a piece carried by the arrows, not yet dropped); not while a panel lies over the
// play screen.
TEST_F(UndoTest, TheKeysTakeBackAndMakeAgainAsTheButtonsDo) {
    open();
    start(Kind::Jigsaw);
    auto key = [this](eng::KeyPress press) {
        input.key(press);
        step();
    };
    const KeyboardPieces& keys = *board().gameObject().getComponent<KeyboardPieces>();
    key({eng::Key::Tab});
    DraggablePiece* p = keys.chosen();
    ASSERT_NE(p, nullptr);
    const eng::Vec2 from = p->transform().position().xy();
    key({eng::Key::Left, true});
    key({eng::Key::Left, true});
    const eng::Vec2 carried = p->transform().position().xy();
    ASSERT_FALSE(carried == from);

    const eng::KeyPress undo{eng::Key::Z, false, true}, redo{eng::Key::Z, true, true},
        redoY{eng::Key::Y, false, true};
    for (const eng::KeyPress& again : {redo, redoY}) {
        key(undo);
        EXPECT_TRUE(p->transform().position().xy() == from);
        key(again);
        EXPECT_TRUE(p->transform().position().xy() == carried);
    }
    tap(std::string(gameCanvas) + "OptionsBar/SettingsButton");
    ASSERT_NE(control().stack.top(), control().screens.gameMenu.get());
    key(undo);
    EXPECT_TRUE(p->transform().position().xy() == carried) << "the settings lie over the board";
}

// In Arabic the pill reads from the right: undo takes the right half with its arrow turned
// round; a language chosen during play turns it back.
TEST_F(UndoTest, RightToLeftTheButtonsReadTheOtherWay) {
    open();
    start(Kind::Jigsaw);
    // Where across the screen a button is drawn.
    auto x = [this](const std::string& path) {
        const eng::Rect r = object(path).getComponent<eng::RectTransform>()->screenRect();
        return r.x + r.width / 2;
    };
    auto glyph = [this](const char* name) {
        return object(button(name) + "/Glyph").getComponent<eng::Image>()->sprite;
    };
    // The part of the pill's picture the half drawn on the left shows: its rounded left end,
    // whatever that half does.
    auto leftEnd = [&] {
        const bool undoLeft = x(button("UndoButton")) < x(button("RedoButton"));
        return object(button(undoLeft ? "UndoButton" : "RedoButton"))
            .getComponent<eng::Image>()
            ->sprite->rect.x;
    };
    const auto back = glyph("UndoButton"), forward = glyph("RedoButton");
    ASSERT_LT(x(button("UndoButton")), x(button("RedoButton")));
    const auto roundedLeft = leftEnd();
    const int arabic = languageWithCode("local_ar")->index;
    for (int language : {arabic, 0}) {
        SCOPED_TRACE(language);
        // As the language choice makes it.
        StoredValue(keys::Wjezik).setInt(language);
        TextManager::GetInstance()->SetLanguage(std::string(languageAt(language)->code));
        step();
        const bool mirrored = language == arabic;
        EXPECT_EQ(x(button("UndoButton")) > x(button("RedoButton")), mirrored);
        EXPECT_EQ(leftEnd(), roundedLeft);
        EXPECT_EQ(glyph("UndoButton"), mirrored ? forward : back);
        EXPECT_EQ(glyph("RedoButton"), mirrored ? back : forward);
    }
}

// The last snap completes the puzzle: nothing is taken back after it.
TEST_F(UndoTest, NothingIsTakenBackOnceThePuzzleIsComplete) {
    open();
    start(Kind::Jigsaw);
    solve(1);
    DraggablePiece& last = lastLoose();
    dragBy(last, last.home.xy() - last.transform().position().xy());
    ASSERT_TRUE(played().complete());
    EXPECT_FALSE(usable("UndoButton"));
    EXPECT_FALSE(played().undo());
    EXPECT_TRUE(last.inPlace);
    EXPECT_EQ(played().piecesPlaced(), 9);
    stepSeconds(2.5);
    EXPECT_TRUE(shown(control().completion.puzzleDoneMenu));
    EXPECT_FALSE(StoredValue(keys::lastDificult, picture).exists());
}

// A snap taken back while something the history does not keep placed the other loose piece:
// made again, it places the last piece and completes the puzzle as the snap did.
TEST_F(UndoTest, AStepMadeAgainThatPlacesTheLastPieceCompletesThePuzzle) {
    open();
    start(Kind::Jigsaw);
    solve(2);
    DraggablePiece& a = lastLoose();
    dragBy(a, a.home.xy() - a.transform().position().xy());
    tap(button("UndoButton"));
    ASSERT_FALSE(a.inPlace);
    DraggablePiece* b = nullptr;
    for (const auto& p : played().pieces())
        if (!p->inPlace && p.get() != &a) b = p.get();
    ASSERT_NE(b, nullptr);
    b->transform().setPosition(b->home + eng::Vec3{0.05f, 0, -1});
    board().pieceDropped(*b);
    stepSeconds(0.4);
    ASSERT_EQ(played().piecesPlaced(), 8);

    tap(button("RedoButton"));
    EXPECT_TRUE(a.inPlace);
    EXPECT_TRUE(played().complete());
    EXPECT_EQ(StoredValue(keys::savedData, picture).getString(), "9/9");
    stepSeconds(2.5);
    EXPECT_TRUE(shown(control().completion.puzzleDoneMenu));
}

TEST_F(UndoTest, KilledAfterAnUndoTheStoreContinuesToTheUndoneBoard) {
    const auto file = folder / "killed.db";
    engine.setSettings(nullptr);
    for (int delayMs : {0, 60, 200}) {
        SCOPED_TRACE(std::to_string(delayMs) + " ms after the undo");
        std::filesystem::remove(file);
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            try {
                eng::LogCapture quiet;
                engine.setSettings(eng::SettingsStore::open(file));
                open();
                start(Kind::Jigsaw);
                DraggablePiece& p = piece(4);
                dragBy(p, p.home.xy() - p.transform().position().xy());
                tap(button("UndoButton"));
                // The undone board's record, as the game holds it.
                const std::string record = played().record() + "\n";
                if (write(report[1], record.data(), record.size()) != ssize_t(record.size()))
                    _exit(1);
                close(report[1]);
                for (;;)
                    step();
            } catch (...) {
            }
            _exit(1);
        }
        close(report[1]);
        std::string undone;
        char c = 0;
        while (read(report[0], &c, 1) == 1 && c != '\n')
            undone += c;
        close(report[0]);
        usleep(useconds_t(delayMs) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(undone.empty()) << "the game ended before its undo";

        engine.setSettings(eng::SettingsStore::open(file));
        EXPECT_EQ(StoredValue(keys::lastDificult, picture).getString(), undone);
        EXPECT_EQ(StoredValue(keys::savedData, picture).getString(), "0/9");
        open();
        control().picked.index = picture;
        control().call("ContinuePuzzle");
        step();
        EXPECT_EQ(played().piecesPlaced(), 0);
        const auto saved = readClassicRecord(picture);
        ASSERT_TRUE(saved);
        for (size_t i = 0; i < saved->size(); ++i)
            EXPECT_NEAR(
                eng::distance(piece(int(i)).transform().position().xy(), (*saved)[i].position.xy()),
                0, 1e-4f);
        engine.setSettings(nullptr);
    }
}

} // namespace
