# Build helpers shared by the four programs: target defaults, the three target kinds and tests.
# Programs share these CMake functions only; they share no C++ code.

# C++20 and warnings for one of our own targets.
function(suite_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local)
endfunction()

# A Qt-free calculation core: suite_core_library(NAME SOURCES a.cpp ... DEPENDS other_core ...)
function(suite_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  suite_target_defaults(${name})
endfunction()

# A library of windows: suite_ui_library(NAME SOURCES ... DEPENDS cores... [QT Charts ...])
function(suite_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;QT" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  set(qt_libs Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
  foreach(component IN LISTS ARG_QT)
    list(APPEND qt_libs Qt6::${component})
  endforeach()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${qt_libs})
  suite_target_defaults(${name})
endfunction()

# A GoogleTest binary for core code; its cases are discovered at build time.
function(suite_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  suite_target_defaults(${name})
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
  add_test(NAME ${name}
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/run_isolated ${CMAKE_CURRENT_BINARY_DIR}/${name}.home
                   $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SUITE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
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
