/*
 * Implements the engine's clipboard on SDL's text clipboard, handing callers copies that they own.
 */
#include "platform/sdl/clipboard.h"

#include <SDL.h>

#include "platform/base/log.h"

namespace eng::sdl {

namespace {

class SdlClipboard : public Clipboard {
  public:
    bool setText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        logWarning(std::string("Cannot put the text on the clipboard: ") + SDL_GetError());
        return false;
    }

    std::string text() override {
        // An empty result means either no text or a failed read.
        if (!SDL_HasClipboardText()) return {};
        char* held = SDL_GetClipboardText();
        if (!held) return {};
        // SDL allocated the buffer, so it is copied first and then released with SDL_free.
        std::string copy = held;
        SDL_free(held);
        return copy;
    }
};

} // namespace

std::unique_ptr<Clipboard> desktopClipboard() {
    return std::make_unique<SdlClipboard>();
}

} // namespace eng::sdl
