# The page: the web front-end's layer, the program linked to JavaScript and WebAssembly with the
# assets and fonts packed beside it, and the page's own files, all in HEXISLE_WEB_OUT.
set(HEXISLE_WEB_OUT ${PROJECT_SOURCE_DIR}/build/web CACHE PATH "Where the page is put together")

# The web front-end: canvas, input, storage and services of the page.
hexisle_folder_layer(hexisle_web web hexisle_draw)

set(web_fonts /usr/share/fonts/truetype/dejavu)
add_executable(hexisle_page ${PROJECT_SOURCE_DIR}/src/app/web_main.cpp)
target_link_libraries(hexisle_page PRIVATE hexisle_app_core hexisle_web)
set_target_properties(hexisle_page PROPERTIES OUTPUT_NAME hexisle SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${HEXISLE_WEB_OUT})
target_link_options(hexisle_page PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createHexisle
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_hexisle_control,_hexisle_audio_fill
  -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET hexisle_page APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/island.json ${PROJECT_SOURCE_DIR}/assets/ads.json)

# The page around the program: index.html, its scripts, the manifest, the icon and the service
# worker, with the list of built files and their sizes for the loading bar and the cache.
# Run on every build (it is quick), so an edit of the page alone reaches build/web.
add_custom_target(hexisle_page_files ALL
  COMMAND ${CMAKE_COMMAND} -DOUT=${HEXISLE_WEB_OUT} -DPAGE=${PROJECT_SOURCE_DIR}/src/web/page
          -P ${PROJECT_SOURCE_DIR}/tools/web_page.cmake
  DEPENDS hexisle_page
  COMMENT "Putting the page together in ${HEXISLE_WEB_OUT}")
