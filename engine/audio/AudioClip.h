#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound found by its name in the resource folder (NAME.wav or NAME.ogg under the clip folder).
// A clip from a file is decoded only when first played, and a long one (music) is played from
// its file as it sounds, so a start holds no samples it does not play.
class AudioClip {
public:
    // A clip decoded by the current backend under this id (FromBytes makes them).
    AudioClip(std::string name, int id, float length) : m_name(std::move(name)), m_id(id), m_length(length), m_opened(true) {}
    // A clip of a resource file, opened on first use.
    AudioClip(std::string name, std::string resource) : m_name(std::move(name)), m_resource(std::move(resource)) {}

    // The clip of that name (its file is opened when first played); none (logged once) when missing.
    static AudioClip* Get(const std::string& name);
    // Loads a clip from bytes under a name, replacing one of that name (tests, generated sounds).
    static AudioClip* FromBytes(const std::string& name, const std::string& bytes);
    // Resource folder the clips are looked up in ("sounds" by default).
    static void SetFolder(const std::string& folder);
    // Drops every loaded clip (their backend is going away).
    static void UnloadAll();
    // Files at least this long are streamed rather than decoded whole.
    static constexpr std::size_t StreamBytes = 1u << 20;

    // The name it is found by.
    const std::string& Name() const { return m_name; }
    // Backend id of the samples, opening the file on first call; -1 (logged once) when unusable.
    int Id() const;
    // Length in seconds (opens the file like Id).
    float Length() const;

private:
    void Open() const;

    std::string m_name;
    std::string m_resource;
    mutable int m_id = -1;
    mutable float m_length = 0;
    mutable bool m_opened = false;
};

} // namespace engine
