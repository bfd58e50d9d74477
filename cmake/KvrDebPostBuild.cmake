# Run by cpack after it has made the package (CPACK_POST_BUILD_SCRIPTS). CPack gives every package
# with shared libraries below /usr/lib the maintainer scripts postinst and postrm that call
# ldconfig; the program's libraries lie in its private folder, which ldconfig never scans, so the
# calls are useless: the package is made again without them (everything else as it was).
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/kvr-deb-tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND sh -c "umask 022 && dpkg-deb -R \"$0\" \"$1\"" ${deb} ${tree} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb could not unpack ${deb}")
  endif()
  file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${tree} ${deb} OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-deb could not make ${deb} again")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
