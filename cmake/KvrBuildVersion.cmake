# Run at every build (cmake -P): the build's own version from the tree it is built from. The
# revision is the number of commits, so every build of a later tree is newer; the date is that of
# the last commit. Without git (a tree copied without its history) the revision is 0 and the date
# today's. The program's header is rewritten only when the version changes. The package's version
# gets the time of the build when the tree has uncommitted changes or no history, so that such a
# build too installs over the one before.
# Inputs: SOURCE_DIR, OUTPUT_DIR, MAJOR, MINOR. Writes KvrBuildVersion.h, KvrPackageVersion.cmake
# and changelog.gz (the package's changelog: the last changes of the tree).
set(revision 0)
set(commit "")
set(changed 0)
set(changes "")
string(TIMESTAMP date "%Y-%m-%d" UTC)
string(TIMESTAMP stamp "%a, %d %b %Y %H:%M:%S +0000" UTC)
find_program(GIT_PROGRAM git)
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} log -1 --format=%h%n%cd%n%cD --date=format:%Y-%m-%d
    RESULT_VARIABLE git_failed OUTPUT_VARIABLE git_head ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT git_failed AND git_head MATCHES "^([0-9a-f]+)\n([0-9-]+)\n(.+)$")
    set(commit ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    set(stamp ${CMAKE_MATCH_3})
    execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} rev-list --count HEAD
      OUTPUT_VARIABLE revision ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
      OUTPUT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status)
      set(changed 1)
    endif()
    execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} log -12 --no-merges --format=%s
      OUTPUT_VARIABLE changes ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
if(NOT revision MATCHES "^[0-9]+$")
  set(revision 0)
endif()

set(version ${MAJOR}.${MINOR}.${revision})
set(package_version ${version})
if(changed OR NOT commit)
  string(TIMESTAMP now "%Y%m%d%H%M%S" UTC)
  set(package_version ${version}+${now})
endif()

function(kvr_write_if_changed path text)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${path} "${text}")
  endif()
endfunction()

kvr_write_if_changed(${OUTPUT_DIR}/KvrBuildVersion.h "// Written by the build from the tree's history.
#define KVR_VERSION_MAJOR ${MAJOR}
#define KVR_VERSION_MINOR ${MINOR}
#define KVR_VERSION_REVISION ${revision}
#define KVR_BUILD_DATE \"${date}\"
#define KVR_BUILD_COMMIT \"${commit}\"
#define KVR_BUILD_CHANGED ${changed}
")
kvr_write_if_changed(${OUTPUT_DIR}/KvrPackageVersion.cmake "set(CPACK_PACKAGE_VERSION \"${package_version}\")\n")

# One entry in Debian's changelog format, its lines wrapped at 78 characters.
if(NOT changes)
  set(changes "Build ${version} of ${date}.")
endif()
string(REGEX REPLACE "[][;\\\\]" "" changes "${changes}")
string(REPLACE "\n" ";" changes "${changes}")
set(entry "kaveron (${package_version}) unstable; urgency=medium\n\n")
foreach(change IN LISTS changes)
  string(REGEX REPLACE " +" ";" words "${change}")
  set(line "  *")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 78 AND NOT line MATCHES "^ *\\*?$")
      string(APPEND entry "${line}\n")
      set(line "    ${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(APPEND entry "${line}\n")
endforeach()
string(APPEND entry "\n -- Kaveron <podpora@kaveron.invalid>  ${stamp}\n")
kvr_write_if_changed(${OUTPUT_DIR}/changelog "${entry}")
if(NOT EXISTS ${OUTPUT_DIR}/changelog.gz OR ${OUTPUT_DIR}/changelog IS_NEWER_THAN ${OUTPUT_DIR}/changelog.gz)
  execute_process(COMMAND gzip -9 -n -f -k ${OUTPUT_DIR}/changelog RESULT_VARIABLE gzip_failed)
  if(gzip_failed)
    message(FATAL_ERROR "gzip failed on ${OUTPUT_DIR}/changelog")
  endif()
endif()
