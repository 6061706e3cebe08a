#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Where sound goes: the mixer on a real device, nothing, or a recorder in tests.
class AudioBackend {
public:
    // A playing instance of a clip; a stale one (its channel reused) plays nothing.
    struct Voice {
        int channel = -1;
        std::uint32_t generation = 0;
        bool Valid() const { return channel >= 0; }
    };

    virtual ~AudioBackend() = default;

    // Decodes a WAV or OGG file; returns a clip id, or -1 when it cannot be read.
    virtual int LoadClip(const std::string& name, const std::string& bytes) = 0;
    // Opens a long clip (music) to be played from its file as it sounds rather than decoded
    // whole; -1 when it cannot be read. Backends without streaming decode it whole.
    virtual int StreamClip(const std::string& name, const std::filesystem::path& file);
    // Length of a clip in seconds (0 when unknown).
    virtual float ClipLength(int clip) const = 0;
    // Starts a clip; an invalid voice when nothing plays it.
    virtual Voice Play(int clip, bool loop, float volume, float pitch) = 0;
    // Stops a voice; a stale one is left alone.
    virtual void Stop(Voice voice) = 0;
    // True while the voice still sounds.
    virtual bool IsPlaying(Voice voice) const = 0;
    // Volume 0..1 of a playing voice (fades are done by changing it every frame).
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Holds or resumes every voice (the app going to the background).
    virtual void SetPaused(bool paused) = 0;

    // The backend audio goes to (a silent one until another is set).
    static AudioBackend& Current();
    // Replaces the current backend; clips loaded before are dropped.
    static void Set(std::unique_ptr<AudioBackend> backend);
};

} // namespace engine
