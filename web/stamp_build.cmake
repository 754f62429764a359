# Stamps the page with its build: a digest of every file in the site folder
# (whatever the build put there; the page and its service worker by their
# templates), written into index.html and service_worker.js with the version.
#   cmake -DSOURCE=web -DSITE=build-web/site -P stamp_build.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/project_version.cmake)
set(templates index.html service_worker.js)
file(GLOB_RECURSE served RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM served ${templates})
# The compressed copies are made from the stamped files, after this.
list(FILTER served EXCLUDE REGEX "\\.(gz|br)$")
list(SORT served)
set(digests "")
foreach(name IN LISTS served)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
foreach(name IN LISTS templates)
  file(SHA256 ${SOURCE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 KWIBO_BUILD)
set(KWIBO_BUILD_QUERY "?b=${KWIBO_BUILD}")
foreach(name IN LISTS templates)
  configure_file(${SOURCE}/${name} ${SITE}/${name} @ONLY)
endforeach()
