# The Windows build. Every program lands at the top of the build folder, beside the Qt
# and MinGW libraries, the Qt plugins and the translation it loads, so that the program
# and its tests run from there as they are (under Wine too); installing lays out the
# same folder, with the program's icon, version and licences, for the zip and the
# installer (packaging/windows).
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# A Windows program's folder holds everything: no bin/, share/ or doc/ below it.
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where the program is installed")

# The MinGW runtime that the programs and Qt's libraries link to.
set(SEISMIC_WINDOWS_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "The MinGW runtime library ${dll} was not found")
  endif()
  file(REAL_PATH ${path} path)
  list(APPEND SEISMIC_WINDOWS_RUNTIME ${path})
endforeach()
file(COPY ${SEISMIC_WINDOWS_RUNTIME} DESTINATION ${PROJECT_BINARY_DIR})
if(NOT SEISMIC_BUILD_UI)
  return()
endif()

# Qt for Windows, as scripts/build-qt-windows built it.
find_package(Qt6 REQUIRED COMPONENTS Core)
set(qt_windows ${QT6_INSTALL_PREFIX})
foreach(module Core Gui Widgets PrintSupport)
  list(APPEND SEISMIC_WINDOWS_RUNTIME ${qt_windows}/bin/Qt6${module}.dll)
endforeach()
set(SEISMIC_WINDOWS_PLATFORM ${qt_windows}/plugins/platforms/qwindows.dll)
# Qt's Persian texts for its own dialogs and buttons: Debian's file is the same on
# every system.
set(SEISMIC_WINDOWS_TRANSLATION /usr/share/qt6/translations/qtbase_fa.qm)
set(SEISMIC_WINDOWS_QT_CONF ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf)

# The build folder: the same files, and what the tests load besides (Qt Test and the
# offscreen platform).
file(COPY ${SEISMIC_WINDOWS_RUNTIME} ${qt_windows}/bin/Qt6Test.dll ${SEISMIC_WINDOWS_QT_CONF}
     DESTINATION ${PROJECT_BINARY_DIR})
file(COPY ${SEISMIC_WINDOWS_PLATFORM} ${qt_windows}/plugins/platforms/qoffscreen.dll
     DESTINATION ${PROJECT_BINARY_DIR}/plugins/platforms)
file(COPY ${SEISMIC_WINDOWS_TRANSLATION} DESTINATION ${PROJECT_BINARY_DIR}/translations)
