/*
 * Keeps one borrowed loader pointer for the whole program, null until one is set.
 */
#include "platform/ui/font_loader.h"

namespace eng {

namespace {
FontLoader*& current() {
    static FontLoader* loader = nullptr;
    return loader;
}
} // namespace

void setFontLoader(FontLoader* loader) {
    current() = loader;
}

FontLoader* fontLoader() {
    return current();
}

} // namespace eng
