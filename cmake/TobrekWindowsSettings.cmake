# 設定.exe: the settings program's window on the Win32 layer, its icon
# and the launcher of the game. Included at the end of TobrekWindows.cmake.
add_library(tobrek_settings_win32 STATIC settings/win32/settings_window.cpp)
target_link_libraries(tobrek_settings_win32 PUBLIC tobrek_settings_core tobrek_win32 tobrek_win32_launcher)

# CMake wants an ASCII target name; the program itself is called 設定.
add_executable(tobrek_settings_program settings/win32/main.cpp)
set_target_properties(tobrek_settings_program PROPERTIES OUTPUT_NAME 設定)
target_link_libraries(tobrek_settings_program PRIVATE tobrek_settings_win32 tobrek_settings_resources)
tobrek_windows_program(tobrek_settings_program)

tobrek_windows_test(${CMAKE_SOURCE_DIR}/tests/win32/settings/settings_window_test.cpp widget tobrek_settings_win32)
# Its keyboard walks need the focus, which a window of another test mapped
# meanwhile in the same X server would take.
set_tests_properties(widget.settings_settings_window_test PROPERTIES RUN_SERIAL TRUE)
# The end-to-end test starts the real program beside a stand-in for the game.
add_dependencies(settings_settings_window_test tobrek_settings_program launch_probe)
