# The Windows build's sound, resources and game launch: the media devices
# and wave player, the Windows folder, the process launcher, and each
# program's resources (icons, the game's explosion) compiled with windres
# from files our own build tools make. Included at the end of
# TobrekWindows.cmake.
enable_language(RC)

# ---- build tools, compiled for the build machine in a project of their own
include(cmake/TobrekHostTools.cmake)
tobrek_host_tools(tobrek_media_generator tobrek_icon_painter tobrek_ico_packer)

# ---- what the resource scripts take in
set(TOBREK_WIN32_RESOURCES ${CMAKE_BINARY_DIR}/resources)
set(explosion_wav ${TOBREK_WIN32_RESOURCES}/explosion.wav)
add_custom_command(
  OUTPUT ${explosion_wav}
  COMMAND ${media_generator} --explosion-wav ${explosion_wav}
  DEPENDS tobrek_host_tools ${media_generator}
  COMMENT "Synthesising the explosion"
  VERBATIM)

# Each icon holds the pictures the painter draws for these sizes: the
# small and large icons at 100, 150 and 200 % and the folder views.
set(icon_sizes 16 24 32 48 64 256)
set(pictures ${TOBREK_WIN32_RESOURCES}/pictures)
set(tobrek_pictures)
set(settings_pictures)
foreach(size ${icon_sizes})
  list(APPEND tobrek_pictures ${pictures}/${size}x${size}/apps/tobrek.png)
  list(APPEND settings_pictures ${pictures}/${size}x${size}/apps/settings.png)
endforeach()
add_custom_command(
  OUTPUT ${tobrek_pictures} ${settings_pictures}
  COMMAND ${icon_painter} ${pictures} ${pictures} tobrek settings ${icon_sizes}
  DEPENDS tobrek_host_tools ${icon_painter}
  COMMENT "Drawing the icons"
  VERBATIM)
foreach(program tobrek settings)
  add_custom_command(
    OUTPUT ${TOBREK_WIN32_RESOURCES}/${program}.ico
    COMMAND ${ico_packer} ${TOBREK_WIN32_RESOURCES}/${program}.ico ${${program}_pictures}
    DEPENDS tobrek_host_tools ${ico_packer} ${${program}_pictures}
    COMMENT "Packing ${program}.ico"
    VERBATIM)
endforeach()

# ---- each program's resources, to be linked into its .exe: an object
# library, since a static one would leave resources nothing refers to behind.
# Both carry the same manifest and a version resource of the project's version.
configure_file(resources/win32/program_version.h.in ${TOBREK_WIN32_RESOURCES}/program_version.h @ONLY)
set(shared_resources
  "${TOBREK_WIN32_RESOURCES}/program_version.h;${CMAKE_SOURCE_DIR}/resources/win32/program_version.rc;${CMAKE_SOURCE_DIR}/resources/win32/program.manifest")
set_source_files_properties(resources/win32/tobrek.rc PROPERTIES
  OBJECT_DEPENDS "${TOBREK_WIN32_RESOURCES}/tobrek.ico;${explosion_wav};${shared_resources}")
set_source_files_properties(resources/win32/settings.rc PROPERTIES
  OBJECT_DEPENDS "${TOBREK_WIN32_RESOURCES}/settings.ico;${shared_resources}")
add_library(tobrek_game_resources OBJECT resources/win32/tobrek.rc resources/win32/explosion_resource_win32.cpp)
add_library(tobrek_settings_resources OBJECT resources/win32/settings.rc)
foreach(target tobrek_game_resources tobrek_settings_resources)
  # windres also looks for the files a script names in its include folders.
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${TOBREK_WIN32_RESOURCES}
                                                ${CMAKE_SOURCE_DIR}/resources/win32)
endforeach()

# ---- the game's sound and the settings program's launcher
add_library(tobrek_win32_sound STATIC game/win32/win32_media_devices.cpp game/win32/win32_wave_player.cpp
                                      game/win32/windows_folder.cpp)
# winmm loads the media drivers: not before the window shows.
tobrek_delay_loaded(sound_libraries winmm)
target_link_libraries(tobrek_win32_sound PUBLIC tobrek_win32 ${sound_libraries})

add_library(tobrek_win32_launcher STATIC settings/win32/process_launcher.cpp)
target_include_directories(tobrek_win32_launcher PUBLIC ${CMAKE_SOURCE_DIR})

# ---- tests, run under Wine like the others
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/game/win32_media_devices_test.cpp unit tobrek_win32_sound tobrek_game_sound)
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/game/win32_wave_player_test.cpp unit tobrek_win32_sound)
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/game/windows_folder_test.cpp unit tobrek_win32_sound)
# They play and open the explosion the build made.
add_dependencies(game_win32_media_devices_test tobrek_game_resources)
add_dependencies(game_win32_wave_player_test tobrek_game_resources)

# The launcher starts a probe that stands in for the game.
add_executable(launch_probe ${TOBREK_WINE_SUPPORT}/settings/launch_probe.cpp)
target_link_libraries(launch_probe PRIVATE tobrek_win32)
set_target_properties(launch_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
tobrek_windows_program(launch_probe)
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/settings/process_launcher_test.cpp unit tobrek_win32_launcher tobrek_win32)
add_dependencies(settings_process_launcher_test launch_probe)

# Each program's resources, linked into a test of their own.
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/resources/game_resources_test.cpp unit tobrek_game_resources tobrek_win32)
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/resources/settings_resources_test.cpp unit tobrek_settings_resources tobrek_win32)
# The manifest and version read back from both built programs.
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/resources/program_files_test.cpp unit tobrek_common version)
target_compile_definitions(resources_program_files_test PRIVATE TOBREK_PROJECT_VERSION="${PROJECT_VERSION}")
add_dependencies(resources_program_files_test tobrek_game_program tobrek_settings_program)
# The wave reader of the Linux build's sound tests; its media folder is not used here.
target_compile_definitions(resources_game_resources_test PRIVATE TOBREK_MEDIA_DIR="")

# ---- Tobrek.exe: the game's window on the core, with its resources
add_library(tobrek_game_win32 STATIC game/win32/game_window.cpp game/win32/mouse_buttons.cpp)
target_link_libraries(tobrek_game_win32 PUBLIC tobrek_game_core tobrek_win32)
add_executable(tobrek_game_program game/win32/main.cpp)
target_link_libraries(tobrek_game_program PRIVATE tobrek_game_win32 tobrek_win32_sound tobrek_game_resources)
set_target_properties(tobrek_game_program PROPERTIES OUTPUT_NAME Tobrek)
tobrek_windows_program(tobrek_game_program)
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/game/mouse_buttons_test.cpp unit tobrek_game_win32)
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/game/game_window_test.cpp unit tobrek_game_win32)
# The tile sheet on the GDI surface, held to the Qt build's expectations.
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/game/gdi_tile_sheet_test.cpp unit tobrek_game_core tobrek_win32)
tobrek_windows_test(${TOBREK_WINE_SUPPORT}/game/gdi_scaled_tile_sheet_test.cpp unit tobrek_game_core tobrek_win32)
