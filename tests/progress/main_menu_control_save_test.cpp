/*
 * Plays pieces home on a live board and compares what the settings store then holds with the board
 * itself. A save comes either from a snap or from a direct SaveProgres call, with the controller's
 * clock set by hand beforehand. One test opens the store's file a second time, so it reads what
 * reached the disk and not what the running engine remembers.
 */
#include "live_board.h"

#include "platform/temp_folder.h"

#include <chrono>

using namespace std::chrono_literals;

TEST_F(LiveBoard, EverySnapLeavesTheRecordMatchingTheBoard) {
    newBoard(7, false);
    control->timer = 61.4s;
    for (int placed = 1; placed <= 12; ++placed) {
        SCOPED_TRACE("snap " + std::to_string(placed));
        placePieces(1);
        EXPECT_EQ(storedRecord(), expectedRecord());
        EXPECT_EQ(eng::settings().getString("savedData7"), std::to_string(placed) + "/49");
        // Twelve drags step 264 frames, over four seconds, so this also relies on the clock not
        // advancing while the board is stepped.
        EXPECT_EQ(eng::settings().getInt("savedTime7"), 61);
    }
    EXPECT_EQ(eng::settings().getString("savedData7"), "12/49");
    EXPECT_EQ(eng::settings().getInt("player7"), 1);
    EXPECT_TRUE(MainMenuControl::save);
}

TEST_F(LiveBoard, AutosaveCommitsRecordAndCompanionsTogether) {
    TempFolder folder;
    engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
    newBoard(3, false);
    placePieces(1);
    PeiceScript& loose = *pieces()[8];
    ASSERT_FALSE(loose.isInPlace);
    // Moved without a drag, so no snap saves it: only the explicit SaveProgres below can put this
    // position in the record.
    loose.transform().setPosition({1.0f, 2.0f, -1.0f});
    control->timer = 90.5s;

    // Nothing flushes after the autosave here: what is on the disk is what a
    // crash right now would leave.
    control->SaveProgres();
    auto disk = eng::SettingsStore::open(folder / "settings.db");
    EXPECT_EQ(disk->getString("lastDificult7"), expectedRecord());
    EXPECT_EQ(disk->getString("savedData7"), "1/9");
    EXPECT_EQ(disk->getInt("savedTime7"), 90); // halves go to the even second
}

TEST_F(LiveBoard, ClockIsSavedToTheNearestSecond) {
    newBoard(3, false);
    const std::pair<std::chrono::duration<double>, int> cases[] = {
        {0s, 0}, {0.49s, 0}, {0.5s, 0}, {1.5s, 2}, {2.5s, 2}, {59.51s, 60}, {3600.2s, 3600}};
    for (auto [clock, seconds] : cases) {
        control->timer = clock;
        control->SaveProgres();
        EXPECT_EQ(eng::settings().getInt("savedTime7"), seconds) << clock.count();
    }
}
