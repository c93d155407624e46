#include "platform/render/screen.h"

#include <atomic>

namespace eng {

namespace {
// The window sets them while the first screen is built beside it.
std::atomic<int> screenWidth{540};
std::atomic<int> screenHeight{960};
} // namespace

int Screen::width() {
    return screenWidth.load(std::memory_order_relaxed);
}
int Screen::height() {
    return screenHeight.load(std::memory_order_relaxed);
}

void Screen::setSize(int width, int height) {
    screenWidth.store(width > 0 ? width : 1, std::memory_order_relaxed);
    screenHeight.store(height > 0 ? height : 1, std::memory_order_relaxed);
}

} // namespace eng
