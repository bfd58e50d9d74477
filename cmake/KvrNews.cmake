# The one reader of the news file (resources/package/changes.txt), for the build that writes the
# changelog from it (KvrBuildVersion.cmake) and for the check that each item lands with its change
# (tools/package/check_news.sh, through tools/package/news_items.cmake): both read an item and
# where it ends alike.
# The news file: sections newest first, each headed by the day its changes landed (YYYY-MM-DD
# alone on a line) and holding items that start with "* ", continued on lines indented by
# spaces; lines starting with "#" and blank lines are skipped. Each section becomes a list of
# items in news_<n> (n from 0, the newest), each with its lines joined by a space, its day in
# news_day_<n>; their number in news_count, the numbers in news_sections.
# Semicolons and brackets, which CMake's lists take for their own, travel as @S@, @L@ and @R@
# (and a backslash that would escape a separator as @B@).
# A file is refused for a line it cannot read or days out of order; with FORMER (a version of the
# file in the history, which no one can mend now) such a line is skipped and the days taken as
# they stand.
function(kvr_restore_list_characters name)
  string(REPLACE "@S@" ";" text "${${name}}")
  string(REPLACE "@L@" "[" text "${text}")
  string(REPLACE "@R@" "]" text "${text}")
  string(REPLACE "@B@" "\\" text "${text}")
  set(${name} "${text}" PARENT_SCOPE)
endfunction()
macro(kvr_read_news path)
  set(news_former "${ARGN}")
  set(news_count 0)
  set(news_sections "")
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
        if(news_section GREATER_EQUAL 0 AND NOT news_day_${news_section} STRGREATER CMAKE_MATCH_1
           AND NOT news_former STREQUAL "FORMER")
          message(FATAL_ERROR "${path}: the day ${CMAKE_MATCH_1} is not older than the one above it")
        endif()
        math(EXPR news_section "${news_section} + 1")
        list(APPEND news_sections ${news_section})
        set(news_day_${news_section} ${CMAKE_MATCH_1})
        set(news_${news_section} "")
      elseif(news_section GREATER_EQUAL 0 AND news_line MATCHES "^\\* +(.*)$")
        list(APPEND news_${news_section} "${CMAKE_MATCH_1}")
      elseif(news_section GREATER_EQUAL 0 AND news_line MATCHES "^[ \t]+(.*)$" AND news_${news_section})
        list(POP_BACK news_${news_section} news_item)
        list(APPEND news_${news_section} "${news_item} ${CMAKE_MATCH_1}")
      elseif(NOT news_former STREQUAL "FORMER")
        message(FATAL_ERROR "${path}: a line neither a day, an item nor its continuation: ${news_line}")
      endif()
    endforeach()
    math(EXPR news_count "${news_section} + 1")
  endif()
endmacro()

string(ASCII 194 160 no_break_space)
# An item's text as it is compared: every run of spaces, no-break ones and tabs too, as one space.
function(kvr_news_text output text)
  string(REGEX REPLACE "([ \t\r]|${no_break_space})+" " " text "${text}")
  string(STRIP "${text}" text)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
# The name an item's text is known by from one version of the file to the next.
function(kvr_news_key output text)
  kvr_news_text(text "${text}")
  string(MD5 key "${text}")
  set(${output} ${key} PARENT_SCOPE)
endfunction()
