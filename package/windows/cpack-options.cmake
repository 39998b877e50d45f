# Read by cpack once per generator: each package gets its own file name.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_KALVOR_PACKAGE_BASE}-setup")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_KALVOR_PACKAGE_BASE}")
  # The portable folder, named as the zip.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
