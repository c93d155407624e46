# The browser build's engine and game (src/CMakeLists.txt calls these under emscripten). The
# engine is the desktop's, less what a page does otherwise: platform/web answers HTTP by the
# page's request, opens addresses in a new tab, links SDL_mixer and has no font configuration.
# The game is jigsaw.html/.js/.wasm, its data (jigsaw.data, loaded before the start) and the
# full pictures fetched after the start, in ${CMAKE_BINARY_DIR}/site, with the page's manifest,
# icons and service worker (scripts/web/site.sh lays it out).
set(JIGSAW_WEB_ASSETS "" CACHE PATH
  "The assets folder of a desktop build: the generators of tools/ run natively")
set(JIGSAW_WEB_ICONS "" CACHE PATH "The icons a desktop build drew (its desktop/ folder)")
set(JIGSAW_WEB_FONTS "" CACHE PATH "The faces cut to the game's texts (scripts/web/fonts.sh)")

function(jigsaw_web_engine)
  jigsaw_layer(jigsaw_platform DIRS ${engine_dirs}
    EXCLUDE platform/system/curl_library.cpp platform/system/http.cpp
      platform/system/opener.cpp platform/system/desktop_portal.cpp
    DEPS SQLite::SQLite3 pugixml::pugixml nlohmann_json::nlohmann_json PNG::PNG JPEG::JPEG
      PkgConfig::LIBEXIF)
  # The page's assets are at /assets (JIGSAW_ASSETS); the desktop's place beside bin/ stays.
  target_compile_definitions(jigsaw_platform PRIVATE
    JIGSAW_INSTALLED_ASSETS="${JIGSAW_INSTALLED_ASSETS}")
  jigsaw_layer(jigsaw_sdl DIRS platform/sdl
    EXCLUDE platform/sdl/mixer_library.cpp platform/sdl/installed_fonts.cpp
    DEPS jigsaw_platform SDL2::SDL2 SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static
      ICU::uc ICU::data)
  jigsaw_layer(jigsaw_web DIRS platform/web DEPS jigsaw_sdl)
endfunction()

function(jigsaw_web_game)
  foreach(input JIGSAW_WEB_ASSETS JIGSAW_WEB_ICONS JIGSAW_WEB_FONTS)
    if(NOT IS_DIRECTORY "${${input}}")
      message(FATAL_ERROR "${input} (\"${${input}}\") is no folder: scripts/web.sh passes it")
    endif()
  endforeach()
  set(page ${CMAKE_SOURCE_DIR}/src/platform/web/page)
  set(site ${CMAKE_BINARY_DIR}/site)
  file(GLOB web_app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web_*.cpp)
  add_executable(jigsaw ${web_app_sources})
  target_link_libraries(jigsaw PRIVATE jigsaw_scenes jigsaw_web)
  jigsaw_strict(jigsaw)
  target_compile_definitions(jigsaw PRIVATE JIGSAW_VERSION="${PROJECT_VERSION}")
  set_target_properties(jigsaw PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${site}
    LINK_DEPENDS "${page}/shell.html;${page}/pre.js;${page}/library.js")
  # The data comes apart (jigsaw-data.js, before the game's script); the store's folder is kept
  # in IndexedDB; memory grows with the pictures of a board.
  target_link_options(jigsaw PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web -sEXIT_RUNTIME=0
    "-sEXPORTED_RUNTIME_METHODS=['ccall','UTF8ToString']"
    "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    --shell-file ${page}/shell.html --pre-js ${page}/pre.js --js-library ${page}/library.js)

  add_custom_target(web_site ALL
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/web/site.sh ${site} ${JIGSAW_WEB_ASSETS}
      ${JIGSAW_WEB_ICONS} ${JIGSAW_WEB_FONTS} ${page} ${CMAKE_BINARY_DIR}/data
    DEPENDS jigsaw
    COMMENT "Laying out the page, its data and its pictures"
    VERBATIM)
endfunction()
