# The browser build: Debian's emscripten, with the libraries that scripts/web/libs.sh builds
# (the last line it prints is their prefix):
#
#   cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
#     -DJIGSAW_WEB_PREFIX="$(scripts/web/libs.sh | tail -n 1)"
#
# find_package() finds the prefix's CMake packages first: SDL2 (SDL2::SDL2), SDL2_ttf
# (SDL2_ttf::SDL2_ttf-static), SDL2_mixer (SDL2_mixer::SDL2_mixer-static), freetype, harfbuzz,
# PNG, JPEG, ZLIB, SQLite3, pugixml, nlohmann_json, and ICU (the uc and data components: the
# common library is static, so ICU::data is linked with it). pkg-config sees only the prefix.
# SDL2_ttf and SDL2_mixer have no pkg-config files in a static build; their CMake packages link
# the libraries by path, which also keeps emcc from taking -lSDL2_mixer for its download-only
# port. The game's link still needs -fexceptions (its try/catch), -sALLOW_MEMORY_GROWTH=1 and
# its files (--preload-file or --embed-file).

set(JIGSAW_WEB_PREFIX "$ENV{JIGSAW_WEB_PREFIX}" CACHE PATH
  "The libraries built for the browser (the last line scripts/web/libs.sh prints)")
if(NOT EXISTS "${JIGSAW_WEB_PREFIX}/manifest.txt")
  message(FATAL_ERROR "JIGSAW_WEB_PREFIX (\"${JIGSAW_WEB_PREFIX}\") is not a prefix built by "
    "scripts/web/libs.sh; pass -DJIGSAW_WEB_PREFIX=\"$(scripts/web/libs.sh | tail -n 1)\"")
endif()
# The packages found are kept in the build folder's cache by path: a new prefix (a new key)
# needs a new build folder.
if(DEFINED CACHE{JIGSAW_WEB_PREFIX_FOUND} AND NOT JIGSAW_WEB_PREFIX_FOUND STREQUAL JIGSAW_WEB_PREFIX)
  message(FATAL_ERROR "This build folder found its libraries in ${JIGSAW_WEB_PREFIX_FOUND}, not "
    "in ${JIGSAW_WEB_PREFIX}: configure a new one")
endif()
set(JIGSAW_WEB_PREFIX_FOUND "${JIGSAW_WEB_PREFIX}" CACHE INTERNAL "")
# For the try-compiles, which read this file again.
set(ENV{JIGSAW_WEB_PREFIX} "${JIGSAW_WEB_PREFIX}")

execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE emscripten_root
  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "No emscripten: scripts/web/deps.sh installs Debian's")
endif()

# This machine's node has fetch, and emcc's output then takes itself for a page: try-runs need
# the flag (emscripten's default emulator passes one this node rejects, and every run answers 9).
find_program(JIGSAW_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${JIGSAW_NODE};--no-experimental-fetch")

# The prefix before emscripten's own sysroot, which holds an SDL2 of its download-only port.
set(CMAKE_FIND_ROOT_PATH "${JIGSAW_WEB_PREFIX}")
include("${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
set(ENV{PKG_CONFIG_LIBDIR} "${JIGSAW_WEB_PREFIX}/lib/pkgconfig:${JIGSAW_WEB_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# emcc's JavaScript optimiser, run when linking, loads acorn from Debian's node modules.
set(ENV{NODE_PATH} "/usr/share/nodejs")
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Debian's emscripten (libc++ 13) keeps the coroutine types in <experimental/coroutine>:
# WebCompat/coroutine names them in std, and clang then warns at each co_await that they come
# from std::experimental.
set(CMAKE_CXX_FLAGS_INIT "-isystem ${CMAKE_CURRENT_LIST_DIR}/WebCompat -Wno-deprecated-experimental-coroutine")

# Every program links the prefix's SDL, never emscripten's download-only port; SDL's audio calls
# two JavaScript helpers that emscripten leaves out unless asked for (named in a file: CMake
# escapes their $ twice on a command line); the HTML minifier of this emscripten crashes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sUSE_SDL=0 -sMINIFY_HTML=0 -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/WebLibraryFunctions.txt")
