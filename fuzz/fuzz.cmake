# libFuzzer targets for the readers of outside input (see README "Fuzzing"), built by the fuzz
# preset and run by tools/fuzz/run. The libraries are instrumented too, so coverage guides each
# fuzzer through our code and not only through its target.
option(ZR_BUILD_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(NOT ZR_BUILD_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with --preset fuzz")
endif()

foreach(library zr_platform zr_sounds zr_presentation zr_services zr_menus zr_flow zr_minigames)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()

add_custom_target(zr_fuzzers)
# zr_fuzz_target(NAME LIBRARY FOLDER...): zr_fuzz_NAME from fuzz/NAME_fuzzer.cpp, linked to LIBRARY
# and seeing FOLDER... (src/ folders).
function(zr_fuzz_target name library)
  add_executable(zr_fuzz_${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}_fuzzer.cpp)
  zr_include_view(zr_fuzz_${name} ${ARGN})
  target_compile_options(zr_fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(zr_fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(zr_fuzz_${name} PRIVATE ${library})
  add_dependencies(zr_fuzzers zr_fuzz_${name})
endfunction()

zr_fuzz_target(settings zr_platform platform)
zr_fuzz_target(script zr_platform platform)
zr_fuzz_target(raster_entry zr_platform platform)
zr_fuzz_target(difficulty zr_minigames ${ZR_LAYERS})
