# The Windows programs as one zip archive, the way they are handed out:
#   tobrek-<version>-windows-x86_64.zip
#     tobrek-<version>-windows-x86_64/README.txt   how to start them, what they need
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

# Included after both programs are added.
set(zip_stage ${CMAKE_BINARY_DIR}/zip-stage)
set(zip_folder ${zip_stage}/${TOBREK_ZIP_NAME})
# The read-me in the form every Notepad reads: UTF-8 marked as such, and
# Windows line ends.
set(zip_readme ${CMAKE_BINARY_DIR}/readme/README.txt)
set(readme_source ${CMAKE_SOURCE_DIR}/resources/readme/windows.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme_source})
file(READ ${readme_source} readme_text)
string(ASCII 239 187 191 utf8_mark)
file(CONFIGURE OUTPUT ${zip_readme} CONTENT "${utf8_mark}${readme_text}" @ONLY NEWLINE_STYLE CRLF)
set(zip_entries ${TOBREK_ZIP_NAME}/README.txt)
# Copies take the builder's umask: each entry gets its mode here.
set(zip_copies COMMAND ${CMAKE_COMMAND} -E copy ${zip_readme} ${zip_folder}/README.txt
               COMMAND chmod 0644 ${zip_folder}/README.txt)
set(zip_epoch)
if(TOBREK_ARCHIVE_EPOCH)
  # The archive writer takes every time of an entry (modified, accessed,
  # changed) from SOURCE_DATE_EPOCH, and strip the time in the programs'
  # headers.
  set(zip_epoch SOURCE_DATE_EPOCH=${TOBREK_ARCHIVE_EPOCH})
endif()
foreach(program tobrek_game_program tobrek_settings_program)
  get_target_property(name ${program} OUTPUT_NAME)
  list(APPEND zip_entries ${TOBREK_ZIP_NAME}/${name}.exe)
  list(APPEND zip_copies
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${program}> ${zip_folder}/${name}.exe
    # strip writes the link time into the program's header: this one.
    COMMAND ${CMAKE_COMMAND} -E env ${zip_epoch} ${CMAKE_STRIP} ${zip_folder}/${name}.exe
    COMMAND chmod 0755 ${zip_folder}/${name}.exe)
endforeach()
add_custom_command(
  OUTPUT ${TOBREK_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}
  ${zip_copies}
  # Entries named one by one, in a fixed order; the archive is written
  # beside its place and moved there whole.
  # Zip entries keep local times: UTC makes them the same everywhere.
  COMMAND ${CMAKE_COMMAND} -E chdir ${zip_stage} ${CMAKE_COMMAND} -E env TZ=UTC ${zip_epoch} ${CMAKE_COMMAND} -E tar cf ${TOBREK_ZIP}.part --format=zip
          ${zip_entries}
  COMMAND ${CMAKE_COMMAND} -E rename ${TOBREK_ZIP}.part ${TOBREK_ZIP}
  DEPENDS tobrek_game_program tobrek_settings_program ${zip_readme}
  COMMENT "Packing ${TOBREK_ZIP_NAME}.zip"
  VERBATIM)
add_custom_target(tobrek_windows_zip ALL DEPENDS ${TOBREK_ZIP})
