#pragma once

// Qt's drawing code can return with the upper halves of the AVX registers
// still in use. Scalar SSE arithmetic that follows (the views' responses) then
// carries a false dependency on them and runs about half as fast on some
// processors. Clearing that state after a call into Qt costs one instruction.
inline void ClearUpperVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx) asm volatile("vzeroupper" ::: "memory");
#endif
}
