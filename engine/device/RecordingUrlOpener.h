#pragma once

#include "engine/device/UrlOpener.h"

#include <vector>

namespace engine {

// Keeps every link it is asked to open, opening none (tests, headless runs).
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    // The links asked for so far, oldest first.
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

} // namespace engine
