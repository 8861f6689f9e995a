# Release packages are built with Debian's usual flags, hardening included:
# what dpkg-buildflags gives a package built with hardening=+all (fortified
# C library calls, a strong stack protector, format checks, relocations made
# read-only and bound at start). The default preset turns this on; the
# sanitizer and fuzzing builds keep their own flags.
option(ZORBATEL_DEBIAN_BUILD_FLAGS "Build with the flags of dpkg-buildflags, hardening=+all" OFF)
if(ZORBATEL_DEBIAN_BUILD_FLAGS)
    find_program(ZORBATEL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${ZORBATEL_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        if(kind STREQUAL LDFLAGS)
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
endif()
