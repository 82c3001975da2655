# Runs cmake/link_tools.cmake as a build does, in the program folder. CASE "back": PATH in the ways
# that can lead it back into that folder; afterwards the folder's adb must be a link to where PATH
# found the tool outside it. CASE "upgrade": the tool reached through a stable link into a versioned
# folder; after an upgrade the folder's adb must still lead to the tool. In: SCRIPT, the script;
# WORK, a folder this test may empty.
file(REMOVE_RECURSE "${WORK}")
set(program "${WORK}/program")

function(run_script path)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${path}" ${CMAKE_COMMAND} -DTOOL_DIR=${program} -P ${SCRIPT}
                  WORKING_DIRECTORY "${program}" RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    message(FATAL_ERROR "PATH=${path}: the script failed:\n${out}")
  endif()
endfunction()

function(make_tool path)
  file(WRITE "${path}" "#!/bin/sh\n")
  file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

if(CASE STREQUAL "upgrade")
  # As some package managers lay it out: each version in its own folder, a stable link on PATH.
  function(put_version version)
    make_tool("${WORK}/Cellar/adb/${version}/bin/adb")
    file(REMOVE "${WORK}/bin/adb")
    file(CREATE_LINK "../Cellar/adb/${version}/bin/adb" "${WORK}/bin/adb" SYMBOLIC)
  endfunction()
  file(MAKE_DIRECTORY "${program}" "${WORK}/bin")
  put_version(35.0.1)
  run_script("${WORK}/bin")
  file(REMOVE_RECURSE "${WORK}/Cellar/adb/35.0.1")
  put_version(35.0.2)
  file(REAL_PATH "${program}/adb" resolved)
  file(REAL_PATH "${WORK}/Cellar/adb/35.0.2/bin/adb" upgraded)
  if(NOT resolved STREQUAL upgraded)
    message(SEND_ERROR "after the upgrade the program's adb leads to ${resolved}")
  endif()
  return()
endif()

set(tool "${WORK}/sdk/platform-tools/adb")
file(MAKE_DIRECTORY "${WORK}/sdk/platform-tools" "${WORK}/bin" "${WORK}/elsewhere" "${program}/fakes")
make_tool("${tool}")
make_tool("${program}/fakes/adb")
file(CREATE_LINK "${tool}" "${WORK}/bin/adb" SYMBOLIC)  # as /usr/bin/adb links into the SDK
file(CREATE_LINK "${program}/adb" "${WORK}/elsewhere/adb" SYMBOLIC)  # points back

# before: what the program folder's adb is when the build starts (missing, linked, a loop).
function(check before path)
  file(REMOVE "${program}/adb")
  if(before STREQUAL "linked")
    file(CREATE_LINK "${tool}" "${program}/adb" SYMBOLIC)
  elseif(before STREQUAL "loop")
    file(CREATE_LINK "${WORK}/elsewhere/adb" "${program}/adb" SYMBOLIC)
  endif()
  run_script("${path}")
  file(READ_SYMLINK "${program}/adb" target)
  if(NOT target STREQUAL "${WORK}/bin/adb")
    message(SEND_ERROR "${before}, PATH=${path}: adb links to ${target}")
  endif()
endfunction()

check(missing "${WORK}/bin")
check(linked "${program}:${WORK}/bin")
check(linked ".:${WORK}/bin")
check(linked "${WORK}/elsewhere:${WORK}/bin")
check(loop "${WORK}/elsewhere:${WORK}/bin")
check(missing "${program}/fakes:${WORK}/bin")
