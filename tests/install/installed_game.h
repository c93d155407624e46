#pragma once
// The game installed the way a player or a packager installs it, into a temporary prefix.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/opener.h"
#include "platform/temp_folder.h"

inline constexpr double installTimeoutSeconds = 120;

class InstalledGame : public ::testing::Test {
  protected:
    // `cmake --install` of the build into `prefix`.
    void install(const std::filesystem::path& prefix) {
        auto result = eng::runProgram(
            {JIGSAW_CMAKE, "--install", JIGSAW_BUILD_DIR, "--prefix", prefix.string()},
            installTimeoutSeconds);
        ASSERT_EQ(result.exitCode, 0) << "cmake --install failed";
    }

    // The installed file of the menu entry, icons or metadata under `prefix`/share.
    static std::filesystem::path shared(const std::filesystem::path& prefix,
                                        const std::string& relative) {
        return prefix / "share" / relative;
    }

    static std::string appId() { return JIGSAW_APP_ID; }
    static std::vector<int> iconSizes() { return {JIGSAW_ICON_SIZES}; }

    TempFolder folder;
    // Sanitized builds: the OpenGL driver's own leftovers are not the game's leaks and cannot be
    // told apart from them (see tests/sdl/driver_leaks.cpp).
    ScopedEnv driverLeaks{"LSAN_OPTIONS", "detect_leaks=0"};
};
