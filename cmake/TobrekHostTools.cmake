# The build tools of the cross builds (Windows, the browser), compiled for
# the build machine in a project of their own (resources/host_tools) and
# run from its folder. Sets the tools' paths: media_generator,
# icon_painter and ico_packer.
#
# tobrek_host_tools(TOOL...) adds the target tobrek_host_tools, which
# builds the tools named (tobrek_media_generator, tobrek_icon_painter,
# tobrek_ico_packer).
include(ExternalProject)

set(TOBREK_HOST_TOOLS ${CMAKE_BINARY_DIR}/host-tools)
set(media_generator ${TOBREK_HOST_TOOLS}/tobrek_media_generator)
set(icon_painter ${TOBREK_HOST_TOOLS}/tobrek_icon_painter)
set(ico_packer ${TOBREK_HOST_TOOLS}/tobrek_ico_packer)

function(tobrek_host_tools)
  set(tools ${ARGN})
  list(TRANSFORM tools PREPEND ${TOBREK_HOST_TOOLS}/ OUTPUT_VARIABLE built)
  ExternalProject_Add(tobrek_host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/resources/host_tools
    BINARY_DIR ${TOBREK_HOST_TOOLS}
    # The host's own compiler: no toolchain file is passed on. The flags
    # are the Linux build's (GCC 12 warns falsely at -O3).
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=c++ -DTOBREK_WERROR=${TOBREK_WERROR}
    # Ninja inside Ninja would take every core for itself.
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel 4 --target ${tools}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${built})
endfunction()
