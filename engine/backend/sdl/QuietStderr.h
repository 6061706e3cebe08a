#pragma once

namespace engine {

// Silences the process's stderr while it lives: libraries below SDL print their own
// complaints while probing devices, and we report the outcome once in our own words.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved = -1;
};

} // namespace engine
