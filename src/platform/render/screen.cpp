/*
 * Keeps the window size and the two wishes in atomics at file scope. A wish that changes calls the
 * hook, if one is set; a new size does not.
 */
#include "platform/render/screen.h"

#include <atomic>

namespace eng {

namespace {
// The window sets them while the first screen is built beside it.
std::atomic<int> screenWidth{540};
std::atomic<int> screenHeight{960};
std::atomic<bool> wantFullscreen{false};
std::atomic<bool> puzzlePlaying{false};
std::atomic<void (*)()> requestHook{nullptr};

void request() {
    if (auto hook = requestHook.load()) hook();
}
} // namespace

int Screen::width() {
    return screenWidth.load(std::memory_order_relaxed);
}
int Screen::height() {
    return screenHeight.load(std::memory_order_relaxed);
}

void Screen::setSize(int width, int height) {
    // At least 1, so aspect() cannot divide by zero: setSize(800, 0) stores 800 x 1.
    screenWidth.store(width > 0 ? width : 1, std::memory_order_relaxed);
    screenHeight.store(height > 0 ? height : 1, std::memory_order_relaxed);
}

bool Screen::fullscreen() {
    return wantFullscreen.load();
}

void Screen::setFullscreen(bool on) {
    // The exchange stores and compares in one step, so repeating a wish makes no second request.
    if (wantFullscreen.exchange(on) != on) request();
}

void Screen::holdAwake(bool playing) {
    if (puzzlePlaying.exchange(playing) != playing) request();
}

bool Screen::playing() {
    return puzzlePlaying.load();
}

void Screen::setRequestHook(void (*hook)()) {
    requestHook.store(hook);
}

} // namespace eng
