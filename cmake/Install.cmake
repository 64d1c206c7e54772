# make install: the executable, the resource folder, a desktop entry and an icon.
# The installed game finds its resources as <prefix>/share/quillmere from its own
# path <prefix>/bin/quillmere, so the binary and the data dirs must keep that shape.
include(GNUInstallDirs)
install(TARGETS quillmere RUNTIME DESTINATION bin)
install(DIRECTORY ${QM_RESOURCE_DIR}/ DESTINATION share/quillmere
  PATTERN "ErrorLog.txt" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/quillmere.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/quillmere.svg DESTINATION share/icons/hicolor/scalable/apps)
