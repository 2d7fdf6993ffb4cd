# cmake -DSITE=<folder> -DLIST=<file> -P web_site_files.cmake
#
# Writes LIST, a script that names every file of the site (relative to the
# site, in order) and a version made of their contents: the service worker
# keeps exactly these, and a new version replaces what it kept.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files site-files.js)
list(SORT files)
set(digests "")
set(names "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND names "    '${file}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)
file(WRITE ${LIST}.part
  "// The site's files, which the service worker keeps for offline play and\n"
  "// the programs look their files up in. Made by the build.\n"
  "const TOBREK_SITE_FILES = {\n"
  "  version: '${version}',\n"
  "  files: [\n${names}  ],\n"
  "};\n")
file(RENAME ${LIST}.part ${LIST})
