/*
 * Runs chronyd as a child process on a free loopback port and queries it until it answers. The
 * constructor writes the configuration, forks and waits; the destructor ends the child. A step
 * that fails leaves its reason in m_problem and m_ready false.
 */
#include "tests/support/ChronyServer.h"

#include "tests/support/ScratchFolder.h"

#include "engine/device/SntpClient.h"

#include <arpa/inet.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

const char* kChronyd = "/usr/sbin/chronyd";

// Binds to port 0 so that the kernel picks a free port, reads the number back and closes the
// socket so that chronyd can bind it. Returns 0 on failure.
int FreeUdpPort()
{
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

} // namespace

ChronyServer::ChronyServer()
{
    if (::access(kChronyd, X_OK) != 0) {
        m_problem = "chronyd is not installed (./run installs chrony)";
        return;
    }
    m_folder = testing_support::ScratchFolder() / "chrony";
    std::filesystem::create_directories(m_folder);
    m_port = FreeUdpPort();
    const auto conf = m_folder / "chrony.conf";
    {
        // The inner block closes the file, so its text is on disk before chronyd reads it.
        std::ofstream out(conf);
        out << "port " << m_port << "\n"
            << "bindaddress 127.0.0.1\n"
            << "allow 127.0.0.1\n"
            << "local stratum 8\n"
            << "cmdport 0\n"
            << "pidfile " << (m_folder / "chronyd.pid").string() << "\n";
    }
    const std::string confText = conf.string();
    const std::string logText = (m_folder / "chronyd.log").string();
    m_pid = ::fork();
    if (m_pid == 0) {
        // The child's stderr becomes the log, and -d keeps chronyd in the foreground, so m_pid
        // stays the process to signal.
        if (FILE* log = std::freopen(logText.c_str(), "w", stderr))
            (void)log;
        ::execl(kChronyd, kChronyd, "-x", "-d", "-u", "root", "-f", confText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (m_pid < 0) {
        m_problem = "cannot start chronyd";
        return;
    }
    // Ready once it answers; a few tries over at most two seconds.
    for (int i = 0; i < 20 && !m_ready; ++i) {
        auto r = engine::SntpClient::Query("127.0.0.1", m_port, std::chrono::milliseconds(100));
        m_ready = r.answer.has_value();
        if (!m_ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!m_ready)
        m_problem = "chronyd did not answer; see " + logText;
}

ChronyServer::~ChronyServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        // Waiting reaps the child, so no zombie stays behind.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}
