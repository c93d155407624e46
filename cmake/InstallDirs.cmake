# Where an install puts the game, and the name the desktop knows it by.
include(GNUInstallDirs)

# Reverse-DNS of the game's pages: the menu entry, icons and metadata are named after it.
set(JIGSAW_APP_ID org.example.jigsaw_puzzle.Jigsaw)
set(JIGSAW_RELEASE_DATE 2026-12-23)
set(JIGSAW_ICON_SIZES 48 64 128 256 512)

# The game's assets under PREFIX/share/jigsaw. The executable finds them relative to itself,
# so the prefix can be chosen at install time and an installed tree can be moved.
set(JIGSAW_DATA_SUBDIR ${CMAKE_INSTALL_DATADIR}/jigsaw)
file(RELATIVE_PATH JIGSAW_INSTALLED_ASSETS
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/jigsaw)

# The icons, menu entry, metadata and manual page, as the build makes them.
set(JIGSAW_DESKTOP_OUT ${CMAKE_BINARY_DIR}/desktop)
