# wine as the emulator of a Windows build: a wrapper with the build's wine
# prefix, Qt's DLLs on the path and the fonts for the offscreen platform.
set(KANJI_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine" CACHE PATH "Wine prefix the tests run in")
set(KANJI_WINE_FONT_DIR "Z:/usr/share/fonts/opentype/noto" CACHE STRING
    "Fonts for the offscreen platform under wine (Noto Sans CJK JP)")
# Windows paths through wine's Z: drive, which is the host's root.
get_filename_component(qt_bin "${Qt6_DIR}/../../../bin" ABSOLUTE)
set(KANJI_WINE_PATH "Z:${qt_bin}")
set(KANJI_WINDOWS_JAPANESE_LOCALE "LC_ALL=ja_JP.UTF-8" CACHE STRING
    "Environment of the test runs under a Japanese Windows locale (LOCPATH when the locale is private)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY)
file(CHMOD ${CMAKE_BINARY_DIR}/wine-run.sh PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
