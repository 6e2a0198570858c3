# Options for everything that is compiled here. They are the same for all targets, which share one precompiled header.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

function(add_cxx_options)
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${ARGN}>")
endfunction()

add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601 CURL_STATICLIB XML_STATIC)
add_cxx_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Results must not depend on whether the processor can fuse a multiplication with an addition.
add_cxx_options(-ffp-contract=off)
# GCC does not align the stack for AVX on Windows.
add_cxx_options(-Wa,-muse-unaligned-vector-move)
add_link_options(-static)

if(APLANIS_CHECKED)
    add_cxx_options(-Og -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error -Wa,-mbig-obj)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
else()
    add_link_options(-s)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
    add_cxx_options(-fpch-preprocess)
endif()
