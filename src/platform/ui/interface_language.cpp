/*
 * Holds the one current language; interfaceLanguage returns a reference to it, so later changes
 * show through references already taken.
 */
#include "platform/ui/interface_language.h"

#include <utility>

namespace eng {

namespace {
InterfaceLanguage& current() {
    static InterfaceLanguage language;
    return language;
}
} // namespace

void setInterfaceLanguage(InterfaceLanguage language) {
    current() = std::move(language);
}

const InterfaceLanguage& interfaceLanguage() {
    return current();
}

} // namespace eng
