# The core as the cross builds (Windows, the browser) take it: the same
# standard C++ as on Linux, listed by name, with the platform's own
# implementations of the core's few system services (Data.ini's file
# calls, the directory lookup, the desktop shortcut, ...) given as
# `platform_sources`. The freedesktop launcher files have no place there.
# Makes tobrek_common, tobrek_game_sound, tobrek_game_core and
# tobrek_settings_core.
function(tobrek_cross_core)
  add_library(tobrek_common STATIC ${TOBREK_COMMON_CORE_SOURCES} ${ARGN})
  target_include_directories(tobrek_common PUBLIC ${CMAKE_SOURCE_DIR})

  # Which sound calls the game makes when. The system folder is the
  # platform's own there, not the Linux data folder.
  add_library(tobrek_game_sound STATIC ${CMAKE_SOURCE_DIR}/game/sound/game_sound.cpp)
  target_link_libraries(tobrek_game_sound PUBLIC tobrek_common)

  add_library(tobrek_game_core STATIC ${TOBREK_GAME_CORE_SOURCES})
  target_link_libraries(tobrek_game_core PUBLIC tobrek_game_sound tobrek_common)

  add_library(tobrek_settings_core STATIC ${TOBREK_SETTINGS_CORE_SOURCES})
  target_link_libraries(tobrek_settings_core PUBLIC tobrek_common)
endfunction()
