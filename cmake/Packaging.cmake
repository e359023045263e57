# `make deb`: the installed app (program, pictures, launcher, icons, metainfo)
# as a Debian package for /usr, `tintwell-paint_<version>_<arch>.deb`.
#
# The libraries' packages come from dpkg-shlibdeps, from what the program
# links, so they name the packages (and versions) of the system that built
# it (printing's libcups2 and libcairo2 among them). What the program only
# opens at run time is listed here: the fonts it draws with and xdg-open for
# links. tests/DebPackage checks both. The print system itself is only
# suggested: without one the app says printing is not available.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

# The package's documents, as Debian policy wants them: the copyright file in
# the machine-readable format and the changelog, compressed reproducibly
# (gzip -n: no name or time in it). `cmake --install` puts them there too.
set(debian_docs ${CMAKE_BINARY_DIR}/debian)
add_custom_command(
    OUTPUT ${debian_docs}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${debian_docs}/changelog
    COMMAND gzip -9nf ${debian_docs}/changelog
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    COMMENT "Compressing the package's changelog")
add_custom_target(debian_changelog ALL DEPENDS ${debian_docs}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${debian_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tintwell-paint)

set(TINTWELL_RUNTIME_PACKAGES
    fonts-comic-neue fonts-sil-andika fonts-lobster fonts-quicksand fonts-font-awesome
    fonts-dejavu-core fonts-noto-color-emoji fonts-symbola xdg-utils)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintwell-paint)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Tintwell Paint developers <developers@tintwell.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drawing and colouring app for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A child picks a line-art page and colours it with a bucket fill and brushes\n\
that stay inside the outlines, or draws on a blank sheet, with stamps,\n\
patterns, glitter, text and picture stickers. Every picture is kept and shown\n\
again when its page is reopened.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN TINTWELL_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups)
include(CPack)
