#pragma once
// Setting the desktop wallpaper. Where GNOME's background settings exist,
// gsettings sets the picture; anywhere else the picture opens in the
// desktop's viewer, from which the player can set it. Programs are started
// without a shell and waited for: call it off the main thread.
#include <filesystem>

// False when the picture is not a file or nothing could be started.
bool applyWallpaper(const std::filesystem::path& picture);
