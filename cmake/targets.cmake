# kit_library(<name> SOURCES <file>... [USES <target>...])
# A library that does not use Qt cannot include it: that keeps calculations apart from windows.
function(kit_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# kit_program(<name> SOURCES <file>... USES <target>...)
function(kit_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name} WIN32 ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
endfunction()

# kit_test(<name> SOURCES <file>... USES <target>...)
# Tests of windows use `window_testing`, all others `GTest::gtest_main`.
function(kit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES} GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600)
endfunction()

# kit_probe(<name> <source>)
# A Qt plug-in that watches a program from inside, so that the very programs we deliver can be
# tested and measured. Loaded with QT_PLUGIN_PATH=<this build folder> QT_QPA_GENERIC_PLUGINS=<name>.
function(kit_probe name source)
  add_library(${name} MODULE ${source})
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
  file(CONFIGURE OUTPUT probe.json CONTENT "{\"Keys\": [\"${name}\"]}\n")
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC ON LIBRARY_OUTPUT_DIRECTORY generic)
endfunction()
