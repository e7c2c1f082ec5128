# Build helpers shared by the four programs: target defaults, the three target kinds and tests.
# Programs share these CMake functions only; they share no C++ code.

# C++20 and warnings for one of our own targets.
function(suite_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local)
  if(NOT SUITE_DEBUG_INFO)
    target_compile_options(${target} PRIVATE -g0)
  endif()
endfunction()

# A Qt-free calculation core: suite_core_library(NAME SOURCES a.cpp ... DEPENDS other_core ...)
function(suite_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  suite_target_defaults(${name})
endfunction()

# A precompiled header of the Qt classes most windows and window tests use (never an umbrella
# header), built once and shared by every target linked to the same Qt modules, since a precompiled
# header is only used with the compile definitions it was made with.
#   suite_qt_pch(TARGET_NAME QT_MODULES HEADERS...)
function(suite_qt_pch pch_target modules)
  if(TARGET ${pch_target})
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/${pch_target}.cpp "// Carries the shared precompiled header.\n")
  add_library(${pch_target} STATIC ${CMAKE_BINARY_DIR}/${pch_target}.cpp)
  target_link_libraries(${pch_target} PRIVATE ${modules})
  suite_target_defaults(${pch_target})
  target_precompile_headers(${pch_target} PRIVATE ${ARGN})
endfunction()

set(SUITE_UI_QT Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
set(SUITE_UI_PCH_HEADERS <QApplication> <QWidget> <QDialog> <QMainWindow> <QLabel> <QLineEdit>
    <QPushButton> <QComboBox> <QCheckBox> <QRadioButton> <QGroupBox> <QBoxLayout> <QGridLayout>
    <QAction> <QMenu> <QMenuBar> <QPainter> <QString> <QStringList> <QTimer> <string> <vector>)

# A library of windows: suite_ui_library(NAME SOURCES ... DEPENDS cores... [QT Charts ...])
function(suite_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;QT" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  set(qt_libs ${SUITE_UI_QT})
  foreach(component IN LISTS ARG_QT)
    list(APPEND qt_libs Qt6::${component})
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${qt_libs})
  suite_target_defaults(${name})
  if(NOT ARG_QT)
    suite_qt_pch(suite_ui_pch "${SUITE_UI_QT}" ${SUITE_UI_PCH_HEADERS})
    target_precompile_headers(${name} REUSE_FROM suite_ui_pch)
  endif()
endfunction()

# One precompiled GoogleTest header shared by every GoogleTest binary: parsing gtest.h is most of
# the compile time of a short test file.
function(suite_gtest_pch)
  if(TARGET suite_gtest_pch)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/suite_gtest_pch.cpp "// Carries the shared precompiled header.\n")
  add_library(suite_gtest_pch STATIC ${CMAKE_BINARY_DIR}/suite_gtest_pch.cpp)
  target_link_libraries(suite_gtest_pch PRIVATE GTest::gtest)
  suite_target_defaults(suite_gtest_pch)
  target_precompile_headers(suite_gtest_pch PRIVATE <gtest/gtest.h> <string> <vector> <cmath>)
endfunction()

# A GoogleTest binary for core code; its cases are discovered at build time.
function(suite_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
  suite_target_defaults(${name})
  suite_gtest_pch()
  target_precompile_headers(${name} REUSE_FROM suite_gtest_pch)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# A Qt Test binary for windows.  It runs offscreen with HOME and the XDG folders pointed at a fresh
# folder of its own, so no test reads or writes a user's real settings or files.
function(suite_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} Qt6::Test)
  suite_target_defaults(${name})
  # Tests of a window library linked to further Qt modules compile without the shared header.
  set(extra_qt FALSE)
  foreach(dep IN LISTS ARG_DEPENDS)
    if(TARGET ${dep})
      get_target_property(dep_libs ${dep} INTERFACE_LINK_LIBRARIES)
      foreach(lib IN LISTS dep_libs)
        if(lib MATCHES "^Qt6::" AND NOT lib IN_LIST SUITE_UI_QT)
          set(extra_qt TRUE)
        endif()
      endforeach()
    endif()
  endforeach()
  if(NOT extra_qt)
    # Qt Test defines the test's source and build folders, so the header is shared per folder.
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "suite_qt_test_pch_${folder}" pch_target)
    suite_qt_pch(${pch_target} "${SUITE_UI_QT};Qt6::Test" ${SUITE_UI_PCH_HEADERS} <QTest>
                 <QSignalSpy>)
    target_precompile_headers(${name} REUSE_FROM ${pch_target})
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/run_isolated ${CMAKE_CURRENT_BINARY_DIR}/${name}.home
                   $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# A command-line companion: suite_cli(NAME SOURCES main.cpp DEPENDS core...), installed into bin/.
function(suite_cli name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  suite_target_defaults(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# The folder `data` of a program appears beside its executable in the build tree, as it does
# (under share/) after installation.
function(suite_link_data_dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data AND NOT EXISTS ${CMAKE_CURRENT_BINARY_DIR}/data)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/data ${CMAKE_CURRENT_BINARY_DIR}/data SYMBOLIC)
  endif()
endfunction()

# The program executable holding only main, its installation with data and desktop entry.
function(suite_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  suite_target_defaults(${name})
  suite_link_data_dir()
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${name}
            PATTERN ".keep" EXCLUDE)
  endif()
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/${name}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endfunction()
