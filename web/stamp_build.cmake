# Stamps the page with its build: a digest of every file the page serves (the
# program, the font, the icons, the manifest and the templates of the page and
# its service worker), written into index.html and service_worker.js.
#   cmake -DSOURCE=web -DSITE=build-web/site -DFILES="a;b;..." -P stamp_build.cmake
set(digests "")
foreach(file ${FILES})
  file(SHA256 ${file} digest)
  string(APPEND digests "${digest}\n")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 KWIBO_BUILD)
set(KWIBO_BUILD_QUERY "?b=${KWIBO_BUILD}")
configure_file(${SOURCE}/index.html ${SITE}/index.html @ONLY)
configure_file(${SOURCE}/service_worker.js ${SITE}/service_worker.js @ONLY)
