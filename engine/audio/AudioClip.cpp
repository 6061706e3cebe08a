/*
 * Keeps a process-wide cache of clips by name, beside the names that were looked up and not found.
 * Get only checks that a file exists; its contents are opened by the first Id or Length call. The
 * cache owns the clips, so pointers it handed out end with UnloadAll, which also runs when the
 * audio backend is replaced.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

#include <map>
#include <set>
#include <system_error>

namespace engine {

namespace {

struct Cache {
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
    std::set<std::string> missing;
    std::string folder = "sounds";
};

Cache& Clips()
{
    static Cache cache;
    return cache;
}

} // namespace

AudioClip* AudioClip::FromBytes(const std::string& name, const std::string& bytes)
{
    AudioBackend& backend = AudioBackend::Current();
    int id = backend.LoadClip(name, bytes);
    // Checked before the cache is touched, so bytes that fail to decode leave an earlier clip of
    // that name in place.
    if (id < 0)
        return nullptr;
    auto& slot = Clips().clips[name];
    // Destroys any earlier clip of that name; pointers to it are no longer valid.
    slot = std::make_unique<AudioClip>(name, id, backend.ClipLength(id));
    Clips().missing.erase(name);
    return slot.get();
}

AudioClip* AudioClip::Get(const std::string& name)
{
    Cache& cache = Clips();
    if (auto it = cache.clips.find(name); it != cache.clips.end())
        return it->second.get();
    if (cache.missing.count(name))
        return nullptr;
    std::string base = cache.folder.empty() ? name : cache.folder + "/" + name;
    // The order matters when both files exist: the .wav is taken.
    for (const char* ext : {".wav", ".ogg"}) {
        if (!Resources::Exists(base + ext))
            continue;
        auto& slot = cache.clips[name];
        slot = std::make_unique<AudioClip>(name, base + ext);
        return slot.get();
    }
    // A missing clip is remembered, so it is reported once.
    cache.missing.insert(name);
    Log::EngineError("Sound clip missing: " + name);
    return nullptr;
}

void AudioClip::Open() const
{
    if (m_opened)
        return;
    // Set before the file is tried, so a failure is neither retried nor logged again: the id stays
    // -1 and the length 0.
    m_opened = true;
    AudioBackend& backend = AudioBackend::Current();
    std::error_code ec;
    auto file = Resources::Resolve(m_resource);
    // A file of exactly 1,048,576 bytes is streamed, one a byte shorter is decoded whole. When the
    // size cannot be read, the error code sends the clip to the decoding branch.
    if (file && std::filesystem::file_size(*file, ec) >= StreamBytes && !ec) {
        m_id = backend.StreamClip(m_name, *file);
    } else if (auto bytes = Resources::ReadBytes(m_resource)) {
        m_id = backend.LoadClip(m_name, *bytes);
    }
    if (m_id < 0) {
        Log::EngineError("Sound clip unusable: " + m_resource);
        return;
    }
    m_length = backend.ClipLength(m_id);
}

int AudioClip::Id() const
{
    Open();
    return m_id;
}

float AudioClip::Length() const
{
    Open();
    return m_length;
}

void AudioClip::SetFolder(const std::string& folder)
{
    Clips().folder = folder;
    // A name missing in the old folder may exist in the new one. Clips already cached stay, and
    // still answer to their names.
    Clips().missing.clear();
}

void AudioClip::UnloadAll()
{
    Clips().clips.clear();
    Clips().missing.clear();
}

} // namespace engine
