# Shared build rules. Sources are picked up by folder, so adding a file needs no CMake edit.

set(KVR_PCH_CORE <QString> <QVariant> <QDate> <QDateTime> <QList> <QHash> <QMap> <memory> <vector> <optional>)
# What the windows and their tests use most; more would make every source load a larger header.
set(KVR_PCH_WIDGETS ${KVR_PCH_CORE} <QApplication> <QWidget> <QDialog> <QPushButton> <QLineEdit>
  <QLabel> <QComboBox> <QCheckBox> <QRadioButton> <QTreeWidget> <QMenu> <QVBoxLayout> <QDir> <QFile>
  <QFileInfo> <QTimer>)

# Precompiled headers are built once per kind by small owner targets and reused by every library
# and test program of that kind: each header costs as much to build as several sources.
# A test program's own definitions (QtTest names each program's folders in macros) stay out of
# the owners, so one header serves the programs of every folder.
function(kvr_pch_owner name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchOwner.cpp)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# kvr_use_pch(TARGET KIND): KIND is CORE, WIDGETS, TESTS or WIDGET_TESTS.
function(kvr_use_pch target kind)
  if(kind STREQUAL "WIDGETS")
    kvr_pch_owner(kvr_pch_widgets HEADERS ${KVR_PCH_WIDGETS}
      LIBS Qt6::Widgets Qt6::PrintSupport)
    target_precompile_headers(${target} REUSE_FROM kvr_pch_widgets)
  elseif(kind STREQUAL "TESTS")
    kvr_pch_owner(kvr_test_pch HEADERS ${KVR_PCH_CORE} <gtest/gtest.h> LIBS Qt6::Core GTest::gtest)
    target_precompile_headers(${target} REUSE_FROM kvr_test_pch)
  elseif(kind STREQUAL "WIDGET_TESTS")
    # Not <QTest>: its headers test the per-program folder macros.
    kvr_pch_owner(kvr_test_pch_widgets HEADERS ${KVR_PCH_WIDGETS} <gtest/gtest.h>
      LIBS Qt6::Widgets Qt6::PrintSupport GTest::gtest)
    target_precompile_headers(${target} REUSE_FROM kvr_test_pch_widgets)
  else()
    kvr_pch_owner(kvr_pch_core HEADERS ${KVR_PCH_CORE} LIBS Qt6::Core)
    target_precompile_headers(${target} REUSE_FROM kvr_pch_core)
  endif()
endfunction()

# Sources are compiled a dozen to a translation unit: the Qt and library headers they share are
# read and their templates instantiated once per batch instead of once per file (a library builds
# in about a quarter of the processor time). Names private to a source file must therefore differ
# between the files of one target. -DKVR_UNITY=OFF compiles file by file.
function(kvr_unity target)
  if(KVR_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
    # A source included into a batch counts as a header to GCC, which then warns of every class
    # derived from one in the source's anonymous namespace (each test fixture).
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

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

# kvr_add_tests(NAME DIRS LIBS... [SUPPORT DIR...]): one test executable from every .cpp below the
# folders DIRS (one or a list) that lies in a tests/ folder, with every source of the SUPPORT folders
# (fixtures the tests of several folders share). All of them reuse one precompiled header. The
# program is registered with CTest as a few shards of its cases (see kvr_test_shards).
function(kvr_add_tests name dirs)
  if(NOT KVR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SUPPORT" ${ARGN})
  set(found)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE in CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(FILTER in INCLUDE REGEX "/tests/")
    list(APPEND found ${in})
  endforeach()
  foreach(dir IN LISTS ARG_SUPPORT)
    file(GLOB in CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND found ${in})
  endforeach()
  if(NOT found)
    return()
  endif()
  # In the order of their file names wherever they lie: a test moved to another folder keeps its
  # unity batch and its shard.
  set(keyed)
  foreach(f IN LISTS found)
    get_filename_component(file ${f} NAME)
    list(APPEND keyed "${file}|${f}")
  endforeach()
  list(SORT keyed)
  list(TRANSFORM keyed REPLACE "^[^|]*[|]" "" OUTPUT_VARIABLE srcs)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE kvr_testsupport ${ARG_UNPARSED_ARGUMENTS})
  # Programs that test windows take the header with the widgets.
  set(pch TESTS)
  foreach(lib IN LISTS ARG_UNPARSED_ARGUMENTS)
    if(lib MATCHES "^(KVRApp|KVRControls|KVRPlatformWidgets)$")
      set(pch WIDGET_TESTS)
    endif()
  endforeach()
  kvr_use_pch(${name} ${pch})
  # A caller may set KVR_TEST_PLATFORM for a program that needs another screen.
  set(platform offscreen)
  if(KVR_TEST_PLATFORM)
    set(platform ${KVR_TEST_PLATFORM})
  endif()
  set(cases ${srcs})
  list(FILTER cases INCLUDE REGEX "\\.cpp$")
  list(LENGTH cases files)
  set(weight 1)
  if(pch STREQUAL "WIDGET_TESTS")
    set(weight 3)
  endif()
  kvr_test_shards(${name} ${files} ${weight} "QT_QPA_PLATFORM=${platform}")
endfunction()

# kvr_test_shards(NAME FILES WEIGHT ENV): CTest runs the program as shards of about
# KVR_TEST_FILES_PER_SHARD source files' worth of cases, GoogleTest dealing the cases out in turn.
# The cases of a shard share one start-up and what the program makes once (a template data file)
# instead of each paying for its own process; the shards still run side by side. A failing shard's
# output lists its failing cases; one case alone runs as the program with --gtest_filter=Suite.Case.
# The shards cost their files times the weight (window tests weigh more), so a fresh build folder
# starts the longest first; later runs order by the times CTest measured.
set(KVR_TEST_FILES_PER_SHARD 6)
function(kvr_test_shards name files weight env)
  math(EXPR shards "(${files} + ${KVR_TEST_FILES_PER_SHARD} - 1) / ${KVR_TEST_FILES_PER_SHARD}")
  math(EXPR cost "${files} * ${weight} / ${shards}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${name}.${number}of${shards})
    add_test(NAME ${test} COMMAND ${name})
    set_tests_properties(${test} PROPERTIES COST ${cost}
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# kvr_folder_ladder(LIB [TOP FOLDER]): CTest checks that the folders of the library (its path from
# the root, "platform/core") stay a ladder, none including a folder that includes it, and that each
# folder's tests include nothing above their folder but TOP and the library's testsupport; the test
# is named LIB.FolderLadder, a slash of the path written as "_".
function(kvr_folder_ladder lib)
  if(NOT KVR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TOP" "" ${ARGN})
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(NOT Python3_Interpreter_FOUND)
    return()
  endif()
  set(top)
  if(ARG_TOP)
    set(top --top ${ARG_TOP})
  endif()
  string(REPLACE "/" "_" name ${lib})
  add_test(NAME ${name}.FolderLadder
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/folderincludes/folder_includes.py ${lib} ${top})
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
      kvr_use_pch(${name} WIDGETS)
    else()
      kvr_use_pch(${name} CORE)
    endif()
    kvr_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# kvr_fast_moc(): every target of the tree runs moc through cmake/moc-project-only.
function(kvr_fast_moc)
  if(NOT CMAKE_HOST_UNIX OR NOT TARGET Qt6::moc)
    return()
  endif()
  get_target_property(KVR_REAL_MOC Qt6::moc IMPORTED_LOCATION)
  if(NOT KVR_REAL_MOC)
    return()
  endif()
  set(wrapper ${PROJECT_BINARY_DIR}/moc-project-only)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-project-only.in ${wrapper}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
    @ONLY)
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
  endwhile()
endfunction()
