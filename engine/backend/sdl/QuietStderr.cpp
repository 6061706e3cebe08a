/*
 * Redirects the stderr file descriptor itself, so that output written past C's stderr stream is
 * silenced too, and puts it back on destruction.
 */
#include "engine/backend/sdl/QuietStderr.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietStderr::QuietStderr()
{
    // Text buffered earlier still reaches the real stderr.
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (m_saved >= 0 && null >= 0)
        dup2(null, STDERR_FILENO);
    if (null >= 0)
        close(null);
}

QuietStderr::~QuietStderr()
{
    // Text buffered during the silence is flushed to /dev/null before the descriptor is restored.
    std::fflush(stderr);
    if (m_saved >= 0) {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
}

} // namespace engine
