# The game finds its files at ../share/tarnlow from wherever the program lies, so any prefix will do.
install(TARGETS tarnlow DESTINATION bin)
install(DIRECTORY assets ${TARNLOW_SHARE_DIR}/baked DESTINATION share/tarnlow)
install(FILES packaging/tarnlow.desktop DESTINATION share/applications)
install(FILES assets/art/title/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tarnlow.svg)
