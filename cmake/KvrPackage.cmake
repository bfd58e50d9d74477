# The Debian package of the program for an office's workstations: `cpack -G DEB` in a build folder
# (or `cmake --build build --target package`). What the program and its libraries link to is found
# by dpkg-shlibdeps; what it only opens or runs is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaveron)
set(CPACK_PACKAGE_VENDOR "Kaveron")
set(CPACK_PACKAGE_CONTACT "Kaveron <podpora@kaveron.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Správa domů a bytů pro družstva, SVJ a pronajímatele")
set(CPACK_PACKAGE_DESCRIPTION
  "Pasporty domů a bytů, nájemníci, nájemné a služby, měsíční předpisy, platby a jejich párování, upomínky, náklady a měřidla, roční vyúčtování služeb, revize, sestavy a exporty do účetnictví.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kaveron)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
# The window system's plug-in, Qt's Czech texts, the fixed-pitch font of the text reports and the
# hand-over of mail and documents to the desktop's programs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
include(CPack)

if(KVR_BUILD_TESTS)
  add_test(NAME kvr_package COMMAND bash ${CMAKE_SOURCE_DIR}/tools/package/check_package.sh ${CMAKE_BINARY_DIR})
endif()
