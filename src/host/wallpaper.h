#pragma once
// Setting the desktop wallpaper: through the desktop portal where one answers (any desktop,
// sandboxed or not), else with the desktop's own setter: gsettings for GNOME and Cinnamon,
// plasma-apply-wallpaperimage for KDE Plasma, xfconf-query for Xfce. Where none of them
// applies the picture opens in the desktop's viewer, from which the player can set it.
// Programs are started without a shell and waited for, and the portal is waited for too:
// call it off the main thread. Nothing is tried without a desktop session (a display or a
// session bus): a setter would then take the picture and no desktop would show it.
#include <filesystem>

#include "platform/system/opener.h"

enum class WallpaperResult {
    set,
    inViewer,         // opened in the desktop's viewer, to be set from there
    declined,         // the player kept theirs, in the portal's dialog
    notAFile,         // the picture is not a regular file
    noDesktopSession, // no display and no session bus
    noTool,           // no setter took it, and no viewer could be started
};

// `viewerFailed` follows inViewer when the viewer then fails to start.
WallpaperResult applyWallpaper(const std::filesystem::path& picture,
                               eng::OpenerFailed viewerFailed = {});
