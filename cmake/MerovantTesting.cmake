# merovant_add_test(<target> SOURCES <files...> LIBS <libs...> [QT])
# One GoogleTest executable per unit. QT tests bring their own main() that
# creates a QApplication (see platform/tests_support/qt_test_main.cpp).
#
# ctest runs one process per test suite, not per test: most of a run per
# test was process start-up (and a QApplication for the window tests).
# The suites are read from the sources; a last entry per executable runs
# whatever no suite entry matched (a suite written in a form the pattern
# misses), so no test is left out. A failing entry prints gtest's own
# output, which names the failing test. The suites listed below hold a few
# slow tests each (seconds to tens of seconds, far more under the
# sanitizers); they run one process per test, so that ctest can spread them
# over the cores.
set(MEROVANT_EINZELN_SUITES
  rules_geldtext_test.GeldtextFormat
  rules_tabellen_test.Startpasswort
  effects_qt_test.AuswirkungPdf
  fall_dateien_test.GrosseDateien
  engine_start_test.StartPasswort
  engine_start_test.ProfilDatei
  engine_lauf_test.LaufZahlen
  app_hauptweg_test.Hauptweg
  platform_files_test.IniFileWrite)

# Suite names of TEST, TEST_F and TEST_P in the given sources, and the
# "<suite>.<test>" names of the plain and fixture tests.
function(_merovant_test_suites out out_tests)
  set(suites)
  set(tests)
  foreach(src IN LISTS ARGN)
    get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT EXISTS "${abs}" OR NOT abs MATCHES "\\.cpp$")
      continue()
    endif()
    file(STRINGS "${abs}" lines REGEX "^[ \t]*TEST(_F|_P)?[ \t]*\\([ \t]*[A-Za-z0-9_]+[ \t]*,")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*TEST(_F|_P)?[ \t]*\\([ \t]*([A-Za-z0-9_]+).*" "\\2" suite "${line}")
      list(APPEND suites "${suite}")
      if(line MATCHES "^[ \t]*TEST(_F)?[ \t]*\\([ \t]*[A-Za-z0-9_]+[ \t]*,[ \t]*([A-Za-z0-9_]+)[ \t]*\\)")
        list(APPEND tests "${suite}.${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(${out} "${suites}" PARENT_SCOPE)
  set(${out_tests} "${tests}" PARENT_SCOPE)
endfunction()

function(merovant_add_test target)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  set(einzeln)
  foreach(entry IN LISTS MEROVANT_EINZELN_SUITES)
    if(entry MATCHES "^${target}\\.(.+)$")
      list(APPEND einzeln "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  # Test data (official reference figures, sample files) is read from the source tree.
  target_compile_definitions(${target} PRIVATE MEROVANT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(env)
  if(T_QT)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/tests/qt_test_main.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Test Qt6::Widgets)
    set(env "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
  endif()

  _merovant_test_suites(suites tests ${T_SOURCES})
  set(all_filters)
  set(names)
  foreach(suite IN LISTS suites)
    # Parameterised suites run as <prefix>/<suite>.<test>/<n>.
    set(filter "${suite}.*:*/${suite}.*")
    list(APPEND all_filters "${filter}")
    if(suite IN_LIST einzeln)
      foreach(test IN LISTS tests)
        if(test MATCHES "^${suite}\\.")
          add_test(NAME ${target}.${test} COMMAND ${target} --gtest_filter=${test} --gtest_brief=1)
          # A fresh tree has no timings yet: start the slow ones first.
          set_tests_properties(${target}.${test} PROPERTIES COST 100)
          list(APPEND names ${target}.${test})
        endif()
      endforeach()
      # Whatever of the suite the pattern did not name runs in the last entry.
      list(FILTER tests EXCLUDE REGEX "^${suite}\\.")
      list(POP_BACK all_filters)
      continue()
    endif()
    add_test(NAME ${target}.${suite} COMMAND ${target} --gtest_filter=${filter} --gtest_brief=1)
    list(APPEND names ${target}.${suite})
  endforeach()
  foreach(suite IN LISTS einzeln)
    foreach(name IN LISTS names)
      if(name MATCHES "^${target}\\.${suite}\\.")
        string(REPLACE "${target}." "" test "${name}")
        list(APPEND all_filters "${test}")
      endif()
    endforeach()
  endforeach()
  list(JOIN all_filters ":" negative)
  add_test(NAME ${target}.weitere COMMAND ${target} "--gtest_filter=-${negative}" --gtest_brief=1)
  list(APPEND names ${target}.weitere)
  if(env)
    set_tests_properties(${names} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()
