# The site of the browser build in build-web/site/: the two pages and their
# scripts, the programs, the web font, the sound files (the tunes rendered
# to audio with the soundfont the desktop builds play them through), the
# icons, the web app manifest, the service worker and the list of every
# file it keeps for offline play. Included at the end of TobrekWeb.cmake.

# What the build takes from the build machine itself, outside the
# cross build's search paths: fluidsynth, the soundfont and the font.
find_program(FLUIDSYNTH fluidsynth REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(TOBREK_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(TOBREK_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2)
set(TOBREK_WEB_FONT /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf)
set(TOBREK_WEB_FONT_LICENCE /usr/share/doc/fonts-ipafont-gothic/copyright)
foreach(needed ${TOBREK_SOUNDFONT} ${TOBREK_WEB_FONT} ${TOBREK_WEB_FONT_LICENCE})
  if(NOT EXISTS ${needed})
    message(FATAL_ERROR "${needed} is missing: scripts/bootstrap installs it")
  endif()
endforeach()

set(site_files)

# ---- the pages, their style, the manifest and service worker; the
# pages' scripts as one
foreach(file index.html settings.html page.css manifest.webmanifest service-worker.js)
  add_custom_command(
    OUTPUT ${TOBREK_SITE}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/site/${file} ${TOBREK_SITE}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/site/${file}
    VERBATIM)
  list(APPEND site_files ${TOBREK_SITE}/${file})
endforeach()

set(page_scripts ${CMAKE_SOURCE_DIR}/web/site/page.js ${CMAKE_SOURCE_DIR}/web/site/audio.js)
add_custom_command(
  OUTPUT ${TOBREK_SITE}/tobrek-page.js
  COMMAND ${CMAKE_COMMAND} -E cat ${page_scripts} > ${TOBREK_SITE}/tobrek-page.js
  DEPENDS ${page_scripts})
list(APPEND site_files ${TOBREK_SITE}/tobrek-page.js)

# ---- the web font, as Debian ships it, with its licence
add_custom_command(
  OUTPUT ${TOBREK_SITE}/ipag.ttf ${TOBREK_SITE}/ipag-licence.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${TOBREK_WEB_FONT} ${TOBREK_SITE}/ipag.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${TOBREK_WEB_FONT_LICENCE} ${TOBREK_SITE}/ipag-licence.txt
  DEPENDS ${TOBREK_WEB_FONT}
  VERBATIM)
list(APPEND site_files ${TOBREK_SITE}/ipag.ttf ${TOBREK_SITE}/ipag-licence.txt)

# ---- the sound files: our tunes and effects, and each tune rendered
set(media ${TOBREK_SITE}/Media)
set(tunes flourish onestop town)
set(media_files ${media}/ir_end.wav ${media}/Ir_begin.wav ${media}/tada.wav)
foreach(tune ${tunes})
  list(APPEND media_files ${media}/${tune}.mid)
endforeach()
add_custom_command(
  OUTPUT ${media_files}
  COMMAND ${media_generator} --media-dir ${media}
  DEPENDS tobrek_host_tools ${media_generator}
  COMMENT "Composing the tunes and effects"
  VERBATIM)
list(APPEND site_files ${media_files})
# The sound files the game looks up, named in the program itself.
set(site_file_names)
foreach(file ${media_files})
  file(RELATIVE_PATH name ${TOBREK_SITE} ${file})
  string(APPEND site_file_names "\"${name}\", ")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/web/common/site_files.cpp.in ${CMAKE_BINARY_DIR}/generated/site_files.cpp @ONLY)
target_sources(tobrek_common PRIVATE ${CMAKE_BINARY_DIR}/generated/site_files.cpp)
foreach(tune ${tunes})
  add_custom_command(
    OUTPUT ${media}/${tune}.oga
    # As the desktop build's synthesiser plays them: 44,100 samples a
    # second, 64 voices, full gain.
    COMMAND ${FLUIDSYNTH} -n -i -q -r 44100 -o synth.polyphony=64 -g 1.0 -F ${media}/${tune}.oga -T oga
            ${TOBREK_SOUNDFONT} ${media}/${tune}.mid
    # The encoder numbers the stream at random; the same build makes the same bytes.
    COMMAND ${TOBREK_NODE} ${CMAKE_SOURCE_DIR}/web/tools/ogg_serial.mjs ${media}/${tune}.oga
    DEPENDS ${media}/${tune}.mid ${CMAKE_SOURCE_DIR}/web/tools/ogg_serial.mjs
    COMMENT "Rendering ${tune}.mid"
    VERBATIM)
  list(APPEND site_files ${media}/${tune}.oga)
endforeach()

# ---- the icons, drawn by our painter at the sizes a manifest asks for
set(icon_sizes 192 512)
set(icon_stage ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
set(icon_copies)
foreach(size ${icon_sizes})
  foreach(program tobrek settings)
    list(APPEND icon_files ${TOBREK_SITE}/icons/${program}-${size}.png)
    list(APPEND icon_copies COMMAND ${CMAKE_COMMAND} -E copy ${icon_stage}/${size}x${size}/apps/${program}.png
         ${TOBREK_SITE}/icons/${program}-${size}.png)
  endforeach()
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${icon_painter} ${icon_stage} ${icon_stage} tobrek settings ${icon_sizes}
  ${icon_copies}
  DEPENDS tobrek_host_tools ${icon_painter}
  COMMENT "Drawing the icons"
  VERBATIM)
list(APPEND site_files ${icon_files})

# ---- the list of every file, for the service worker and the lookup,
# made once the programs are linked
set(site_list ${TOBREK_SITE}/site-files.js)
add_custom_command(
  OUTPUT ${site_list}
  COMMAND ${CMAKE_COMMAND} -DSITE=${TOBREK_SITE} -DLIST=${site_list} -P ${CMAKE_SOURCE_DIR}/cmake/web_site_files.cmake
  DEPENDS ${site_files} tobrek_game_program tobrek_settings_program ${CMAKE_SOURCE_DIR}/cmake/web_site_files.cmake
  COMMENT "Listing the site's files"
  VERBATIM)
add_custom_target(tobrek_site ALL DEPENDS ${site_list})
