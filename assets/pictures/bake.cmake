file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.pic)
# The baker checks that the fonts have every letter of the game's texts.
file(GLOB game_texts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../locale/*.hrl)
# A list that changes when a source is removed, which no date would show.
file(CONFIGURE OUTPUT ${GENERATED_DIR}/pictures.list CONTENT "${picture_sources}")

add_custom_command(
    OUTPUT ${INSTALLED_DIR}/atlas.png ${INSTALLED_DIR}/icon.png
           ${GENERATED_DIR}/pictures.h ${GENERATED_DIR}/pictures.cpp
    COMMAND ombrevale-bake-pictures bake ${INSTALLED_DIR} ${GENERATED_DIR} ${game_texts}
    DEPENDS ombrevale-bake-pictures ${CMAKE_CURRENT_LIST_DIR}/palette.txt ${GENERATED_DIR}/pictures.list
            ${picture_sources} ${game_texts}
    COMMENT "Baking the pictures"
    VERBATIM)
add_custom_target(pictures DEPENDS ${INSTALLED_DIR}/atlas.png)
add_dependencies(assets pictures)
target_sources(assets PRIVATE ${GENERATED_DIR}/pictures.cpp)
