# Run by cpack once the package's files are staged: adds the packages of the
# libraries the programs and the sound module link against, as
# dpkg-shlibdeps names them, to the package's dependencies.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
set(objects)
foreach(file IN LISTS staged)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")  # ELF
        list(APPEND objects "${file}")
    endif()
endforeach()
if(NOT objects)
    message(FATAL_ERROR "LinkedLibraries: no program staged under ${CPACK_TEMPORARY_DIRECTORY}")
endif()

# dpkg-shlibdeps wants a debian/control beside it; it reads nothing from it here.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/linked-libraries")
file(MAKE_DIRECTORY "${work}/debian")
file(TOUCH "${work}/debian/control")
execute_process(COMMAND dpkg-shlibdeps -O ${objects}
    WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE substitution
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT substitution MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "LinkedLibraries: dpkg-shlibdeps failed (${status}):\n${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
