package=freetype
# Only the modules the game's fonts need (see freetype_modules.h). zlib is the prefix's own
# (FreeType's copy would clash with it in the game's link); no bzip2, PNG-bitmap or WOFF2 fonts.
build() {
  cp "$recipes/freetype_modules.h" "$source_dir/include/freetype/config/ftmodule.h"
  cmake_library -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
