# System DLLs that the programs first call after their first frame (the
# media drivers behind winmm) or only on demand (control subclassing, the
# accessible objects a screen reader asks for). Linked through delay-load
# import libraries, Windows loads each at its first call instead of before
# the process starts: under Wine the four together cost a bare window some
# 15 % of its first frame.
#
# tobrek_delay_loaded(<var> <library>...) sets <var> to what to link in
# place of those libraries. The import libraries are made at configure
# time from mingw-w64's own, with every export they name.
find_program(TOBREK_MINGW_NM ${TOBREK_MINGW_TRIPLET}-nm REQUIRED)
find_program(TOBREK_MINGW_DLLTOOL ${TOBREK_MINGW_TRIPLET}-dlltool REQUIRED)
find_library(TOBREK_DELAY_HELPER delayimp REQUIRED)

function(tobrek_delay_loaded result)
  set(folder ${CMAKE_BINARY_DIR}/delay-load)
  file(MAKE_DIRECTORY ${folder})
  set(libraries)
  foreach(name ${ARGN})
    find_library(TOBREK_IMPORT_${name} ${name} REQUIRED)
    set(import ${TOBREK_IMPORT_${name}})
    set(delayed ${folder}/lib${name}_delay.a)
    if(NOT EXISTS ${delayed} OR ${import} IS_NEWER_THAN ${delayed})
      execute_process(COMMAND ${TOBREK_MINGW_DLLTOOL} --identify ${import}
                      OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      execute_process(COMMAND ${TOBREK_MINGW_NM} ${import} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
      string(REGEX MATCHALL " I __imp_[^\n]+" imports "${symbols}")
      list(TRANSFORM imports REPLACE " I __imp_" "")
      list(REMOVE_DUPLICATES imports)
      list(JOIN imports "\n" exports)
      file(WRITE ${folder}/${name}.def "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
      execute_process(COMMAND ${TOBREK_MINGW_DLLTOOL} --input-def ${folder}/${name}.def --dllname ${dll}
                              --output-delaylib ${delayed} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND libraries ${delayed})
  endforeach()
  set(${result} ${libraries} ${TOBREK_DELAY_HELPER} PARENT_SCOPE)
endfunction()
