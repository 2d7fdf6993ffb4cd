# One test binary per *_test.cpp named, of the folder that calls this, so that a
# test file builds and runs on its own. Each is linked with a shared test
# main (which also sets the tests' environment): tobrek_test_main for the
# core, which links no toolkit, or tobrek_qt_test_main for the Qt front
# ends. Labelled for ctest -L (unit, widget, sound, e2e). The windows of a
# *_scaled_test.cpp open on a 1920 x 1080 screen at 150 % (144 DPI).
#   tobrek_add_test_folder(PREFIX LABEL MAIN TESTS file_test.cpp ... [LINK library ...])
function(tobrek_add_test_folder prefix label main)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "TESTS;LINK")
  foreach(source ${arg_TESTS})
    get_filename_component(stem ${source} NAME_WE)
    set(name ${prefix}_${stem})
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${main} ${arg_LINK})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(environment)
    if(stem MATCHES "_scaled_test$")
      set(environment "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/screen_150.json")
    endif()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS ${label} ENVIRONMENT "${environment}")
  endforeach()
endfunction()
