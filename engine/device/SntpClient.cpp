/*
 * Asks a time server for its clock in one UDP exchange and turns the answer into an offset for the
 * device clock. Query does the exchange on the calling thread: MakeRequest builds the packet and
 * CheckAnswer turns the datagram read into an Answer or a fault text. Start runs Query on a
 * detached thread that reports through Shared, which IsPending, Take and Wait read under its
 * mutex. The other members have no lock, so one thread should own the object.
 */
#include "engine/device/SntpClient.h"

#include "engine/device/DeviceClock.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

namespace engine {

namespace {

// Seconds from 1900, where NTP counts from, to 1970, where Unix time does: Unix second 0 is NTP
// second 2208988800.
constexpr std::uint64_t UnixToNtpSeconds = 2208988800ULL;

// Closes the socket however the query ends.
struct SocketGuard {
    int fd = -1;
    ~SocketGuard()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

SntpClient::Result Fault(std::string why) { return {std::nullopt, std::move(why)}; }

// Stores the value big-endian from its last byte backwards, the layout ReadStamp reads.
void WriteStamp(SntpClient::Packet& p, std::size_t at, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i) {
        p[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v & 0xFF);
        v >>= 8;
    }
}

} // namespace

// Owned jointly by the client and its worker thread, so whichever ends last frees it. The result
// stays empty until the query ends.
struct SntpClient::Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Result> result;
};

std::uint64_t SntpClient::ToNtp(TimePoint t)
{
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(t.time_since_epoch()).count();
    auto secs = static_cast<std::uint64_t>(ns / 1000000000) + UnixToNtpSeconds;
    auto rest = static_cast<std::uint64_t>(ns % 1000000000);
    // Scales nanoseconds to 1/2^32 s: 500000000 becomes 0x80000000. The shift fits in 64 bits
    // because rest is below 2^30.
    std::uint64_t fraction = (rest << 32) / 1000000000ULL;
    return ((secs & 0xFFFFFFFFULL) << 32) | fraction;
}

SntpClient::TimePoint SntpClient::FromNtp(std::uint64_t ntp)
{
    using namespace std::chrono;
    std::uint64_t secs = ntp >> 32;
    std::uint64_t fraction = ntp & 0xFFFFFFFFULL;
    // Era 1 starts in 2036: small second counts belong to it.
    if (secs < 0x80000000ULL)
        secs += 0x100000000ULL;
    // NTP second 0 has become 4294967296 by now, which gives Unix second 2085978496, in 2036.
    auto unixSecs = static_cast<std::int64_t>(secs - UnixToNtpSeconds);
    auto ns = static_cast<std::int64_t>((fraction * 1000000000ULL) >> 32);
    return TimePoint(duration_cast<system_clock::duration>(seconds(unixSecs) + nanoseconds(ns)));
}

std::uint64_t SntpClient::ReadStamp(const std::uint8_t* data, std::size_t at)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i)
        v = (v << 8) | data[at + i];
    return v;
}

// The mask keeps 20 bits of noise, which move the stamp by less than 2^20 / 2^32 s, about 0.24 ms.
// CheckAnswer is given t1 itself, so the noise does not enter the offset.
SntpClient::Packet SntpClient::MakeRequest(TimePoint t1, std::uint32_t fractionNoise)
{
    Packet p{};
    p[0] = 27;
    // The low fraction bits are below the clock's resolution; noise there makes the echo
    // hard to guess for anyone but the server that saw the request.
    WriteStamp(p, 40, ToNtp(t1) ^ (fractionNoise & 0xFFFFFULL));
    return p;
}

SntpClient::Result SntpClient::CheckAnswer(const std::uint8_t* data, std::size_t size, std::uint64_t originate,
                                           TimePoint t1, TimePoint t4)
{
    // Comes first because the reads below reach byte 47. Bytes past the 48th are ignored.
    if (size < PacketSize)
        return Fault("short answer (" + std::to_string(size) + " bytes)");
    const int leap = data[0] >> 6;
    const int version = (data[0] >> 3) & 7;
    const int mode = data[0] & 7;
    const int stratum = data[1];
    if (mode != 4)
        return Fault("answer is not from a server (mode " + std::to_string(mode) + ")");
    if (version < 1 || version > 4)
        return Fault("unknown version " + std::to_string(version));
    if (stratum == 0 || stratum > 15)
        return Fault("server not usable (stratum " + std::to_string(stratum) + ")");
    if (leap == 3)
        return Fault("server clock not synchronised");
    // Compares all 64 bits, noise included, so a late answer to an earlier request is refused.
    if (ReadStamp(data, 24) != originate)
        return Fault("answer does not echo our request");
    const std::uint64_t received = ReadStamp(data, 32);
    const std::uint64_t transmit = ReadStamp(data, 40);
    if (transmit == 0)
        return Fault("answer has no time");

    using namespace std::chrono;
    const TimePoint t3 = FromNtp(transmit);
    // Without a receive time the transmit time serves for both, which measures the server against
    // the midpoint of t1 and t4.
    const TimePoint t2 = received ? FromNtp(received) : t3;
    // Averaging cancels the travel time when both ways take equally long. With t1 = 100.0, t2 =
    // 105.1, t3 = 105.2 and t4 = 100.3 the differences are 5.1 and 4.9, so the offset is 5.0 s.
    const double offset = (duration<double>(t2 - t1).count() + duration<double>(t3 - t4).count()) / 2.0;
    Answer answer;
    answer.serverTime = t3;
    answer.offsetSeconds = offset;
    answer.stratum = stratum;
    return {answer, {}};
}

SntpClient::Result SntpClient::Query(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    using namespace std::chrono;
    // Taken before the name lookup, so time spent there comes off the wait for the answer.
    const auto deadline = steady_clock::now() + timeout;
    if (host.empty())
        return Fault("no time server set");
    if (port <= 0 || port > 65535)
        return Fault("bad time server port");

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
        return Fault("time server name not found");
    SocketGuard sock;
    // Tries the addresses in turn, for instance IPv6 and then IPv4, and keeps the first that
    // connects.
    for (addrinfo* a = found; a; a = a->ai_next) {
        sock.fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (sock.fd < 0)
            continue;
        // Connected, so the kernel drops datagrams from anyone but the server.
        if (::connect(sock.fd, a->ai_addr, a->ai_addrlen) == 0)
            break;
        ::close(sock.fd);
        // Marks the descriptor as closed; otherwise the guard would close it again and the check
        // after the loop would take it for a connection.
        sock.fd = -1;
    }
    freeaddrinfo(found);
    if (sock.fd < 0)
        return Fault("cannot reach the time server");

    std::random_device noise;
    // Offsets are against the clock the game reads.
    const TimePoint t1 = DeviceClock::UtcNow();
    const Packet request = MakeRequest(t1, noise());
    // Read back from the packet because the noise makes it differ from ToNtp(t1).
    const std::uint64_t originate = ReadStamp(request.data(), 40);
    if (::send(sock.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
        return Fault("cannot send to the time server");

    std::uint8_t buffer[512];
    for (;;) {
        // Worked out anew on each pass, so an interrupted poll does not restart the full timeout.
        // Less than a millisecond left rounds down to 0 and ends the wait.
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0)
            return Fault("no answer in time");
        pollfd p{sock.fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready == 0)
            return Fault("no answer in time");
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return Fault("waiting for the answer failed");
        }
        const ssize_t got = ::recv(sock.fd, buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Fault("no answer (refused)");
        }
        return CheckAnswer(buffer, static_cast<std::size_t>(got), originate, t1, DeviceClock::UtcNow());
    }
}

SntpClient::SntpClient() = default;
SntpClient::~SntpClient() = default;

void SntpClient::Start(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    // Each Start gets its own state: a worker left over from an earlier Start writes into the old
    // one and cannot answer for the new query.
    m_shared = std::make_shared<Shared>();
    m_deadline = std::chrono::steady_clock::now() + timeout;
    m_started = true;
    m_taken = false;
    // Detached: a name lookup that hangs past the bound only keeps its own thread; the
    // shared state outlives this object.
    std::thread([shared = m_shared, host, port, timeout] {
        // Runs before the lock is taken, so IsPending and Take are not held up by the network.
        Result r = Query(host, port, timeout);
        std::lock_guard lock(shared->mutex);
        shared->result = std::move(r);
        shared->done.notify_all();
    }).detach();
}

bool SntpClient::IsPending() const
{
    // Also guards m_shared, which is null until the first Start.
    if (!m_started || m_taken)
        return false;
    std::lock_guard lock(m_shared->mutex);
    return !m_shared->result && std::chrono::steady_clock::now() < m_deadline;
}

std::optional<SntpClient::Result> SntpClient::Take()
{
    if (!m_started || m_taken)
        return std::nullopt;
    std::lock_guard lock(m_shared->mutex);
    // Looked at before the deadline, so an answer that is already there is handed over even if the
    // bound has passed since.
    if (m_shared->result) {
        m_taken = true;
        return std::move(m_shared->result);
    }
    if (std::chrono::steady_clock::now() >= m_deadline) {
        // Settles the query as failed; a result the worker stores later is not returned.
        m_taken = true;
        return Fault("no answer in time");
    }
    return std::nullopt;
}

void SntpClient::Wait()
{
    if (!m_started || m_taken)
        return;
    std::unique_lock lock(m_shared->mutex);
    // The predicate covers a result stored before the wait began as well as spurious wake-ups.
    // Afterwards Take has either a result or a passed deadline to report.
    m_shared->done.wait_until(lock, m_deadline, [&] { return m_shared->result.has_value(); });
}

} // namespace engine
