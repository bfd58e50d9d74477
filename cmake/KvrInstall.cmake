# The sample agenda of the data folder and the installation (cmake --install): the program in
# bin/, its shared libraries and the Jet reader in the private folder lib/kaveron/, the data folder
# in share/kaveron/, where the program finds it beside its binary and copies what the user's
# program folder lacks.

set(KVR_SHIPPED ${KVR_SHARE_DIR}/vzor.mdb ${KVR_SHARE_DIR}/vzor0.mdb ${KVR_SHARE_DIR}/Konstrukce.txt ${KVR_SHARE_DIR}/Revize.kvr)

# The sample agenda "Ukázková správa", written by the generator through the business classes
# whenever the generator or the libraries it writes through change, with its documents folder
# "Ukazka-dokumenty" beside it (the agenda names its documents relative to its own folder) and the
# folder "SIPO" its settings name, holding the Post's paid-payments file of its month. The
# generator writes the file under its name only when complete, so a failed run leaves no file
# that looks finished; it is made under its own name, which the documents folder is named after.
if(TARGET samplegen)
  set(KVR_SAMPLE ${KVR_SHARE_DIR}/Ukazka.mdb)
  set(KVR_SAMPLE_DOCUMENTS ${KVR_SHARE_DIR}/Ukazka-dokumenty)
  set(KVR_SAMPLE_SIPO ${KVR_SHARE_DIR}/SIPO)
  add_custom_command(OUTPUT ${KVR_SAMPLE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/samplegen-home
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${KVR_SAMPLE_DOCUMENTS} ${KVR_SHARE_DIR}/Ukazka.making-dokumenty
    COMMAND ${CMAKE_COMMAND} -E env --unset=KVR_SHARE KVR_HOME=${CMAKE_BINARY_DIR}/samplegen-home
            $<TARGET_FILE:samplegen> ${KVR_SAMPLE}
    DEPENDS samplegen KVRZaklad KVRdata KVRVystupy ${CMAKE_SOURCE_DIR}/resources/Konstrukce.txt
            ${CMAKE_SOURCE_DIR}/resources/Revize.kvr
    COMMENT "Making the sample agenda Ukazka.mdb")
  add_custom_target(kvr_sample ALL DEPENDS ${KVR_SAMPLE})
  add_dependencies(kvr_sample kvr_template)
  list(APPEND KVR_SHIPPED ${KVR_SAMPLE})
endif()

set(kvr_installed_libraries)
foreach(lib IN ITEMS KVRPlatformCore KVRPlatformWidgets KVRdata KVRZaklad KVRVystupy KVRControls)
  get_target_property(kind ${lib} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY")
    list(APPEND kvr_installed_libraries ${lib})
  endif()
endforeach()
install(TARGETS kvr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The Jet reader is started by the program only: it lies in the private folder, off the PATH.
install(TARGETS kvr-jetread ${kvr_installed_libraries}
  RUNTIME DESTINATION ${KVR_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${KVR_INSTALL_LIBDIR})
# What lies in the private folder finds the libraries beside itself.
set_target_properties(kvr-jetread ${kvr_installed_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
install(FILES ${KVR_SHIPPED} DESTINATION ${CMAKE_INSTALL_DATADIR}/kaveron)
if(TARGET samplegen)
  install(DIRECTORY ${KVR_SAMPLE_DOCUMENTS} ${KVR_SAMPLE_SIPO} DESTINATION ${CMAKE_INSTALL_DATADIR}/kaveron)
endif()

# The desktop's application menu: the entry, the icon in the sizes of the icon theme (drawn by the
# windows' own icon code) and the AppStream description of the program (its releases written by
# the build, see KvrVersion.cmake).
set(KVR_APP_ID cz.kaveron.Kaveron)
set(KVR_ICON_DIR ${CMAKE_BINARY_DIR}/share/icons/hicolor)
add_custom_command(OUTPUT ${KVR_ICON_DIR}/48x48/apps/${KVR_APP_ID}.png
  COMMAND $<TARGET_FILE:kvricon> ${KVR_ICON_DIR} ${KVR_APP_ID}
  DEPENDS kvricon
  COMMENT "Drawing the program's icon")
add_custom_target(kvr_icons ALL DEPENDS ${KVR_ICON_DIR}/48x48/apps/${KVR_APP_ID}.png)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/${KVR_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KVR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${KVR_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The program's terms and those of what the package carries, and the changelog the build writes
# from the tree's history (see KvrBuildVersion.cmake).
configure_file(${CMAKE_SOURCE_DIR}/resources/package/copyright ${CMAKE_BINARY_DIR}/generated/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/copyright ${KVR_CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kaveron)

# The manual page of kvr.
set(KVR_MANUAL ${CMAKE_BINARY_DIR}/generated/kvr.1.gz)
add_custom_command(OUTPUT ${KVR_MANUAL}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/package/kvr.1 ${CMAKE_BINARY_DIR}/generated/kvr.1
  COMMAND gzip -9 -n -f ${CMAKE_BINARY_DIR}/generated/kvr.1
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/package/kvr.1
  COMMENT "Compressing the manual page")
add_custom_target(kvr_manual ALL DEPENDS ${KVR_MANUAL})
install(FILES ${KVR_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(cmake/KvrPackage.cmake)
