#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

#include <map>
#include <set>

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
    if (id < 0)
        return nullptr;
    auto& slot = Clips().clips[name];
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
    // A missing or unreadable clip is remembered, so it is reported once.
    cache.missing.insert(name);
    std::string base = cache.folder.empty() ? name : cache.folder + "/" + name;
    for (const char* ext : {".wav", ".ogg"}) {
        if (!Resources::Exists(base + ext))
            continue;
        auto bytes = Resources::ReadBytes(base + ext);
        if (AudioClip* clip = bytes ? FromBytes(name, *bytes) : nullptr)
            return clip;
        Log::EngineError("Sound clip unusable: " + base + ext);
        return nullptr;
    }
    Log::EngineError("Sound clip missing: " + name);
    return nullptr;
}

void AudioClip::SetFolder(const std::string& folder)
{
    Clips().folder = folder;
    Clips().missing.clear();
}

void AudioClip::UnloadAll()
{
    Clips().clips.clear();
    Clips().missing.clear();
}

} // namespace engine
