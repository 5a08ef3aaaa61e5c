# Compile options shared by every target of the project.
add_library(tavmeli_options INTERFACE)
target_compile_options(tavmeli_options INTERFACE
    -Wall -Wextra -Wpedantic
    -D_GLIBCXX_ASSERTIONS -fstack-protector-strong)
if(TAVMELI_WERROR)
    target_compile_options(tavmeli_options INTERFACE -Werror)
endif()

if(TAVMELI_SANITIZE)
    target_compile_options(tavmeli_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(tavmeli_options INTERFACE -fsanitize=address,undefined)
else()
    target_compile_definitions(tavmeli_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

# One layer of the program as a static library: core, platform, ui or app. A layer's headers are
# reached only by targets that link it, so an include that points up the layers does not build.
# Core's headers are included by their folder path inside src/core ("query/VolumeQuery.h"); the
# other layers' by the layer's name ("platform/FileStore.h"), through a link in the build tree
# that holds that one folder.
function(tavmeli_layer name folder)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PUBLIC tavmeli_options)
    if(folder STREQUAL "core")
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src/core)
    else()
        set(root ${PROJECT_BINARY_DIR}/layers/${folder})
        file(MAKE_DIRECTORY ${root})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
        target_include_directories(${name} PUBLIC ${root})
    endif()
endfunction()
