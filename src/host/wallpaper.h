#pragma once
// Setting the desktop wallpaper: through the desktop portal where one answers (any desktop,
// sandboxed or not), else with the desktop's own setter: gsettings for GNOME and Cinnamon,
// plasma-apply-wallpaperimage for KDE Plasma, xfconf-query for Xfce. Where none of them
// applies the picture opens in the desktop's viewer, from which the player can set it.
// Programs are started without a shell and waited for, and the portal is waited for too:
// call it off the main thread.
#include <filesystem>

// False when the picture is not a file, the player declined in the portal's dialog, or
// nothing could be started.
bool applyWallpaper(const std::filesystem::path& picture);
