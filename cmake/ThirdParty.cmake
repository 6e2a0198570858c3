# The libraries that are not ours, as third_party::NAME. All are static.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/build-third-party
    OUTPUT_VARIABLE third_party_prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
include_directories(SYSTEM ${third_party_prefix}/include)

function(import_library name)
    add_library(third_party::${name} INTERFACE IMPORTED GLOBAL)
    target_link_directories(third_party::${name} INTERFACE ${third_party_prefix}/lib)
    target_link_libraries(third_party::${name} INTERFACE ${ARGN})
endfunction()

import_library(zlib -lz)
import_library(png -lpng16 third_party::zlib)
import_library(expat -lexpat)
import_library(openssl -lssl -lcrypto ws2_32 crypt32 bcrypt)
import_library(curl -lcurl third_party::openssl)
