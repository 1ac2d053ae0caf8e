# How the tree compiles fast enough for a small CI machine (two cores):
# unity batches and precompiled headers. Included before the folders are
# added (the unity switch must be set when their targets are made);
# merovant_precompile_headers() runs after all folders are added.

# Most sources are short and include the same standard, gtest and Qt
# headers; compiling them in batches parses and optimises those headers once
# per batch instead of once per file. Eight files per batch still keeps both
# cores of a small machine busy to the end.
option(MEROVANT_UNITY "Compile each target's sources in batches (unity build)" ON)
if(MEROVANT_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
    set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  endif()
endif()

# Files that cannot share a batch with their neighbours, relative to the
# project folder: a file-local helper, type or constant whose name another
# file of the same target uses too (all but one of such files are listed).
# Each compiles on its own; the rest of its target still batches.
set(MEROVANT_UNITY_EINZELN
  bench/bench_effekte.cpp bench/bench_lauf.cpp bench/bench_lst.cpp
  bench/bench_rechenfall.cpp calculator/comparisons/loeser.cpp
  calculator/comparisons/varianten.cpp calculator/settings/op.cpp
  calculator/settings/op_bav.cpp calculator/settings/op_kirche_vwl.cpp
  calculator/settings/op_oeffnen.cpp calculator/settings/qt/op_bindung.cpp
  driver/ag_sicht.cpp driver/baustein_liste.cpp driver/bausteinwirkung.cpp
  driver/cafe_rechner.cpp driver/durchlauf.cpp driver/gleiche_auszahlung.cpp
  effects/auswirkung_bericht.cpp effects/bav_rente.cpp effects/qt/ausgleich_fenster.cpp
  engine/fensterzustand.cpp
  engine/formular_eingaben.cpp engine/lauf_arbeitgeber.cpp engine/lauf_beitraege.cpp
  engine/lohn_start.cpp fall/berechnungsfall.cpp fall/einkommensprofil.cpp
  fall/einstellungen.cpp fallablauf/mitarbeiter_import.cpp mainwindow/qt/info_dialog.cpp
  mainwindow/qt/taschenrechner_fenster.cpp mainwindow/uebergabe.cpp
  mainwindow/verdienst_entgelt.cpp mainwindow/verdienst_start.cpp
  mainwindow/verdienst_steuer.cpp modules/bav_zuschuss.cpp platform/profile_file.cpp
  platform/qt/drucken.cpp printouts/arbeitgeber_nachweis.cpp
  printouts/qt/druckerauswahl_dialog.cpp printouts/qt/seite_malen.cpp
  results/ergebnis_form_befehle.cpp results/qt/diagramm_ansicht.cpp rules/jahr_setzen.cpp
  rules/lst_klasse.cpp rules/tarif.cpp tools/engine-probe/cmd_beitraege.cpp
  tools/engine-probe/cmd_jahr.cpp tools/engine-probe/cmd_pass.cpp
)

# Two files gcc 12 warned falsely about (-Wstringop-overflow on their
# std::string::resize, a size beyond any object) when they were batched over
# the precompiled header; they stay out of the batches.
set(MEROVANT_OHNE_PCH platform/number_text.cpp platform/textblock.cpp)

# Once the standard headers come from a precompiled header, gcc 12 at -O2
# reports false -Wstringop-overflow and -Warray-bounds inside std::string in
# several sources (and in tests), which warnings as errors make fatal. So
# only clang trees precompile by default.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(_merovant_pch_vorgabe ON)
else()
  set(_merovant_pch_vorgabe OFF)
endif()
option(MEROVANT_PCH "Precompile the standard, gtest and Qt headers" ${_merovant_pch_vorgabe})

# Every target compiled with the same flags can share one precompiled
# header, made once per tree by a small library of its own. Targets fall in
# five kinds: plain C++, plain tests, Qt Core without Widgets, Qt Widgets and
# Qt tests (the Qt kinds are built position-independent, which a precompiled
# header must match). The headers are the ones most
# sources include; the rarer ones stay with their files.
set(_merovant_pch_std
  <algorithm> <array> <charconv> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <exception>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <optional> <set> <sstream>
  <stdexcept> <string> <string_view> <utility> <vector>)
set(_merovant_pch_gtest <gtest/gtest.h>)
# Only Core, Gui and Widgets: every Qt target here has them. QTest stays
# out, since its header reads the test folder's own macros.
set(_merovant_pch_qt
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QCoreApplication> <QDialog> <QDir> <QFile>
  <QFileInfo> <QFont> <QGridLayout> <QGroupBox> <QHBoxLayout> <QImage> <QKeyEvent> <QLabel>
  <QLineEdit> <QObject> <QPainter> <QPixmap> <QPushButton> <QRadioButton> <QString>
  <QTabWidget> <QTimer> <QVBoxLayout> <QWidget>)
# Targets with Qt Core but without Widgets (a socket, a settings store).
set(_merovant_pch_qtcore <QDir> <QFile> <QFileInfo> <QObject> <QString> <QTimer>)

# Whether <target> gets the usage requirements (flags, defines) of a library
# whose name matches <regex>: linked directly, or passed on by a library it
# links. A private link of a static library passes on nothing but the link.
function(_merovant_links target regex out)
  set(seen)
  set(todo ${target})
  set(found FALSE)
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "${regex}")
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(imported ${t} IMPORTED)
    get_target_property(type ${t} TYPE)
    set(links)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    foreach(l IN LISTS links)
      if(l MATCHES "^\\$<" OR l STREQUAL "")
        continue()
      endif()
      list(APPEND todo ${l})
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(_merovant_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _merovant_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A file's properties belong to the folder whose CMakeLists.txt adds it to
# a target.
function(_merovant_unity_einzeln target)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  foreach(src IN LISTS sources)
    get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${dir}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    if(rel IN_LIST MEROVANT_UNITY_EINZELN)
      set_source_files_properties("${abs}" DIRECTORY "${dir}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    elseif(rel IN_LIST MEROVANT_OHNE_PCH)
      set_source_files_properties("${abs}" DIRECTORY "${dir}"
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

function(merovant_precompile_headers)
  _merovant_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _merovant_unity_einzeln(${t})
    # The test files of one executable often share helper and fixture names;
    # they compile one by one (with the precompiled gtest header).
    _merovant_links(${t} "^GTest::gtest$" gtest)
    if(gtest)
      set_target_properties(${t} PROPERTIES UNITY_BUILD OFF)
    endif()
  endforeach()
  if(NOT MEROVANT_PCH)
    return()
  endif()

  set(leer "${PROJECT_BINARY_DIR}/merovant_pch_leer.cpp")
  file(CONFIGURE OUTPUT "${leer}" CONTENT "// Only here to make the shared precompiled header.\n")
  add_library(mv_pch_std STATIC "${leer}")
  target_precompile_headers(mv_pch_std PRIVATE ${_merovant_pch_std})
  add_library(mv_pch_test STATIC "${leer}")
  target_link_libraries(mv_pch_test PRIVATE GTest::gtest)
  target_precompile_headers(mv_pch_test PRIVATE ${_merovant_pch_std} ${_merovant_pch_gtest})
  add_library(mv_pch_qtcore STATIC "${leer}")
  target_link_libraries(mv_pch_qtcore PRIVATE Qt6::Core)
  target_precompile_headers(mv_pch_qtcore PRIVATE ${_merovant_pch_std} ${_merovant_pch_qtcore})
  add_library(mv_pch_qt STATIC "${leer}")
  target_link_libraries(mv_pch_qt PRIVATE Qt6::Widgets)
  target_precompile_headers(mv_pch_qt PRIVATE ${_merovant_pch_std} ${_merovant_pch_qt})
  add_library(mv_pch_qt_test STATIC "${leer}")
  target_link_libraries(mv_pch_qt_test PRIVATE Qt6::Widgets GTest::gtest)
  target_precompile_headers(mv_pch_qt_test PRIVATE ${_merovant_pch_std} ${_merovant_pch_gtest} ${_merovant_pch_qt})

  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    _merovant_links(${t} "^Qt6::Widgets$" widgets)
    _merovant_links(${t} "^Qt6::Core$" core)
    _merovant_links(${t} "^GTest::gtest$" gtest)
    if(widgets AND gtest)
      set(owner mv_pch_qt_test)
    elseif(widgets)
      set(owner mv_pch_qt)
    elseif(core)
      set(owner mv_pch_qtcore)
    elseif(gtest)
      set(owner mv_pch_test)
    else()
      set(owner mv_pch_std)
    endif()
    target_precompile_headers(${t} REUSE_FROM ${owner})
  endforeach()
endfunction()
