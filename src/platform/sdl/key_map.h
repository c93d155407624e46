#pragma once
// SDL's keys as the engine's: the key by its meaning in the player's layout (SDL's key code,
// so R is the key that types an r), the modifiers held, and whether a held key sent it again.
// Keys the game has no use for come out as nothing.
#include <optional>

#include "platform/ui/keys.h"

struct SDL_KeyboardEvent;

namespace eng::sdl {

std::optional<KeyPress> engineKey(const SDL_KeyboardEvent& event);

} // namespace eng::sdl
