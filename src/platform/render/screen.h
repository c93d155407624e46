#pragma once
// The size of the window the game draws into, in pixels.
namespace eng {

struct Screen {
    static int width();
    static int height();
    static void setSize(int width, int height);
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
};

} // namespace eng
