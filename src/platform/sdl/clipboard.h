#pragma once
// SDL's clipboard behind the engine's (platform/system/clipboard.h): on a desktop the desktop's
// own clipboard; with SDL's off-screen driver a clipboard of SDL's that lasts the run. Needs
// SDL's video, so it is put in place once the window is open, and taken out before it closes.
#include <memory>

#include "platform/system/clipboard.h"

namespace eng::sdl {

std::unique_ptr<Clipboard> desktopClipboard();

} // namespace eng::sdl
