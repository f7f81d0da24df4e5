# The vendor's package (./run package): a Debian package and a .tar.gz of the same install tree, made
# by CPack in build/package. Included by tools/CMakeLists.txt beside the install rules.
set(CPACK_PACKAGE_NAME ${GLX_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Glimmerix Software Ltd.")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tools that make distributions of the Glimmerix setup program")
set(CPACK_PACKAGE_DESCRIPTION "mkdist packs a product's files into SETUP.EXE, a ready-built 32-bit
Windows setup program, and one to three compressed volumes, configured by a
product file, and it lists and verifies distributions. lzh encodes and decodes
the volumes' stream. The package holds SETUP.EXE itself, so shipping a product
needs no compiler.")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_SOURCE_DIR}/build/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The tar.gz unpacks anywhere: bin/, share/ under one folder; mkdist finds SETUP.EXE beside itself there too.
set(CPACK_PACKAGE_FILE_NAME ${GLX_PACKAGE_NAME}-${PROJECT_VERSION})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Glimmerix Software Ltd. <tools@glimmerix.example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)   # libc, libgcc, libstdc++, libcrypto, toml++, zlib (README names them)

# What Debian asks of every package: its copyright and its changelog, gzipped without a time stamp.
set(package_doc ${CMAKE_CURRENT_BINARY_DIR}/package-doc)
file(MAKE_DIRECTORY ${package_doc})
configure_file(${CMAKE_SOURCE_DIR}/cmake/package/changelog.in ${package_doc}/changelog @ONLY)
add_custom_command(OUTPUT ${package_doc}/changelog.gz
  COMMAND gzip -9nkf ${package_doc}/changelog
  DEPENDS ${package_doc}/changelog)
add_custom_target(package_changelog ALL DEPENDS ${package_doc}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/package/copyright ${package_doc}/changelog.gz DESTINATION ${GLX_PACKAGE_DOC})

include(CPack)
