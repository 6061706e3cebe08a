/*
 * Renders a description into finished audio by one of two paths. An effect sums its voices into
 * one channel with room for the echo and reverb tail, then is trimmed and faded at the edges.
 * Music renders an instrument's voice per event, pans it into two sides, and folds what rings past
 * the loop's end back onto its start. Both paths run echo, reverb and offset removal in that
 * order, and set the level last, since every earlier step changes it.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Gives each voice or event its own seed, repeatable for the same description: seed 1 yields
// 1000020 for index 0 and 1007939 for index 1. Overflow merely wraps, as the arithmetic is
// unsigned.
uint64_t VoiceSeed(uint64_t seed, size_t index)
{
    return seed * 1000003ull + index * 7919ull + 17;
}

float PeakOf(const std::vector<float>& samples)
{
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Repeating delay; returns how many seconds of tail it adds.
double EchoTail(const Echo& e)
{
    if (e.delay <= 0 || e.mix <= 0)
        return 0;
    // Counts the repeats until the echo falls to a thousandth. Feedback 0.5 gives log(0.001) /
    // log(0.5) = 9.97, so 10 repeats and a tail of 11 delays; the cap is 40 delays.
    int repeats = e.feedback > 0 ? int(std::ceil(std::log(0.001) / std::log(e.feedback))) : 1;
    return e.delay * std::min(repeats + 1, 40);
}

void ApplyEcho(std::vector<float>& x, const Echo& e)
{
    if (e.delay <= 0 || e.mix <= 0)
        return;
    size_t d = size_t(e.delay * Mixer::sampleRate);
    std::vector<float> line(x.size(), 0.0f);
    for (size_t n = 0; n < x.size(); ++n) {
        float delayed = n >= d ? line[n - d] : 0.0f;
        // The line must take x[n] before the echo is mixed in below, or the mix amount would feed
        // back as well.
        line[n] = x[n] + float(e.feedback) * delayed;
        x[n] += float(e.mix) * delayed;
    }
}

// A small room: parallel damped combs into two all-passes.
void ApplyReverb(std::vector<float>& x, const Reverb& r, int channel)
{
    if (r.mix <= 0)
        return;
    static constexpr int combLengths[] = {1433, 1601, 1867, 2053};
    static constexpr int allpassLengths[] = {389, 149};
    int offset = channel * 29; // slightly different rooms for left and right
    std::vector<float> wet(x.size(), 0.0f);
    // Bigger rooms ring longer: size 1 gives 0.84. The cap keeps the loop gain under 1, so the
    // combs die away.
    double feedback = std::min(0.92, 0.72 + 0.12 * r.size);
    for (int len : combLengths) {
        size_t d = size_t(double(len + offset) * r.size);
        std::vector<float> buf(d, 0.0f);
        size_t pos = 0;
        float damp = 0;
        for (size_t n = 0; n < x.size(); ++n) {
            float out = buf[pos];
            // Averaging with the previous value dulls the sound on each trip round the comb, so
            // high frequencies fade first.
            damp = out * 0.7f + damp * 0.3f;
            buf[pos] = x[n] + float(feedback) * damp;
            pos = (pos + 1) % d;
            wet[n] += out * 0.25f;
        }
    }
    // These delays ignore the room size; channel 1 lengthens them by 29 / 2 = 14 samples.
    for (int len : allpassLengths) {
        size_t d = size_t(len + offset / 2);
        std::vector<float> buf(d, 0.0f);
        size_t pos = 0;
        for (size_t n = 0; n < wet.size(); ++n) {
            float delayed = buf[pos];
            float in = wet[n];
            buf[pos] = in + delayed * 0.5f;
            wet[n] = delayed - in * 0.5f;
            pos = (pos + 1) % d;
        }
    }
    // Even a full mix keeps half the dry signal; a mix of 0.4 gives 0.8 dry plus 0.4 wet.
    for (size_t n = 0; n < x.size(); ++n)
        x[n] = float(x[n] * (1.0 - r.mix * 0.5) + wet[n] * r.mix);
}

// One-pole high-pass that takes out any offset from zero.
class DcBlocker {
public:
    double Process(double x)
    {
        // A constant input makes x - x1 zero, so the output shrinks by the pole factor each sample
        // until the offset is gone.
        const double y = x - x1 + pole * y1;
        x1 = x;
        y1 = y;
        return y;
    }

private:
    static constexpr double pole = 0.9995;
    double x1 = 0, y1 = 0;
};

void RemoveDc(std::vector<float>& x)
{
    DcBlocker blocker;
    for (float& s : x)
        s = float(blocker.Process(s));
}

// The same for a loop: a first round warms the filter so the seam matches.
void RemoveDcCircular(std::vector<float>& x)
{
    DcBlocker blocker;
    for (float s : x)
        blocker.Process(s);
    for (float& s : x)
        s = float(blocker.Process(s));
}

// Applies one gain to all channels, which keeps the stereo balance. The target loudness is reached
// only if the peak stays under the ceiling; otherwise the ceiling decides. Silence is left as it
// is, avoiding a division by zero.
void SetLevel(Audio& audio, double loudness, double window)
{
    double peak = Mixer::Peak(audio);
    if (peak <= 0)
        return;
    double rms = Mixer::Loudness(audio, window);
    double gain = Mixer::peakCeiling / peak;
    if (rms > 0)
        gain = std::min(gain, loudness / rms);
    for (float& s : audio.samples)
        s = float(s * gain);
}

Audio RenderEffect(const Description& desc)
{
    double end = 0;
    for (const Voice& v : desc.voices)
        end = std::max(end, v.start + v.Duration());
    double tail = EchoTail(desc.echo) + (desc.reverb.mix > 0 ? 1.2 * desc.reverb.size : 0);
    std::vector<float> mix(size_t((end + tail) * Mixer::sampleRate) + 2, 0.0f);
    for (size_t i = 0; i < desc.voices.size(); ++i) {
        const Voice& v = desc.voices[i];
        auto samples = v.Render(Mixer::sampleRate, VoiceSeed(desc.seed, i));
        size_t at = size_t(std::lround(v.start * Mixer::sampleRate));
        for (size_t n = 0; n < samples.size() && at + n < mix.size(); ++n)
            mix[at + n] += samples[n];
    }
    ApplyEcho(mix, desc.echo);
    ApplyReverb(mix, desc.reverb, 0);
    RemoveDc(mix);

    // Drop the inaudible end of the tail.
    const float peak = PeakOf(mix);
    size_t last = 0;
    for (size_t n = 0; n < mix.size(); ++n)
        if (std::abs(mix[n]) > peak * 0.001f)
            last = n;
    // Keeps 0.01 s after the last audible sample, which leaves the fade-out below mostly quiet
    // material to work on.
    mix.resize(std::min(mix.size(), last + size_t(0.01 * Mixer::sampleRate)));

    // Fade the edges so the clip starts and stops without a click, and take out the
    // offset a clip too short for the filter leaves, weighted so the fades keep it out.
    std::vector<float> fade(mix.size(), 1.0f);
    size_t fadeIn = std::min(mix.size(), size_t(0.001 * Mixer::sampleRate));
    for (size_t n = 0; n < fadeIn; ++n)
        fade[n] = float(n) / float(fadeIn);
    size_t fadeOut = std::min(mix.size(), size_t(0.01 * Mixer::sampleRate));
    // Taking the smaller weight lets the two fades overlap in a very short clip. The last sample
    // gets weight 0.
    for (size_t n = 0; n < fadeOut; ++n)
        fade[mix.size() - 1 - n] = std::min(fade[mix.size() - 1 - n], float(n) / float(fadeOut));
    double weighted = 0, weights = 0;
    for (size_t n = 0; n < mix.size(); ++n) {
        weighted += double(fade[n]) * mix[n];
        weights += fade[n];
    }
    // Subtracting the fade-weighted mean makes the faded samples sum to zero; a plain mean would
    // leave an offset once the fades are applied.
    double offset = weights > 0 ? weighted / weights : 0.0;
    for (size_t n = 0; n < mix.size(); ++n)
        mix[n] = float((mix[n] - offset) * fade[n]);

    Audio audio;
    audio.samples = std::move(mix);
    SetLevel(audio, Mixer::effectLoudness, Mixer::effectWindow);
    return audio;
}

Audio RenderMusic(const Description& desc)
{
    const double beat = 60.0 / desc.tempo;
    const size_t loop = size_t(std::lround(desc.LoopSeconds() * Mixer::sampleRate));
    double longest = 0;
    for (const auto& inst : desc.instruments)
        longest = std::max(longest, inst.voice.release);
    // Capped below the loop's length, so a single fold brings the whole tail back inside the loop.
    double tail = std::min(desc.LoopSeconds() * 0.9,
        4.0 + longest + EchoTail(desc.echo) + (desc.reverb.mix > 0 ? 2.0 * desc.reverb.size : 0));
    const size_t total = loop + size_t(tail * Mixer::sampleRate);
    std::vector<float> left(total, 0.0f), right(total, 0.0f);

    for (size_t i = 0; i < desc.events.size(); ++i) {
        const NoteEvent& e = desc.events[i];
        // Works on a copy, because many events can share one instrument.
        Voice v = desc.instruments[e.instrument].voice;
        v.start = e.beat * beat;
        v.length = std::max(0.005, e.beats * beat * v.gate);
        if (e.freq > 0) {
            // Scales the glide's end by the same ratio, before v.freq is overwritten: a voice
            // gliding from 200 to 100 and played at 400 ends at 200.
            if (v.freq > 0 && v.freqEnd > 0)
                v.freqEnd *= e.freq / v.freq;
            v.freq = e.freq;
        }
        v.volume *= e.velocity;
        auto samples = v.Render(Mixer::sampleRate, VoiceSeed(desc.seed, i));
        // Equal-power panning: the squared gains always add up to 2. Pan 0 gives 1 on both sides,
        // pan -1 gives 1.41 left and 0 right.
        double angle = (v.pan + 1.0) * std::numbers::pi / 4.0;
        float gl = float(std::cos(angle) * std::numbers::sqrt2);
        float gr = float(std::sin(angle) * std::numbers::sqrt2);
        size_t at = size_t(std::lround(v.start * Mixer::sampleRate));
        for (size_t n = 0; n < samples.size() && at + n < total; ++n) {
            left[at + n] += samples[n] * gl;
            right[at + n] += samples[n] * gr;
        }
    }

    int channel = 0;
    for (auto* side : {&left, &right}) {
        // Echo and reverb run over the full buffer before the fold, so their tails wrap round too.
        ApplyEcho(*side, desc.echo);
        ApplyReverb(*side, desc.reverb, channel++);
        // What rings past the loop's end sounds again at its start, so the seam is seamless.
        for (size_t n = loop; n < total; ++n)
            (*side)[n - loop] += (*side)[n];
        side->resize(loop);
        RemoveDcCircular(*side);
    }

    Audio audio;
    audio.channels = desc.stereo ? 2 : 1;
    audio.samples.resize(loop * size_t(audio.channels));
    for (size_t n = 0; n < loop; ++n) {
        if (desc.stereo) {
            audio.samples[2 * n] = left[n];
            audio.samples[2 * n + 1] = right[n];
        } else {
            audio.samples[n] = 0.5f * (left[n] + right[n]);
        }
    }
    SetLevel(audio, Mixer::musicLoudness, Mixer::musicWindow);
    return audio;
}

} // namespace

Audio Mixer::Render(const Description& desc)
{
    return desc.kind == Description::Kind::Music ? RenderMusic(desc) : RenderEffect(desc);
}

double Mixer::Peak(const Audio& audio)
{
    return PeakOf(audio.samples);
}

// Root mean square of the loudest window, found with a running sum of squares. Frames 0, 1, 1 with
// a window of two give sums 0, 1, 2, hence sqrt(2 / 2) = 1. Audio shorter than the window is
// measured whole, and empty audio gives 0.
double Mixer::Loudness(const Audio& audio, double windowSeconds)
{
    size_t frames = audio.Frames();
    size_t window = std::max<size_t>(1, std::min(frames, size_t(windowSeconds * audio.sampleRate)));
    size_t ch = size_t(audio.channels);
    double sum = 0, best = 0;
    for (size_t n = 0; n < frames; ++n) {
        for (size_t c = 0; c < ch; ++c)
            sum += double(audio.samples[n * ch + c]) * audio.samples[n * ch + c];
        if (n >= window)
            for (size_t c = 0; c < ch; ++c)
                sum -= double(audio.samples[(n - window) * ch + c]) * audio.samples[(n - window) * ch + c];
        // Sums count only once the window is full.
        if (n + 1 >= window)
            best = std::max(best, sum);
    }
    // Repeated subtraction can round the sum slightly below zero, which the square root must not
    // see.
    return std::sqrt(std::max(0.0, best) / double(window * ch));
}

} // namespace synth
