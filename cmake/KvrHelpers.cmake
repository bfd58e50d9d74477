# Shared build rules. Sources are picked up by folder, so adding a file needs no CMake edit.

set(KVR_PCH_CORE <QString> <QVariant> <QDate> <QDateTime> <QList> <QHash> <QMap> <memory> <vector> <optional>)
set(KVR_PCH_WIDGETS ${KVR_PCH_CORE} <QWidget> <QDialog>)

# kvr_sources(OUT DIR [DIR...]): every .cpp/.h below the folders, tests/ folders left out.
function(kvr_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    foreach(f IN LISTS found)
      if(NOT f MATCHES "/tests/")
        list(APPEND result ${f})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The precompiled header of the tests, built once by a program of its own that has only QtCore and
# GoogleTest: a test program's own definitions (QtTest names each program's folders in macros)
# would make the header unusable for the programs of other folders.
function(kvr_test_pch_owner)
  if(TARGET kvr_test_pch)
    return()
  endif()
  add_executable(kvr_test_pch ${PROJECT_SOURCE_DIR}/cmake/TestPch.cpp)
  target_link_libraries(kvr_test_pch PRIVATE Qt6::Core GTest::gtest)
  target_precompile_headers(kvr_test_pch PRIVATE ${KVR_PCH_CORE} <gtest/gtest.h>)
endfunction()

# kvr_add_tests(NAME DIR LIBS...): one test executable from every .cpp below DIR that lies in a
# tests/ folder, each GoogleTest case registered with CTest. All of them reuse one precompiled
# header.
function(kvr_add_tests name dir)
  if(NOT KVR_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  list(FILTER srcs INCLUDE REGEX "/tests/")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE kvr_testsupport ${ARGN})
  kvr_test_pch_owner()
  target_precompile_headers(${name} REUSE_FROM kvr_test_pch)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# kvr_add_library(NAME DIRS <folders> LIBS <libs>): a shared library of the sources in the folders.
# Until a library has code it is an interface target, so dependants link it already.
function(kvr_add_library name)
  cmake_parse_arguments(ARG "" "PCH" "DIRS;LIBS;EXCLUDE" ${ARGN})
  kvr_sources(srcs ${ARG_DIRS})
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(srcs)
    add_library(${name} SHARED ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(ARG_PCH STREQUAL "WIDGETS")
      target_precompile_headers(${name} PRIVATE ${KVR_PCH_WIDGETS})
    else()
      target_precompile_headers(${name} PRIVATE ${KVR_PCH_CORE})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()
