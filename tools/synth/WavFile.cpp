/*
 * Converts between Audio and the bytes of a 16-bit PCM WAV file. Encode writes a fixed 44-byte
 * header followed by the samples, while Decode walks the chunks, so it also takes files with other
 * chunks in between. Both go through the small Put and Get helpers, which fix the byte order as
 * low byte first on any machine.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace synth {

namespace {

void Put32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

void Put16(std::string& out, uint16_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

// The caller must make sure that four bytes exist at this position. The cast to uint8_t stops
// bytes above 127 from being sign-extended.
uint32_t Get32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(s[at + size_t(i)]);
    return v;
}

uint16_t Get16(const std::string& s, size_t at)
{
    return uint16_t(uint8_t(s[at]) | (uint8_t(s[at + 1]) << 8));
}

} // namespace

std::string WavFile::Encode(const Audio& audio)
{
    uint32_t dataBytes = uint32_t(audio.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the 44 header bytes less the first 8, plus the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, uint16_t(audio.channels));
    Put32(out, uint32_t(audio.sampleRate));
    Put32(out, uint32_t(audio.sampleRate * audio.channels * 2));
    Put16(out, uint16_t(audio.channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : audio.samples) {
        // Full scale is 32767 on both sides, so -1.0 becomes -32767, and Decode divides by the
        // same number.
        long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767.0);
        Put16(out, uint16_t(int16_t(v)));
    }
    return out;
}

std::optional<Audio> WavFile::Decode(const std::string& bytes)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Audio audio;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string id = bytes.substr(at, 4);
        uint32_t size = Get32(bytes, at + 4);
        size_t body = at + 8;
        // Compared with the bytes left rather than by adding to body, so a huge size cannot
        // overflow.
        if (size > bytes.size() - body)
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || Get16(bytes, body) != 1 || Get16(bytes, body + 14) != 16)
                return std::nullopt;
            audio.channels = Get16(bytes, body + 2);
            audio.sampleRate = int(Get32(bytes, body + 4));
            if (audio.channels < 1 || audio.channels > 2 || audio.sampleRate <= 0)
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            // The format must come first, and the data must hold whole frames, 4 bytes each in
            // stereo.
            if (!haveFormat || size % size_t(2 * audio.channels) != 0)
                return std::nullopt;
            audio.samples.resize(size / 2);
            for (size_t i = 0; i < audio.samples.size(); ++i)
                audio.samples[i] = float(int16_t(Get16(bytes, body + 2 * i))) / 32767.0f;
            return audio;
        }
        // Chunks are padded to an even length: a size of 5 takes up 6 bytes.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace synth
