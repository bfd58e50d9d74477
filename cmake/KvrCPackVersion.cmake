# Read by cpack when it makes a package: the version the last build read from the tree.
if(EXISTS "${CPACK_KVR_VERSION_FILE}")
  include("${CPACK_KVR_VERSION_FILE}")
else()
  message(FATAL_ERROR "The build's version is missing (${CPACK_KVR_VERSION_FILE}): build first, then make the package")
endif()
