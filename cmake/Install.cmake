# Installing the game as desktop games are installed: the executable in bin/, its assets in
# share/jigsaw/, the menu entry, icons, metadata and manual page where the desktop and man look
# for them, and the licences and changelog in share/doc/jigsaw/. `cpack -G DEB` packs the same
# install as a Debian package, with the executable in /usr/games as Debian keeps games.
#
# Three components: `program` (the executable in bin/), `shared` (everything under share/),
# and `debian` (the executable in games/ and what only the Debian package holds), which a
# plain `cmake --install` leaves out.

# The licence the metadata and the package declare (SPDX); LICENSE holds its text.
set(JIGSAW_LICENSE "GPL-3.0-or-later")

target_compile_definitions(jigsaw_platform PRIVATE
  JIGSAW_INSTALLED_ASSETS="${JIGSAW_INSTALLED_ASSETS}")

install(TARGETS jigsaw RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(TARGETS jigsaw RUNTIME DESTINATION ${JIGSAW_PACKAGE_BINDIR} COMPONENT debian
  EXCLUDE_FROM_ALL)
# What dh_strip takes out of a packaged program besides its symbols: the compilers' names.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${JIGSAW_PACKAGE_BINDIR}/jigsaw\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/jigsaw.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME jigsaw
  COMPONENT debian EXCLUDE_FROM_ALL)

# The build's assets folder holds the generated and the copied hand-written assets alike; its
# stamp only tells the build that painting is done.
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION ${JIGSAW_DATA_SUBDIR}
  COMPONENT shared PATTERN "*.stamp" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${JIGSAW_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT shared)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${JIGSAW_APP_ID}.metainfo.xml.in
  ${JIGSAW_DESKTOP_OUT}/${JIGSAW_APP_ID}.metainfo.xml @ONLY)
install(FILES ${JIGSAW_DESKTOP_OUT}/${JIGSAW_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT shared)

set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${JIGSAW_DESKTOP_OUT}/icon.svg
  DESTINATION ${icon_theme}/scalable/apps RENAME ${JIGSAW_APP_ID}.svg COMPONENT shared)
foreach(size IN LISTS JIGSAW_ICON_SIZES)
  install(FILES ${JIGSAW_DESKTOP_OUT}/icon_${size}.png
    DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${JIGSAW_APP_ID}.png COMPONENT shared)
endforeach()

install(FILES ${JIGSAW_DESKTOP_OUT}/jigsaw.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
  COMPONENT shared)

# The licences (machine-readable, as Debian's copyright files are) and the changelog, in
# Debian's format and compressed as Debian ships changelogs: -n leaves the time out, so the
# same changelog packs the same.
set(changelog ${JIGSAW_DESKTOP_OUT}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9nc ${JIGSAW_CHANGELOG} > ${changelog}
  DEPENDS ${JIGSAW_CHANGELOG}
  COMMENT "Compressing the changelog")
add_custom_target(package_documents ALL DEPENDS ${changelog})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT shared)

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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "put pictures together piece by piece")
# Lines of at most 80 characters, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION [=[
A jigsaw puzzle game: pick a picture in the gallery, choose how many pieces
to cut it into (9 to 256), whether they start turned and one of two piece
shapes, and drag the pieces home. A clock times every puzzle, best times are
kept, and progress is saved after every placed piece.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The executable in games/ instead of bin/, beside everything under share/.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};shared;/"
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg reads gzip, xz and zstd alike, but Debian's tools and archive take gzip and xz only. xz
# on every core packs in half the time it takes on one.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 0)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core, libgl1, libegl1, libcurl4 (>= 7.85.0), libsdl2-mixer-2.0-0 (>= 2.6.0)")
# Chinese, Japanese and Korean texts, web links, choosing own pictures (the desktop portal's
# chooser, else zenity or kdialog), and a GL driver for hardware without one. EXIF, fontconfig
# and GDBus are linked, so the packing adds their packages to Depends.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-noto-cjk, xdg-utils, xdg-desktop-portal | zenity | kdialog, libgl1-mesa-dri")
# Read again when packing (cmake/PackageDepends.cmake.in).
set(CPACK_JIGSAW_INSTALLED_ASSETS ${JIGSAW_INSTALLED_ASSETS})
set(CPACK_JIGSAW_PACKAGED_ASSETS /usr/${JIGSAW_PACKAGE_BINDIR};/usr/${JIGSAW_DATA_SUBDIR})
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/CPackDepends.cmake
  INPUT ${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDepends.cmake)
include(CPack)
