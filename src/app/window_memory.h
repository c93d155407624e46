#pragma once
// The desktop window's place, kept in the settings store from one run to the next.
#include <optional>

#include "platform/sdl/window_place.h"

// Nothing before the first window closed.
std::optional<eng::sdl::WindowPlace> storedWindowPlace();
void storeWindowPlace(const eng::sdl::WindowPlace& place);
