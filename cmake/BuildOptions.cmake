# The configure options. Tests and benchmarks are optional: with both OFF neither GoogleTest,
# Google Benchmark nor Qt Test is looked for, and only the program is built.
option(TAVMELI_GUI "Build the windows (ui and app layers and the tavmeli program)" ON)
option(TAVMELI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TAVMELI_TESTS "Build the tests" ON)
option(TAVMELI_BENCHMARKS "Build the benchmarks" ON)
# The tests share precompiled Qt, GoogleTest and standard headers, which halves their build time.
option(TAVMELI_PRECOMPILED_HEADERS "Precompile the headers the tests share" ON)
# Warnings are errors in CI only, so that a newer compiler's new warnings do not stop a user's
# build.
option(TAVMELI_WERROR "Treat compiler warnings as errors" OFF)

# The earlier names of the test and benchmark options still work: a value given under one of them
# moves to the new name.
foreach(pair "TAVMELI_BUILD_TESTS;TAVMELI_TESTS" "TAVMELI_BUILD_BENCHMARKS;TAVMELI_BENCHMARKS")
    list(GET pair 0 old_name)
    list(GET pair 1 new_name)
    if(DEFINED CACHE{${old_name}})
        message(STATUS "${old_name} is now called ${new_name}: using ${new_name}=${${old_name}}")
        get_property(help CACHE ${new_name} PROPERTY HELPSTRING)
        set(${new_name} "${${old_name}}" CACHE BOOL "${help}" FORCE)
        unset(${old_name} CACHE)
    endif()
endforeach()
