# Installs the game as a desktop game: the menu entry, the icons, the software-centre record, the
# manual page and the Debian copyright and changelog, beside the binary and assets the top file
# installs; and the .deb (`cpack -G DEB` in a build folder). tools/install/check checks the result.
#
# Every file a desktop reads is named by the application id, so renaming the game's publisher is
# one change here.
set(ZR_APP_ID "org.zoorescue.ZooRescue" CACHE STRING "Reverse-DNS application id naming the desktop files")
set(ZR_HOMEPAGE "https://zoorescue.org/" CACHE STRING "The game's web page, ending in /")
# Software centres fetch screenshots from the web: the build writes them to screenshots/ in the build
# folder, and they are published at this address under the same names.
set(ZR_SCREENSHOT_URL "${ZR_HOMEPAGE}screenshots" CACHE STRING "Where the screenshots are published")
set(ZR_MAINTAINER "Zoo Rescue developers <team@zoorescue.org>" CACHE STRING "Maintainer of the .deb")
# Written down with the version (top CMakeLists.txt) when a release is made.
set(ZR_RELEASE_DATE "2026-12-23")

set(ZR_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(ZR_PACKAGE_OUT ${CMAKE_BINARY_DIR}/packaging)
include(GNUInstallDirs)

# The menu entry and the record speak every shipped language: msgfmt fills their translated keys
# and elements in from the same catalogs as the game (po/, tools/lang/lang.cmake).
set(ZR_DESKTOP_FILE ${ZR_PACKAGE_OUT}/${ZR_APP_ID}.desktop)
set(ZR_METAINFO_FILE ${ZR_PACKAGE_OUT}/${ZR_APP_ID}.metainfo.xml)
configure_file(${ZR_PACKAGING}/game.desktop.in ${ZR_DESKTOP_FILE}.in @ONLY)
configure_file(${ZR_PACKAGING}/game.metainfo.xml.in ${ZR_METAINFO_FILE}.in @ONLY)
add_custom_command(OUTPUT ${ZR_DESKTOP_FILE}
                   COMMAND ${ZR_MSGFMT} --desktop --template=${ZR_DESKTOP_FILE}.in -d ${ZR_PO_FOLDER}
                           --output-file=${ZR_DESKTOP_FILE}
                   DEPENDS ${ZR_DESKTOP_FILE}.in ${ZR_SHIPPED_PO} ${ZR_PO_FOLDER}/LINGUAS
                   COMMENT "Translating the menu entry" VERBATIM)
add_custom_command(OUTPUT ${ZR_METAINFO_FILE}
                   COMMAND ${ZR_MSGFMT} --xml --template=${ZR_METAINFO_FILE}.in -d ${ZR_PO_FOLDER}
                           --output-file=${ZR_METAINFO_FILE}
                   DEPENDS ${ZR_METAINFO_FILE}.in ${ZR_SHIPPED_PO} ${ZR_PO_FOLDER}/LINGUAS
                   COMMENT "Translating the software-centre record" VERBATIM)
configure_file(${ZR_PACKAGING}/zoo-rescue.6.in ${ZR_PACKAGE_OUT}/zoo-rescue.6 @ONLY)
# The Debian changelog dates its entry the way e-mail does.
execute_process(COMMAND date -u -R -d "${ZR_RELEASE_DATE} 12:00" OUTPUT_VARIABLE ZR_CHANGELOG_DATE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${ZR_PACKAGING}/changelog.in ${ZR_PACKAGE_OUT}/changelog @ONLY)

# The PNG icons come from the SVG through the game's own rasteriser (SDL2_image), so every size
# looks as the game would draw it.
add_executable(zr_svgpreview tools/svgpreview/svgpreview.cpp)
target_link_libraries(zr_svgpreview PRIVATE PkgConfig::SDL2)
set(ZR_ICON_SIZES 48 64 128 256)
set(ZR_ICON_FILES "")
foreach(size IN LISTS ZR_ICON_SIZES)
  set(png ${ZR_PACKAGE_OUT}/icons/${size}x${size}/${ZR_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${ZR_PACKAGE_OUT}/icons/${size}x${size}
                     COMMAND zr_svgpreview ${png} ${size} ${size} ${ZR_PACKAGING}/icon.svg
                     DEPENDS zr_svgpreview ${ZR_PACKAGING}/icon.svg
                     COMMENT "Rendering the ${size}px icon")
  list(APPEND ZR_ICON_FILES ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian wants manual pages and changelogs compressed, without a timestamp in the header.
set(ZR_GZIPPED ${ZR_PACKAGE_OUT}/zoo-rescue.6.gz ${ZR_PACKAGE_OUT}/changelog.gz)
foreach(gz IN LISTS ZR_GZIPPED)
  string(REGEX REPLACE "\\.gz$" "" plain ${gz})
  add_custom_command(OUTPUT ${gz} COMMAND gzip -n -9 -c ${plain} > ${gz} DEPENDS ${plain} VERBATIM)
endforeach()
add_custom_target(zr_desktop_files ALL DEPENDS ${ZR_ICON_FILES} ${ZR_GZIPPED} ${ZR_DESKTOP_FILE} ${ZR_METAINFO_FILE})

install(FILES ${ZR_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZR_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZR_PACKAGING}/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZR_APP_ID}.svg)
install(FILES ${ZR_PACKAGE_OUT}/zoo-rescue.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZR_PACKAGING}/copyright ${ZR_PACKAGE_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zoo-rescue)

# Screenshots for the software centre, taken by the game itself (tools/install/screenshots), so
# they follow every change of the game and its pictures. Part of every release build; elsewhere on
# request (`cmake --build --preset test --target zr_screenshots`).
set(ZR_SCREENSHOT_FILES "")
foreach(name IN ITEMS main-menu animals minigame)
  list(APPEND ZR_SCREENSHOT_FILES ${CMAKE_BINARY_DIR}/screenshots/${name}.png)
endforeach()
file(GLOB_RECURSE ZR_SPRITE_FILES CONFIGURE_DEPENDS assets/sprites/*.svg)
add_custom_command(OUTPUT ${ZR_SCREENSHOT_FILES}
                   COMMAND ${CMAKE_SOURCE_DIR}/tools/install/screenshots $<TARGET_FILE:zoo-rescue>
                           ${CMAKE_BINARY_DIR}/screenshots
                   DEPENDS zoo-rescue ${CMAKE_SOURCE_DIR}/tools/install/screenshots ${ZR_SPRITE_FILES}
                   COMMENT "Taking the software-centre screenshots")
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_custom_target(zr_screenshots ALL DEPENDS ${ZR_SCREENSHOT_FILES})
else()
  add_custom_target(zr_screenshots DEPENDS ${ZR_SCREENSHOT_FILES})
endif()

# The .deb: everything installed above, its library dependencies read from the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zoo-rescue)
set(CPACK_PACKAGE_VENDOR "Zoo Rescue developers")
set(CPACK_PACKAGE_CONTACT "${ZR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game for children: look after the animals of a run-down zoo")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZR_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are read at run time, so shlibdeps cannot see them; the game prefers Andika.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary above this text itself.
file(READ ${ZR_PACKAGING}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PRE_BUILD_SCRIPTS ${ZR_PACKAGING}/deb_layout.cmake)
include(CPack)
