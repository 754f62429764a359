# Run by `cmake --install` (and cpack): writes the desktop entry for the prefix
# actually installed to and installs it (file(INSTALL) adds DESTDIR). The entry
# starts the game by name when its folder is on the PATH a desktop session
# starts programs with, and by its full path otherwise. The install code sets:
#   KWIBO_BINDIR          CMAKE_INSTALL_BINDIR (relative to the prefix, or absolute)
#   KWIBO_APPLICATIONS    the applications folder, likewise
#   KWIBO_DESKTOP_IN      the entry's template
#   KWIBO_APP_ID          the window's class, which the entry names
#   KWIBO_DESKTOP_FILE    the entry's file name
#   KWIBO_STAGING         a folder of the build tree for the written entry
cmake_policy(VERSION 3.25)

function(kwibo_under_prefix folder result)
  if(IS_ABSOLUTE "${folder}")
    set(path "${folder}")
  else()
    set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${result} "${path}" PARENT_SCOPE)
endfunction()

# The Exec value that starts the binary: quoted when it holds characters a
# desktop entry reserves, with the escapes of freedesktop.org's desktop entry
# format (the string escape of the backslash applies on top of the quoting's).
function(kwibo_exec_value binary result)
  if(binary MATCHES "[\n\r]")
    message(FATAL_ERROR "a desktop entry cannot start a program whose path holds a line break: ${binary}")
  endif()
  string(REPLACE "%" "%%" value "${binary}")
  if(value MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REPLACE "\\" "\\\\\\\\" value "${value}")
    string(REPLACE "\"" "\\\\\"" value "${value}")
    string(REPLACE "`" "\\\\`" value "${value}")
    string(REPLACE "$" "\\\\$" value "${value}")
    set(value "\"${value}\"")
  endif()
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

kwibo_under_prefix("${KWIBO_BINDIR}" bindir)
# Debian's PATH for desktop sessions and logins (/etc/login.defs, /etc/profile).
set(folders_on_path /usr/local/bin /usr/bin /bin /usr/local/games /usr/games)
if(bindir IN_LIST folders_on_path)
  set(KWIBO_EXEC kwibo)
else()
  kwibo_exec_value("${bindir}/kwibo" KWIBO_EXEC)
endif()

# One written entry per destination, so that installs to different prefixes
# never share the file.
string(SHA1 destination_key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(written "${KWIBO_STAGING}/${destination_key}/${KWIBO_DESKTOP_FILE}")
configure_file("${KWIBO_DESKTOP_IN}" "${written}" @ONLY)
kwibo_under_prefix("${KWIBO_APPLICATIONS}" applications)
file(INSTALL DESTINATION "${applications}" TYPE FILE FILES "${written}")
