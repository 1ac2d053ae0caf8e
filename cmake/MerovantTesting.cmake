# merovant_add_test(<target> SOURCES <files...> LIBS <libs...> [QT])
# One GoogleTest executable per unit. QT tests bring their own main() that
# creates a QApplication (see platform/tests_support/qt_test_main.cpp).
function(merovant_add_test target)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  # Test data (official reference figures, sample files) is read from the source tree.
  target_compile_definitions(${target} PRIVATE MEROVANT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_QT)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/tests/qt_test_main.cpp)
    target_link_libraries(${target} PRIVATE Qt6::Test Qt6::Widgets)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    target_link_libraries(${target} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
