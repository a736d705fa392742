# What every program is given besides its own uniforms is listed in src/platform/screen_passes.h.
file(GLOB shader_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.frag)
file(MAKE_DIRECTORY ${INSTALLED_DIR}/shaders)
foreach(file ${shader_files})
    configure_file(${file} ${INSTALLED_DIR}/shaders COPYONLY)
endforeach()
