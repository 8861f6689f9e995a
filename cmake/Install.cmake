# Installation: each program runs from one program folder that holds both
# executables, their sound and speech modules, the sounds, the translation files and
# LangSetting.ini, as the programs look for them beside themselves. Launchers on the PATH are symbolic
# links: the programs find their folder from the real executable's path.
include(GNUInstallDirs)

set(ZORBATEL_INSTALL_PROGRAM_DIR lib/zorbatel CACHE STRING
    "Program folder, relative to the installation prefix")

install(TARGETS zorbatel zorbatel2 RUNTIME DESTINATION ${ZORBATEL_INSTALL_PROGRAM_DIR})
install(TARGETS zorbatel_sound zorbatel_speech LIBRARY DESTINATION ${ZORBATEL_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${ZORBATEL_PROGRAM_DIR}/suoni DESTINATION ${ZORBATEL_INSTALL_PROGRAM_DIR}
    FILES_MATCHING PATTERN "*.wav")
# The shipped choice (Italiano), not the build folder's copy, which a
# developer's own choice of language may have changed.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/edition2/language/translations/ DESTINATION ${ZORBATEL_INSTALL_PROGRAM_DIR}
    FILES_MATCHING PATTERN "*.lng" PATTERN "LangSetting.ini")

# The class-wide language default, which zorbatel2 reads from /etc/zorbatel:
# there when installed under /usr (the package), under the prefix otherwise.
# The package marks every file under /etc a conffile, so an administrator's
# choice survives upgrades.
install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
        set(class_folder /etc/zorbatel)
    else()
        set(class_folder \"\${CMAKE_INSTALL_PREFIX}/etc/zorbatel\")
    endif()
    file(INSTALL \"${CMAKE_SOURCE_DIR}/edition2/language/class/LangSetting.ini\" DESTINATION \"\${class_folder}\"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)")

# The teacher's guide; the about box names where it is, found from the
# program folder so that any installation prefix gives the right path.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/screenshots DESTINATION ${CMAKE_INSTALL_DOCDIR}/packaging)  # its pictures
file(RELATIVE_PATH readme_from_program_folder /${ZORBATEL_INSTALL_PROGRAM_DIR} /${CMAKE_INSTALL_DOCDIR}/README.md)
target_compile_definitions(zorbatel_shell PRIVATE ZORBATEL_README_FROM_PROGRAM_FOLDER="${readme_from_program_folder}")

file(RELATIVE_PATH launcher_target /${CMAKE_INSTALL_BINDIR} /${ZORBATEL_INSTALL_PROGRAM_DIR})
foreach(program zorbatel zorbatel2)
    set(launcher ${CMAKE_CURRENT_BINARY_DIR}/launchers/${program})
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/launchers)
    file(CREATE_LINK ${launcher_target}/${program} ${launcher} SYMBOLIC)
    install(FILES ${launcher} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

add_subdirectory(packaging)
include(${CMAKE_SOURCE_DIR}/packaging/DebianPackage.cmake)
