# The directions the folders depend in, checked at every build that changes
# one of their files (run with -P; SOURCE is the source tree, STAMP the
# file touched when every rule holds):
#  - the design's folders include nothing of the subsystems beyond the
#    design; app/main.cpp, the process entry, is the one place that joins
#    them to the window;
#  - the progress window includes nothing of the practice sheets.
cmake_minimum_required(VERSION 3.25)
set(design_folders app handwrite model registration lesson records)
set(beyond_folders recovery progress sheets strokecheck home)
set(joining_file "app/main.cpp")

set(broken "")
function(check_folder folder forbidden)
  file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/${folder}/*.cpp" "${SOURCE}/${folder}/*.h")
  foreach(file IN LISTS files)
    if(file STREQUAL joining_file)
      continue()
    endif()
    file(STRINGS "${SOURCE}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^/\"]*)/.*$" "\\1" target "${line}")
      if(target IN_LIST forbidden)
        string(STRIP "${line}" line)
        set(broken "${broken}\n  ${file}: ${line}")
      endif()
    endforeach()
  endforeach()
  set(broken "${broken}" PARENT_SCOPE)
endfunction()

foreach(folder IN LISTS design_folders)
  check_folder(${folder} "${beyond_folders}")
endforeach()
check_folder(progress "sheets")

if(broken)
  message(FATAL_ERROR "An include against the folders' directions "
                      "(the subsystems beyond the design meet the window in ${joining_file}):${broken}")
endif()
file(TOUCH "${STAMP}")
