/*
 * Works out clip lengths without opening a sound device. Both loaders append a length to m_lengths
 * and return its index, which ClipLength looks up. Lengths come from walking the WAV header where
 * the samples are plain; otherwise SDL decodes the data and the decoded size is measured. A clip
 * whose length cannot be found still gets an index, with length 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/io/Files.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// The length of plain (integer or float) samples from a WAV header: the start of the file and
// its whole size; none when the header is not of that kind.
std::optional<float> PlainWavLength(std::string_view head, std::uint64_t fileSize)
{
    // WAV numbers are little-endian. The casts to unsigned char keep bytes above 127 from being
    // sign-extended. Four bytes are read unchecked, also for u16, so callers must have tested the
    // bounds.
    auto u32 = [&](size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(head[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(head[at + 1])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(head[at + 2])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(head[at + 3])) << 24;
    };
    auto u16 = [&](size_t at) { return u32(at) & 0xffffu; };
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t frameBytes = 0, rate = 0;
    // Chunks follow the 12-byte RIFF header, each with a 4-byte name and a 4-byte size before its
    // body.
    for (size_t at = 12; at + 8 <= head.size();) {
        const std::string_view id = head.substr(at, 4);
        const std::uint32_t size = u32(at + 4);
        if (id == "fmt " && at + 8 + 16 <= head.size()) {
            // Tag 1 is integer PCM and 3 is float; in both, the frame size at offset 12 of the
            // body covers one sample of every channel.
            const std::uint32_t tag = u16(at + 8);
            if (tag != 1 && tag != 3)
                return std::nullopt; // compressed: only decoding tells
            rate = u32(at + 12);
            frameBytes = u16(at + 20);
        } else if (id == "data") {
            if (!frameBytes || !rate)
                return std::nullopt;
            // The header may claim more data than the file holds, so the size is capped by what
            // follows the chunk header. The whole file size is needed here because head may be
            // only its beginning.
            const std::uint64_t present = fileSize > at + 8 ? fileSize - (at + 8) : 0;
            const std::uint64_t samples = std::min<std::uint64_t>(size, present);
            // The integer division drops an incomplete last frame: 176400 bytes in 4-byte frames
            // at 44100 Hz give 1 second.
            return static_cast<float>(samples / frameBytes) / static_cast<float>(rate);
        }
        // Chunk bodies are padded to an even length, so a 5-byte body moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace

float NullAudioBackend::WavFileLength(const std::filesystem::path& file)
{
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return 0;
    // At most 64 KiB are read, and never more than the file's size, since a short read counts as
    // failure below.
    std::string head(static_cast<size_t>(std::min<std::uint64_t>(size, 64u << 10)), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size())))
        return 0;
    if (auto length = PlainWavLength(head, size))
        return *length;
    // Reached when the samples are compressed or the data chunk does not begin within the part
    // read; only now is the whole file loaded.
    auto bytes = Files::ReadBytes(file);
    return bytes ? WavLength(*bytes) : 0;
}

int NullAudioBackend::StreamClip(const std::string&, const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return -1;
    m_lengths.push_back(WavFileLength(file));
    return static_cast<int>(m_lengths.size()) - 1;
}

float NullAudioBackend::WavLength(const std::string& bytes)
{
    if (auto length = PlainWavLength(bytes, bytes.size()))
        return *length;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return 0;
    SDL_AudioSpec audio;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &audio, &buffer, &length))
        return 0;
    SDL_FreeWAV(buffer);
    // SDL reports the sample size in bits: 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    int frameBytes = SDL_AUDIO_BITSIZE(audio.format) / 8 * audio.channels;
    if (frameBytes <= 0 || audio.freq <= 0)
        return 0;
    return static_cast<float>(length / frameBytes) / static_cast<float>(audio.freq);
}

int NullAudioBackend::LoadClip(const std::string&, const std::string& bytes)
{
    // Only empty data is refused; unreadable data is accepted with length 0.
    if (bytes.empty())
        return -1;
    m_lengths.push_back(WavLength(bytes));
    return static_cast<int>(m_lengths.size()) - 1;
}

float NullAudioBackend::ClipLength(int clip) const
{
    return clip >= 0 && clip < static_cast<int>(m_lengths.size()) ? m_lengths[clip] : 0;
}

} // namespace engine
