# Lays out the program's home folder after each build of the program.
# The executable and the shipped traces are refreshed; data and 結果 are made
# only when missing, and a shipped sample registration is copied into data
# only when no file of that name is there, so nothing a teacher saved is
# ever overwritten or deleted.
file(MAKE_DIRECTORY "${HOME}")
file(COPY "${EXE}" DESTINATION "${HOME}")
file(MAKE_DIRECTORY "${HOME}/traces")
file(GLOB shipped "${SOURCE}/traces/*")
if(shipped)
  file(COPY ${shipped} DESTINATION "${HOME}/traces")
endif()
file(MAKE_DIRECTORY "${HOME}/data")
file(MAKE_DIRECTORY "${HOME}/結果")
file(GLOB samples "${SOURCE}/data/*.txt")
foreach(sample IN LISTS samples)
  get_filename_component(name "${sample}" NAME)
  if(NOT EXISTS "${HOME}/data/${name}")
    file(COPY "${sample}" DESTINATION "${HOME}/data")
  endif()
endforeach()
