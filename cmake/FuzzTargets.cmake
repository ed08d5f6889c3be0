# libFuzzer comes with clang. A clang tree builds the fuzz targets itself; any
# other tree builds them in a clang tree of its own inside its build folder.
# Either way the targets named in VELLORIN_FUZZ_TARGETS end up in
# VELLORIN_FUZZ_DIR, all made by the target fuzz_targets; without clang++
# there are none.
set(VELLORIN_FUZZ_TARGETS record_file_fuzz image_decode_fuzz crosspromo_json_fuzz address_policy_fuzz
                          games_service_file_fuzz scenario_script_fuzz command_line_fuzz translation_table_fuzz
                          replay_file_fuzz)
set(VELLORIN_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_subdirectory(${CMAKE_SOURCE_DIR}/fuzz ${VELLORIN_FUZZ_DIR})
  return()
endif()

find_program(VELLORIN_CLANGXX clang++)
if(NOT VELLORIN_CLANGXX)
  message(WARNING "No clang++ (tools/deps.sh installs it): the fuzz targets are not built or run")
  set(VELLORIN_FUZZ_TARGETS)
  return()
endif()

include(ExternalProject)
set(_fuzz_tree ${CMAKE_BINARY_DIR}/fuzz-clang)
ExternalProject_Add(fuzz_targets
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${_fuzz_tree}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VELLORIN_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
             -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${VELLORIN_FUZZ_DIR} -DVELLORIN_BUILD_FUZZ=ON
             -DVELLORIN_BUILD_TESTS=OFF -DVELLORIN_BUILD_BENCH=OFF -DVELLORIN_WERROR=${VELLORIN_WERROR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${_fuzz_tree} --target fuzz_targets
  INSTALL_COMMAND ""
  # Its own build decides what changed.
  BUILD_ALWAYS TRUE)
