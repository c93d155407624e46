package=harfbuzz
# The shaper with its FreeType functions, for SDL_ttf; no subsetter, no tools. Without threads,
# as everything here: harfbuzz would otherwise name them in its CMake and pkg-config files, and
# a static link would then ask for a threaded program.
build() {
  cmake_library -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON
}
