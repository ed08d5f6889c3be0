# libFuzzer comes with clang. A clang tree builds the fuzz targets itself; any
# other tree builds them in a clang tree of its own inside its build folder.
# Either way the save-file fuzzer ends up as VELLORIN_RECORD_FILE_FUZZER, made
# by the target record_file_fuzz; without clang++ there is none.
set(_fuzz_output ${CMAKE_BINARY_DIR}/fuzz)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_subdirectory(${CMAKE_SOURCE_DIR}/fuzz ${_fuzz_output})
  set(VELLORIN_RECORD_FILE_FUZZER ${_fuzz_output}/record_file_fuzz)
  return()
endif()

find_program(VELLORIN_CLANGXX clang++)
if(NOT VELLORIN_CLANGXX)
  message(WARNING "No clang++ (tools/deps.sh installs it): the save-file fuzzer is not built or run")
  return()
endif()

include(ExternalProject)
set(_fuzz_tree ${CMAKE_BINARY_DIR}/fuzz-clang)
ExternalProject_Add(record_file_fuzz
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${_fuzz_tree}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VELLORIN_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
             -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${_fuzz_output} -DVELLORIN_BUILD_FUZZ=ON
             -DVELLORIN_BUILD_TESTS=OFF -DVELLORIN_BUILD_BENCH=OFF -DVELLORIN_WERROR=${VELLORIN_WERROR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${_fuzz_tree} --target record_file_fuzz
  INSTALL_COMMAND ""
  # Its own build decides what changed.
  BUILD_ALWAYS TRUE)
set(VELLORIN_RECORD_FILE_FUZZER ${_fuzz_output}/record_file_fuzz)
