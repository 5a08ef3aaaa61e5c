#pragma once

#include <cstdio>
#include <cstdlib>

namespace tavmeli::fuzzing {

// A property that does not hold is a finding: the fuzzer stops and keeps the input.
inline void check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace tavmeli::fuzzing
