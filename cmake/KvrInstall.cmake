# The sample agenda of the data folder and the installation (cmake --install): the program and
# its shared libraries in bin/ and lib/, the data folder in share/kaveron/, where the program
# finds it beside its binary and copies what the user's program folder lacks.

set(KVR_SHIPPED ${KVR_SHARE_DIR}/vzor.mdb ${KVR_SHARE_DIR}/Konstrukce.txt ${KVR_SHARE_DIR}/Revize.kvr)

# The sample agenda "Ukázková správa", written by the generator through the business classes
# whenever the generator or the libraries it writes through change. Made under another name and
# renamed when complete, so a failed run leaves no file that looks finished.
if(TARGET samplegen)
  set(KVR_SAMPLE ${KVR_SHARE_DIR}/Ukazka.mdb)
  set(KVR_SAMPLE_MAKING ${KVR_SHARE_DIR}/Ukazka.making.mdb)
  add_custom_command(OUTPUT ${KVR_SAMPLE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/samplegen-home
    COMMAND ${CMAKE_COMMAND} -E rm -f ${KVR_SAMPLE_MAKING}
    COMMAND ${CMAKE_COMMAND} -E env --unset=KVR_SHARE KVR_HOME=${CMAKE_BINARY_DIR}/samplegen-home
            $<TARGET_FILE:samplegen> ${KVR_SAMPLE_MAKING}
    COMMAND ${CMAKE_COMMAND} -E rename ${KVR_SAMPLE_MAKING} ${KVR_SAMPLE}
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
install(TARGETS kvr ${kvr_installed_libraries}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${KVR_SHIPPED} DESTINATION ${CMAKE_INSTALL_DATADIR}/kaveron)
