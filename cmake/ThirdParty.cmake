# The libraries that are not ours, as third_party::NAME. All are static.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/build-third-party
    OUTPUT_VARIABLE third_party_prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include_directories(SYSTEM ${third_party_prefix}/include)

# import_library(NAME ARCHIVE DEPENDENCY...). As imported archives, they are linked ahead of what they depend on.
function(import_library name archive)
    find_library(${name}_archive lib${archive}.a PATHS ${third_party_prefix}/lib /usr/x86_64-w64-mingw32/lib
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
    add_library(third_party::${name} STATIC IMPORTED GLOBAL)
    set_target_properties(third_party::${name} PROPERTIES IMPORTED_LOCATION ${${name}_archive})
    target_link_libraries(third_party::${name} INTERFACE ${ARGN})
endfunction()

import_library(zlib z)
import_library(png png16 third_party::zlib)
import_library(exif exif)
import_library(tiff tiff third_party::zlib)
import_library(jpeg jpeg)
import_library(expat expat)
import_library(crypto crypto ws2_32 crypt32 bcrypt)
import_library(openssl ssl third_party::crypto)
import_library(curl curl third_party::openssl)
