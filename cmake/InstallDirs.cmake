# Where an install puts the game, and the name the desktop knows it by.
include(GNUInstallDirs)

# Reverse-DNS of the game's pages: the menu entry, icons and metadata are named after it.
set(JIGSAW_APP_ID org.example.jigsaw_puzzle.Jigsaw)
set(JIGSAW_ICON_SIZES 48 64 128 256 512)

# The release is the latest entry of packaging/changelog, the changelog the Debian package
# ships: its version is the game's, and its date is the one the manual page and the
# metadata give.
set(JIGSAW_CHANGELOG ${CMAKE_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${JIGSAW_CHANGELOG})
file(STRINGS ${JIGSAW_CHANGELOG} changelog_head LIMIT_COUNT 1)
file(STRINGS ${JIGSAW_CHANGELOG} changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^jigsaw \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: its latest entry (${changelog_head}) is not the "
    "game's version ${PROJECT_VERSION}; add an entry for it")
endif()
if(NOT changelog_trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in the latest entry's last line")
endif()
math(EXPR day "${CMAKE_MATCH_1} + 0")
set(year ${CMAKE_MATCH_3})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
foreach(part day month)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(JIGSAW_RELEASE_DATE ${year}-${month}-${day})

# The game's assets under PREFIX/share/jigsaw. The executable finds them relative to itself,
# so the prefix can be chosen at install time and an installed tree can be moved.
set(JIGSAW_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/jigsaw)
file(RELATIVE_PATH JIGSAW_INSTALLED_ASSETS
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/jigsaw)

# Debian keeps the programs of games in /usr/games: the package puts the game there, beside
# /usr/bin, so it finds its assets at the same place from there (checked when packing).
set(JIGSAW_PACKAGE_BINDIR games)

# The icons, menu entry, metadata, manual page and changelog, as the build makes them.
set(JIGSAW_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
