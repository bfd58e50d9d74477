# cmake -DNEWS=<file> -DOUT=<file> -P news_items.cmake: the items of a version of the news file as
# the build reads them (cmake/KvrNews.cmake), one a line after its day and a tab, each with its
# runs of spaces as one; a line the reader cannot place is skipped, as for a version in the history.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/KvrNews.cmake)
kvr_read_news("${NEWS}" FORMER)
set(out "")
foreach(section IN LISTS news_sections)
  foreach(item IN LISTS news_${section})
    kvr_news_text(item "${item}")
    kvr_restore_list_characters(item)
    string(APPEND out "${news_day_${section}}\t${item}\n")
  endforeach()
endforeach()
file(WRITE "${OUT}" "${out}")
