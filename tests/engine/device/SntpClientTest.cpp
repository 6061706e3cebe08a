/*
 * Checks the network time client at three levels: converting time stamps, judging a packet held in
 * memory, and asking servers over loopback. Hand-built packets let each reason for refusal be
 * tried alone, without a network. The server tests then use a real chrony, when it can run, and a
 * fake that misbehaves on request. A result carries either an answer with the clock offset or a
 * fault text.
 */
#include "tests/support/ChronyServer.h"
#include "tests/support/FakeSntpServer.h"

#include "engine/device/SntpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using engine::SntpClient;
using namespace std::chrono;

namespace {

// A good answer to a request, built by hand: server mode, stratum 2, our time echoed.
SntpClient::Packet Answer(std::uint64_t originate, SntpClient::TimePoint serverTime)
{
    SntpClient::Packet p{};
    // The first byte packs the version into bits 3 to 5 and the mode into the low three: version 3
    // with mode 4 (server) gives 28.
    p[0] = (3 << 3) | 4;
    p[1] = 2;
    // Offsets of the originate, receive and transmit stamps. Receive and transmit get the same
    // time, as if the server had answered at once.
    for (std::size_t at : {24u, 32u, 40u}) {
        std::uint64_t v = at == 24 ? originate : SntpClient::ToNtp(serverTime);
        // Stamps travel with the highest byte first, so the loop fills from the last byte
        // backwards while taking the lowest eight bits each time.
        for (int i = 7; i >= 0; --i) {
            p[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v & 0xFF);
            v >>= 8;
        }
    }
    return p;
}

} // namespace

TEST(SntpClient, NtpTimeRoundTripsAcrossTheEraBoundary)
{
    // The 32-bit seconds of NTP time wrap on 7 February 2036 at 06:28:16. The second date is four
    // seconds after that and the third is years after, so FromNtp has to place small values in the
    // new era.
    for (sys_seconds t : {sys_seconds{sys_days{2026y / 12 / 29} + 15h}, sys_days{2036y / 2 / 7} + 6h + 28min + 20s,
                          sys_seconds{sys_days{2040y / 1 / 1}}}) {
        const auto tp = time_point_cast<system_clock::duration>(t);
        // The fraction of a stamp is binary, so a round trip may be off by a microsecond from
        // rounding.
        EXPECT_LT(abs(duration_cast<microseconds>(SntpClient::FromNtp(SntpClient::ToNtp(tp)) - tp).count()), 2);
    }
    // The request carries the version, client mode and our transmit time.
    const auto now = system_clock::now();
    const SntpClient::Packet request = SntpClient::MakeRequest(now, 0);
    // Version 3 and client mode 3: 3 * 8 + 3 = 27.
    EXPECT_EQ(request[0], 27);
    EXPECT_LT(abs(duration_cast<milliseconds>(SntpClient::FromNtp(SntpClient::ReadStamp(request.data(), 40)) - now).count()), 1);
}

TEST(SntpClient, AnAnswerIsBelievedOnlyWhenItIsSound)
{
    const auto t1 = system_clock::now();
    const std::uint64_t originate = SntpClient::ToNtp(t1);
    const auto server = t1 + 90s;
    struct Case {
        const char* what;
        std::function<void(SntpClient::Packet&)> spoil;
        std::size_t size;
        bool believed;
    };
    // Each row starts from a good packet and breaks one thing. 47 is one byte less than a full
    // packet, 0xC0 sets both leap bits, which means the server's clock is not synchronised, byte
    // 31 is the last of the echoed originate stamp, and the bytes from 40 on are the transmit
    // stamp.
    const Case cases[] = {
        {"good", [](SntpClient::Packet&) {}, 48, true},
        {"short", [](SntpClient::Packet&) {}, 47, false},
        {"client mode", [](SntpClient::Packet& p) { p[0] = (3 << 3) | 3; }, 48, false},
        {"broadcast mode", [](SntpClient::Packet& p) { p[0] = (3 << 3) | 5; }, 48, false},
        {"stratum 0", [](SntpClient::Packet& p) { p[1] = 0; }, 48, false},
        {"stratum 16", [](SntpClient::Packet& p) { p[1] = 16; }, 48, false},
        {"not synchronised", [](SntpClient::Packet& p) { p[0] |= 0xC0; }, 48, false},
        {"another request echoed", [](SntpClient::Packet& p) { p[31] ^= 1; }, 48, false},
        {"no time", [](SntpClient::Packet& p) { std::fill(p.begin() + 40, p.end(), 0); }, 48, false},
    };
    for (const Case& c : cases) {
        SntpClient::Packet p = Answer(originate, server);
        c.spoil(p);
        // t1 is given both as the time sent and the time received. With no travel time, the offset
        // is just the server's lead of 90 seconds.
        const SntpClient::Result r = SntpClient::CheckAnswer(p.data(), c.size, originate, t1, t1);
        EXPECT_EQ(r.answer.has_value(), c.believed) << c.what << ": " << r.fault;
        if (c.believed) {
            EXPECT_NEAR(r.answer->offsetSeconds, 90.0, 0.01);
        } else {
            // A refusal must also say why.
            EXPECT_FALSE(r.fault.empty()) << c.what;
        }
    }
}

TEST(SntpClient, ChronyOnLoopbackGivesAGoodAnswer)
{
    ChronyServer chrony;
    if (!chrony.Running())
        GTEST_SKIP() << chrony.Problem();
    const SntpClient::Result r = SntpClient::Query("127.0.0.1", chrony.Port(), milliseconds(3000));
    ASSERT_TRUE(r.answer.has_value()) << r.fault;
    EXPECT_EQ(r.answer->stratum, 8);
    // The same machine's clock: the offset is tiny.
    EXPECT_LT(std::abs(r.answer->offsetSeconds), 0.5);
}

TEST(SntpClient, BadServersAreRefusedWithinTheBound)
{
    const milliseconds bound{800};
    for (auto answer : {FakeSntpServer::Answer::Short, FakeSntpServer::Answer::WrongMode, FakeSntpServer::Answer::StratumZero,
                        FakeSntpServer::Answer::WrongOriginate, FakeSntpServer::Answer::Silent}) {
        FakeSntpServer fake(answer, 90);
        // A port above 0 shows that the fake is listening. Without one, the client's failure would
        // prove nothing.
        ASSERT_GT(fake.Port(), 0);
        SntpClient client;
        const auto start = steady_clock::now();
        client.Start("127.0.0.1", fake.Port(), bound);
        // The caller never waits: it polls, and the answer is there by the bound at the latest.
        std::optional<SntpClient::Result> r;
        // Take gives nothing while the query is running and hands over the result once there is
        // one, whether answer or fault.
        while (!(r = client.Take()))
            std::this_thread::sleep_for(milliseconds(5));
        const auto took = steady_clock::now() - start;
        EXPECT_FALSE(r->answer.has_value()) << static_cast<int>(answer);
        // The extra 100 ms covers the 5 ms sleeps between polls and delays in thread scheduling.
        EXPECT_LE(took, bound + milliseconds(100)) << static_cast<int>(answer);
        // The client asks once and does not repeat the request after a bad answer or silence.
        EXPECT_EQ(fake.Requests(), 1);
    }
    // And a good fake ahead of us gives its offset.
    FakeSntpServer good(FakeSntpServer::Answer::Good, 90);
    SntpClient::Result r = SntpClient::Query("127.0.0.1", good.Port(), bound);
    ASSERT_TRUE(r.answer.has_value()) << r.fault;
    // Looser than for the hand-built packet, since real clock readings and the trip over loopback
    // come into it.
    EXPECT_NEAR(r.answer->offsetSeconds, 90.0, 0.2);
    // No server named: refused at once.
    EXPECT_FALSE(SntpClient::Query("", 123, bound).answer.has_value());
}
