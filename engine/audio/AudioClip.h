#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound found by its name in the resource folder (NAME.wav or NAME.ogg under the clip folder).
class AudioClip {
public:
    // A clip decoded by the current backend under this id (Get and FromBytes make them).
    AudioClip(std::string name, int id, float length) : m_name(std::move(name)), m_id(id), m_length(length) {}

    // The clip of that name, loaded on first use into the current backend; none (logged once) when missing.
    static AudioClip* Get(const std::string& name);
    // Loads a clip from bytes under a name, replacing one of that name (tests, generated sounds).
    static AudioClip* FromBytes(const std::string& name, const std::string& bytes);
    // Resource folder the clips are looked up in ("sounds" by default).
    static void SetFolder(const std::string& folder);
    // Drops every loaded clip (their backend is going away).
    static void UnloadAll();

    // The name it is found by.
    const std::string& Name() const { return m_name; }
    // Backend id of the decoded samples.
    int Id() const { return m_id; }
    // Length in seconds.
    float Length() const { return m_length; }

private:
    std::string m_name;
    int m_id;
    float m_length;
};

} // namespace engine
