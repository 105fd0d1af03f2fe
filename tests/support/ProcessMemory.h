#pragma once

#include <QtGlobal>

// This process's memory from the kernel's account of it in /proc/self/status: `field` is the line's
// name with its colon ("VmRSS:" resident now, "VmHWM:" its peak). -1 when the account cannot be read.
qint64 residentBytes(const char *field);

// AddressSanitizer pads every allocation and holds freed memory back to catch late uses, so under it
// the resident memory measures the sanitizer rather than the code.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool residentMemoryMeasuresTheCode = false;
#else
inline constexpr bool residentMemoryMeasuresTheCode = true;
#endif
