#pragma once

#include <atomic>
#include <thread>

// A small SNTP server on 127.0.0.1 for the clock's tests: answers each request in the way
// it is told to, good or bad, with a time `aheadSeconds` ahead of the device clock.
class FakeSntpServer {
public:
    enum class Answer { Good, Short, WrongMode, StratumZero, WrongOriginate, Silent };

    explicit FakeSntpServer(Answer answer, double aheadSeconds = 0);
    ~FakeSntpServer();

    // The UDP port it listens on (0 when it could not start).
    int Port() const { return m_port; }
    // Requests it has seen.
    int Requests() const { return m_requests.load(); }

private:
    void Serve();

    Answer m_answer;
    double m_ahead;
    int m_fd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};
