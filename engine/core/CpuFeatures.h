#pragma once
// What the processor offers beyond the baseline the game is built for, for
// the few loops that pick a wider path at run time (pixel rows).
//
// A function built for such a path carries SALON_TARGET_AVX2 and is only
// called after HasAvx2() answered true.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SALON_HAS_AVX2_PATH 1
#define SALON_TARGET_AVX2 __attribute__((target("avx2")))
#endif

namespace engine {

// AVX2 (eight 32-bit lanes; nearly every desktop processor since 2013).
// False where the game is not built with such a path.
inline bool HasAvx2() {
#ifdef SALON_HAS_AVX2_PATH
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

}  // namespace engine
