# The Windows build: the program is a windowed program (no console) with the
# project's icon; kanjicheck stays a console command. Both carry version
# information and an application manifest. The zip and the MSI are laid out
# by tools/windows.sh from what this build makes.
set_target_properties(kanjilesson PROPERTIES WIN32_EXECUTABLE ON)
target_sources(kanjilesson PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/kanjilesson.rc)

# The names Explorer's Properties show; the version is the project's, the
# one that names the zip, the MSI and the Debian package.
set(KANJI_PRODUCT_NAME "漢字の読み書き")
set(KANJI_COMPANY "The 漢字の読み書き developers")
set(KANJI_COPYRIGHT "Copyright (c) 2026 The 漢字の読み書き developers (MIT License)")

# Gives TARGET its version information and manifest, with DESCRIPTION as the
# file description (what Task Manager and Explorer name the program by).
function(kanji_windows_version_resource target description)
  set(KANJI_TARGET ${target})
  set(KANJI_FILE_DESCRIPTION "${description}")
  set(tweak 0)
  if(PROJECT_VERSION_TWEAK)
    set(tweak ${PROJECT_VERSION_TWEAK})
  endif()
  set(numbers ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} ${tweak})
  list(JOIN numbers "," KANJI_VERSION_COMMAS)
  list(JOIN numbers "." KANJI_VERSION_DOTS)
  set(out ${CMAKE_BINARY_DIR}/windows)
  set(KANJI_MANIFEST ${out}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${KANJI_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${out}/${target}-version.rc @ONLY)
  target_sources(${target} PRIVATE ${out}/${target}-version.rc)
  set_source_files_properties(${out}/${target}-version.rc PROPERTIES OBJECT_DEPENDS ${KANJI_MANIFEST})
endfunction()

kanji_windows_version_resource(kanjilesson "漢字の読み書き")
kanji_windows_version_resource(kanjicheck "漢字の読み書き 書字チェック（コマンド）")

# Static runtime pieces would hide nothing here: the MinGW runtime DLLs ship
# beside the program, as Qt's own DLLs need them too.
