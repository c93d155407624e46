# The browser build's libraries: those scripts/web/libs.sh builds into JIGSAW_WEB_PREFIX (the
# toolchain file makes find_package look there first). No libcurl (the browser's fetch answers
# HTTP), no GLib (no desktop portal), no fontconfig (the page's fonts lie at known places) and
# no threads: the libraries are built without them, and a threaded program needs headers a page
# served plainly cannot send.
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc data)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
pkg_check_modules(LIBEXIF REQUIRED IMPORTED_TARGET libexif)
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)
# stb's headers are the machine's own (header-only: nothing of them is built for another target).
find_path(STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include PATH_SUFFIXES stb REQUIRED
  NO_CMAKE_FIND_ROOT_PATH)
