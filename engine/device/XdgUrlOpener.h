#pragma once

#include "engine/device/UrlOpener.h"

namespace engine {

// Opens links with the desktop's xdg-open, started directly (no shell sees the link).
class XdgUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

} // namespace engine
