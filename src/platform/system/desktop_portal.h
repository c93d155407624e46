#pragma once
// The desktop portal (xdg-desktop-portal) over the session's D-Bus, through GLib's GDBus: the
// way a program asks the desktop to show its own file chooser or to set the wallpaper, which
// also works from inside a sandbox. Every call blocks until the desktop answers, so make it
// off the main thread. A machine without a session bus answers Unavailable at once; a bus that
// is there but does not answer is given a second or two.
#include <string>
#include <vector>

namespace eng::portal {

struct Answer {
    enum class Status {
        Unavailable, // no session bus, no portal, or a portal without this part: ask otherwise
        Done,        // the player chose (the file chooser), or the desktop did it (wallpaper)
        Cancelled,   // the player closed the portal's dialog
        Failed,      // the portal answered with an error
    };
    Status status = Status::Unavailable;
    // The chosen files, as "file://" addresses.
    std::vector<std::string> uris;
    // Why it is not Done, for the log.
    std::string reason;
};

// A file chooser of pictures (PNG and JPEG) titled `title`, opening in `folder` when one is
// given (org.freedesktop.portal.FileChooser.OpenFile). Waits for the player for as long as
// the dialog is open.
Answer choosePicture(const std::string& title, const std::string& folder);

// org.freedesktop.portal.Wallpaper.SetWallpaperURI with a "file://" address; the desktop may
// show the picture first and let the player confirm.
Answer setWallpaper(const std::string& uri);

// The session bus's address, as the environment gives it (DBUS_SESSION_BUS_ADDRESS, else the
// bus socket in XDG_RUNTIME_DIR); empty when there is none, so no portal can answer.
std::string sessionBusAddress();

} // namespace eng::portal
