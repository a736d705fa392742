file(GLOB locale_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.hrl)
foreach(file ${locale_files})
    configure_file(${file} ${INSTALLED_DIR} COPYONLY)
endforeach()
