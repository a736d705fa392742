# The source 21-name.level is level 21: rm_w1_lvl21.map, and the same text as the designed room in rooms/.
file(GLOB level_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.level)
set(legend ${CMAKE_CURRENT_LIST_DIR}/legend.txt)
set(numbers "")
set(maps "")
file(MAKE_DIRECTORY ${INSTALLED_DIR}/rooms)
foreach(source ${level_sources})
    cmake_path(GET source STEM stem)
    if(NOT stem MATCHES "^(0[1-9]|[1-5][0-9]|60)-[a-z0-9-]+$" OR CMAKE_MATCH_1 IN_LIST numbers)
        message(FATAL_ERROR "${source}: expected a number of its own from 01 to 60, as in 01-first-steps.level")
    endif()
    list(APPEND numbers ${CMAKE_MATCH_1})
    math(EXPR world "(${CMAKE_MATCH_1} - 1) / 20")
    set(map ${INSTALLED_DIR}/rm_w${world}_lvl${CMAKE_MATCH_1}.map)
    set(room ${INSTALLED_DIR}/rooms/rm_w${world}_lvl${CMAKE_MATCH_1}.room)

    add_custom_command(
        OUTPUT ${map} ${room}
        COMMAND ombrevale-bake-levels ${legend} ${source} ${map} ${room}
        DEPENDS ombrevale-bake-levels ${legend} ${source}
        COMMENT "Baking the level ${stem}"
        VERBATIM)
    list(APPEND maps ${map})
endforeach()
add_custom_target(baked_levels DEPENDS ${maps})
add_dependencies(assets baked_levels)
