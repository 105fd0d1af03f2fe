#pragma once

// Stops the fuzzer with a crash, which it saves as the failing input, when a property does not hold.
inline void require(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}
