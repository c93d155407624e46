/*
 * Checks when writes reach the disk while FlushTogether objects are alive. Each test writes
 * through eng::settings(), the store SetUp gives the engine, and looks for the result with onDisk,
 * which opens the same file a second time. A flushSettings call inside a scope waits until the
 * outermost scope closes; outside one it acts at once.
 */
#include "progress/flush_together.h"

#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FlushTogetherTest : public ::testing::Test {
  protected:
    TempFolder folder;
    eng::Engine engine;
    void SetUp() override { engine.setSettings(eng::SettingsStore::open(file())); }
    std::filesystem::path file() const { return folder / "settings.db"; }
    // What a game started after a crash now would find.
    bool onDisk(const char* key) const { return eng::SettingsStore::open(file())->hasKey(key); }
};

} // namespace

TEST_F(FlushTogetherTest, FlushesOnceWhenTheLastSaveCloses) {
    {
        FlushTogether outer;
        eng::settings().setString("lastDificult1", "RRUA*(0.0, 0.0, 0.0)*0/");
        flushSettings();
        EXPECT_FALSE(onDisk("lastDificult1"));
        {
            FlushTogether inner;
            eng::settings().setString("savedData1", "0/1");
        }
        EXPECT_FALSE(onDisk("savedData1"));
        // Written after the flush was asked for, yet it must go out too, because the flush itself
        // happens only when outer closes.
        eng::settings().setInt("savedTime1", 3);
    }
    EXPECT_TRUE(onDisk("lastDificult1"));
    EXPECT_TRUE(onDisk("savedData1"));
    EXPECT_TRUE(onDisk("savedTime1"));

    flushSettings(); // outside a save: at once
    eng::settings().setInt("savedTime1", 4);
    flushSettings();
    EXPECT_EQ(eng::SettingsStore::open(file())->getInt("savedTime1"), 4);
}

TEST_F(FlushTogetherTest, WithoutAFlushRequestNothingIsFlushed) {
    {
        FlushTogether save;
        eng::settings().setInt("savedTime1", 3);
    }
    EXPECT_FALSE(onDisk("savedTime1"));
}

TEST_F(FlushTogetherTest, AHalfDoneSaveStaysOffTheDisk) {
    try {
        FlushTogether save;
        eng::settings().setString("lastDificult1", "RRUA*(0.0, 0.0, 0.0)*0/");
        flushSettings();
        throw std::runtime_error("failed before the companions");
    } catch (const std::runtime_error&) {
    }
    // Leaving the scope by an exception drops the waiting flush, though the value stays in the
    // live store.
    EXPECT_FALSE(onDisk("lastDificult1"));
    // The next save takes the pending write along.
    {
        FlushTogether save;
        flushSettings();
    }
    EXPECT_TRUE(onDisk("lastDificult1"));
}
