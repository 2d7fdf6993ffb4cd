# The sources that more than one build takes (Linux, Windows, the browser,
# the build tools), listed once, by name, from the top of the tree. A new
# file joins its list here or in the CMakeLists.txt of its folder.

# The shared core of both programs that every build takes: the settings
# record, its stored form and Data.ini's save plan, board geometry and the
# drawing surfaces. Each build adds its platform's system services.
set(TOBREK_COMMON_CORE_SOURCES
  common/board_geometry.cpp common/drawing_recipe.cpp common/drawing_surface.cpp common/gdi_shapes.cpp
  common/pixel_scale.cpp common/scaled_surface.cpp common/settings_codec.cpp common/settings_file.cpp
  common/settings_in_place.cpp common/settings_location.cpp common/settings_record.cpp
  common/settings_save_plan.cpp common/system_colours.cpp common/temporary_names.cpp common/text_font.cpp
  common/tiled_surface.cpp)

# The game's core: the board and its rules, its view and picture, the tile
# sheet's recipe, the looks of the cells and Form1. Standard C++ only.
set(TOBREK_GAME_CORE_SOURCES
  game/board.cpp game/board_picture.cpp game/board_view.cpp game/cell_look.cpp game/game_form.cpp
  game/game_form_countdown.cpp game/game_form_hint.cpp game/game_form_pointer.cpp game/random_source.cpp
  game/tile_sheet.cpp)

# The settings program's core: Form1, its load, layouts, save and launch.
set(TOBREK_SETTINGS_CORE_SOURCES
  settings/settings_form.cpp settings/settings_form_load.cpp settings/settings_form_save.cpp)

# The generator of the game's own tunes, effects and explosion.
set(TOBREK_GENERATOR_SOURCES
  resources/generator/arrangement.cpp resources/generator/effects.cpp resources/generator/explosion.cpp
  resources/generator/harmony.cpp resources/generator/main.cpp resources/generator/midi_writer.cpp
  resources/generator/notation.cpp resources/generator/synth.cpp resources/generator/tune_flourish.cpp
  resources/generator/tune_onestop.cpp resources/generator/tune_town.cpp resources/generator/wav_writer.cpp)

# The cores' tests, run on every platform.
set(TOBREK_GAME_CORE_TESTS
  tests/game/board_picture_test.cpp tests/game/board_test.cpp tests/game/cell_look_test.cpp
  tests/game/game_form_hint_and_countdown_test.cpp tests/game/game_form_pointer_test.cpp
  tests/game/game_form_start_test.cpp)
set(TOBREK_SETTINGS_CORE_TESTS
  tests/settings/settings_form_load_test.cpp tests/settings/settings_form_save_test.cpp)

# Each list's names made full paths.
get_filename_component(tobrek_top ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
foreach(list TOBREK_COMMON_CORE_SOURCES TOBREK_GAME_CORE_SOURCES TOBREK_SETTINGS_CORE_SOURCES TOBREK_GENERATOR_SOURCES
             TOBREK_GAME_CORE_TESTS TOBREK_SETTINGS_CORE_TESTS)
  list(TRANSFORM ${list} PREPEND ${tobrek_top}/)
endforeach()
