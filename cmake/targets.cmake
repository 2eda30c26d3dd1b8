# Adds every source file below the given folders to a target.
function(tarnlow_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()

# A library of the given folders of src/. It sees those folders and what it links to, and no other
# part of src/: that is what keeps the engine and the platform ignorant of the game.
function(tarnlow_library target)
    add_library(${target} STATIC)
    tarnlow_sources(${target} ${ARGN})
    set(view ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${view})
    foreach(folder ${ARGN})
        tarnlow_link(${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder})
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# A relative symbolic link, so that the tree can be moved.
function(tarnlow_link original link)
    cmake_path(GET link PARENT_PATH parent)
    cmake_path(RELATIVE_PATH original BASE_DIRECTORY ${parent})
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${original} ${link} SYMBOLIC)
endfunction()

# The programs look for their assets beside bin/, in the build tree as after an install.
set(TARNLOW_SHARE_DIR ${PROJECT_BINARY_DIR}/share/tarnlow)
tarnlow_link(${PROJECT_SOURCE_DIR}/assets ${TARNLOW_SHARE_DIR}/assets)
