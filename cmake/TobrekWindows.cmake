# The Windows build, cross-compiled with mingw-w64 (cmake/mingw-w64-x86_64.cmake)
# and tested under Wine: the parts of the core that are standard C++, their
# tests as .exe files, and the Win32 window layer with its probe program.
# scripts/windows configures and builds it in build-windows/.
# The language standard, build type and warnings come from the top-level file.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Debian ships GoogleTest for other targets as sources only; it is built here
# with the same compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Its debugging information would double the longest compile of the build.
target_compile_options(gtest PRIVATE -O1 -g0)

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

# Every .exe of this build runs under Wine in a private prefix kept here.
set(TOBREK_WINE_ROOT ${CMAKE_BINARY_DIR}/wine)
set(TOBREK_WINE_SUPPORT ${CMAKE_SOURCE_DIR}/tests/win32)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TOBREK_WINE_SUPPORT}/wine_run.sh ${TOBREK_WINE_ROOT})

add_library(tobrek_board STATIC game/board.cpp game/random_source.cpp)
target_include_directories(tobrek_board PUBLIC ${CMAKE_SOURCE_DIR})

add_library(tobrek_settings_record STATIC common/settings_record.cpp common/settings_codec.cpp)
target_include_directories(tobrek_settings_record PUBLIC ${CMAKE_SOURCE_DIR})

# The Win32 layer the front ends are built on: window, off-screen picture, fonts.
add_library(tobrek_win32 STATIC common/win32/surface_window.cpp common/win32/gdi_surface.cpp
                                common/win32/gdi_font.cpp common/win32/wide_text.cpp
                                common/win32/executable_path.cpp)
target_include_directories(tobrek_win32 PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(tobrek_win32 PUBLIC gdi32 user32)

# A Windows program: wWinMain entry, no console.
function(tobrek_windows_program target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  target_link_options(${target} PRIVATE -municode)
endfunction()

add_executable(tobrek_window_probe tests/win32/window_probe.cpp)
target_link_libraries(tobrek_window_probe PRIVATE tobrek_win32 shell32)
set_target_properties(tobrek_window_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
tobrek_windows_program(tobrek_window_probe)

# Tests: one .exe per test file, each a CTest test run under Wine with one
# Wine server kept for the whole run.
enable_testing()
add_test(NAME wine.server.start COMMAND ${TOBREK_WINE_SUPPORT}/wine_server.sh ${TOBREK_WINE_ROOT} start)
add_test(NAME wine.server.stop COMMAND ${TOBREK_WINE_SUPPORT}/wine_server.sh ${TOBREK_WINE_ROOT} stop)
set_tests_properties(wine.server.start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine.server.stop PROPERTIES FIXTURES_CLEANUP wine)

add_library(tobrek_win32_test_main STATIC tests/win32/test_main.cpp)
target_link_libraries(tobrek_win32_test_main PUBLIC gtest)
target_include_directories(tobrek_win32_test_main PUBLIC ${CMAKE_SOURCE_DIR}/tests)

function(tobrek_windows_test source label)
  get_filename_component(stem ${source} NAME_WE)
  add_executable(${stem} ${source})
  target_link_libraries(${stem} PRIVATE tobrek_win32_test_main ${ARGN})
  set_target_properties(${stem} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${label}.${stem} COMMAND ${stem})
  set_tests_properties(${label}.${stem} PROPERTIES LABELS ${label} FIXTURES_REQUIRED wine TIMEOUT 120)
endfunction()

tobrek_windows_test(tests/game/board_test.cpp unit tobrek_board)
tobrek_windows_test(tests/common/settings_record_test.cpp unit tobrek_settings_record)
tobrek_windows_test(tests/common/settings_codec_test.cpp unit tobrek_settings_record)
file(GLOB win32_tests CONFIGURE_DEPENDS ${TOBREK_WINE_SUPPORT}/*_test.cpp)
foreach(source ${win32_tests})
  tobrek_windows_test(${source} unit tobrek_win32 tobrek_board)
endforeach()
# Nine hours east of UTC in the notation of both Wine and the C runtime.
set_tests_properties(unit.seconds_since_midnight_test PROPERTIES ENVIRONMENT TZ=JST-9)

# End-to-end tests drive the real programs under Wine in the X server of DISPLAY.
file(GLOB win32_e2e_tests CONFIGURE_DEPENDS ${TOBREK_WINE_SUPPORT}/*_test.sh)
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

# ---- sound, resources, game launch and the zip archive: cmake/TobrekWindowsServices.cmake
include(${CMAKE_SOURCE_DIR}/cmake/TobrekWindowsServices.cmake)
