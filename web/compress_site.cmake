# Puts a gzip (.gz) and a brotli (.br) copy beside each file of the site, for
# a server that sends a browser the copy it accepts instead of the file
# (nginx's gzip_static, Caddy's precompressed, tools/serve_page.py): the page
# then crosses the network at a third of its size. PNG images are compressed
# already, and a copy that is no smaller than its file is not kept. Neither
# copy holds a name or a time, so the same files give the same copies.
#   cmake -DSITE=build-web/site -P compress_site.cmake
find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE files ${SITE}/*)
list(FILTER files EXCLUDE REGEX "\\.(gz|br|png)$")
foreach(file IN LISTS files)
  foreach(copy IN ITEMS "${file}.gz" "${file}.br")
    if(EXISTS ${copy} AND NOT ${file} IS_NEWER_THAN ${copy})
      continue()
    endif()
    if(copy MATCHES "\\.gz$")
      set(compress ${GZIP} -9nc ${file})
    else()
      set(compress ${BROTLI} --best --stdout ${file})
    endif()
    execute_process(COMMAND ${compress} OUTPUT_FILE ${copy} COMMAND_ERROR_IS_FATAL ANY)
    file(SIZE ${file} size)
    file(SIZE ${copy} compressed_size)
    if(compressed_size GREATER_EQUAL size)
      file(REMOVE ${copy})
    endif()
  endforeach()
endforeach()
