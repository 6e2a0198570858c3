# Every target is a folder: all the C++ files below it, compiled with the one precompiled header.

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_include_directories(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <functional> <list> <map> <memory> <optional> <ranges> <set> <span> <stdexcept> <string>
    <string_view> <unordered_map> <variant> <vector> <winsock2.h> <runtime/Win32.h>)

function(glob_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(NAME DEPENDENCY...): the folder NAME as a static library.
function(add_layer name)
    glob_sources(sources ${name})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Puts the system's trusted certificates beside a program or DLL, where the web client looks for them.
function(add_certificate_bundle target)
    add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy_if_different
        /etc/ssl/certs/ca-certificates.crt $<TARGET_FILE_DIR:${target}>/cacert.pem)
endfunction()
