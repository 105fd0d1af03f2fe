#pragma once

#include <QtGlobal>

// This process's memory from the kernel's account of it in /proc/self/status: `field` is the line's
// name with its colon ("VmRSS:" resident now, "VmHWM:" its peak). -1 when the account cannot be read.
qint64 residentBytes(const char *field);
