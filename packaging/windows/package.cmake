# Packs the installed Windows folder: cmake -DBUILD=… -DSTAGE=… -DZIP=… -DNSI=…
# -DUNINSTALL_LIST=… -DSTRIP=… -P package.cmake, run by the target windows_package.
#   STAGE           the folder to install into; the zip holds it under its own name
#   UNINSTALL_LIST  the uninstaller's list of what to remove, written here for NSI
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGE} --strip
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The libraries beside the program keep no symbols: MinGW's libstdc++ alone would
# otherwise weigh over 20 MB.
file(GLOB_RECURSE libraries ${STAGE}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${libraries} COMMAND_ERROR_IS_FATAL ANY)

# The portable zip: the folder runs from wherever it is unpacked.
get_filename_component(stage_parent ${STAGE} DIRECTORY)
get_filename_component(stage_name ${STAGE} NAME)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${stage_name}
                WORKING_DIRECTORY ${stage_parent} COMMAND_ERROR_IS_FATAL ANY)

# The uninstaller removes exactly the installed files, then the folders they were in,
# deepest first; a folder that still holds something of the user's stays.
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
set(folders)
set(lines)
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" windows_path ${file})
  string(APPEND lines "Delete \"$INSTDIR\\${windows_path}\"\n")
  get_filename_component(folder ${file} DIRECTORY)
  while(folder)
    list(APPEND folders ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_path ${folder})
  string(APPEND lines "RMDir \"$INSTDIR\\${windows_path}\"\n")
endforeach()
file(WRITE ${UNINSTALL_LIST} "${lines}")

execute_process(COMMAND makensis -V2 -INPUTCHARSET UTF8 ${NSI} COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${ZIP} zip_size)
message(STATUS "Portable zip: ${ZIP} (${zip_size} bytes)")
get_filename_component(build_folder ${ZIP} DIRECTORY)
file(GLOB installer ${build_folder}/*-setup.exe)
file(SIZE ${installer} installer_size)
message(STATUS "Installer: ${installer} (${installer_size} bytes)")
