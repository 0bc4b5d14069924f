# The game finds its content beside its own folder, so it runs from any prefix.
install(TARGETS matinee DESTINATION bin)
install(DIRECTORY ${MATINEE_CONTENT_DIR} DESTINATION share)
install(FILES packaging/matinee.svg DESTINATION share/icons/hicolor/scalable/apps)
# The prefix is known for certain only when installing.
install(CODE "configure_file(\"${CMAKE_SOURCE_DIR}/packaging/matinee.desktop.in\" \"${CMAKE_BINARY_DIR}/matinee.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/matinee.desktop DESTINATION share/applications)
