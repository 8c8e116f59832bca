# cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -P WriteServiceWorker.cmake
# Writes <folder>/sw.js listing every file of the site, with a cache name made from their
# contents.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(listing "")
set(contents "")
foreach(file IN LISTS files)
  string(APPEND listing "  './${file}',\n")
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents "${file} ${hash}\n")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 PHOTOPLAY_SITE_VERSION)
string(REGEX REPLACE ",\n$" "" PHOTOPLAY_SITE_FILES "${listing}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
