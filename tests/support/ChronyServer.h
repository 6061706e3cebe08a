#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

// Debian's chrony as a local time server for the clock's tests: run on 127.0.0.1 on a port
// of its own, never touching the machine's clock (-x) and asking no other server.
class ChronyServer {
public:
    ChronyServer();
    ~ChronyServer();

    // Whether it runs and answers; why not otherwise.
    bool Running() const { return m_pid > 0 && m_ready; }
    const std::string& Problem() const { return m_problem; }
    int Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
    bool m_ready = false;
    std::string m_problem;
    std::filesystem::path m_folder;
};
