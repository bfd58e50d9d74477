# The build's own version, read from the tree at every build (KvrBuildVersion.cmake): the
# program's header, the package's version, its changelog and the releases of its AppStream
# description, both written from the news file resources/package/changes.txt. The header
# changes, and the one file that includes it is compiled again, only when the version does.
set(KVR_VERSION_DIR ${CMAKE_BINARY_DIR}/generated)
# Who the package names for support (its maintainer, the changelog's signature, the copyright's
# contact): an office that builds its own package gives its own, -DKVR_CONTACT="Name <address>".
set(KVR_CONTACT "Kaveron <podpora@kaveron.invalid>" CACHE STRING "The package's support contact: Name <address>")
set(KVR_PACKAGE_VERSION_FILE ${KVR_VERSION_DIR}/KvrPackageVersion.cmake)
set(KVR_CHANGELOG ${KVR_VERSION_DIR}/changelog.gz)
set(KVR_METAINFO ${KVR_VERSION_DIR}/cz.kaveron.Kaveron.metainfo.xml)
add_custom_target(kvr_version ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT_DIR=${KVR_VERSION_DIR}
          -DMAJOR=${PROJECT_VERSION_MAJOR} -DMINOR=${PROJECT_VERSION_MINOR}
          -DNEWS=${PROJECT_SOURCE_DIR}/resources/package/changes.txt "-DCONTACT=${KVR_CONTACT}"
          -DMETAINFO_IN=${PROJECT_SOURCE_DIR}/resources/desktop/cz.kaveron.Kaveron.metainfo.xml.in
          -P ${PROJECT_SOURCE_DIR}/cmake/KvrBuildVersion.cmake
  BYPRODUCTS ${KVR_VERSION_DIR}/KvrBuildVersion.h ${KVR_PACKAGE_VERSION_FILE} ${KVR_CHANGELOG} ${KVR_METAINFO}
  COMMENT "Reading the build's version" VERBATIM)
