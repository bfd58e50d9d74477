# Read by cpack when it makes a package: the version the last build read from the tree, and why
# no package is made from it (a shallow clone).
if(EXISTS "${CPACK_KVR_VERSION_FILE}")
  include("${CPACK_KVR_VERSION_FILE}")
  if(KVR_PACKAGE_REFUSED)
    message(FATAL_ERROR "No package is made: ${KVR_PACKAGE_REFUSED}")
  endif()
else()
  message(FATAL_ERROR "The build's version is missing (${CPACK_KVR_VERSION_FILE}): build first, then make the package")
endif()
