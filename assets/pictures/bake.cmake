file(CONFIGURE OUTPUT ${GENERATED_DIR}/pictures.cpp CONTENT "")
target_sources(assets PRIVATE ${GENERATED_DIR}/pictures.cpp)
