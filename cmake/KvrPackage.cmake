# The Debian package of the program for an office's workstations: `cpack -G DEB` in a build folder
# (or `cmake --build build --target package`). What the program and its libraries link to is found
# by dpkg-shlibdeps; what it only opens or runs is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kaveron)
set(CPACK_PACKAGE_VENDOR "Kaveron")
set(CPACK_PACKAGE_CONTACT "${KVR_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Správa domů a bytů pro družstva, SVJ a pronajímatele")
set(CPACK_PACKAGE_DESCRIPTION "Kaveron vede správu bytových domů pro bytová družstva, společenství
vlastníků jednotek a pronajímatele.

Eviduje domy, byty a nebytové prostory s jejich pasporty, osoby, které je
užívají, vlastní nebo v nich bydlí, nájemné a služby. Vystavuje měsíční
předpisy, zapisuje platby a páruje je s předpisy, vystavuje upomínky,
eviduje náklady a odečty měřidel, počítá roční vyúčtování služeb a hlídá
termíny revizí. Tiskne sestavy a dopisy nájemníkům a vlastníkům a vyměňuje
data s účetními programy (Pohoda, DOUBLE, Zelor) a s Českou poštou (SIPO).

Data souborů předchozí verze pro Windows (.mdb) převede do svých datových
souborů. Jeden datový soubor může používat několik pracovních stanic.")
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
# Qt's Wayland plug-in lets the program run on a Wayland desktop itself, not through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-wayland")
# The version is the build's (written at every build, read when cpack runs) and the package is
# made again without the ldconfig calls CPack adds.
set(CPACK_KVR_VERSION_FILE ${KVR_PACKAGE_VERSION_FILE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/KvrCPackVersion.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/KvrDebPostBuild.cmake)
include(CPack)

if(KVR_BUILD_TESTS)
  # A sanitizer build is never shipped (nor hardened): its package is not checked.
  if(NOT KVR_SANITIZE)
    add_test(NAME kvr_package COMMAND bash ${CMAKE_SOURCE_DIR}/tools/package/check_package.sh ${CMAKE_BINARY_DIR})
    set_tests_properties(kvr_package PROPERTIES SKIP_RETURN_CODE 77)
  endif()
  add_test(NAME kvr_unreachable_display COMMAND bash ${CMAKE_SOURCE_DIR}/tools/package/check_display.sh $<TARGET_FILE:kvr>)
  add_test(NAME kvr_build_version COMMAND bash ${CMAKE_SOURCE_DIR}/tools/package/check_version.sh ${CMAKE_SOURCE_DIR})
  add_test(NAME kvr_news_commits COMMAND bash ${CMAKE_SOURCE_DIR}/tools/package/check_news.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(kvr_news_commits PROPERTIES SKIP_RETURN_CODE 77)
  add_test(NAME kvr_news_rules COMMAND bash ${CMAKE_SOURCE_DIR}/tools/package/check_news_rules.sh ${CMAKE_SOURCE_DIR})
endif()
