# Runs window_metrics three times, with the machine's fonts as they are, with the
# published Vazirmatn installed for the user as well, and with a font configuration
# that has none, and fails when the printouts differ: a font the desktop has changed a
# window. Run with
#   cmake -DPROGRAM=<window_metrics> -DWORK_DIR=<folder>
#         -DINSTALLED_VAZIRMATN_HOME=<data folder with fonts/Vazirmatn-*.ttf>
#         -P compare-window-metrics.cmake
# The printouts stay in WORK_DIR for a look.
cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM WORK_DIR INSTALLED_VAZIRMATN_HOME)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK_DIR}")

# Runs the program in the current environment; sets <name>_lines to its printout and
# <name>_families to the font families the machine offered it.
function(measure name)
  execute_process(
    COMMAND "${PROGRAM}" -platform offscreen
    OUTPUT_VARIABLE printout
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  file(WRITE "${WORK_DIR}/${name}.txt" "${printout}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "window_metrics (${name}) failed: ${result}\n${errors}")
  endif()
  if(NOT errors MATCHES "system font families: ([0-9]+)")
    message(FATAL_ERROR "window_metrics (${name}) did not say which fonts it had:\n${errors}")
  endif()
  set(${name}_families ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${name}_errors "${errors}" PARENT_SCOPE)
  string(REGEX REPLACE "\n$" "" printout "${printout}")
  string(REPLACE "\n" ";" lines "${printout}")
  set(${name}_lines "${lines}" PARENT_SCOPE)
endfunction()

# Fails with every line in which the printout of the run <other> differs from that of
# the run bundled_fonts_only, under the name of its window.
function(compare other)
  list(LENGTH ${other}_lines other_count)
  list(LENGTH bundled_fonts_only_lines bundled_count)
  set(differences "")
  set(window "")
  set(named "")
  set(index 0)
  while(index LESS other_count OR index LESS bundled_count)
    set(with "(nothing)")
    set(without "(nothing)")
    if(index LESS other_count)
      list(GET ${other}_lines ${index} with)
    endif()
    if(index LESS bundled_count)
      list(GET bundled_fonts_only_lines ${index} without)
    endif()
    if(with MATCHES "^== ")
      set(window "${with}")
    endif()
    if(NOT with STREQUAL without)
      # The window's name once, over all its differences.
      if(NOT window STREQUAL named)
        string(APPEND differences "${window}\n")
        set(named "${window}")
      endif()
      string(APPEND differences "  ${other}: ${with}\n  bundled only: ${without}\n")
    endif()
    math(EXPR index "${index} + 1")
  endwhile()
  if(NOT differences STREQUAL "")
    message(FATAL_ERROR "The machine's fonts (${other}) change the windows:\n${differences}")
  endif()
  message(STATUS "${other_count} lines, the same in the run ${other} as with the bundled "
                 "fonts only")
endfunction()

measure(system_fonts)

# The published Vazirmatn in the user's fonts folder, where a desktop finds the fonts
# its user installs: families of the same names as the bundled ones had, and on many
# machines an older version with other metrics.
set(ENV{XDG_DATA_HOME} "${INSTALLED_VAZIRMATN_HOME}")
measure(installed_vazirmatn)
unset(ENV{XDG_DATA_HOME})

# No <dir>: fontconfig knows no font at all, and the windows have only what the program
# brings.
set(no_fonts "${WORK_DIR}/no-fonts.conf")
file(WRITE "${no_fonts}" [=[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
</fontconfig>
]=])
set(ENV{FONTCONFIG_FILE} "${no_fonts}")
unset(ENV{FONTCONFIG_PATH})
measure(bundled_fonts_only)

# The same families in both runs: the empty configuration was not used, or the machine
# has no fonts of its own (scripts/install-deps installs a desktop's), and the
# comparison would show nothing. Likewise where the installed Vazirmatn did not reach
# the program.
if(NOT system_fonts_families GREATER bundled_fonts_only_families)
  message(FATAL_ERROR "${system_fonts_families} font families with the machine's fonts, "
                      "${bundled_fonts_only_families} without: the two runs had the same fonts")
endif()
foreach(family "Vazirmatn" "Vazirmatn FD")
  if(NOT installed_vazirmatn_errors MATCHES "\nsystem font family: ${family}\n")
    message(FATAL_ERROR "The installed Vazirmatn did not reach the program: no family "
                        "\"${family}\" among\n${installed_vazirmatn_errors}")
  endif()
endforeach()
message(STATUS "font families before the bundled ones: ${system_fonts_families} with the "
               "machine's fonts, ${installed_vazirmatn_families} with an installed Vazirmatn "
               "as well, ${bundled_fonts_only_families} without")

compare(system_fonts)
compare(installed_vazirmatn)
