# The layering holds at every edge: each library's include view (CMakeLists.txt) shows no header of
# the layer just above it, and no include climbs out of its folder with "..". Included with the tests.

# One probe per adjacent pair: a source that includes the first header of the upper layer, compiled
# with the lower layer's view, must fail on exactly that include (as gcc and clang word it), not on
# something the header itself includes. The game's entry point has no
# header, so its probe names main.cpp itself.
function(zr_title out word)
  string(SUBSTRING ${word} 0 1 first)
  string(TOUPPER ${first} first)
  string(SUBSTRING ${word} 1 -1 rest)
  set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

set(zr_probe_layers ${ZR_LAYERS} main)
list(LENGTH zr_probe_layers zr_probe_count)
math(EXPR zr_probe_last "${zr_probe_count} - 2")
foreach(i RANGE ${zr_probe_last})
  math(EXPR above "${i} + 1")
  list(GET zr_probe_layers ${i} lower)
  list(GET zr_probe_layers ${above} upper)
  if(upper STREQUAL "main")
    set(header main.cpp)
  else()
    file(GLOB_RECURSE upper_headers RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS src/${upper}/*.h)
    list(SORT upper_headers)
    list(GET upper_headers 0 header)
  endif()
  string(MAKE_C_IDENTIFIER "${lower}_${upper}" stem)
  set(probe ${CMAKE_BINARY_DIR}/layering_probes/${stem}.cpp)
  file(CONFIGURE OUTPUT ${probe} CONTENT "#include \"@header@\"\n" @ONLY)
  string(REGEX REPLACE "([.+])" "\\\\\\1" header_pattern "${header}")
  zr_title(lower_title ${lower})
  zr_title(upper_title ${upper})
  set(name Layering.${lower_title}CannotInclude${upper_title})
  add_test(NAME ${name}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I ${CMAKE_BINARY_DIR}/include/zr_${lower} ${probe})
  set_tests_properties(${name} PROPERTIES
                       PASS_REGULAR_EXPRESSION "(${header_pattern}: No such file|'${header_pattern}' file not found)" TIMEOUT 60 LABELS unit)
endforeach()

# No project include climbs with "..": the tree, and a folder holding one that does, to show the
# check can fail.
set(zr_include_roots ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/bench ${CMAKE_SOURCE_DIR}/fuzz
                     ${CMAKE_SOURCE_DIR}/tools ${CMAKE_SOURCE_DIR}/assets/audio)
add_test(NAME Layering.NoIncludeClimbsOutOfItsFolder
         COMMAND ${CMAKE_COMMAND} "-DROOTS=${zr_include_roots}" -P ${CMAKE_CURRENT_LIST_DIR}/no_parent_includes.cmake)
file(WRITE ${CMAKE_BINARY_DIR}/layering_climb/presentation/probe.h
     "#include \"platform/core/world.h\"\n#include \"../flow/player.h\"\n")
add_test(NAME Layering.AnIncludeThatClimbsIsNamed
         COMMAND ${CMAKE_COMMAND} -DROOTS=${CMAKE_BINARY_DIR}/layering_climb -P ${CMAKE_CURRENT_LIST_DIR}/no_parent_includes.cmake)
set_tests_properties(Layering.AnIncludeThatClimbsIsNamed PROPERTIES
                     PASS_REGULAR_EXPRESSION "presentation/probe.h: #include \"\\.\\./flow/player.h\"")
set_tests_properties(Layering.NoIncludeClimbsOutOfItsFolder Layering.AnIncludeThatClimbsIsNamed PROPERTIES TIMEOUT 60 LABELS unit)
set_tests_properties(Layering.PresentationCannotIncludeFlow PROPERTIES LABELS unit)

# No two minigames define a class of the same name (the linker would keep one and silently drop the
# other): the tree, and a copied folder that kept one, to show the check can fail.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME Layering.EveryMinigameNamesItsOwnClasses
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/minigame_names.py ${CMAKE_SOURCE_DIR}/src/minigames)
foreach(folder owl copy)
  file(WRITE ${CMAKE_BINARY_DIR}/layering_names/${folder}/owl_lean_hint.h
       "namespace game {\nclass LeanHint : public engine::Component {};\n}\n")
endforeach()
add_test(NAME Layering.AClassTwoMinigamesDefineIsNamed
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/minigame_names.py ${CMAKE_BINARY_DIR}/layering_names)
set_tests_properties(Layering.AClassTwoMinigamesDefineIsNamed PROPERTIES
                     PASS_REGULAR_EXPRESSION "class LeanHint is defined in more than one minigame")
set_tests_properties(Layering.EveryMinigameNamesItsOwnClasses Layering.AClassTwoMinigamesDefineIsNamed PROPERTIES
                     TIMEOUT 60 LABELS unit)
