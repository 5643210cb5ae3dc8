# Beside the programs lie assets/ and storage/, as links, and pictures/, with a PNG for every SVG under assets/.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(folder assets storage)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder} SYMBOLIC)
endforeach()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*.svg)
foreach(drawing ${drawings})
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE name)
    set(picture ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/pictures/${name})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --output ${picture} ${PROJECT_SOURCE_DIR}/assets/${drawing}
        DEPENDS ${PROJECT_SOURCE_DIR}/assets/${drawing}
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND pictures ${picture})
endforeach()
add_custom_target(assets DEPENDS ${pictures})
