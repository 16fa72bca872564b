# SEISMIC_RENDER_PICTURES: the command that draws an SVG to PNG or ICO. It runs on the
# build machine, so a cross build takes it from SEISMIC_HOST_TOOLS, a build of
# packaging/render made with the host's compiler, and a native build builds it itself.
if(CMAKE_CROSSCOMPILING)
  find_program(SEISMIC_RENDER_PICTURES render_pictures PATHS ${SEISMIC_HOST_TOOLS}
               NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
else()
  add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/render ${PROJECT_BINARY_DIR}/render)
  set(SEISMIC_RENDER_PICTURES render_pictures)
endif()
