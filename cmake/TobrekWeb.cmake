# The browser build, compiled with Emscripten (scripts/web configures it with
# emcmake into build-web/): the portable core with the page's own services,
# the two programs as .wasm and .js, and the site they run in, laid out in
# build-web/site/ for any static web server. The language standard, build
# type and warnings come from the top-level file.

set(TOBREK_SITE ${CMAKE_BINARY_DIR}/site)

# Everything compiled for the page is optimised across files at the link:
# a smaller module, and one that reaches its first picture sooner, for
# less of it is compiled while the page starts.
add_compile_options(-flto)
add_link_options(-flto)

# ---- build tools, compiled for the build machine in a project of their own
include(cmake/TobrekHostTools.cmake)
tobrek_host_tools(tobrek_media_generator tobrek_icon_painter)

# ---- the core, with the page's implementations of its few system
# services (Data.ini in the local storage, the lookup among the site's
# files, no desktop shortcut).
include(cmake/TobrekCrossCore.cmake)
tobrek_cross_core(web/common/storage_files.cpp web/common/page_lookup.cpp web/common/page_shortcut.cpp)

# ---- the page layer both programs are built on: the window, its surface,
# text from the canvas, the controls and timers.
set(page_layer_sources
  rgba_surface.cpp canvas_glyph_painter.cpp page_events.cpp page_window.cpp page_timer.cpp
  page_controls.cpp)
list(TRANSFORM page_layer_sources PREPEND ${CMAKE_SOURCE_DIR}/web/common/)
add_library(tobrek_page STATIC ${page_layer_sources})
target_link_libraries(tobrek_page PUBLIC tobrek_common)

# ---- the explosion, compiled into the game
set(explosion_source ${CMAKE_BINARY_DIR}/resources/explosion_image.cpp)
add_custom_command(
  OUTPUT ${explosion_source}
  COMMAND ${media_generator} --explosion-source ${explosion_source}
  DEPENDS tobrek_host_tools ${media_generator}
  COMMENT "Synthesising the explosion"
  VERBATIM)
add_library(tobrek_explosion STATIC ${explosion_source})
target_include_directories(tobrek_explosion PUBLIC ${CMAKE_SOURCE_DIR})

# ---- the two programs. Asyncify lets a handler pause and let the page's
# events run without leaving the handler.
set(page_link_options
  -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
function(tobrek_page_program target output)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${TOBREK_SITE})
  target_link_options(${target} PRIVATE ${page_link_options})
endfunction()

add_executable(tobrek_game_program web/game/main.cpp web/game/game_page.cpp web/game/web_audio_devices.cpp
                                   web/game/web_wave_player.cpp)
target_link_libraries(tobrek_game_program PRIVATE tobrek_game_core tobrek_page tobrek_explosion)
tobrek_page_program(tobrek_game_program tobrek)

add_executable(tobrek_settings_program web/settings/main.cpp web/settings/settings_page.cpp
                                       web/settings/page_launcher.cpp)
target_link_libraries(tobrek_settings_program PRIVATE tobrek_settings_core tobrek_page)
tobrek_page_program(tobrek_settings_program settings)

include(cmake/TobrekWebSite.cmake)

# ---- tests: the site in headless Chromium (tests/web, driven by
# puppeteer-core, which scripts/test installs there with npm), the game
# held against the Linux build's, whose build folder
# TOBREK_LINUX_BUILD_DIR names (build/ beside the sources by default).
enable_testing()
set(web_tests
  game_test.mjs late_face_test.mjs offline_test.mjs settings_test.mjs sound_test.mjs)
list(TRANSFORM web_tests PREPEND ${CMAKE_SOURCE_DIR}/tests/web/)
foreach(test ${web_tests})
  get_filename_component(stem ${test} NAME_WE)
  add_test(NAME web.${stem} COMMAND ${TOBREK_NODE} --test ${test} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/web)
  set_tests_properties(web.${stem} PROPERTIES LABELS web TIMEOUT 180 ENVIRONMENT "TOBREK_SITE_DIR=${TOBREK_SITE}")
endforeach()
