/*
 * Keeps the window's place as five integers in the settings store, the fullscreen flag as 1 or 0.
 */
#include "app/window_memory.h"

#include "progress/stored_keys.h"

std::optional<eng::sdl::WindowPlace> storedWindowPlace() {
    // Width and height decide whether a place was stored; the other three keys are read without a
    // check.
    if (!StoredValue(keys::windowWidth).exists() || !StoredValue(keys::windowHeight).exists())
        return std::nullopt;
    return eng::sdl::WindowPlace{
        {StoredValue(keys::windowX).getInt(), StoredValue(keys::windowY).getInt(),
         StoredValue(keys::windowWidth).getInt(), StoredValue(keys::windowHeight).getInt()},
        StoredValue(keys::windowFullscreen).getInt() == 1};
}

void storeWindowPlace(const eng::sdl::WindowPlace& place) {
    // An empty size writes nothing, so the place stored earlier stays whole.
    if (place.windowed.width < 1 || place.windowed.height < 1) return;
    StoredValue(keys::windowX).setInt(place.windowed.x);
    StoredValue(keys::windowY).setInt(place.windowed.y);
    StoredValue(keys::windowWidth).setInt(place.windowed.width);
    StoredValue(keys::windowHeight).setInt(place.windowed.height);
    StoredValue(keys::windowFullscreen).setInt(place.fullscreen ? 1 : 0);
}
