# The Windows programs as one zip archive, the way they are handed out:
#   tobrek-<version>-windows-x86_64.zip
#     tobrek-<version>-windows-x86_64/Tobrek.exe
#     tobrek-<version>-windows-x86_64/設定.exe
# One folder, since the two programs meet only through Data.ini beside
# them. Stripped copies: the build's debugging information stays here.
# TOBREK_ARCHIVE_EPOCH (seconds since 1970) is the time of every entry and
# of the programs' own headers, so that the same commit packs the same
# programs at the same time; scripts/package sets it to the commit's time.
set(TOBREK_ARCHIVE_EPOCH "" CACHE STRING "Time of the zip archive's entries in seconds since 1970; empty: now")

set(TOBREK_ZIP_NAME tobrek-${PROJECT_VERSION}-windows-x86_64)
set(TOBREK_ZIP ${CMAKE_BINARY_DIR}/${TOBREK_ZIP_NAME}.zip)

# Made once every target is known, whichever file adds the programs.
function(tobrek_windows_zip)
  set(stage ${CMAKE_BINARY_DIR}/zip-stage)
  set(folder ${stage}/${TOBREK_ZIP_NAME})
  set(entries)
  set(copies)
  set(epoch)
  set(time)
  if(TOBREK_ARCHIVE_EPOCH)
    set(epoch SOURCE_DATE_EPOCH=${TOBREK_ARCHIVE_EPOCH})
    # string(TIMESTAMP) tells the time SOURCE_DATE_EPOCH names.
    set(ENV{SOURCE_DATE_EPOCH} ${TOBREK_ARCHIVE_EPOCH})
    string(TIMESTAMP date "%Y-%m-%d %H:%M:%S UTC" UTC)
    unset(ENV{SOURCE_DATE_EPOCH})
    set(time "--mtime=${date}")
  endif()
  foreach(program tobrek_game_program tobrek_settings_program)
    if(NOT TARGET ${program})
      message(STATUS "No ${program} yet: the zip archive is not made")
      return()
    endif()
    get_target_property(name ${program} OUTPUT_NAME)
    list(APPEND entries ${TOBREK_ZIP_NAME}/${name}.exe)
    list(APPEND copies
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${folder}/${name}.exe
      # strip writes the link time into the program's header: this one.
      COMMAND ${CMAKE_COMMAND} -E env ${epoch} ${CMAKE_STRIP} ${folder}/${name}.exe)
  endforeach()
  add_custom_command(
    OUTPUT ${TOBREK_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    ${copies}
    # Entries named one by one, in a fixed order; the archive is written
    # beside its place and moved there whole.
    # Zip entries keep local times: UTC makes them the same everywhere.
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E env TZ=UTC ${CMAKE_COMMAND} -E tar cf ${TOBREK_ZIP}.part --format=zip ${time}
            ${entries}
    COMMAND ${CMAKE_COMMAND} -E rename ${TOBREK_ZIP}.part ${TOBREK_ZIP}
    DEPENDS tobrek_game_program tobrek_settings_program
    COMMENT "Packing ${TOBREK_ZIP_NAME}.zip"
    VERBATIM)
  add_custom_target(tobrek_windows_zip ALL DEPENDS ${TOBREK_ZIP})
endfunction()
cmake_language(DEFER CALL tobrek_windows_zip)
