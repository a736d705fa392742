# A score named 03-coin.score is sound number 3, `Sound::coin` in the code and sounds/coin.wav on disk.
file(GLOB scores CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.score)
set(SOUND_ENUMERATORS "")
set(SOUND_NAMES "")
set(expected_number 0)
set(wavs "")
file(MAKE_DIRECTORY ${INSTALLED_DIR}/sounds)
foreach(score ${scores})
    cmake_path(GET score STEM stem)
    if(NOT stem MATCHES "^([0-9][0-9])-([A-Za-z0-9]+)$" OR NOT CMAKE_MATCH_1 EQUAL expected_number)
        message(FATAL_ERROR "${score}: expected sound number ${expected_number}, named like 03-coin.score")
    endif()
    string(APPEND SOUND_ENUMERATORS "    ${CMAKE_MATCH_2} = ${expected_number},\n")
    string(APPEND SOUND_NAMES "    \"${CMAKE_MATCH_2}\",\n")
    math(EXPR expected_number "${expected_number} + 1")

    set(wav ${INSTALLED_DIR}/sounds/${CMAKE_MATCH_2}.wav)
    add_custom_command(
        OUTPUT ${wav}
        COMMAND ombrevale-bake-sounds ${score} ${wav}
        DEPENDS ombrevale-bake-sounds ${score}
        COMMENT "Baking the sound ${CMAKE_MATCH_2}"
        VERBATIM)
    list(APPEND wavs ${wav})
endforeach()
add_custom_target(baked_sounds DEPENDS ${wavs})
add_dependencies(assets baked_sounds)
configure_file(${CMAKE_CURRENT_LIST_DIR}/sounds.h.in ${GENERATED_DIR}/sounds.h)
