# The browser build's libraries: the header-only ones from the system's include folder (through
# a folder of links, so no other system header reaches the browser's C library), and Dear ImGui
# compiled from Debian's source package (unpacked by deps/web-sources.sh).
# Exceptions are part of the game's error handling (refused files, the store): caught in the browser too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's C++ library has coroutines under their experimental name only.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/tools/web_headers)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine hands over to the next one by a tail call (symmetric transfer).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

set(HEXISLE_WEB_DEPS ${PROJECT_SOURCE_DIR}/build/web-deps CACHE PATH "Third-party sources and objects")
set(web_includes ${CMAKE_BINARY_DIR}/system-headers)
foreach(folder glm nlohmann CLI stb)
  file(MAKE_DIRECTORY ${web_includes})
  file(CREATE_LINK /usr/include/${folder} ${web_includes}/${folder} SYMBOLIC)
endforeach()
foreach(header stb_image_write.h stb_easy_font.h)
  file(CREATE_LINK /usr/include/stb/${header} ${web_includes}/${header} SYMBOLIC)
endforeach()

add_library(hexisle_stb INTERFACE)
target_include_directories(hexisle_stb SYSTEM INTERFACE ${web_includes})
foreach(name glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  string(REPLACE "::" "_" plain ${name})
  add_library(hexisle_web_${plain} INTERFACE)
  target_include_directories(hexisle_web_${plain} SYSTEM INTERFACE ${web_includes})
  add_library(${name} ALIAS hexisle_web_${plain})
endforeach()

file(GLOB imgui_dirs LIST_DIRECTORIES true ${HEXISLE_WEB_DEPS}/src/imgui-*)
list(FILTER imgui_dirs EXCLUDE REGEX "\\.(xz|gz|dsc)$")
list(GET imgui_dirs 0 IMGUI_SOURCE_DIR)
if(NOT EXISTS ${IMGUI_SOURCE_DIR}/imgui.cpp)
  message(FATAL_ERROR "Dear ImGui's sources are missing: run deps/web-sources.sh")
endif()
# Its own library, so the project's warnings stay off third-party code and its objects are built
# once per build folder.
add_library(hexisle_imgui STATIC
  ${IMGUI_SOURCE_DIR}/imgui.cpp ${IMGUI_SOURCE_DIR}/imgui_draw.cpp
  ${IMGUI_SOURCE_DIR}/imgui_tables.cpp ${IMGUI_SOURCE_DIR}/imgui_widgets.cpp
  ${IMGUI_SOURCE_DIR}/backends/imgui_impl_opengl3.cpp)
target_compile_options(hexisle_imgui PRIVATE -w)
target_compile_definitions(hexisle_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_include_directories(hexisle_imgui SYSTEM PUBLIC ${IMGUI_SOURCE_DIR})

add_library(hexisle_gl INTERFACE)
target_link_libraries(hexisle_gl INTERFACE hexisle_imgui)
