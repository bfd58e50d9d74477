# Run at every build (cmake -P): the build's own version from the tree it is built from. The
# revision is the number of commits, so every build of a later tree is newer; the date is that of
# the last commit. Without git (a tree copied without its history) the revision is 0 and the date
# today's. A shallow clone has only its last commits, so their number says nothing: its revision
# is 0 too, the build says so, and no package is made from it (KvrCPackVersion.cmake), whose
# version would be older than every build an office has installed. The program's header is
# rewritten only when the version changes. The package's version gets the time of the build when
# the tree has uncommitted changes or no history, so that such a build too installs over the one
# before.
# Inputs: SOURCE_DIR, OUTPUT_DIR, MAJOR, MINOR, NEWS (the changes as the office reads them, see
# kvr_read_news), METAINFO_IN (the AppStream template, its releases written in place of
# @KVR_RELEASES@). Writes KvrBuildVersion.h, KvrPackageVersion.cmake, the changelog with
# changelog.gz and the metainfo file named as the template without ".in".
cmake_minimum_required(VERSION 3.25)
set(revision 0)
set(commit "")
set(changed 0)
set(shallow 0)
string(TIMESTAMP date "%Y-%m-%d" UTC)
string(TIMESTAMP stamp "%a, %d %b %Y %H:%M:%S +0000" UTC)
find_program(GIT_PROGRAM git)
function(kvr_git output)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} ${ARGN}
    RESULT_VARIABLE failed OUTPUT_VARIABLE text ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    set(text "")
  endif()
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
if(GIT_PROGRAM)
  kvr_git(git_head log -1 --format=%h%n%cd%n%cD --date=format:%Y-%m-%d)
  if(git_head MATCHES "^([0-9a-f]+)\n([0-9-]+)\n(.+)$")
    set(commit ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    set(stamp ${CMAKE_MATCH_3})
    kvr_git(revision rev-list --count HEAD)
    kvr_git(status status --porcelain --untracked-files=no)
    if(status)
      set(changed 1)
    endif()
    kvr_git(is_shallow rev-parse --is-shallow-repository)
    if(is_shallow STREQUAL "true")
      set(shallow 1)
      set(revision 0)
      message(WARNING "The tree is a shallow clone: without its history the build's revision is "
        "unknown and the build is 0.1.0, older than every build installed. No package is made from "
        "it; fetch the whole history (git fetch --unshallow) or clone without --depth.")
    endif()
  endif()
endif()
if(NOT revision MATCHES "^[0-9]+$")
  set(revision 0)
endif()

set(version ${MAJOR}.${MINOR}.${revision})
set(package_version ${version})
if(changed OR shallow OR NOT commit)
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
set(package_file "set(CPACK_PACKAGE_VERSION \"${package_version}\")\n")
if(shallow)
  string(APPEND package_file "set(KVR_PACKAGE_REFUSED \"the tree is a shallow clone: its version ${version} would be older "
    "than every build installed (fetch its history: git fetch --unshallow)\")\n")
endif()
kvr_write_if_changed(${OUTPUT_DIR}/KvrPackageVersion.cmake "${package_file}")

# The news file: sections newest first, each headed by the day its changes landed (YYYY-MM-DD
# alone on a line) and holding items that start with "* ", continued on lines indented by
# spaces; lines starting with "#" and blank lines are skipped. Each section becomes a list of
# items in news_<n> (n from 0, the newest), its day in news_day_<n>, their number in news_count.
# Semicolons and brackets, which CMake's lists take for their own, travel as @S@, @L@ and @R@.
function(kvr_restore_list_characters name)
  string(REPLACE "@S@" ";" text "${${name}}")
  string(REPLACE "@L@" "[" text "${text}")
  string(REPLACE "@R@" "]" text "${text}")
  set(${name} "${text}" PARENT_SCOPE)
endfunction()
macro(kvr_read_news path)
  set(news_count 0)
  if(EXISTS "${path}")
    file(READ "${path}" news_text)
    string(REPLACE ";" "@S@" news_text "${news_text}")
    string(REPLACE "[" "@L@" news_text "${news_text}")
    string(REPLACE "]" "@R@" news_text "${news_text}")
    string(REPLACE "\n" ";" news_lines "${news_text}")
    set(news_section -1)
    foreach(news_line IN LISTS news_lines)
      if(news_line MATCHES "^#" OR news_line MATCHES "^[ \t]*$")
        continue()
      elseif(news_line MATCHES "^([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])[ \t]*$")
        if(news_section GREATER_EQUAL 0 AND NOT news_day_${news_section} STRGREATER CMAKE_MATCH_1)
          message(FATAL_ERROR "${path}: the day ${CMAKE_MATCH_1} is not older than the one above it")
        endif()
        math(EXPR news_section "${news_section} + 1")
        set(news_day_${news_section} ${CMAKE_MATCH_1})
        set(news_${news_section} "")
      elseif(news_section GREATER_EQUAL 0 AND news_line MATCHES "^\\* +(.*)$")
        list(APPEND news_${news_section} "${CMAKE_MATCH_1}")
      elseif(news_section GREATER_EQUAL 0 AND news_line MATCHES "^[ \t]+(.*)$" AND news_${news_section})
        list(POP_BACK news_${news_section} news_item)
        list(APPEND news_${news_section} "${news_item} ${CMAKE_MATCH_1}")
      else()
        message(FATAL_ERROR "${path}: a line neither a day, an item nor its continuation: ${news_line}")
      endif()
    endforeach()
    math(EXPR news_count "${news_section} + 1")
  endif()
endmacro()

# The entries of the changelog, newest first: this build's with the newest section's changes,
# then each older section as the last build before the next section's day (when that build is
# older than the entry above it; else its changes join that entry). A change written on a day may
# land days later, so a section is given the latest build it can be in: a station is told a
# change twice rather than never. Only a tree with its whole history knows the builds of earlier
# days. Each entry: entry_version_<n>, entry_stamp_<n>, entry_date_<n>,
# entry_items_<n>; their number in entry_count.
kvr_read_news("${NEWS}")
set(entry_count 1)
set(entry_version_0 ${package_version})
set(entry_stamp_0 ${stamp})
set(entry_date_0 ${date})
set(entry_items_0 "")
set(entry_revision ${revision})
if(news_count GREATER 0)
  set(entry_items_0 "${news_0}")
endif()
if(commit AND NOT shallow AND news_count GREATER 1)
  math(EXPR last_section "${news_count} - 1")
  foreach(section RANGE 1 ${last_section})
    math(EXPR newer "${section} - 1")
    set(until "${news_day_${newer}} 00:00:00 +0000")
    kvr_git(day_revision rev-list --count --before=${until} HEAD)
    kvr_git(day_head log -1 --before=${until} --format=%cd%n%cD --date=format:%Y-%m-%d)
    math(EXPR entry "${entry_count} - 1")
    if(NOT day_revision MATCHES "^[1-9][0-9]*$" OR NOT day_head MATCHES "^([0-9-]+)\n(.+)$"
       OR day_revision GREATER_EQUAL entry_revision)
      list(APPEND entry_items_${entry} ${news_${section}})
      continue()
    endif()
    set(entry_version_${entry_count} ${MAJOR}.${MINOR}.${day_revision})
    set(entry_date_${entry_count} ${CMAKE_MATCH_1})
    set(entry_stamp_${entry_count} ${CMAKE_MATCH_2})
    set(entry_items_${entry_count} "${news_${section}}")
    set(entry_revision ${day_revision})
    math(EXPR entry_count "${entry_count} + 1")
  endforeach()
endif()
if(NOT entry_items_0)
  set(entry_items_0 "Sestavení ${version} z ${date}.")
endif()

# Debian's changelog format, its lines wrapped at 78 characters.
string(ASCII 128 continuation_first)
string(ASCII 191 continuation_last)
set(utf8_continuation "${continuation_first}-${continuation_last}")
set(changelog "")
math(EXPR last_entry "${entry_count} - 1")
foreach(entry RANGE ${last_entry})
  if(entry GREATER 0)
    string(APPEND changelog "\n")
  endif()
  string(APPEND changelog "kaveron (${entry_version_${entry}}) unstable; urgency=medium\n\n")
  foreach(change IN LISTS entry_items_${entry})
    string(REGEX REPLACE "[ \t]+" ";" words "${change}")
    set(line "  *")
    foreach(word IN LISTS words)
      # Characters, not bytes: UTF-8's continuation bytes are not counted.
      string(REGEX REPLACE "[${utf8_continuation}]" "" characters "${line} ${word}")
      string(LENGTH "${characters}" length)
      if(length GREATER 78 AND NOT line MATCHES "^ *\\*?$")
        string(APPEND changelog "${line}\n")
        set(line "    ${word}")
      else()
        string(APPEND line " ${word}")
      endif()
    endforeach()
    string(APPEND changelog "${line}\n")
  endforeach()
  string(APPEND changelog "\n -- Kaveron <podpora@kaveron.invalid>  ${entry_stamp_${entry}}\n")
endforeach()
kvr_restore_list_characters(changelog)
kvr_write_if_changed(${OUTPUT_DIR}/changelog "${changelog}")
if(NOT EXISTS ${OUTPUT_DIR}/changelog.gz OR ${OUTPUT_DIR}/changelog IS_NEWER_THAN ${OUTPUT_DIR}/changelog.gz)
  execute_process(COMMAND gzip -9 -n -f -k ${OUTPUT_DIR}/changelog RESULT_VARIABLE gzip_failed)
  if(gzip_failed)
    message(FATAL_ERROR "gzip failed on ${OUTPUT_DIR}/changelog")
  endif()
endif()

# The same entries as the AppStream releases, which software centres show.
if(METAINFO_IN)
  set(KVR_RELEASES "")
  foreach(entry RANGE ${last_entry})
    string(APPEND KVR_RELEASES "    <release version=\"${entry_version_${entry}}\" date=\"${entry_date_${entry}}\">\n"
      "      <description>\n        <ul>\n")
    foreach(change IN LISTS entry_items_${entry})
      string(REPLACE "&" "&amp;" change "${change}")
      string(REPLACE "<" "&lt;" change "${change}")
      string(REPLACE ">" "&gt;" change "${change}")
      string(APPEND KVR_RELEASES "          <li>${change}</li>\n")
    endforeach()
    string(APPEND KVR_RELEASES "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  kvr_restore_list_characters(KVR_RELEASES)
  file(READ "${METAINFO_IN}" metainfo)
  string(REPLACE "@KVR_RELEASES@" "${KVR_RELEASES}" metainfo "${metainfo}")
  get_filename_component(metainfo_name "${METAINFO_IN}" NAME_WLE)
  kvr_write_if_changed(${OUTPUT_DIR}/${metainfo_name} "${metainfo}")
endif()
