# The Debian package: cpack -G DEB in any build folder with the windows (scripts/package-deb.sh).
# It is always for the prefix /usr, whatever prefix the build was configured for: the program finds
# its files relative to itself, and the default settings go to /etc/xdg (see DebStaging.cmake).
# Only what the install rules name goes in, so a build with tests and benchmarks packs the same
# files as one without them. Its dependencies are the Debian packages of the shared
# libraries the program links (libqt6widgets6, libqt6charts6, libqt6serialport6, ...), found by
# dpkg-shlibdeps from the program itself, so a Qt module added later is not forgotten; the
# project's own layers are linked in statically.
set(CPACK_PACKAGE_NAME tavmeli)
set(CPACK_PACKAGE_VENDOR "The Tavmeli developers")
set(CPACK_PACKAGE_CONTACT "The Tavmeli developers")
set(CPACK_PACKAGE_VERSION 1.1.10)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Elevation-storage curves and stored volumes of a water reservoir")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavmeli builds a reservoir's elevation-storage curve from a surveying package's volume report, keeps curves in project files (*.acv), tells the volume stored at a water level and marks it on the curve's chart, and shows the text a tide gauge sends over a serial port.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebStaging.cmake)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its database drivers as plugins, which the libraries' own dependencies do not name:
# the history's default store needs the SQLite driver, a shared one the PostgreSQL driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
# The windows were laid out for Arial; Liberation Sans has its metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
# The default settings in /etc belong to the administrator: an upgrade keeps their changes.
file(WRITE ${PROJECT_BINARY_DIR}/debian/conffiles "/etc/xdg/Tavmeli/settings.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/conffiles)
set(CPACK_GENERATOR DEB)
include(CPack)
