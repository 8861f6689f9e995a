# One Debian package holding both programs: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME zorbatel)
set(CPACK_PACKAGE_VENDOR Zorbatel)
set(CPACK_PACKAGE_CONTACT "${ZORBATEL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill programs on inside and outside for young children")
# Debian wants the long description in lines of under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Two picture-based drill programs that teach children of about four to seven"
    "years the words inside and outside. zorbatel shows one closed curve and asks"
    "inside or outside; zorbatel2 shows a red and a blue curve that overlap and"
    "asks for one of four places. Answers are given with buttons or by dragging"
    "symbols, and each is scored at once with a face, a sound and two counters."
    "zorbatel2 speaks Italian, English, French, German, Spanish, Portuguese,"
    "Dutch, Polish, Romanian, Catalan, Swedish, Danish, Norwegian, Finnish,"
    "Hungarian, Czech, Slovenian, Croatian, Greek, Turkish, Ukrainian and Russian.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zorbatel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# What is loaded at run time (the Wayland platform, SVG icon and speech
# plugins, the emoji and text fonts, and a plain sans-serif for menus and
# boxes, which a machine with only the text fonts would draw in a monospace
# face) is named here; the libraries linked in are added by
# LinkedLibraries.cmake. (The X11 platform comes with libqt6gui6; sounds go
# through Qt Multimedia's own PulseAudio output, so no GStreamer plugin is
# loaded.) cpack's own search (SHLIBDEPS) would also call ldconfig from the
# maintainer scripts for the sound and speech modules, which are private to
# the programs and loaded by their full path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# Qt's speech-dispatcher plugin is small and starts nothing, so a school that
# installs speech-dispatcher later is heard at once; the service and its
# espeak-ng voices are recommended, as a machine may do without speech.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-wayland, libqt6svg6, qt6-speech-speechd-plugin, fonts-noto-color-emoji, fonts-liberation2, \
fonts-comic-neue, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/LinkedLibraries.cmake ${CMAKE_CURRENT_LIST_DIR}/Conffiles.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
