# Installing the game as desktop games are installed: the executable in bin/, its assets in
# share/jigsaw/, and the menu entry, icons, metadata and manual page where the desktop and
# man look for them. `cpack -G DEB` packs the same install as a Debian package.

# The licence the metadata and the package declare; no licence has been granted yet.
set(JIGSAW_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the game")

target_compile_definitions(jigsaw_platform PRIVATE
  JIGSAW_INSTALLED_ASSETS="${JIGSAW_INSTALLED_ASSETS}")

install(TARGETS jigsaw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build's assets folder holds the generated and the copied hand-written assets alike; its
# stamp only tells the build that painting is done.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${JIGSAW_DATA_SUBDIR}
  PATTERN "*.stamp" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${JIGSAW_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${JIGSAW_APP_ID}.metainfo.xml.in
  ${JIGSAW_DESKTOP_OUT}/${JIGSAW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${JIGSAW_DESKTOP_OUT}/${JIGSAW_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${JIGSAW_DESKTOP_OUT}/icon.svg
  DESTINATION ${icon_theme}/scalable/apps RENAME ${JIGSAW_APP_ID}.svg)
foreach(size IN LISTS JIGSAW_ICON_SIZES)
  install(FILES ${JIGSAW_DESKTOP_OUT}/icon_${size}.png
    DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${JIGSAW_APP_ID}.png)
endforeach()

install(FILES ${JIGSAW_DESKTOP_OUT}/jigsaw.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package. Its Depends are the packages of the libraries the executable links,
# added at packing time (cmake/PackageDepends.cmake.in), and what the game opens by name at
# run time: the fonts (Latin, Cyrillic and Greek; Arabic and Devanagari), OpenGL, which SDL
# loads itself, libcurl, which the game opens for its first HTTP request (7.85 is the first
# that takes the allowed protocols by name), and SDL_mixer, which it opens with its sound device
# (2.6 is the first that tells a music file's length).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jigsaw)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Jigsaw Puzzle developers <jigsaw@jigsaw-puzzle.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jigsaw puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
  "Pick a picture, choose how many pieces to cut it into (9 to 256), whether they start\nturned and one of two piece shapes, and drag the pieces home. A clock times every\npuzzle, best times are kept, and progress is saved after every placed piece.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The assets are pictures and sounds that hardly shrink: zstd packs them a little smaller than
# gzip, in two thirds of the time.
set(CPACK_DEBIAN_COMPRESSION_TYPE zstd)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://jigsaw-puzzle.example.org)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core, libgl1, libegl1, libcurl4 (>= 7.85.0), libsdl2-mixer-2.0-0 (>= 2.6.0)")
# Chinese, Japanese and Korean texts, web links, choosing own pictures (the desktop portal's
# chooser, else zenity or kdialog), and a GL driver for hardware without one. EXIF, fontconfig
# and GDBus are linked, so the packing adds their packages to Depends.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-noto-cjk, xdg-utils, xdg-desktop-portal | zenity | kdialog, libgl1-mesa-dri")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackDepends.cmake
  INPUT ${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDepends.cmake)
include(CPack)
