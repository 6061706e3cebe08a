#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// One SNTP query over UDP: a client request carrying our transmit time, the server's answer
// checked (length, mode, version, leap, stratum, our time echoed) before it is believed.
class SntpClient {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr std::size_t PacketSize = 48;
    using Packet = std::array<std::uint8_t, PacketSize>;

    // A believed answer: the server's transmit time and the clock offset (server minus device).
    struct Answer {
        TimePoint serverTime;
        double offsetSeconds = 0;
        int stratum = 0;
    };
    // What one query gave: an answer, or the reason there is none.
    struct Result {
        std::optional<Answer> answer;
        std::string fault;
    };

    // Asks host:port and waits at most timeout in all; runs on the calling thread.
    static Result Query(const std::string& host, int port, std::chrono::milliseconds timeout);

    // The request sent at t1: first byte 27 (version 3, client), t1 as our transmit time.
    static Packet MakeRequest(TimePoint t1, std::uint32_t fractionNoise);
    // Checks an answer to a request whose transmit field was `originate`, received at t4.
    static Result CheckAnswer(const std::uint8_t* data, std::size_t size, std::uint64_t originate,
                              TimePoint t1, TimePoint t4);
    // NTP 64-bit time (seconds since 1900 and a 32-bit fraction) and back.
    static std::uint64_t ToNtp(TimePoint t);
    static TimePoint FromNtp(std::uint64_t ntp);
    // The 64-bit big-endian field at byte offset `at`.
    static std::uint64_t ReadStamp(const std::uint8_t* data, std::size_t at);

    // Starts the query on a worker thread; the main thread polls it and never waits.
    void Start(const std::string& host, int port, std::chrono::milliseconds timeout);
    // True between Start and the answer or the end of the bound.
    bool IsPending() const;
    // The result once there is one (the bound passed counts as "no answer"); taken once.
    std::optional<Result> Take();
    // Blocks until the query ends or its bound passes (tests, tools).
    void Wait();

    SntpClient();
    ~SntpClient();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::chrono::steady_clock::time_point m_deadline{};
    bool m_started = false;
    bool m_taken = false;
};

} // namespace engine
