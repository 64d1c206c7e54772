# make install: the executable, the resource folder, a desktop entry and an icon.
include(GNUInstallDirs)
install(TARGETS quillmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QM_RESOURCE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmere)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/quillmere.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/quillmere.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
