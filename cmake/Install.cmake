# cmake --install: the binary in bin/ and its data in share/vellorin, where it
# looks for them from its own folder (../share/vellorin), so any prefix works
# and the installed tree can be moved. The desktop's files go to their usual
# places under share/.

install(TARGETS vellorin RUNTIME DESTINATION bin)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION share/vellorin)
install(FILES "${VELLORIN_DATA_DIR}/window-icon.png" DESTINATION share/vellorin)
foreach(size IN LISTS VELLORIN_ICON_SIZES)
  install(FILES "${CMAKE_BINARY_DIR}/icons/vellorin-${size}.png"
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME "${VELLORIN_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_BINARY_DIR}/packaging/${VELLORIN_APP_ID}.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${VELLORIN_APP_ID}.metainfo.xml" DESTINATION share/metainfo)
install(FILES "${VELLORIN_MAN_PAGE}" DESTINATION share/man/man6)
