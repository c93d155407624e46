#pragma once
// Libraries the game opens by name rather than links (so a launch does not load them), and their
// functions, typed from the library's own headers.
#include <dlfcn.h>

#include <string>
#include <utility>

namespace eng {

// Opens `file` local (its symbols stay out of the search of every library loaded after it) and
// finds the functions asked for. Found whole, it is never closed: such libraries keep global
// state for the rest of the run. With a function missing it is closed again, none having run.
class LibraryFunctions {
  public:
    // `name` is what messages call the library, e.g. "libcurl".
    LibraryFunctions(const char* file, const std::string& name)
        : file(file), library(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
        if (library) return;
        const char* why = dlerror();
        openError = "cannot open " + name + ": " + (why ? why : file);
    }
    LibraryFunctions(const LibraryFunctions&) = delete;
    LibraryFunctions& operator=(const LibraryFunctions&) = delete;

    // Sets `function` to the symbol, unless the library is missing or a function already was.
    template <class Function> void need(const char* symbol, Function& function) {
        if (!library || missing) return;
        if (void* found = dlsym(library, symbol))
            function = reinterpret_cast<Function>(found);
        else
            missing = symbol;
    }
    // Empty when the library opened with every function asked for, else why not; `expected`
    // says what the file should have been, e.g. "SDL_mixer 2.6 or later".
    std::string finish(const std::string& expected) {
        if (!library) return openError;
        if (!missing) return {};
        dlclose(library);
        library = nullptr;
        return std::string(file) + " is not " + expected + ": it has no " + missing;
    }

  private:
    const char* file;
    void* library;
    std::string openError;
    const char* missing = nullptr;
};

} // namespace eng
