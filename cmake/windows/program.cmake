# The Windows build: the program is a windowed program (no console) with the
# project's icon; kanjicheck stays a console command. The zip and the MSI are
# laid out by tools/windows.sh from what this build makes.
set_target_properties(kanjilesson PROPERTIES WIN32_EXECUTABLE ON)
target_sources(kanjilesson PRIVATE ${PROJECT_SOURCE_DIR}/packaging/windows/kanjilesson.rc)
# Static runtime pieces would hide nothing here: the MinGW runtime DLLs ship
# beside the program, as Qt's own DLLs need them too.
