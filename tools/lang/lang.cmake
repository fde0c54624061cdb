# The game's translations. Each language listed in po/LINGUAS (only complete ones: tools/lang/check
# fails otherwise) is compiled by msgfmt from po/LL.po into the catalog folder beside the assets,
# build/PRESET/locale/LL.mo, where the game finds it; the desktop build installs the folder and the
# browser build packs it into the page (tools/web/web.cmake). Included after the game's target.
find_program(ZR_MSGFMT msgfmt REQUIRED)
set(ZR_PO_FOLDER ${CMAKE_SOURCE_DIR}/po)
set(ZR_CATALOG_FOLDER ${CMAKE_BINARY_DIR}/locale)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZR_PO_FOLDER}/LINGUAS)
file(STRINGS ${ZR_PO_FOLDER}/LINGUAS zr_linguas_lines)
set(ZR_LANGUAGES "")
foreach(line IN LISTS zr_linguas_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX MATCHALL "[^ \t]+" codes "${line}")
  list(APPEND ZR_LANGUAGES ${codes})
endforeach()
# The folder exists even with no language shipped: the browser build packs it as it is.
file(MAKE_DIRECTORY ${ZR_CATALOG_FOLDER})
set(ZR_CATALOGS "")
set(ZR_SHIPPED_PO "")
foreach(language IN LISTS ZR_LANGUAGES)
  set(po ${ZR_PO_FOLDER}/${language}.po)
  set(mo ${ZR_CATALOG_FOLDER}/${language}.mo)
  add_custom_command(OUTPUT ${mo} COMMAND ${ZR_MSGFMT} --check-format --output-file=${mo} ${po} DEPENDS ${po}
                     COMMENT "Compiling the ${language} catalog" VERBATIM)
  list(APPEND ZR_CATALOGS ${mo})
  list(APPEND ZR_SHIPPED_PO ${po})
endforeach()
add_custom_target(zr_catalogs ALL DEPENDS ${ZR_CATALOGS})
add_dependencies(zoo-rescue zr_catalogs)
if(ZR_CATALOGS AND NOT EMSCRIPTEN)
  install(FILES ${ZR_CATALOGS} DESTINATION share/zoo-rescue/locale)
endif()

# Test builds also make the pseudo-language catalog from a fresh extraction of the marked texts
# (build/PRESET/locale/pseudo.mo), so `--lang pseudo` shows every marked text accented and longer,
# before the template is even regenerated. Testing only: the pseudo-language is never installed.
if(ZR_BUILD_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB_RECURSE zr_marked_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  set(zr_template ${CMAKE_BINARY_DIR}/lang/zoo-rescue.pot)
  set(zr_pseudo_po ${CMAKE_BINARY_DIR}/lang/pseudo.po)
  set(zr_pseudo_mo ${ZR_CATALOG_FOLDER}/pseudo.mo)
  add_custom_command(
    OUTPUT ${zr_pseudo_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lang
    COMMAND ${CMAKE_SOURCE_DIR}/tools/lang/extract --to ${zr_template}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/lang/pseudo ${zr_template} ${zr_pseudo_po}
    COMMAND ${ZR_MSGFMT} --check-format --output-file=${zr_pseudo_mo} ${zr_pseudo_po}
    DEPENDS ${zr_marked_sources} ${CMAKE_SOURCE_DIR}/tools/lang/pseudo ${CMAKE_SOURCE_DIR}/tools/lang/extract
            ${CMAKE_SOURCE_DIR}/packaging/game.desktop.in ${CMAKE_SOURCE_DIR}/packaging/game.metainfo.xml.in
    COMMENT "Making the pseudo-language catalog from the marked texts"
    VERBATIM)
  add_custom_target(zr_pseudo_catalog DEPENDS ${zr_pseudo_mo})
  add_dependencies(zoo-rescue zr_pseudo_catalog)
  # The committed template and catalogs are in step with the code, and every shipped language is
  # complete, with the English placeholders.
  add_test(NAME Lang.CatalogsInStep COMMAND ${CMAKE_SOURCE_DIR}/tools/lang/check)
  set_tests_properties(Lang.CatalogsInStep PROPERTIES LABELS unit TIMEOUT 120)
endif()
