/*
 * Answers SNTP requests from a thread of its own, with one chosen defect or none. The constructor
 * starts the thread only after the socket is bound and the port known; the destructor stops it
 * before closing the socket.
 */
#include "tests/support/FakeSntpServer.h"

#include "engine/device/DeviceClock.h"
#include "engine/device/SntpClient.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// Writes the stamp in network byte order, lowest byte last: 0x0102 ends in p[6] = 1 and p[7] = 2.
void PutStamp(std::uint8_t* p, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i) {
        p[i] = static_cast<std::uint8_t>(v & 0xFF);
        v >>= 8;
    }
}

} // namespace

FakeSntpServer::FakeSntpServer(Answer answer, double aheadSeconds) : m_answer(answer), m_ahead(aheadSeconds)
{
    m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (m_fd < 0)
        return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

FakeSntpServer::~FakeSntpServer()
{
    m_stop = true;
    // Serve uses m_fd until it returns, so the join must come before the close.
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

void FakeSntpServer::Serve()
{
    using namespace std::chrono;
    std::uint8_t in[512];
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        // The 50 ms timeout lets the loop notice m_stop when no request arrives.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t got = ::recvfrom(m_fd, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (got < 48)
            continue;
        // Counted before the Silent check, so unanswered requests count too.
        ++m_requests;
        if (m_answer == Answer::Silent)
            continue;
        const auto now = engine::DeviceClock::UtcNow() + duration_cast<system_clock::duration>(duration<double>(m_ahead));
        std::uint8_t out[48]{};
        // Leap 0, version 3 and mode 4 (server) give 28; the wrong mode 3 (client) gives 27.
        out[0] = (0 << 6) | (3 << 3) | (m_answer == Answer::WrongMode ? 3 : 4);
        out[1] = m_answer == Answer::StratumZero ? 0 : 2;
        out[2] = 6;
        out[3] = 0xEC;
        // Echoes the client's transmit stamp as the originate stamp, which ties the reply to its
        // request.
        std::memcpy(out + 24, in + 40, 8);
        if (m_answer == Answer::WrongOriginate)
            out[31] ^= 0x5A;
        const std::uint64_t stamp = engine::SntpClient::ToNtp(now);
        PutStamp(out + 16, stamp);
        PutStamp(out + 32, stamp);
        PutStamp(out + 40, stamp);
        // 40 bytes cut off the transmit stamp.
        const std::size_t size = m_answer == Answer::Short ? 40 : 48;
        ::sendto(m_fd, out, size, 0, reinterpret_cast<sockaddr*>(&from), fromLen);
    }
}
