#pragma once

#include <string>

namespace engine {

// Where Device::OpenURL sends a link: the desktop's handler, or a record in tests.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands the link on; false when it could not be.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace engine
