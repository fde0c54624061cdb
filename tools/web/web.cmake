# The browser build (configured with emcmake by tools/web/build): the dependencies come as static
# libraries from ZR_WEB_PREFIX (tools/web/build-deps), and zr_web_page() turns the game into the
# files of a web page.
set(ZR_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web/prefix" CACHE PATH "Where tools/web/build-deps installed the libraries")
set(ZR_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page's files are written")
set(ZR_WEB_SVGPREVIEW "${CMAKE_SOURCE_DIR}/build/web/svgpreview" CACHE FILEPATH
    "The SVG preview tool built for this machine (tools/svgpreview), which renders the page's icons")
set(ZR_WEB_FONT "/usr/share/fonts/truetype/andika/Andika-Regular.ttf" CACHE FILEPATH
    "The Andika font file shipped with the page (Debian package fonts-sil-andika)")

foreach(library SDL2 SDL2_image SDL2_ttf freetype box2d)
  if(NOT EXISTS "${ZR_WEB_PREFIX}/lib/lib${library}.a")
    message(FATAL_ERROR "${ZR_WEB_PREFIX}/lib/lib${library}.a is missing: run tools/web/build, which builds it")
  endif()
endforeach()
if(NOT EXISTS "${ZR_WEB_FONT}")
  message(FATAL_ERROR "The font ${ZR_WEB_FONT} is missing: install the package fonts-sil-andika")
endif()

# Corrupt-settings recovery and the job system's error reports rely on exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The page is downloaded on every first visit, often over a phone's line: built for size. (The
# sound synthesis keeps its own -O2, set on its files, so start-up stays quick.)
add_compile_options(-Oz)
add_link_options(-Oz)
# Except the rasteriser: the page rasterises its pictures on its one thread, the longest wait of a
# first visit after the download, and built for speed its bands took a tenth less time (a phone's
# menu at 4x) for 2 kB more. Without fast-math the pixels are the same bytes either way.
set_source_files_properties(src/platform/render/pictures/svg_bands.cpp src/platform/render/pictures/pixel_image.cpp
                            PROPERTIES COMPILE_OPTIONS -O2)

add_library(zr_web_libraries INTERFACE)
target_include_directories(zr_web_libraries INTERFACE "${ZR_WEB_PREFIX}/include" "${ZR_WEB_PREFIX}/include/SDL2")
# Image and font libraries before SDL2, which they call.
target_link_libraries(zr_web_libraries INTERFACE
  "${ZR_WEB_PREFIX}/lib/libSDL2_image.a" "${ZR_WEB_PREFIX}/lib/libSDL2_ttf.a" "${ZR_WEB_PREFIX}/lib/libfreetype.a"
  "${ZR_WEB_PREFIX}/lib/libbox2d.a" "${ZR_WEB_PREFIX}/lib/libSDL2.a")
# SDL2_image's SVG rasteriser, driven a band at a time (src/platform/render/pictures/svg_bands.h).
target_compile_definitions(zr_web_libraries INTERFACE ZR_HAVE_NANOSVG=1)
set(ZR_PLATFORM_LIBS zr_web_libraries)

# zr_web_page(TARGET): links TARGET as the page's script and wasm into ZR_WEB_SITE, with the
# sprites, data, font and translation catalogs packed beside them, and finishes the page there
# (tools/web/finish-site.mjs).
function(zr_web_page target)
  set(page "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page")
  file(GLOB_RECURSE packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/sprites/*" "${CMAKE_SOURCE_DIR}/assets/data/*")
  # The font goes as a copy holding only the letters of the game's languages (subset-font.py),
  # packed where the game looks for its font. A changed copy may not go by the font's reserved name,
  # so its file is named as it is inside.
  set(page_font "${CMAKE_BINARY_DIR}/font/ZooRescueLetters-Regular.ttf")
  add_custom_command(OUTPUT "${page_font}"
                     COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/font"
                     COMMAND /usr/bin/python3 "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset-font.py" "${ZR_WEB_FONT}" "${page_font}"
                     DEPENDS "${ZR_WEB_FONT}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/subset-font.py"
                     COMMENT "Keeping the letters of the game's languages in the page's font" VERBATIM)
  add_custom_target(${target}_font DEPENDS "${page_font}")
  add_dependencies(${target} ${target}_font)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${ZR_WEB_SITE}"
                        LINK_DEPENDS "${packed};${ZR_CATALOGS};${page_font};${CMAKE_CURRENT_FUNCTION_LIST_DIR}/library-funcs.txt")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_zr_command,_zr_page_hidden,_zr_set_page_paused -sEXPORTED_RUNTIME_METHODS=ccall
    # SDL2 built from source calls these JavaScript helpers; the list is read from a file because
    # CMake and Ninja mangle the '$' of their names on a command line.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_FUNCTION_LIST_DIR}/library-funcs.txt"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sprites@/assets/sprites"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/data@/assets/data"
    "SHELL:--preload-file ${page_font}@/assets/fonts/ZooRescueLetters-Regular.ttf"
    # The shipped languages' catalogs (tools/lang/lang.cmake), where the game looks beside /assets.
    "SHELL:--preload-file ${ZR_CATALOG_FOLDER}@/locale")
  # The installed app's icons: the game's badge through the game's own rasteriser, drawn by a copy
  # of the preview tool built for this machine (tools/web/build builds it). The tab shows the SVG
  # itself, a few kilobytes.
  if(NOT EXISTS "${ZR_WEB_SVGPREVIEW}")
    message(FATAL_ERROR "${ZR_WEB_SVGPREVIEW} is missing: run tools/web/build, which builds it")
  endif()
  set(icons "")
  foreach(size 192 512)
    set(icon "${CMAKE_BINARY_DIR}/icons/icon-${size}.png")
    add_custom_command(OUTPUT "${icon}"
                       COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons"
                       COMMAND "${ZR_WEB_SVGPREVIEW}" "${icon}" ${size} ${size} "${CMAKE_SOURCE_DIR}/packaging/icon.svg"
                       DEPENDS "${ZR_WEB_SVGPREVIEW}" "${CMAKE_SOURCE_DIR}/packaging/icon.svg"
                       COMMENT "Rendering the page's ${size}px icon" VERBATIM)
    list(APPEND icons "${icon}")
  endforeach()
  # The font's licence travels with it, under a note saying which font the page's copy was made from
  # and how it was changed.
  set(font_licence "/usr/share/doc/fonts-sil-andika/copyright")
  add_custom_command(OUTPUT "${ZR_WEB_SITE}/fonts-license.txt"
                     COMMAND ${CMAKE_COMMAND} -E cat "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/font-licence-note.txt" "${font_licence}" > "${ZR_WEB_SITE}/fonts-license.txt"
                     DEPENDS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/font-licence-note.txt" "${font_licence}"
                     VERBATIM)
  # The page's files, stamped with the build's version, and compressed copies of everything.
  file(GLOB page_files CONFIGURE_DEPENDS "${page}/*")
  set(finished "${CMAKE_BINARY_DIR}/site-finished.stamp")
  add_custom_command(OUTPUT "${finished}"
                     COMMAND node "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/finish-site.mjs" "${page}" "${ZR_WEB_SITE}" ${icons} "${CMAKE_SOURCE_DIR}/packaging/icon.svg"
                     COMMAND ${CMAKE_COMMAND} -E touch "${finished}"
                     DEPENDS ${target} ${page_files} ${icons} "${CMAKE_SOURCE_DIR}/packaging/icon.svg" "${ZR_WEB_SITE}/fonts-license.txt"
                             "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/finish-site.mjs"
                     COMMENT "Finishing the page: version, compressed copies" VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS "${finished}")
endfunction()
