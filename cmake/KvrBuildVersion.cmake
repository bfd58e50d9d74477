# Run at every build (cmake -P): the build's own version from the tree it is built from. The
# revision is the number of commits, so every build of a later tree is newer; the date is that of
# the last commit. Without git (a tree copied without its history, a `git archive` export) the
# revision is 0 and the date today's. A shallow clone has only its last commits, so their number
# says nothing: its revision is 0 too. Either build says so, and no package is made from it
# (KvrCPackVersion.cmake), whose version would be older than every build an office has installed. The program's header is
# rewritten only when the version changes. The package's version gets the time of the build when
# the tree has uncommitted changes or no history, so that such a build too installs over the one
# before.
# Inputs: SOURCE_DIR, OUTPUT_DIR, MAJOR, MINOR, NEWS (the changes as the office reads them, see
# kvr_read_news), CONTACT (who signs the changelog, Name <address>), METAINFO_IN (the AppStream
# template, its releases written in place of @KVR_RELEASES@). Writes KvrBuildVersion.h, KvrPackageVersion.cmake, the changelog with
# changelog.gz, the metainfo file named as the template without ".in" and KvrNewsHistory.cmake
# (what the news file's history told, for the next build).
cmake_minimum_required(VERSION 3.25)
if(NOT CONTACT)
  set(CONTACT "Kaveron <podpora@kaveron.invalid>")
endif()
set(revision 0)
set(commit "")
set(changed 0)
set(shallow 0)
string(TIMESTAMP date "%Y-%m-%d" UTC)
string(TIMESTAMP stamp "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP seconds "%s" UTC)
find_program(GIT_PROGRAM git)
# The history is the tree's own only where git's work tree is this folder: a tree unpacked inside
# another repository's folder would otherwise get that repository's version. Where git refuses to
# read the tree (another owner's clone), its own reason is told, and its advice after the build's
# words, each command git gives on a line of its own to be copied as it stands; where it refuses
# the repository around a tree without its own, the tree's reason is (it has no history).
set(git_refused "")
set(git_advice "")
if(GIT_PROGRAM)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} rev-parse --show-toplevel
    RESULT_VARIABLE failed OUTPUT_VARIABLE top ERROR_VARIABLE why
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  get_filename_component(source_real "${SOURCE_DIR}" REALPATH)
  if(failed)
    # A refusal of a repository around the tree (another user's, the tree unpacked inside it)
    # is not the tree's: that tree has no history of its own, whatever git's advice says.
    if(NOT why MATCHES "not a git repository" AND EXISTS ${SOURCE_DIR}/.git)
      # git's first line is its reason; the lines after it its advice, each a sentence, and
      # an indented one a command.
      string(REPLACE ";" "," why "${why}")
      string(REPLACE "\n" ";" lines "${why}")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^(fatal|error): " "" line "${line}")
        set(command OFF)
        if(line MATCHES "^[ \t]")
          set(command ON)
        endif()
        string(STRIP "${line}" line)
        string(REGEX REPLACE "[ \t\r]+" " " line "${line}")
        if(line STREQUAL "")
          continue()
        elseif(git_refused STREQUAL "")
          string(REGEX REPLACE "[.]$" "" git_refused "${line}")
        elseif(command)
          string(APPEND git_advice "\n    ${line}")
        else()
          if(NOT line MATCHES "[.:!?]$")
            string(APPEND line ".")
          endif()
          string(APPEND git_advice " ${line}")
        endif()
      endforeach()
    endif()
    set(GIT_PROGRAM "")
  elseif(top)
    get_filename_component(top_real "${top}" REALPATH)
    if(NOT top_real STREQUAL source_real)
      set(GIT_PROGRAM "")
    endif()
  endif()
endif()
function(kvr_git output)
  execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} ${ARGN}
    RESULT_VARIABLE failed OUTPUT_VARIABLE text ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed)
    set(text "")
  endif()
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
if(GIT_PROGRAM)
  kvr_git(git_head log -1 --format=%h%n%cd%n%cD%n%ct --date=format:%Y-%m-%d)
  if(git_head MATCHES "^([0-9a-f]+)\n([0-9-]+)\n([^\n]+)\n([0-9]+)$")
    set(commit ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    set(stamp ${CMAKE_MATCH_3})
    set(seconds ${CMAKE_MATCH_4})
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
if(NOT commit AND git_refused)
  message(WARNING "git does not read the tree's history (${git_refused}). The build's revision is unknown "
    "and the build is 0.1.0, older than every build installed. No package is made from it until git "
    "reads the history.${git_advice}")
elseif(NOT commit)
  message(WARNING "The tree has no git history of its own (a copy or a git archive export, also one "
    "unpacked inside another repository's folder): the build's revision is unknown and the build is "
    "0.1.0, older than every build installed. No package is made from it; build from a clone with "
    "its whole history.")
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
elseif(NOT commit AND git_refused)
  # git's words go into a quoted CMake string.
  string(REPLACE "\\" "\\\\" refused_quoted "${git_refused}")
  string(REPLACE "\"" "\\\"" refused_quoted "${refused_quoted}")
  string(REPLACE "$" "\\$" refused_quoted "${refused_quoted}")
  string(APPEND package_file "set(KVR_PACKAGE_REFUSED \"git does not read the tree's history (${refused_quoted}): its version "
    "${version} would be older than every build installed\")\n")
elseif(NOT commit)
  string(APPEND package_file "set(KVR_PACKAGE_REFUSED \"the tree has no git history: its version ${version} would be older "
    "than every build installed (build from a clone with its whole history, not a copy or a git archive export)\")\n")
endif()
kvr_write_if_changed(${OUTPUT_DIR}/KvrPackageVersion.cmake "${package_file}")

include(${CMAKE_CURRENT_LIST_DIR}/KvrNews.cmake)

# The entries of the changelog, newest first: each item of the news is given to the build that
# brought it, the oldest commit of the main line (first parents) whose news file already held the
# item's text, compared with its lines joined and each run of spaces, no-break ones too, as one
# (so that an item wrapped anew or given a no-break space is not news again, and a station is told
# of each change once, upgrading from a build without it; an item reworded is news of the commit
# that reworded it). Items of this build's commit or not yet committed are this build's entry;
# each older build that brought items has an entry with its own version (its commit's count) and
# date. Only a tree with its whole history knows the builds before it; without it this build's
# entry holds the newest day's news. Each entry: entry_version_<n>, entry_stamp_<n>,
# entry_date_<n>, entry_items_<n>; their number in entry_count.
# Each version of the news file the main line committed, oldest first: each item's text is known
# from the first (news_brought_<key>, its commit). What the versions read before told is kept in
# the output folder, so that a build reads only the versions committed since; a history that is
# not theirs continued (another branch, a rebase) or another reader of the news reads them all.
set(history "")
get_filename_component(news_file "${NEWS}" ABSOLUTE)
if(commit AND NOT shallow AND EXISTS "${news_file}")
  kvr_git(news_path -c core.quotePath=false ls-files --full-name --error-unmatch -- "${news_file}")
  if(news_path)
    kvr_git(history log --first-parent --reverse --format=%H -- ":(top)${news_path}")
    string(REPLACE "\n" ";" history "${history}")
  endif()
  set(history_file "${OUTPUT_DIR}/KvrNewsHistory.cmake")
  file(MD5 "${CMAKE_CURRENT_LIST_FILE}" reader)
  string(MD5 reader "${reader} ${news_path}")
  set(known_reader "")
  set(known_history "")
  set(known_keys "")
  if(EXISTS "${history_file}")
    include("${history_file}")
  endif()
  string(FIND "${history};" "${known_history};" known_at)
  set(unread "${history}")
  if(known_reader STREQUAL "${reader}" AND known_history AND known_at EQUAL 0)
    list(LENGTH known_history known_count)
    list(LENGTH history count)
    set(unread "")
    if(known_count LESS count)
      list(SUBLIST history ${known_count} -1 unread)
    endif()
  else()
    foreach(key IN LISTS known_keys)
      unset(news_brought_${key})
    endforeach()
    set(known_keys "")
  endif()
  set(former "${OUTPUT_DIR}/KvrFormerNews.txt")
  foreach(version IN LISTS unread)
    execute_process(COMMAND ${GIT_PROGRAM} -C ${SOURCE_DIR} cat-file blob "${version}:${news_path}"
      OUTPUT_FILE "${former}" RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
      continue()
    endif()
    kvr_read_news("${former}" FORMER)
    foreach(section IN LISTS news_sections)
      foreach(text IN LISTS news_${section})
        kvr_news_key(key "${text}")
        if(NOT DEFINED news_brought_${key})
          set(news_brought_${key} ${version})
          list(APPEND known_keys ${key})
        endif()
      endforeach()
    endforeach()
  endforeach()
  file(REMOVE "${former}")
  string(CONCAT known "# The commits that first held each text of the news (KvrBuildVersion.cmake).\n"
    "set(known_reader ${reader})\nset(known_history \"${history}\")\nset(known_keys \"${known_keys}\")\n")
  foreach(key IN LISTS known_keys)
    string(APPEND known "set(news_brought_${key} ${news_brought_${key}})\n")
  endforeach()
  kvr_write_if_changed("${history_file}" "${known}")
endif()

kvr_read_news("${NEWS}")
set(entry_count 1)
set(entry_version_0 ${package_version})
set(entry_stamp_0 ${stamp})
set(entry_date_0 ${date})
set(entry_items_0 "")
if(NOT history)
  if(news_count GREATER 0)
    set(entry_items_0 "${news_0}")
  endif()
else()
  set(brought_revisions "")
  foreach(section IN LISTS news_sections)
    foreach(text IN LISTS news_${section})
      kvr_news_key(key "${text}")
      set(item_revision ${revision})
      if(DEFINED news_brought_${key})
        set(item_commit ${news_brought_${key}})
        if(NOT DEFINED commit_revision_${item_commit})
          kvr_git(commit_revision_${item_commit} rev-list --count ${item_commit})
        endif()
        set(item_revision "${commit_revision_${item_commit}}")
      endif()
      if(NOT item_revision MATCHES "^[0-9]+$" OR item_revision LESS 1 OR item_revision GREATER_EQUAL revision)
        list(APPEND entry_items_0 "${text}")
      else()
        if(NOT DEFINED brought_${item_revision})
          list(APPEND brought_revisions ${item_revision})
          set(brought_commit_${item_revision} ${item_commit})
          set(brought_${item_revision} "")
        endif()
        list(APPEND brought_${item_revision} "${text}")
      endif()
    endforeach()
  endforeach()
  list(SORT brought_revisions COMPARE NATURAL ORDER DESCENDING)
  foreach(brought IN LISTS brought_revisions)
    kvr_git(brought_head log -1 --format=%cd%n%cD%n%ct --date=format:%Y-%m-%d ${brought_commit_${brought}})
    math(EXPR newer_entry "${entry_count} - 1")
    # The changelog's entries must be strictly older one below the other: a build committed in
    # the same second as the one above it gives that one its items.
    if(NOT brought_head MATCHES "^([0-9-]+)\n([^\n]+)\n([0-9]+)$" OR NOT CMAKE_MATCH_3 LESS seconds)
      list(APPEND entry_items_${newer_entry} ${brought_${brought}})
      continue()
    endif()
    set(seconds ${CMAKE_MATCH_3})
    set(entry_version_${entry_count} ${MAJOR}.${MINOR}.${brought})
    set(entry_date_${entry_count} ${CMAKE_MATCH_1})
    set(entry_stamp_${entry_count} ${CMAKE_MATCH_2})
    set(entry_items_${entry_count} "${brought_${brought}}")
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
    # An amount's groups of digits stay on one line. Twice: a match takes the digit the next
    # group's match would start from ("1 234 567").
    string(REGEX REPLACE "([0-9]) ([0-9][0-9][0-9])" "\\1 \\2" change "${change}")
    string(REGEX REPLACE "([0-9]) ([0-9][0-9][0-9])" "\\1 \\2" change "${change}")
    # A backslash before a space would escape the list's separator: it travels as @B@.
    string(REPLACE "\\" "@B@" change "${change}")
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
  string(APPEND changelog "\n -- ${CONTACT}  ${entry_stamp_${entry}}\n")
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
