#pragma once
// Libraries the game opens by name rather than links (so a launch does not load them): finding
// their functions, typed from the library's own headers.
#include <dlfcn.h>

namespace eng {

// Sets `function` to the library's symbol `name`; false, leaving it as it was, when there is none.
template <class Function> bool findFunction(void* library, const char* name, Function& function) {
    void* symbol = dlsym(library, name);
    if (!symbol) return false;
    function = reinterpret_cast<Function>(symbol);
    return true;
}

} // namespace eng
