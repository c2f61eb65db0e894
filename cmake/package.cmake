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
set(KANJI_DEVELOPER "The 漢字の読み書き developers" CACHE STRING "Developer named in the metainfo")
# The program's own code is under the MIT licence (LICENSE); the kanji data
# keep the licences of KanjiVG and KANJIDIC2 (packaging/licenses/).
set(KANJI_PROJECT_LICENSE "MIT AND CC-BY-SA-3.0 AND CC-BY-SA-4.0")
set(KANJI_COPYRIGHT_HOLDER "The 漢字の読み書き developers")

# A licence text as the body of a paragraph of the copyright file: every
# line indented by one space, an empty line written " .". With a FROM
# string, the text starts there (LICENSE's own title and copyright line
# stay out).
function(kanji_copyright_body file variable)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "FROM" "")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} text)
  if(arg_FROM)
    string(FIND "${text}" "${arg_FROM}" start)
    if(start LESS 0)
      message(FATAL_ERROR "${file} has no '${arg_FROM}'")
    endif()
    string(SUBSTRING "${text}" ${start} -1 text)
  endif()
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  while(text MATCHES "\n \n")
    string(REPLACE "\n \n" "\n .\n" text "${text}")
  endwhile()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging}/kanjilesson.metainfo.xml.in ${generated}/${KANJI_APP_ID}.metainfo.xml @ONLY)
kanji_copyright_body(${PROJECT_SOURCE_DIR}/LICENSE KANJI_LICENSE_EXPAT FROM "Permission is hereby granted")
kanji_copyright_body(${packaging}/licenses/CC-BY-SA-3.0.txt KANJI_LICENSE_CC_BY_SA_3)
kanji_copyright_body(${packaging}/licenses/CC-BY-SA-4.0.txt KANJI_LICENSE_CC_BY_SA_4)
configure_file(${packaging}/copyright ${generated}/copyright @ONLY)
configure_file(${packaging}/changelog ${generated}/changelog @ONLY)
# The programs the package installs, each with its manual page
# (packaging/<program>.1). tools/package.sh builds them through the target
# packaged_programs, so this list is the only one.
set(KANJI_PACKAGED_TARGETS kanjilesson kanjicheck kanjisheet)
set(compressed changelog)
set(manual_pages)
set(packaged_programs)
foreach(program ${KANJI_PACKAGED_TARGETS})
  configure_file(${packaging}/${program}.1 ${generated}/${program}.1 @ONLY)
  list(APPEND compressed ${program}.1)
  list(APPEND manual_pages ${generated}/${program}.1.gz)
  list(APPEND packaged_programs "$<TARGET_FILE:${program}>")
endforeach()
add_custom_target(packaged_programs)
add_dependencies(packaged_programs ${KANJI_PACKAGED_TARGETS})
# Debian wants the changelog and manual pages compressed, reproducibly.
foreach(file ${compressed})
  execute_process(COMMAND gzip -9nf ${generated}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endforeach()

set(doc ${CMAKE_INSTALL_DATADIR}/doc/kanjilesson)
install(TARGETS ${KANJI_PACKAGED_TARGETS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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
# builds packaged_programs first (the package tests run tools/package.sh in
# a fresh copy of the tree).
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
# Noto CJK is the Japanese UI font, Klee One the textbook face of what the
# child reads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-noto-cjk, fonts-klee")
list(JOIN packaged_programs " " KANJI_PACKAGED_PROGRAMS)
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
