# The program reads files from outside: it is built with Debian's hardening flags (dpkg-buildflags
# with hardening=+all: the stack protector, _FORTIFY_SOURCE, a read-only relocation table bound
# at start, position-independent executables). Only the hardening is taken: the optimisation, the
# debug information and the path map stay the build type's (the map would tie ccache's objects to
# one checkout).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without the hardening flags")
  return()
endif()
function(kvr_buildflags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-ffile-prefix-map=|^-fdebug-prefix-map=")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
kvr_buildflags(CPPFLAGS kvr_cppflags)
kvr_buildflags(CXXFLAGS kvr_cxxflags)
kvr_buildflags(LDFLAGS kvr_ldflags)
# _FORTIFY_SOURCE needs the optimiser: a Debug build (-O0) goes without it.
foreach(flag IN LISTS kvr_cppflags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_compile_options(${kvr_cxxflags})
# Debian's compiler makes position-independent executables by default.
add_link_options(${kvr_ldflags})
message(STATUS "Hardening: ${kvr_cppflags} ${kvr_cxxflags} ${kvr_ldflags}")
