# Install rules: the program, its assets, the menu entry and the icons, under the XDG layout;
# the list of what went where is installed too, for `make uninstall`.
include(GNUInstallDirs)

set(HEXISLE_ICON_SIZES 64 128 256)
set(HEXISLE_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS HEXISLE_ICON_SIZES)
  list(APPEND icon_files ${HEXISLE_ICON_DIR}/hexisle-${size}.png)
endforeach()
add_executable(hexisle_icon ${PROJECT_SOURCE_DIR}/tools/hexisle_icon.cpp)
target_link_libraries(hexisle_icon PRIVATE hexisle_app)
add_custom_command(OUTPUT ${icon_files}
  COMMAND hexisle_icon ${HEXISLE_ICON_DIR} ${HEXISLE_ICON_SIZES}
  DEPENDS hexisle_icon
  COMMENT "Drawing the icons")
add_custom_target(hexisle_icons ALL DEPENDS ${icon_files})

install(TARGETS hexisle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hexisle)
foreach(size IN LISTS HEXISLE_ICON_SIZES)
  install(FILES ${HEXISLE_ICON_DIR}/hexisle-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME hexisle.png)
endforeach()

# The menu entry names the program by its full path, known only once the prefix is (cmake
# --install --prefix may change it), so it is written at install time and listed by hand.
set(HEXISLE_DESKTOP_TEMPLATE ${PROJECT_SOURCE_DIR}/tools/hexisle.desktop.in)
install(CODE "
  set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(HEXISLE_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/hexisle\")
  set(entry \"\${prefix}/${CMAKE_INSTALL_DATADIR}/applications/hexisle.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${HEXISLE_DESKTOP_TEMPLATE}\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  set(manifest \"\${prefix}/${CMAKE_INSTALL_DATADIR}/hexisle/installed-files.txt\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${manifest}\")
  list(REMOVE_DUPLICATES CMAKE_INSTALL_MANIFEST_FILES)
  string(REPLACE \";\" \"\\n\" listed \"\${CMAKE_INSTALL_MANIFEST_FILES}\")
  file(WRITE \"\${manifest}\" \"\${listed}\\n\")
")
