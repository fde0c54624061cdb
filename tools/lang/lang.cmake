# The texts marked with N_() are collected by xgettext into a template, and the pseudo-language
# catalog is made from it and compiled by msgfmt into the catalog folder beside the assets
# (build/PRESET/locale/pseudo.mo), so `--lang pseudo` shows every marked text accented and longer.
# Testing only: the pseudo-language is never installed.
find_program(ZR_XGETTEXT xgettext REQUIRED)
find_program(ZR_MSGFMT msgfmt REQUIRED)
file(GLOB_RECURSE zr_marked_sources RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(SORT zr_marked_sources)
set(zr_template ${CMAKE_BINARY_DIR}/lang/zoo-rescue.pot)
set(zr_pseudo_po ${CMAKE_BINARY_DIR}/lang/pseudo.po)
set(zr_pseudo_mo ${CMAKE_BINARY_DIR}/locale/pseudo.mo)
add_custom_command(
  OUTPUT ${zr_pseudo_mo}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lang ${CMAKE_BINARY_DIR}/locale
  COMMAND ${ZR_XGETTEXT} --language=C++ --keyword=N_ --from-code=UTF-8 --add-comments=TRANSLATORS:
          --package-name=zoo-rescue --output=${zr_template} ${zr_marked_sources}
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/lang/pseudo ${zr_template} ${zr_pseudo_po}
  COMMAND ${ZR_MSGFMT} --check-format --output-file=${zr_pseudo_mo} ${zr_pseudo_po}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS ${zr_marked_sources} ${CMAKE_SOURCE_DIR}/tools/lang/pseudo
  COMMENT "Making the pseudo-language catalog from the marked texts"
  VERBATIM)
add_custom_target(zr_pseudo_catalog DEPENDS ${zr_pseudo_mo})
add_dependencies(zoo-rescue zr_pseudo_catalog)
