# `cmake --install` and the Debian package. The program looks for its data at
# <its folder>/../share/photoplay, so the two folders below keep that relation.
set(PHOTOPLAY_ID org.example.photoplay)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/photoplay)

install(FILES ${packaging}/${PHOTOPLAY_ID}.desktop DESTINATION share/applications)
configure_file(${packaging}/${PHOTOPLAY_ID}.metainfo.xml
  ${generated}/${PHOTOPLAY_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${PHOTOPLAY_ID}.metainfo.xml DESTINATION share/metainfo)
configure_file(${packaging}/photoplay.6 ${generated}/photoplay.6 @ONLY)
install(FILES ${generated}/photoplay.6 DESTINATION share/man/man6)

foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${packaging}/icons/${size}x${size}/${PHOTOPLAY_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/tools/make-assets/sprites/svg/app_icon.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${PHOTOPLAY_ID}.svg)

# cpack -G DEB: the run-time dependencies come from the libraries the program links.
set(CPACK_PACKAGE_NAME photoplay)
set(CPACK_PACKAGE_VENDOR "The photoplay developers")
set(CPACK_PACKAGE_CONTACT "The photoplay developers <photoplay@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "play around one photo with a toddler")
set(CPACK_PACKAGE_DESCRIPTION
  "A grown-up and a toddler pick a photo, talk about it, decorate it with stickers and \
finger paint, play hide and seek on it, and save it to the picture gallery.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://photoplay.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The about panel's links and a saved picture's folder open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
