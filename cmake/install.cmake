# The game finds its files at ../share/tarnlow from wherever the program lies, so any prefix will do.
install(TARGETS tarnlow DESTINATION bin)
install(DIRECTORY assets ${TARNLOW_SHARE_DIR}/baked DESTINATION share/tarnlow)
install(FILES packaging/tarnlow.desktop DESTINATION share/applications)
install(FILES assets/art/title/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tarnlow.svg)

# The desktop entry names the program by its whole path, as the desktop entry format quotes it, so that it starts
# even where the prefix's bin/ is not on PATH.
install(CODE [[
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
    set(program "${prefix}/bin/tarnlow")
    foreach(special "\\" "\"" "`" "$")
        string(REPLACE "${special}" "\\${special}" program "${program}")
    endforeach()
    string(REPLACE "\\" "\\\\" program "${program}")
    string(REPLACE "%" "%%" program "${program}")
    set(entry "$ENV{DESTDIR}${prefix}/share/applications/tarnlow.desktop")
    file(READ "${entry}" text)
    string(REPLACE "\nExec=tarnlow\n" "\nExec=\"${program}\"\n" text "${text}")
    file(WRITE "${entry}" "${text}")
]])
