# Installing like a desktop program, for `cmake --install` (any prefix,
# DESTDIR honoured) and for the Debian package that CPack makes from it:
#
#   <prefix>/lib/tobrek/        the program folder, laid out as the build tree:
#     bin/Tobrek, bin/設定        both programs side by side,
#     share/tobrek/             their data (Media/, icons/), found from bin/..
#   <prefix>/bin/tobrek, tobrek-settings   ASCII commands: relative links into it
#   <prefix>/share/             menu entries, themed icons, metainfo, manual
#                               pages, copyright and changelog
#
# Included once from the root CMakeLists.txt after every target exists.

set(desktop_source_dir ${CMAKE_SOURCE_DIR}/resources/desktop)
set(desktop_build_dir ${CMAKE_BINARY_DIR}/desktop)
get_directory_property(game_id DIRECTORY ${CMAKE_SOURCE_DIR}/resources DEFINITION TOBREK_GAME_ID)
get_directory_property(settings_id DIRECTORY ${CMAKE_SOURCE_DIR}/resources DEFINITION TOBREK_SETTINGS_ID)
get_directory_property(icon_sizes DIRECTORY ${CMAKE_SOURCE_DIR}/resources DEFINITION TOBREK_ICON_SIZES)
get_directory_property(theme_icon_dir DIRECTORY ${CMAKE_SOURCE_DIR}/resources DEFINITION TOBREK_THEME_ICON_DIR)
get_directory_property(media_files DIRECTORY ${CMAKE_SOURCE_DIR}/resources DEFINITION media_files)

# The newest entries of the changelog and the metainfo name the version the
# package carries; a new version needs a new entry in each.
set(TOBREK_DEBIAN_REVISION 1)
file(STRINGS ${desktop_source_dir}/changelog changelog_head LIMIT_COUNT 1)
file(READ ${desktop_source_dir}/${game_id}.metainfo.xml metainfo_text)
string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${metainfo_text}")
set(metainfo_version "${CMAKE_MATCH_1}")
if(NOT changelog_head MATCHES "^tobrek \\(${PROJECT_VERSION}-${TOBREK_DEBIAN_REVISION}\\) " OR NOT metainfo_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "Version ${PROJECT_VERSION}-${TOBREK_DEBIAN_REVISION} wants an entry at the top of resources/desktop/changelog "
                      "and a <release> at the top of the metainfo's releases.")
endif()

# What the programs need of a Debian system beyond its base (libc6,
# libstdc++6, libgcc-s1): the libraries they link, which the package's
# shared-library scan finds by itself, and what it cannot see: SDL2,
# SDL2_mixer and fluidsynth, which the game loads when it first plays a
# sound, the fonts our font configuration names (the face the windows ask
# for and the desktop's fallback) and the soundfont the music plays
# through. The portable archive's read-me names them all for apt.
set(TOBREK_LINKED_PACKAGES libqt6widgets6 libqt6gui6 libqt6core6 libxcb1 libfontconfig1)
set(TOBREK_UNSEEN_PACKAGES libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfluidsynth3 fonts-ipafont-gothic fonts-dejavu-core timgm6mb-soundfont)

# --- The program folder

# Folders made by the install are the same for every umask, so that a
# package made from it is too.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
set(program_folder lib/tobrek)
install(TARGETS tobrek_game_program tobrek_settings_program RUNTIME DESTINATION ${program_folder}/bin)
# A stripped install (a package's) also drops the names of the compilers
# that made the programs, as Debian's own packages do.
foreach(target tobrek_game_program tobrek_settings_program)
  get_target_property(program ${target} OUTPUT_NAME)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_folder}/bin/${program}\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
endforeach()
install(FILES ${media_files} DESTINATION ${program_folder}/share/tobrek/Media)
install(FILES ${TOBREK_DATA_DIR}/icons/tobrek.png ${TOBREK_DATA_DIR}/icons/settings.png
        DESTINATION ${program_folder}/share/tobrek/icons)
install(FILES ${TOBREK_DATA_DIR}/fonts.conf DESTINATION ${program_folder}/share/tobrek)
# The mark of an installed copy (kInstalledMarkerName): its programs keep
# every user's settings, root's too, in that user's own folder and never
# write into the install. The build tree and the portable archive have none.
file(WRITE ${desktop_build_dir}/installed
     "Installed: settings are kept in each user's ~/.config/tobrek, never here.\n")
install(FILES ${desktop_build_dir}/installed DESTINATION ${program_folder}/share/tobrek)

# The commands are links made here once and installed as links.
set(command_dir ${desktop_build_dir}/commands)
file(MAKE_DIRECTORY ${command_dir})
foreach(pair "tobrek:tobrek_game_program" "tobrek-settings:tobrek_settings_program")
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 command)
  list(GET pair 1 target)
  get_target_property(program ${target} OUTPUT_NAME)
  file(CREATE_LINK ../${program_folder}/bin/${program} ${command_dir}/${command} SYMBOLIC)
  install(FILES ${command_dir}/${command} DESTINATION bin)
endforeach()

# --- Desktop integration

install(FILES ${desktop_source_dir}/${game_id}.desktop ${desktop_source_dir}/${settings_id}.desktop
        DESTINATION share/applications)
install(FILES ${desktop_source_dir}/${game_id}.metainfo.xml DESTINATION share/metainfo)
foreach(size ${icon_sizes})
  install(FILES ${theme_icon_dir}/${size}x${size}/apps/${game_id}.png
                ${theme_icon_dir}/${size}x${size}/apps/${settings_id}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog go out compressed the way Debian wants
# them: the most compression, and no name or time stamp inside.
set(compressed_files)
foreach(page tobrek.6 tobrek-settings.6)
  configure_file(${desktop_source_dir}/${page} ${desktop_build_dir}/${page} @ONLY)
  list(APPEND compressed_files ${desktop_build_dir}/${page})
endforeach()
configure_file(${desktop_source_dir}/changelog ${desktop_build_dir}/changelog.Debian COPYONLY)
list(APPEND compressed_files ${desktop_build_dir}/changelog.Debian)
set(compressed_outputs)
foreach(file ${compressed_files})
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND gzip -9 -n -f -k ${file}
    DEPENDS ${file}
    VERBATIM)
  list(APPEND compressed_outputs ${file}.gz)
endforeach()
add_custom_target(tobrek_documents ALL DEPENDS ${compressed_outputs})
install(FILES ${desktop_build_dir}/tobrek.6.gz ${desktop_build_dir}/tobrek-settings.6.gz DESTINATION share/man/man6)
install(FILES ${desktop_source_dir}/copyright ${desktop_build_dir}/changelog.Debian.gz DESTINATION share/doc/tobrek)

# The portable archive's read-me (scripts/package puts it at the top of the
# program folder it packs).
string(JOIN " " TOBREK_PORTABLE_NEEDS ${TOBREK_LINKED_PACKAGES} ${TOBREK_UNSEEN_PACKAGES})
configure_file(${CMAKE_SOURCE_DIR}/resources/readme/linux.txt ${desktop_build_dir}/README.txt @ONLY)

# Everything the install takes, for a build that makes only what it packs.
add_custom_target(tobrek_installable DEPENDS tobrek_game_program tobrek_settings_program tobrek_media tobrek_icons
                                             tobrek_documents)

# --- The Debian package

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tobrek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision: a changelog.Debian belongs to a package whose
# version has one.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TOBREK_DEBIAN_REVISION})
set(CPACK_PACKAGE_VENDOR "Tobrek developers")
set(CPACK_PACKAGE_CONTACT "Tobrek developers <developers@tobrek.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mine-clearing puzzle game in Japanese")
# Control file lines stay below 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Tobrek is a mine-clearing puzzle: uncover every cell of the board\n"
       "that holds no mine. A cell shows how many of its eight neighbours hold\n"
       "a mine, and a cell with none opens its whole area by itself. Optional\n"
       "hints, a time limit, three board colours, music and sound effects.\n"
       "Its settings program, 設定 (the command tobrek-settings), chooses the\n"
       "board size, the mines, hints, the time limit, the colours and sound.\n"
       "All text of both programs is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tobrek.github.io/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${TOBREK_UNSEEN_PACKAGES})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# CPack finds the programs for dpkg-shlibdeps by reading `file` in the C
# locale, which writes the name 設定 as octal escapes that name no file;
# raw output keeps the name as it is.
file(CONFIGURE OUTPUT ${desktop_build_dir}/cpack_options.cmake @ONLY CONTENT [[
if(CPACK_GENERATOR STREQUAL "DEB")
  set(FILE_EXECUTABLE file -r)
endif()
]])
set(CPACK_PROJECT_CONFIG_FILE ${desktop_build_dir}/cpack_options.cmake)

# Debian keeps the commands of games in /usr/games; the relative links
# reach the program folder from there as they do from /usr/bin.
# The script only ever touches the staging folder's own usr/bin.
file(CONFIGURE OUTPUT ${desktop_build_dir}/debian_games_folder.cmake @ONLY CONTENT [[
if(CPACK_GENERATOR STREQUAL "DEB")
  set(commands "${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
  if(NOT CPACK_TEMPORARY_DIRECTORY OR NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr"
     OR NOT EXISTS "${CPACK_TEMPORARY_DIRECTORY}/usr/lib/tobrek" OR IS_SYMLINK "${commands}")
    message(FATAL_ERROR "No staged package to move the commands of: '${CPACK_TEMPORARY_DIRECTORY}'")
  endif()
  file(RENAME "${commands}" "${CPACK_TEMPORARY_DIRECTORY}/usr/games")
endif()
]])
set(CPACK_PRE_BUILD_SCRIPTS ${desktop_build_dir}/debian_games_folder.cmake)
include(CPack)
