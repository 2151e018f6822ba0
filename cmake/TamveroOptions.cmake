# Warnings and definitions that every target of the project takes.
add_library(tamvero_options INTERFACE)
# Aggregates such as RunParameters give their later members defaults in the struct itself: a
# brace list that leaves them out means those defaults.
target_compile_options(tamvero_options INTERFACE -Wall -Wextra -Wpedantic
    -Wno-missing-field-initializers)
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
