// The game killed (kill -9) at random moments while a player places pieces:
// every store left behind must open whole, with a record that can be
// continued and a progress text that belongs to it.
#include "live_board.h"

#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/log.h"
#include "platform/temp_folder.h"
#include "progress/stored_keys.h"

namespace {

constexpr int kills = 20;
constexpr int side = 5;

// Whether the store in `file` is one a continue can use, and says why not.
std::string problemOf(eng::Engine& engine, const std::filesystem::path& file, int picture) {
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
    // The record is written as a piece snaps and again when it lies home, so a
    // piece counted placed may still be on its way in the record.
    const int counted = std::stoi(progress.substr(0, slash));
    if (counted != placed && counted != placed + 1)
        return "progress " + progress + " beside " + std::to_string(placed) + " placed pieces";
    return "";
}

} // namespace

TEST_F(LiveBoard, KilledAtRandomMomentsOfPlayEveryStoreStaysConsistent) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    std::mt19937 random(17);
    std::uniform_int_distribution<int> delayMs(5, 250);
    int consistent = 0, withRecord = 0;
    for (int round = 0; round < kills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::LogCapture quiet;
            engine.setSettings(eng::SettingsStore::open(file));
            for (;;) {
                newBoard(side, false);
                for (PeiceScript* piece : pieces())
                    if (!piece->isInPlace) dragHome(*piece);
            }
        }
        usleep(useconds_t(delayMs(random)) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string problem = problemOf(engine, file, picture);
        withRecord += StoredValue(keys::lastDificult, picture).exists();
        engine.setSettings(nullptr);
        EXPECT_EQ(problem, "") << "kill " << round + 1;
        consistent += problem.empty();
    }
    std::cout << consistent << " of " << kills << " stores consistent after kill -9, " << withRecord
              << " of them in the middle of a puzzle\n";
    RecordProperty("consistentStores", consistent);
    EXPECT_GT(withRecord, kills / 2) << "the kills came before any play";
}
