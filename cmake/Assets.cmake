# Beside the programs lie assets/ and storage/, as links, and pictures/, with a PNG for every SVG under assets/.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(folder assets storage)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${folder} SYMBOLIC)
endforeach()

set(assets ${PROJECT_SOURCE_DIR}/assets)

# A further argument is a style sheet to draw it with.
function(add_picture drawing name)
    cmake_path(REPLACE_EXTENSION name LAST_ONLY png)
    set(picture ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/pictures/${name})
    list(TRANSFORM ARGN PREPEND --stylesheet= OUTPUT_VARIABLE styling)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} ${styling} --output ${picture} ${assets}/${drawing}
        DEPENDS ${assets}/${drawing} ${ARGN}
        COMMENT "Drawing ${name}"
        VERBATIM)
    set(pictures ${pictures} ${picture} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*.svg)
set(plain_drawings ${drawings})

# Themes/PLACE/LOOK.css colours the place's drawings, and the shapes that all themes share, into Themes/PLACE/LOOK/.
file(GLOB looks CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/Themes/*/*.css)
foreach(look ${looks})
    cmake_path(GET look PARENT_PATH place)
    cmake_path(REMOVE_EXTENSION look OUTPUT_VARIABLE folder)
    set(coloured ${drawings})
    list(FILTER coloured INCLUDE REGEX "^(${place}|Themes/Shapes)/")
    list(REMOVE_ITEM plain_drawings ${coloured})
    foreach(drawing ${coloured})
        cmake_path(GET drawing FILENAME name)
        add_picture(${drawing} ${folder}/${name} ${assets}/${look})
    endforeach()
endforeach()

foreach(drawing ${plain_drawings})
    add_picture(${drawing} ${drawing})
endforeach()
add_custom_target(assets DEPENDS ${pictures})
