// Operations named at a time that does not allow them (by a script, a message, a late delayed
// call): each one logs why and does nothing, so the store, the screens and the board stay as
// they were.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "home_work_fixture.h"
#include "platform/base/log.h"

namespace {

// A point in the game that a test first brings about. The name becomes the end of a test's name,
// so it may hold only letters, digits and underscores.
struct State {
    const char* name;
    // Takes the fixture as an argument because the states are built before any test object exists.
    std::function<void(HomeWorkFixture&)> reach;
};

const State gallery{"InTheGallery", [](HomeWorkFixture& t) { t.open(); }};
const State difficultyPanel{"OnTheDifficultyPanel", [](HomeWorkFixture& t) {
                                t.open();
                                t.pick(3);
                            }};
// Nine pieces with seven left loose: two are placed, so the board is under way but not complete.
const State inPlay{"InPlay", [](HomeWorkFixture& t) {
                       t.open();
                       t.startNine(3);
                       t.solve(7);
                   }};
// The wait after the last piece gives the completion menu time to come up; the snapshot must not
// be taken before it.
const State completionMenu{"OnTheCompletionMenu", [](HomeWorkFixture& t) {
                               t.open();
                               t.startNine(3);
                               t.solve();
                               t.stepSeconds(2.5);
                           }};

struct Case {
    const char* operation;
    State state;
};

// Flattens the table into one case per operation and state: the DiscardPuzzle row, with two
// states, gives two cases. A state left out of a row is simply not tried for that operation.
std::vector<Case> cases() {
    const struct {
        const char* operation;
        std::vector<State> refusedIn;
    } table[] = {
        {"ShowPuzzleDoneMenu", {gallery, difficultyPanel, inPlay, completionMenu}},
        {"ShowPuzzleDoneEffect", {gallery, inPlay, completionMenu}},
        {"ClosePuzzleDoneMenu", {gallery, difficultyPanel, inPlay}},
        {"NextPuzzleDone", {gallery, difficultyPanel, inPlay}},
        {"RestartPuzzlePuzzleDone", {gallery, difficultyPanel, inPlay}},
        {"SaveProgress", {gallery, difficultyPanel, completionMenu}},
        {"DontSaveProgress", {gallery, difficultyPanel, completionMenu}},
        {"DiscardPuzzle", {gallery, completionMenu}},
        {"RestartPuzzle", {gallery, difficultyPanel, completionMenu}},
        {"ShowSaveProgressMenu", {gallery, completionMenu}},
        {"ContinuePuzzle", {gallery, difficultyPanel, inPlay, completionMenu}},
        {"WatchVideoToUnlock", {gallery, difficultyPanel, inPlay, completionMenu}},
        {"UnlockImageAfterVideo", {gallery, inPlay, completionMenu}},
    };
    std::vector<Case> all;
    for (const auto& row : table)
        for (const State& state : row.refusedIn)
            all.push_back({row.operation, state});
    return all;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.operation << " " << c.state.name;
}

// What an operation done at the wrong time could change.
struct Snapshot {
    uint64_t storeVersion;
    std::vector<bool> shown;
    // Compared by address only and never read through.
    const void* session;
    int pieces, placed, picture;
    bool operator==(const Snapshot&) const = default;
};

class WrongTimeTest : public HomeWorkFixture, public ::testing::WithParamInterface<Case> {
  public:
    Snapshot snapshot() const {
        Snapshot s{eng::settings().version(), {}, control().play.session(), 0, 0,
                   control().picked.index};
        for (const char* path :
             {"MenuCanvas/imgSelection", "MenuCanvas/downMenu", "MenuCanvas/dificultPanel",
              "MenuCanvas/continuePuzzleMenu", "MenuCanvas/watchVideoPanel",
              "MenuCanvas/puzzleDoneMenu", "gameMenu", "gameMenu/GameCanvas/saveProgressPanel",
              "gameMenu/GameCanvas/discardQuestion", "gameMenu/GameCanvas/puzzleDoneEffect"})
            s.shown.push_back(shown(path));
        // With no board in play both counts stay 0, so a board that appears or goes away shows as
        // a difference too.
        if (const Board* b = control().play.boardInPlay()) {
            s.pieces = b->pieceCount();
            s.placed = b->piecesPlaced();
        }
        return s;
    }
};

TEST_P(WrongTimeTest, TheOperationLogsWhyAndDoesNothing) {
    const Case& c = GetParam();
    c.state.reach(*this);
    // A failed ASSERT inside a helper leaves only that helper; without this check the operation
    // would run in the wrong state.
    if (HasFatalFailure()) return;
    const Snapshot before = snapshot();
    // Capture starts after the state is reached, so messages logged on the way there cannot
    // satisfy the checks.
    eng::LogCapture log;
    control().call(c.operation);
    // One frame lets an effect put off to the next update show in the second snapshot.
    step();
    EXPECT_TRUE(log.contains(std::string(c.operation) + ": ")) << "refused in the log";
    EXPECT_TRUE(log.contains("nothing is done"));
    EXPECT_TRUE(snapshot() == before);
}

// Names join both parts, as in SaveProgressInTheGallery. They must be unique, so a state may stand
// only once in a row.
INSTANTIATE_TEST_SUITE_P(Operations, WrongTimeTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.operation) + info.param.state.name;
                         });

} // namespace
