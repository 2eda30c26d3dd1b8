# g++ 12 runs one destructor too many on temporaries in a co_await.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutines. Use clang-19: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-mismatched-tags -gline-tables-only)
# An index out of range or an empty optional stops the program instead of corrupting a save.
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

option(TARNLOW_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TARNLOW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    string(REGEX MATCH "^[0-9]+" compiler_major ${CMAKE_CXX_COMPILER_VERSION})
    find_program(TARNLOW_SYMBOLIZER llvm-symbolizer-${compiler_major})
    set(symbolizer_option "")
    if(TARNLOW_SYMBOLIZER)
        set(symbolizer_option "external_symbolizer_path=${TARNLOW_SYMBOLIZER}")
    endif()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp.in ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp @ONLY)
    add_library(sanitizer_runtime INTERFACE)
    target_sources(sanitizer_runtime INTERFACE ${CMAKE_CURRENT_LIST_DIR}/keep_libraries.cpp
                                                ${PROJECT_BINARY_DIR}/sanitizer_defaults.cpp)
    link_libraries(sanitizer_runtime)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these settings ccache gives up on every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
