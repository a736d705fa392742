# The game looks for its files in ../share/ombrevale from wherever it lies, so a prefix can be moved.
install(TARGETS ombrevale DESTINATION bin)
# The build keeps files of its own in the same folder.
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/ombrevale
    REGEX "/CMakeFiles$|\\.(cmake|a)$" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/assets/ombrevale.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/icon.png DESTINATION share/icons/hicolor/128x128/apps RENAME ombrevale.png)
