# The Windows build, cross-compiled with mingw-w64 (cmake/mingw-w64-x86_64.cmake)
# and tested under Wine: the portable core with its Windows services, the
# Win32 front ends Tobrek.exe and 設定.exe, and their tests as .exe files.
# scripts/windows configures and builds it in build-windows/.
# The language standard, build type and warnings come from the top-level file.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Debian ships GoogleTest for other targets as sources only; it is built here
# with the same compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# The tests use its matchers too; forced, so that an older build folder
# that had them off takes them.
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Its debugging information would double the longest compile of the build.
target_compile_options(gtest PRIVATE -O1 -g0)
target_compile_options(gmock PRIVATE -O1 -g0)

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# Every .exe of this build runs under Wine in a private prefix kept here.
set(TOBREK_WINE_ROOT ${CMAKE_BINARY_DIR}/wine)
set(TOBREK_WINE_SUPPORT ${CMAKE_SOURCE_DIR}/tests/win32)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TOBREK_WINE_SUPPORT}/wine_run.sh ${TOBREK_WINE_ROOT})

# ---- The core, with the Windows implementations of its few system
# services (Data.ini's file calls, the directory lookup, the desktop
# shortcut, the executable's path).
include(cmake/TobrekCrossCore.cmake)
tobrek_cross_core(
  common/win32/settings_file_win32.cpp common/win32/win32_file_calls.cpp common/win32/directory_lookup_win32.cpp
  common/win32/shell_link_shortcut.cpp common/win32/executable_path.cpp common/win32/wide_text.cpp)
target_link_libraries(tobrek_common PUBLIC ole32 uuid shell32 advapi32)

# ---- The Win32 layer both front ends are built on: the window, the GDI
# surface, fonts and the standard controls.
set(win32_layer_sources
  surface_window.cpp window_dpi.cpp message_loop.cpp gdi_surface.cpp gdi_font.cpp win32_control.cpp win32_controls.cpp
  win32_scroll_bar.cpp win32_option_button.cpp win32_timer.cpp this_program.cpp accessible_name.cpp)
list(TRANSFORM win32_layer_sources PREPEND ${CMAKE_SOURCE_DIR}/common/win32/)
add_library(tobrek_win32 STATIC ${win32_layer_sources})
include(cmake/TobrekDelayLoad.cmake)
tobrek_delay_loaded(on_demand_libraries comctl32 oleacc oleaut32)
target_link_libraries(tobrek_win32 PUBLIC tobrek_common gdi32 user32 msimg32 ${on_demand_libraries})

# A Windows program: wWinMain entry, no console.
function(tobrek_windows_program target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_link_options(${target} PRIVATE -municode)
endfunction()

add_executable(tobrek_window_probe tests/win32/window_probe.cpp)
target_link_libraries(tobrek_window_probe PRIVATE tobrek_win32)
set_target_properties(tobrek_window_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
tobrek_windows_program(tobrek_window_probe)

# ---- Tests: one .exe per test file, each a CTest test run under Wine with
# one Wine server kept for the whole run.
enable_testing()
add_test(NAME wine.server.start COMMAND ${TOBREK_WINE_SUPPORT}/wine_server.sh ${TOBREK_WINE_ROOT} start)
add_test(NAME wine.server.stop COMMAND ${TOBREK_WINE_SUPPORT}/wine_server.sh ${TOBREK_WINE_ROOT} stop)
set_tests_properties(wine.server.start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine.server.stop PROPERTIES FIXTURES_CLEANUP wine)

# The shared main of the core's tests, as on Linux.
add_library(tobrek_test_main STATIC tests/support/test_main.cpp)
target_link_libraries(tobrek_test_main PUBLIC gtest gmock)
target_include_directories(tobrek_test_main PUBLIC ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
target_compile_definitions(tobrek_test_main PUBLIC
  TOBREK_SOURCE_DIR_DEFAULT="${CMAKE_SOURCE_DIR}" TOBREK_BINARY_DIR_DEFAULT="${CMAKE_BINARY_DIR}")

function(tobrek_windows_test source label)
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(folder ${folder} NAME)
  get_filename_component(stem ${source} NAME_WE)
  set(name ${folder}_${stem})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE tobrek_test_main ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${label}.${name} COMMAND ${name})
  set_tests_properties(${label}.${name} PROPERTIES LABELS ${label} FIXTURES_REQUIRED wine TIMEOUT 120)
endfunction()

# The core's tests. Left out: those of the POSIX file calls and of the
# freedesktop launchers (their Windows counterparts are in tests/win32), and
# the Linux data folder's.
foreach(test scaled_surface settings_codec settings_record)
  tobrek_windows_test(tests/common/${test}_test.cpp unit tobrek_common)
endforeach()
foreach(source ${TOBREK_GAME_CORE_TESTS})
  tobrek_windows_test(${source} unit tobrek_game_core)
endforeach()
tobrek_windows_test(tests/game/sound/game_sound_test.cpp unit tobrek_game_sound)
foreach(source ${TOBREK_SETTINGS_CORE_TESTS})
  tobrek_windows_test(${source} unit tobrek_settings_core)
endforeach()

# The Windows layer's own tests.
set(win32_tests
  code_page_test.cpp desktop_shortcut_test.cpp gdi_shapes_test.cpp gdi_surface_expectations_test.cpp
  gdi_surface_test.cpp seconds_since_midnight_test.cpp settings_file_test.cpp surface_window_test.cpp
  wide_text_test.cpp win32_controls_test.cpp)
list(TRANSFORM win32_tests PREPEND ${TOBREK_WINE_SUPPORT}/)
foreach(source ${win32_tests})
  tobrek_windows_test(${source} unit tobrek_win32 tobrek_game_core)
endforeach()
# Nine hours east of UTC in the notation of both Wine and the C runtime.
set_tests_properties(unit.win32_seconds_since_midnight_test PROPERTIES ENVIRONMENT TZ=JST-9)

# End-to-end tests drive the real programs under Wine in the X server of DISPLAY.
set(win32_e2e_tests
  game_window_test.sh package_test.sh screen_scale_test.sh settings_look_test.sh settings_program_test.sh
  window_probe_test.sh)
list(TRANSFORM win32_e2e_tests PREPEND ${TOBREK_WINE_SUPPORT}/)
foreach(script ${win32_e2e_tests})
  get_filename_component(stem ${script} NAME_WE)
  add_test(NAME e2e.${stem} COMMAND bash ${script})
  set_tests_properties(e2e.${stem} PROPERTIES
    LABELS e2e
    RUN_SERIAL TRUE
    TIMEOUT 120
    FIXTURES_REQUIRED wine
    ENVIRONMENT "TOBREK_BINARY_DIR=${CMAKE_BINARY_DIR};TOBREK_WINE_ROOT=${TOBREK_WINE_ROOT}")
endforeach()

# ---- sound, resources, game launch and Tobrek.exe: cmake/TobrekWindowsServices.cmake
include(${CMAKE_SOURCE_DIR}/cmake/TobrekWindowsServices.cmake)
# ---- 設定.exe: cmake/TobrekWindowsSettings.cmake
include(${CMAKE_SOURCE_DIR}/cmake/TobrekWindowsSettings.cmake)
# ---- the bare window of the first-frame measurement under Wine
add_subdirectory(${CMAKE_SOURCE_DIR}/bench/windows ${CMAKE_BINARY_DIR}/bench/windows)
# ---- both programs in one zip archive: cmake/TobrekWindowsZip.cmake
include(${CMAKE_SOURCE_DIR}/cmake/TobrekWindowsZip.cmake)
