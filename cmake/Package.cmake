# cpack -G DEB: a Debian package of the installed tree under /usr. The
# libraries it needs are read off the binary by dpkg-shlibdeps; the fonts and
# the link opener it reaches at run time are named here.

set(CPACK_PACKAGE_NAME vellorin)
set(CPACK_PACKAGE_VENDOR "Vellorin")
set(CPACK_PACKAGE_CONTACT "Vellorin <games@vellorin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D arcade game: deliver parcels across busy streets")
set(CPACK_PACKAGE_DESCRIPTION
    "A casual 3D arcade game played in portrait with one finger. You are a courier: pick a parcel,\n"
    "a fast-food bag or a dog off the conveyor and deliver it across streets full of traffic,\n"
    "rivers whose bridges sink and rise, and parks.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vellorin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text and icon fonts are read from their Debian paths; links and the share folder open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-font-awesome")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libgl1-mesa-dri")

include(CPack)
