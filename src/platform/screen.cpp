/*
 * Keeps one size for the whole program, 540 by 960 until setSize changes it.
 */
#include "platform/screen.h"

namespace eng {

namespace {
int screenWidth = 540;
int screenHeight = 960;
} // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}

void Screen::setSize(int width, int height) {
    // Zero or negative becomes 1.
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

} // namespace eng
