# Compile options shared by every target of the project.
add_library(tavmeli_options INTERFACE)
target_compile_options(tavmeli_options INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -D_GLIBCXX_ASSERTIONS -fstack-protector-strong)
target_include_directories(tavmeli_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(TAVMELI_SANITIZE)
    target_compile_options(tavmeli_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tavmeli_options INTERFACE -fsanitize=address,undefined)
else()
    target_compile_definitions(tavmeli_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

# A widget-free logic library: plain C++ with the standard library only.
function(tavmeli_logic_library name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC tavmeli_options)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    set_property(GLOBAL APPEND PROPERTY TAVMELI_LOGIC_TARGETS ${name})
endfunction()
