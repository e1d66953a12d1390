# Shared build helpers.

# Precompiled Qt headers for a target that uses Qt Widgets, with clang only.
# The window layer (jyx_ui) builds the one header every Qt target shares; the
# targets compile with the same flags, so the shared one is valid for all of
# them. Measured on a window test's file (processor time): clang 14.0 s with
# its 51 MB header against 16.7 s without; gcc 32.6 s with its 370 MB header
# against 17.3 s without (loading the header costs it more than the parsing
# it saves), so gcc builds go without.
# The header is made without clang's timestamp in it, so that a header made
# again from the same sources is the same file and the compiler cache finds
# the files that include it: with the timestamp, those missed the cache in
# every fresh build tree.
function(jyx_qt_pch target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  if(target STREQUAL "jyx_ui")
    target_precompile_headers(${target} PRIVATE
      <QtCore/QtCore>
      <QtGui/QtGui>
      <QtWidgets/QtWidgets>)
  else()
    target_precompile_headers(${target} REUSE_FROM jyx_ui)
  endif()
endfunction()

# Whether TARGET links the window layer (jyx_ui), itself or through the
# libraries it links: then it compiles with the flags and the Qt headers the
# shared precompiled header was made with. Sets OUT.
function(jyx_links_window_layer target out)
  set(_todo ${target})
  set(_seen "")
  set(_found FALSE)
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    if(_t STREQUAL "jyx_ui")
      set(_found TRUE)
      break()
    endif()
    get_target_property(_imported ${_t} IMPORTED)
    if(_imported)
      continue()
    endif()
    get_target_property(_type ${_t} TYPE)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_libs ${_t} LINK_LIBRARIES)
      if(_libs)
        list(APPEND _todo ${_libs})
      endif()
    endif()
    get_target_property(_libs ${_t} INTERFACE_LINK_LIBRARIES)
    if(_libs)
      list(APPEND _todo ${_libs})
    endif()
  endwhile()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# A test program that links the window layer takes the shared precompiled
# Qt header too. Called once every library is defined (the test support
# libraries come after some of the tests that use them).
function(jyx_test_pch target)
  jyx_links_window_layer(${target} _uses)
  if(_uses)
    jyx_qt_pch(${target})
  endif()
endfunction()

# Moc only for the programs below FOLDER whose files declare a class of
# their own that needs it. AUTOMOC otherwise scans each program's files at
# every build and compiles an empty file of generated code for it, about a
# second and a half of a build's processor time a program with some ninety
# test programs; few of them declare such a class. What moc reads is looked
# for as it looks: Q_OBJECT, Q_GADGET or Q_NAMESPACE in a program's sources or
# in the header of the same name beside one, or a source that includes its
# own .moc file. The files are read when cmake runs: a test that comes to
# declare such a class in a file it already had needs cmake run again (any
# change to a CMakeLists.txt does it).
function(jyx_automoc_where_declared folder)
  get_property(_targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS _targets)
    get_target_property(_automoc ${t} AUTOMOC)
    get_target_property(_type ${t} TYPE)
    if(NOT _automoc OR _type STREQUAL "INTERFACE_LIBRARY" OR _type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(_dir ${t} SOURCE_DIR)
    get_target_property(_sources ${t} SOURCES)
    set(_needs OFF)
    foreach(f IN LISTS _sources)
      if(NOT f MATCHES "\\.(cpp|cxx|cc|h|hpp)$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${_dir})
      set(_files ${f})
      if(f MATCHES "\\.(cpp|cxx|cc)$")
        string(REGEX REPLACE "\\.[a-z]+$" ".h" _header ${f})
        list(APPEND _files ${_header})
      endif()
      foreach(g IN LISTS _files)
        if(EXISTS ${g})
          file(STRINGS ${g} _found REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include +\"[^\"]*\\.moc\"" LIMIT_COUNT 1)
          if(_found)
            set(_needs ON)
            break()
          endif()
        endif()
      endforeach()
      if(_needs)
        break()
      endif()
    endforeach()
    set_target_properties(${t} PROPERTIES AUTOMOC ${_needs})
  endforeach()
  get_property(_subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS _subfolders)
    jyx_automoc_where_declared(${d})
  endforeach()
endfunction()

# Compiles every file below FOLDER into TARGET as a named resource, reachable
# as ":/res/<file name>" (see platform/resources). Files are listed at configure
# time; re-run cmake after adding one. Large folders go in as an object file.
# A subfolder named "enciphered" holds plain files that the packs' build
# enciphers into "CRC-" resources; those are not carried plain.
function(jyx_add_resources target folder)
  file(GLOB_RECURSE _files LIST_DIRECTORIES false ${folder}/*)
  list(FILTER _files EXCLUDE REGEX "(^|/)(README\\.md|\\.gitkeep)$")
  list(FILTER _files EXCLUDE REGEX "/enciphered/")
  if(NOT _files)
    return()
  endif()
  list(SORT _files)
  foreach(f IN LISTS _files)
    get_filename_component(_name ${f} NAME)
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${_name})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder})
  qt_add_resources(${target} "${target}_res" PREFIX "/res" BIG_RESOURCES FILES ${_files})
endfunction()

# Assembles FILES into TARGET as resources that platform::EmbeddedResource
# finds by file name (plain C++, no Qt: the packs start for every request).
# Generated files may be listed; the target is rebuilt when one changes.
function(jyx_embed_files target)
  cmake_parse_arguments(E "" "" "FILES" ${ARGN})
  list(LENGTH E_FILES _count)
  set(_table "")
  set(_names "")
  set(_data "")
  set(_i 0)
  foreach(f IN LISTS E_FILES)
    get_filename_component(_name ${f} NAME)
    string(APPEND _table "  .quad jyx_n${_i} - jyx_embedded_table, jyx_b${_i} - jyx_embedded_table, jyx_e${_i} - jyx_b${_i}\n")
    string(APPEND _names "jyx_n${_i}: .asciz \"${_name}\"\n")
    string(APPEND _data "  .balign 16\njyx_b${_i}:\n  .incbin \"${f}\"\njyx_e${_i}:\n")
    math(EXPR _i "${_i} + 1")
  endforeach()
  set(_asm ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.S)
  file(CONFIGURE OUTPUT ${_asm} CONTENT "\
/* The resources of ${target}, written by the build (jyx_embed_files). */
  .section .rodata.jyx_embedded,\"a\"
  .balign 16
  .globl jyx_embedded_table
jyx_embedded_table:
  .quad ${_count}
${_table}${_names}${_data}
  .section .note.GNU-stack,\"\",%progbits
")
  target_sources(${target} PRIVATE ${_asm})
  set_source_files_properties(${_asm} PROPERTIES OBJECT_DEPENDS "${E_FILES}")
endfunction()

# A GoogleTest executable registered with CTest. Qt tests run offscreen and
# get a temporary home so nothing of the developer's own settings leaks in.
# EACH_TEST registers every test of the program as a CTest test of its own,
# named <program>.<suite>.<test> and found by asking the built program for
# its list when ctest starts: for the on-screen journeys, whose programs run
# a minute or more and wait most of it, so that ctest can run more of them
# side by side and no long program is left to run alone at the end. LABELS
# go on every test the program makes. A value-parameterized test keeps the
# name its instantiation gives it (".../Bare", ".../Openbox").
# SCANS_PACK_LEAKS: the packs this test starts end with the sanitized
# build's leak scan (the packs' own tests); see JYX_SANITIZER_ENVIRONMENT.
function(jyx_add_test name)
  cmake_parse_arguments(T "EACH_TEST;SCANS_PACK_LEAKS" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_executable(${name} ${T_SOURCES})
  # A test's own files are assertions and fixtures: optimised lightly, they
  # compile in about half the time; the code they test keeps its -O2.
  target_compile_options(${name} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release>:-O1>")
  # jyx_threads_at_exit: the program ends once the threads its exit routines
  # ended have left it (tests/support/ThreadsAtExit.cpp).
  target_link_libraries(${name} PRIVATE ${T_LIBS} jyx_threads_at_exit GTest::gtest GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    JYX_PROGRAM_FOLDER="${JYX_PROGRAM_FOLDER}"
    JYX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # (Through EVAL: a deferred call's arguments are read when it runs.)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL jyx_test_pch [[${name}]])")
  if(T_SCANS_PACK_LEAKS)
    set(_sanitizers "${JYX_SANITIZER_ENVIRONMENT_PACKS_SCANNED}")
  else()
    set(_sanitizers "${JYX_SANITIZER_ENVIRONMENT}")
  endif()
  set(_environment "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts/truetype;${_sanitizers}")
  if(T_EACH_TEST)
    include(GoogleTest)
    gtest_discover_tests(${name} TEST_PREFIX "${name}." TEST_LIST ${name}_TESTS
      DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
      PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
    # The environment, a list, is set by a file of our own read after the
    # one that registers the tests: gtest_discover_tests would split it.
    set(_set_environment ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${_set_environment}
      "foreach(_test IN LISTS ${name}_TESTS)\n"
      "  set_tests_properties(\"\${_test}\" PROPERTIES ENVIRONMENT [==[${_environment}]==])\n"
      "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_set_environment})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_environment}" TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
      set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
  endif()
endfunction()

# What a sanitized test or fuzz target runs with: stop at the first report,
# and leave aside the leaks of the system's font and bus libraries.
# The packs a test starts as the calendar's helpers end without the leak
# scan: the calendar starts one for every resource it asks for, hundreds of
# runs in a window test or a journey, and the scan at a sanitized process's
# end reads the sanitizers' own tables (about 10 MB), some 30 ms of a
# processor each time: a third of a journey's processor time went to it.
# The sanitizers read options for the program they run in from the file of
# its name in sanitizer-options/, where it exists. The packs' own tests
# (SCANS_PACK_LEAKS) end every pack run with the scan, for each kind of
# request; the other checks stay on in every run.
if(JYX_SANITIZE)
  set(_per_program ${CMAKE_BINARY_DIR}/sanitizer-options)
  foreach(_pack JyxRes JyxEph)
    file(WRITE ${_per_program}/${_pack} "detect_leaks=0\n")
  endforeach()
  set(_asan "detect_leaks=1:abort_on_error=0:halt_on_error=1")
  set(_others
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/fuzz/lsan.supp:print_suppressions=0")
  set(JYX_SANITIZER_ENVIRONMENT "ASAN_OPTIONS=${_asan}:include_if_exists=${_per_program}/%b" ${_others})
  set(JYX_SANITIZER_ENVIRONMENT_PACKS_SCANNED "ASAN_OPTIONS=${_asan}" ${_others})
  # The same for journeys of another build that drive this build's programs
  # (setup.sh sources it).
  set(_lines "")
  foreach(_setting IN LISTS JYX_SANITIZER_ENVIRONMENT)
    string(APPEND _lines "export \"${_setting}\"\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/sanitizer-environment.sh "${_lines}")
else()
  set(JYX_SANITIZER_ENVIRONMENT "")
  set(JYX_SANITIZER_ENVIRONMENT_PACKS_SCANNED "")
endif()

# The library of one calendar folder: every .cpp below the folder goes into
# jyx_<folder>, which links the engine, the window layer and LIBS. A folder
# without sources yet gives an empty interface library.
function(jyx_calendar_library folder)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  set(target jyx_${folder})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_src)
    add_library(${target} STATIC ${_src})
    target_link_libraries(${target} PUBLIC jyx_engine jyx_ui ${L_LIBS})
    jyx_qt_pch(${target})
  else()
    add_library(${target} INTERFACE)
  endif()
endfunction()

# Adds every subfolder of the current source folder that has a
# CMakeLists.txt, in name order (a macro: the subfolders see the caller's
# scope, as if it had added them itself).
macro(jyx_add_subfolders)
  file(GLOB _subdirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _subdirs)
  foreach(d IN LISTS _subdirs)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endmacro()
