/*
 * Checks which setting decides the data folder and the pictures folder when several are present.
 * Each test starts from a temporary home and adds one stronger source after another, expecting the
 * newest to win. For data the order upwards is HOME, XDG_DATA_HOME, JIGSAW_DATA and setDataFolder.
 */
#include "platform/files/data_folder.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using eng::dataFolder;
using eng::picturesFolder;

namespace {

class DataFolderTest : public ::testing::Test {
  protected:
    // Has to be declared first: homeEnv takes its path, and members are destroyed in reverse
    // order.
    TempFolder home;
    ScopedEnv homeEnv{"HOME", home.path.c_str()};
    ScopedEnv data{"JIGSAW_DATA", nullptr};
    ScopedEnv xdgData{"XDG_DATA_HOME", nullptr};
    ScopedEnv pictures{"JIGSAW_PICTURES", nullptr};
    ScopedEnv xdgConfig{"XDG_CONFIG_HOME", nullptr};
};

} // namespace

TEST_F(DataFolderTest, DataFolderFollowsTheEnvironmentAndIsCreated) {
    EXPECT_EQ(dataFolder(), home / ".local/share/jigsaw-puzzle");
    EXPECT_TRUE(fs::is_directory(home / ".local/share/jigsaw-puzzle"));
    {
        ScopedEnv relative{"XDG_DATA_HOME", "relative/data"}; // ignored, as XDG asks
        EXPECT_EQ(dataFolder(), home / ".local/share/jigsaw-puzzle");
    }
    const std::string xdg = (home / "xdg").string();
    ScopedEnv xdgSet{"XDG_DATA_HOME", xdg.c_str()};
    EXPECT_EQ(dataFolder(), home / "xdg/jigsaw-puzzle");
    EXPECT_TRUE(fs::is_directory(home / "xdg/jigsaw-puzzle"));

    const std::string own = (home / "own").string();
    // JIGSAW_DATA is used as it stands, without the "jigsaw-puzzle" that is added below
    // XDG_DATA_HOME.
    ScopedEnv ownSet{"JIGSAW_DATA", own.c_str()};
    EXPECT_EQ(dataFolder(), home / "own");

    eng::setDataFolder(home / "set");
    EXPECT_EQ(dataFolder(), home / "set");
    EXPECT_TRUE(fs::is_directory(home / "set"));
    // An empty path takes the override back, so the environment decides again, here and in later
    // tests.
    eng::setDataFolder({});
    EXPECT_EQ(dataFolder(), home / "own");
}

TEST_F(DataFolderTest, PicturesFolderComesFromUserDirs) {
    EXPECT_EQ(picturesFolder(), home / "Pictures");

    // Only the pictures entry matters. $HOME is expanded and the space is kept.
    home.write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\n"
                                         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                         "XDG_PICTURES_DIR=\"$HOME/Bilder/Urlaub 2024\"\n");
    EXPECT_EQ(picturesFolder(), home / "Bilder/Urlaub 2024");

    // The escaped quotes must come out as plain ones.
    home.write("cfg/user-dirs.dirs", "XDG_PICTURES_DIR=\"/srv/shared \\\"pics\\\"\"\n");
    const std::string config = (home / "cfg").string();
    ScopedEnv configSet{"XDG_CONFIG_HOME", config.c_str()};
    EXPECT_EQ(picturesFolder(), fs::path("/srv/shared \"pics\""));

    ScopedEnv picturesSet{"JIGSAW_PICTURES", "/tmp/test-pictures"};
    EXPECT_EQ(picturesFolder(), fs::path("/tmp/test-pictures"));
}
