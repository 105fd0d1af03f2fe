/*
 * Copies the bytes read through the wrapped stream into the head until they end with a blank line.
 */
#include "server/HeadRecorder.h"

ssize_t HeadRecorder::read(char *ptr, size_t size)
{
    const ssize_t got = m_stream.read(ptr, size);
    if (got > 0 && !m_headEnded) {
        m_head.append(ptr, qsizetype(got));
        m_headEnded = m_head.endsWith("\r\n\r\n") || m_head.endsWith("\n\n");
    }
    return got;
}
