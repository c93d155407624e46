# Every dependency comes from Debian's packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
# Only the headers: the game opens libcurl when it makes its first request.
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
# Case mapping, line breaking, bidirectional order and Arabic letter forms.
find_package(ICU REQUIRED COMPONENTS uc)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
# The orientation a camera writes into a photo's EXIF block.
pkg_check_modules(LIBEXIF REQUIRED IMPORTED_TARGET libexif)
# GDBus, for the desktop portal's file chooser and wallpaper.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
# Finds the fonts the texts are drawn with, as the desktop finds them.
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# Only the headers, and the library for the tests that ask the mixer itself: the game opens
# SDL_mixer when it opens its sound device.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer>=2.6.0)
# stb writes the generated pictures and the test fixtures, and resizes pictures in the game; the
# game reads with libpng and libjpeg.
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
if(JIGSAW_TESTS)
  find_package(GTest REQUIRED)
endif()
if(JIGSAW_BENCH)
  find_package(benchmark REQUIRED)
endif()
