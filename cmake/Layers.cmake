# add_layer(<name> <source>...) makes a library of the current folder, whose headers are included as
# "<folder>/<header>". Each layer has an include root of its own that holds nothing but a link to its
# folder, so including a header of a layer that a target does not link fails to compile.
function(add_layer name)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)

    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${root})
endfunction()
