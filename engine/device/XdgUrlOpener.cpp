#include "engine/device/XdgUrlOpener.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

bool XdgUrlOpener::Open(const std::string& url)
{
    // Fork twice so the handler is adopted by init and never left as our zombie.
    pid_t child = ::fork();
    if(child < 0) {
        engine::Log::EngineError("device: cannot start xdg-open");
        return false;
    }
    if(child == 0) {
        ::setsid();
        pid_t grandchild = ::fork();
        if(grandchild == 0) {
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            ::execvp("xdg-open", const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while(::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace engine
