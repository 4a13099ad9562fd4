# The Debian package: `cpack -G DEB` in a build folder (scripts/package does it in Release) makes
# scoralis_<version>_<arch>.deb there. Depends comes from dpkg-shlibdeps; the MIME, desktop and
# icon databases are brought up to date by Debian's own triggers on the folders the files go to.
include(GNUInstallDirs)

# Debian wants its copyright notice and a compressed changelog in the package's doc folder.
set(SCORALIS_DEB_DOC ${CMAKE_INSTALL_DATADIR}/doc/scoralis)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(deb-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
  DESTINATION ${SCORALIS_DEB_DOC})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scoralis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Scoralis developers")
set(CPACK_PACKAGE_CONTACT "Scoralis developers <packages@scoralis.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contest tabulator for judging contests")
# CPack puts the summary first, as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Scoralis tabulates judging contests such as livestock judging. Officials set\n\
up the classes with their official placings and cuts, the teams and the\n\
contestants, and key in placings, oral reasons and questions scores. The\n\
program scores every placing, ranks individuals and teams under fixed tie\n\
rules and produces the administrative, verification and results reports.\n\
.\n\
The package holds the desktop program and the batch tool scoralis-cli.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.scoralis.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The manual is opened in the web browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# Files owned by root whoever builds the package.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
