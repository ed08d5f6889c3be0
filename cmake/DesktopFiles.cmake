# What the game brings to a desktop, made in the build tree as it will be
# installed: the data folder beside the binary (share/vellorin, its assets
# linked from the source), the icons drawn by the game's renderer, the desktop
# entry, the AppStream metainfo and the man page made from --help.

set(VELLORIN_APP_ID "${VELLORIN_BUNDLE_IDENTIFIER}")
set(VELLORIN_ICON_SIZES 16 24 32 48 64 128 256 512)
# The size of the picture the window shows in its title bar and task switcher.
set(VELLORIN_WINDOW_ICON_SIZE 128)
set(VELLORIN_SHARE_DIR "${CMAKE_BINARY_DIR}/share")
set(VELLORIN_DATA_DIR "${VELLORIN_SHARE_DIR}/vellorin")

file(MAKE_DIRECTORY "${VELLORIN_DATA_DIR}")
file(GLOB VELLORIN_ASSETS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
foreach(asset IN LISTS VELLORIN_ASSETS)
  get_filename_component(name "${asset}" NAME)
  file(CREATE_LINK "${asset}" "${VELLORIN_DATA_DIR}/${name}" SYMBOLIC)
endforeach()

add_executable(vellorin_make_icons packaging/icons/MakeIcons.cpp)
target_link_libraries(vellorin_make_icons PRIVATE vellorin_core vellorin_warnings PkgConfig::STB
                                                  $<TARGET_NAME_IF_EXISTS:vellorin_sanitize_support>)
set(icon_prefix "${CMAKE_BINARY_DIR}/icons/vellorin")
set(icon_files "")
foreach(size IN LISTS VELLORIN_ICON_SIZES)
  list(APPEND icon_files "${icon_prefix}-${size}.png")
endforeach()
add_custom_command(
  OUTPUT ${icon_files} "${VELLORIN_DATA_DIR}/window-icon.png"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons"
  COMMAND ${CMAKE_COMMAND} -E env ALSOFT_DRIVERS=null ${VELLORIN_TEST_ENVIRONMENT}
          $<TARGET_FILE:vellorin_make_icons> "${icon_prefix}" ${VELLORIN_ICON_SIZES}
  COMMAND ${CMAKE_COMMAND} -E copy "${icon_prefix}-${VELLORIN_WINDOW_ICON_SIZE}.png"
          "${VELLORIN_DATA_DIR}/window-icon.png"
  DEPENDS vellorin_make_icons
  COMMENT "Drawing the icons")

# Where the published copies of the README's screenshots are, for software centres.
set(VELLORIN_SCREENSHOT_URL_BASE "${VELLORIN_DEVELOPER_HOMEPAGE_URL}screenshots/" CACHE STRING
    "Web address the metainfo's screenshot names are appended to")
configure_file(packaging/vellorin.desktop.in "${CMAKE_BINARY_DIR}/packaging/${VELLORIN_APP_ID}.desktop" @ONLY)
configure_file(packaging/vellorin.metainfo.xml.in
               "${CMAKE_BINARY_DIR}/packaging/${VELLORIN_APP_ID}.metainfo.xml" @ONLY)

set(VELLORIN_MAN_PAGE "${CMAKE_BINARY_DIR}/packaging/vellorin.6")
add_custom_command(
  OUTPUT "${VELLORIN_MAN_PAGE}"
  COMMAND sh "${CMAKE_SOURCE_DIR}/packaging/help-to-man.sh" $<TARGET_FILE:vellorin> "${PROJECT_VERSION}"
          "${CMAKE_SOURCE_DIR}/packaging/vellorin.6.in" > "${VELLORIN_MAN_PAGE}"
  DEPENDS vellorin "${CMAKE_SOURCE_DIR}/packaging/help-to-man.sh" "${CMAKE_SOURCE_DIR}/packaging/vellorin.6.in"
  COMMENT "Writing the man page from --help")

# The game itself shows the window icon, so building the game draws them.
add_custom_target(vellorin_icons DEPENDS ${icon_files} "${VELLORIN_DATA_DIR}/window-icon.png")
add_dependencies(vellorin vellorin_icons)
add_custom_target(vellorin_man_page ALL DEPENDS "${VELLORIN_MAN_PAGE}")
