// The game killed (kill -9) at random moments while a player places pieces: every store left
// behind must open whole, with a record that can be continued and a progress text that belongs
// to it.
#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "home_work_fixture.h"
#include "platform/base/log.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

constexpr int kills = 20;
constexpr int picture = 7;

class KillDuringPlayTest : public HomeWorkFixture {
  protected:
    // From the opening of the main scene on, puzzle after puzzle of 25 pieces of the picture,
    // each started as "play again" starts it and every piece the pointer reaches dragged home,
    // its snap waited out. After the first snap a byte goes to `snapped`, so the kill can come at
    // a random moment of play however slowly the build runs. Ends only by the kill (or, should
    // play fail, by leaving the process).
    [[noreturn]] void playForEver(const std::filesystem::path& file, int snapped) {
        try {
            eng::LogCapture quiet;
            engine.setSettings(eng::SettingsStore::open(file));
            StoredValue(keys::slika, picture + 1).setString(std::string(keys::unlocked));
            open();
            for (;;) {
                control().picked.index = picture;
                control().choices.pieces = 25;
                control().call("SelectPuzzle");
                for (const eng::Handle<DraggablePiece>& piece : board().pieces())
                    if (piece && !piece->inPlace && dropHome(*piece)) {
                        stepSeconds(0.3);
                        if (snapped >= 0 && write(snapped, "s", 1) == 1) {
                            close(snapped);
                            snapped = -1;
                        }
                    }
            }
        } catch (...) {
        }
        _exit(1);
    }
};

// Whether the store in `file` is one a continue can use, and says why not.
std::string problemOf(eng::Engine& engine, const std::filesystem::path& file) {
    eng::LogCapture log;
    engine.setSettings(eng::SettingsStore::open(file));
    if (log.contains("damaged") || log.contains("not a settings store")) return "damaged store";
    const StoredValue record(keys::lastDificult, picture);
    if (!record.exists()) return ""; // killed before the first snap
    const auto pieces = readClassicRecord(picture);
    if (!pieces) return "record cannot be continued";
    int placed = 0;
    for (const SavedPiece& piece : *pieces)
        placed += piece.position.z == 0 && piece.rotation == 0;
    const std::string progress = StoredValue(keys::savedData, picture).getString();
    const auto slash = progress.find('/');
    if (slash == std::string::npos) return "no progress text beside the record";
    if (std::stoi(progress.substr(slash + 1)) != int(pieces->size()))
        return "progress " + progress + " is of another board";
    // The record is written as a piece snaps and again when it lies home, so a piece counted
    // placed may still be on its way in the record.
    const int counted = std::stoi(progress.substr(0, slash));
    if (counted != placed && counted != placed + 1)
        return "progress " + progress + " beside " + std::to_string(placed) + " placed pieces";
    return "";
}

} // namespace

TEST_F(KillDuringPlayTest, KilledAtRandomMomentsOfPlayEveryStoreStaysConsistent) {
    const auto file = folder / "killed.db";
    // The test's own store is closed: only the killed game holds a store while it runs.
    engine.setSettings(nullptr);
    std::mt19937 random(17);
    std::uniform_int_distribution<int> delayMs(30, 200);
    int consistent = 0, withRecord = 0;
    for (int round = 0; round < kills; ++round) {
        int snapped[2];
        ASSERT_EQ(pipe(snapped), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(snapped[0]);
            playForEver(file, snapped[1]);
        }
        close(snapped[1]);
        char byte = 0;
        const bool played = read(snapped[0], &byte, 1) == 1;
        close(snapped[0]);
        usleep(useconds_t(delayMs(random)) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(played) << "the game ended before its first snap";
        const std::string problem = problemOf(engine, file);
        withRecord += StoredValue(keys::lastDificult, picture).exists();
        engine.setSettings(nullptr);
        EXPECT_EQ(problem, "") << "kill " << round + 1;
        consistent += problem.empty();
    }
    std::cout << consistent << " of " << kills << " stores consistent after kill -9, " << withRecord
              << " of them in the middle of a puzzle\n";
    RecordProperty("consistentStores", consistent);
    EXPECT_GT(withRecord, kills / 2) << "the kills came after the puzzles were done";
}
