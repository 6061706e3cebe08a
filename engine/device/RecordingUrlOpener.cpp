/*
 * Appends each link to a list, repeats included, and reports success.
 */
#include "engine/device/RecordingUrlOpener.h"

namespace engine {

bool RecordingUrlOpener::Open(const std::string& url)
{
    m_opened.push_back(url);
    return true;
}

} // namespace engine
