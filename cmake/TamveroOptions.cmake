# Warnings and definitions that every target of the project takes.
add_library(tamvero_options INTERFACE)
target_compile_definitions(tamvero_options INTERFACE TAMVERO_VERSION="${PROJECT_VERSION}")
# Aggregates such as RunParameters give their later members defaults in the struct itself, and
# are built with designated initializers that leave those out: GCC 12 still warns of them.
target_compile_options(tamvero_options INTERFACE -Wall -Wextra -Wpedantic
    -Wold-style-cast -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(TAMVERO_WERROR)
    target_compile_options(tamvero_options INTERFACE -Werror)
endif()
if(TAMVERO_SANITIZE)
    target_compile_options(tamvero_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tamvero_options INTERFACE -fsanitize=address,undefined)
endif()
if(TAMVERO_FUZZ)
    target_compile_options(tamvero_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(tamvero_options INTERFACE -fsanitize=address,undefined)
endif()

# The program's own code also keeps every conversion between number types visible.
add_library(tamvero_strict INTERFACE)
target_link_libraries(tamvero_strict INTERFACE tamvero_options)
target_compile_options(tamvero_strict INTERFACE -Wconversion -Wsign-conversion)
