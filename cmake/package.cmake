# Installing and packaging: `cmake --install` lays out an installed copy
# (program, shared kanji data, menu entry, icon, metainfo, copyright, guide,
# manual pages) and CPack turns it into a Debian package
# (bash tools/package.sh). The installed program finds its traces in
# share/kanjilesson and keeps the teacher's files in the documents folder.
include(GNUInstallDirs)

set(KANJI_APP_ID "org.kanjilesson.KanjiLesson" CACHE STRING "AppStream and desktop-entry id")
set(KANJI_HOMEPAGE "https://kanjilesson.example.org" CACHE STRING "Project home page named in the package")
set(KANJI_SCREENSHOT_URL "${KANJI_HOMEPAGE}/screenshot.png" CACHE STRING "Screenshot image named in the metainfo")
set(KANJI_MAINTAINER "kanjilesson developers <maintainers@kanjilesson.example.org>" CACHE STRING
    "Package maintainer, as Name <address>")
set(KANJI_DEVELOPER "The kanjilesson developers" CACHE STRING "Developer named in the metainfo")
set(KANJI_PROJECT_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the program's own code")
set(KANJI_LICENSE_TEXT "No licence has been granted for the program's own code yet: all rights are reserved by its authors." CACHE STRING
    "Licence text of the program's own code for the copyright file")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging}/kanjilesson.metainfo.xml.in ${generated}/${KANJI_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/copyright ${generated}/copyright @ONLY)
configure_file(${packaging}/changelog ${generated}/changelog @ONLY)
configure_file(${packaging}/kanjilesson.1 ${generated}/kanjilesson.1 @ONLY)
configure_file(${packaging}/kanjicheck.1 ${generated}/kanjicheck.1 @ONLY)
configure_file(${packaging}/kanjisheet.1 ${generated}/kanjisheet.1 @ONLY)
# Debian wants the changelog and manual pages compressed, reproducibly.
foreach(file changelog kanjilesson.1 kanjicheck.1 kanjisheet.1)
  execute_process(COMMAND gzip -9nf ${generated}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()

set(doc ${CMAKE_INSTALL_DATADIR}/doc/kanjilesson)
install(TARGETS kanjilesson kanjicheck kanjisheet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${generated}/kanjilesson.1.gz ${generated}/kanjicheck.1.gz ${generated}/kanjisheet.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence of the data goes into the copyright file, not among the traces.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/traces/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kanjilesson/traces
        PATTERN DATA-LICENSE.txt EXCLUDE)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kanjilesson/data
        FILES_MATCHING PATTERN "*.txt")
install(FILES ${packaging}/kanjilesson.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${KANJI_APP_ID}.desktop)
install(FILES ${packaging}/kanjilesson.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/kanjilesson.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${generated}/${KANJI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/copyright ${generated}/changelog.gz DESTINATION ${doc})
install(FILES ${PROJECT_SOURCE_DIR}/docs/guide-ja.md DESTINATION ${doc})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/guide DESTINATION ${doc} FILES_MATCHING PATTERN "*.png")

# The package is made from what the build already made: tools/package.sh
# builds the programs first, and the package checks in the tests use the
# tests' own build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kanjilesson)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KANJI_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KANJI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KANJI_HOMEPAGE}")
# Qt's libraries come from the programs' own links (cmake/cpack_shlibdeps);
# the platform plugins, Qt's Japanese translations and the fonts are loaded
# at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk")
set(KANJI_PACKAGED_PROGRAMS "$<TARGET_FILE:kanjilesson> $<TARGET_FILE:kanjicheck> $<TARGET_FILE:kanjisheet>")
configure_file(${PROJECT_SOURCE_DIR}/cmake/cpack_shlibdeps.cmake.in ${generated}/cpack_shlibdeps.cmake.gen @ONLY)
file(GENERATE OUTPUT ${generated}/cpack_shlibdeps.cmake INPUT ${generated}/cpack_shlibdeps.cmake.gen)
set(CPACK_PROJECT_CONFIG_FILE ${generated}/cpack_shlibdeps.cmake)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-to-one kanji reading and writing practice for elementary school")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A teacher gives a child one-to-one practice in reading and writing the 1026
kanji of Japanese elementary school: registrations of up to six kanji per
child, five task types with graded response aids, a model drawn stroke by
stroke at writing pace, a handwriting box coloured by writing speed,
scoring, results files and handwriting records, a stroke check of the
child's writing against the model (also as the command kanjicheck), a
view of a child's results across lessons and practice sheets to print
(also as the command kanjisheet). The interface and the teacher's
guide are in Japanese.")
include(CPack)
