# Run by cpack once the package's files are staged: every file under /etc is
# a conffile, so that dpkg keeps an administrator's edit through upgrades and
# removes it only on purge.
file(GLOB_RECURSE etc_files LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
    "${CPACK_TEMPORARY_DIRECTORY}/etc/*")
if(etc_files)
    list(TRANSFORM etc_files PREPEND /)
    list(JOIN etc_files "\n" conffiles)
    set(control "${CPACK_TOPLEVEL_DIRECTORY}/control")
    file(MAKE_DIRECTORY "${control}")
    file(WRITE "${control}/conffiles" "${conffiles}\n")
    list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${control}/conffiles")
endif()
