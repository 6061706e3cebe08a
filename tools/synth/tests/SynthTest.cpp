/*
 * Feeds short description texts through the parser and mixer and checks the parsed values or
 * rendered samples, with separate checks of note names and WAV bytes. Most tests take text through
 * the local Parse helper to a Description, and the mixer tests then hand that to Mixer::Render.
 * Expected values are worked out by hand from tempo, note and envelope numbers, so a change to the
 * text grammar or to timing shows up here. The tests share no state and can run in any order.
 */
#include "Mixer.h"
#include "Notes.h"
#include "Parser.h"
#include "WavFile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using synth::Audio;
using synth::Description;
using synth::Mixer;
using synth::Parser;

// A parse error is recorded as a non-fatal failure and an empty Description comes back, so the
// calling test keeps running. Callers that index into the result therefore assert its size first.
Description Parse(const std::string& text)
{
    auto result = Parser::Parse(text);
    if (auto* e = std::get_if<Parser::Error>(&result)) {
        ADD_FAILURE() << "line " << e->line << ": " << e->message;
        return {};
    }
    return std::get<Description>(result);
}

// Averages over every interleaved sample, whatever the channel. An empty Audio would give 0/0, so
// check the size before calling.
double Mean(const Audio& a)
{
    double sum = 0;
    for (float s : a.samples)
        sum += s;
    return sum / double(a.samples.size());
}

struct BadText {
    const char* text;
    int line;
    const char* message;
};

class ParserErrors : public testing::TestWithParam<BadText> {};

// The line number must match exactly, but the message only has to contain the given text, so
// wording around it can change freely.
TEST_P(ParserErrors, NameTheLineAndTheFault)
{
    auto result = Parser::Parse(GetParam().text);
    auto* error = std::get_if<Parser::Error>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_NE(error->message.find(GetParam().message), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(Synth, ParserErrors,
    testing::Values(BadText{"voice\nwave sine\nvolume 1\n", 3, "unknown setting volume"},
        BadText{"wave sine\n", 1, "unknown setting wave"},
        BadText{"voice\npitch H4\n", 2, "not a note"},
        BadText{"voice\nadsr 0.1 0.1 2 0.1\n", 2, "outside"},
        BadText{"voice\nadsr 0.1 0.1\n", 2, "wrong number"},
        BadText{"voice\nwave organ\n", 2, "unknown wave"},
        BadText{"# nothing here\n", 2, "no voice"},
        BadText{"seed 3\nmusic\n", 2, "must come first"},
        BadText{"music\nbars 1\ninstrument a\ntrack a 1 C4 D4 E4 F4 G4\n", 5, "longer than the loop"},
        BadText{"music\nbars 2\ninstrument a\ntrack a 1 C4 D4 E4\n", 5, "does not fill the loop evenly"},
        BadText{"music\ninstrument a\ntrack a 1 - C4\n", 3, "hold with no note"},
        BadText{"music\ninstrument a\ntrack b 1 C4\n", 3, "unknown instrument b"},
        BadText{"music\ninstrument a\nchords a 4 block 4 C Hm\n", 3, "unknown chord"},
        BadText{"music\ninstrument a\nchords a 4 strum 4 C\n", 3, "unknown chord style"},
        BadText{"music\ninstrument a\nat 0.5\n", 3, "unknown setting at"}));

TEST(SynthNotes, NamesAndChords)
{
    struct Case {
        const char* name;
        double hz; // 0: refused
    };
    for (Case c : {Case{"A4", 440}, Case{"C4", 261.626}, Case{"F#5", 739.989}, Case{"Bb3", 233.082},
             Case{"A0", 27.5}, Case{"H4", 0}, Case{"C", 0}, Case{"C10", 0}, Case{"C4x", 0}}) {
        auto f = synth::Notes::Frequency(c.name);
        if (c.hz == 0)
            EXPECT_FALSE(f) << c.name;
        else
            EXPECT_NEAR(f.value_or(0), c.hz, 0.01) << c.name;
    }
    auto am7 = synth::Notes::ParseChord("Am7");
    ASSERT_TRUE(am7);
    // Roots are semitones above C, so A is 9. Cb, one below C, wraps round to 11 instead of
    // becoming -1.
    EXPECT_EQ(am7->root, 9);
    EXPECT_EQ(am7->intervals, (std::vector<int>{0, 3, 7, 10}));
    EXPECT_EQ(synth::Notes::ParseChord("Bb")->root, 10);
    EXPECT_EQ(synth::Notes::ParseChord("Cb")->root, 11);
}

TEST(SynthParser, NotesRepeatsAndSharpsExpandIntoVoices)
{
    // '#' inside a word is a sharp, at the start of a word a comment.
    Description d = Parse("voice # first\npitch 220 to 440\nnotes 0.1 A4 C#5\nrepeat 2 0.5\nat 0.2\n");
    // Two notes played twice make four voices. The notes start 0.1 s apart from 0.2, and the
    // second pass comes 0.5 s later, at 0.7.
    ASSERT_EQ(d.voices.size(), 4u);
    EXPECT_NEAR(d.voices[0].start, 0.2, 1e-9);
    EXPECT_NEAR(d.voices[1].start, 0.3, 1e-9);
    EXPECT_NEAR(d.voices[2].start, 0.7, 1e-9);
    EXPECT_NEAR(d.voices[1].freq, 554.365, 0.01);
    // The sweep keeps its interval on every note.
    EXPECT_NEAR(d.voices[1].freqEnd / d.voices[1].freq, 440.0 / 220.0, 1e-9);
}

TEST(SynthParser, TracksAndChordsFillTheLoop)
{
    Description d = Parse("music\ntempo 120\nbars 2\ninstrument a\ninstrument b\n"
                          "track a 1 C4 - . E4+G4\n"
                          "chords b 4 arp/1 4 C\n");
    // Two bars are eight beats, and a beat at tempo 120 lasts 0.5 s.
    EXPECT_DOUBLE_EQ(d.LoopSeconds(), 4.0);
    std::vector<synth::NoteEvent> a, b;
    for (auto& e : d.events)
        (e.instrument == 0 ? a : b).push_back(e);
    // One bar of the track, repeated to fill two: C4 held two beats, then a two-note chord.
    ASSERT_EQ(a.size(), 6u);
    // The hold stretches C4 to two beats, the rest takes beat 2, and E4 and G4 share beat 3. Index
    // 3 is the C4 of the second pass, so these checks also rely on event order.
    EXPECT_DOUBLE_EQ(a[0].beats, 2.0);
    EXPECT_DOUBLE_EQ(a[1].beat, 3.0);
    EXPECT_DOUBLE_EQ(a[2].beat, 3.0);
    EXPECT_DOUBLE_EQ(a[3].beat, 4.0);
    // The arpeggio climbs C E G C' and repeats.
    ASSERT_EQ(b.size(), 8u);
    EXPECT_NEAR(b[3].freq / b[0].freq, 2.0, 1e-9);
    EXPECT_NEAR(b[4].freq, b[0].freq, 1e-9);
}

TEST(SynthMixer, EffectsAreNormalisedCenteredAndFaded)
{
    // A narrow pulse wave and a filtered noise burst: both would sit off zero or click unmended.
    for (const char* text : {"voice\nwave square\nduty 0.1\npitch 200\nlen 0.3\nadsr 0.001 0 1 0.001\n",
             "voice\nwave noise\npitch 900\nlowpass 600\nlen 0.05\nadsr 0.001 0 1 0.002\n"}) {
        Audio a = Mixer::Render(Parse(text));
        ASSERT_GT(a.samples.size(), 1000u) << text;
        EXPECT_LE(Mixer::Peak(a), Mixer::peakCeiling + 1e-6) << text;
        // Either at the peak ceiling or held back by the loudness cap.
        bool atPeak = Mixer::Peak(a) > Mixer::peakCeiling * 0.99;
        bool atCap = std::abs(Mixer::Loudness(a, Mixer::effectWindow) - Mixer::effectLoudness) < 0.01;
        EXPECT_TRUE(atPeak || atCap) << text;
        // A pulse swinging between 1 and -1 with duty 0.1 averages 0.1 - 0.9 = -0.8 if left
        // uncentred.
        EXPECT_LT(std::abs(Mean(a)), 0.002) << text;
        EXPECT_EQ(a.samples.front(), 0.0f);
        EXPECT_EQ(a.samples.back(), 0.0f);
    }
}

TEST(SynthMixer, EffectLengthFollowsVoicesAndEcho)
{
    Audio dry = Mixer::Render(Parse("voice\npitch 440\nat 0.1\nlen 0.2\nadsr 0.01 0.05 0.5 0.1\n"));
    // Start 0.1, length 0.2 and release 0.1 add up to 0.4 s, so the release comes after the
    // length.
    EXPECT_NEAR(dry.Seconds(), 0.4, 0.02);
    Audio wet = Mixer::Render(Parse("echo 0.2 0.5 0.5\nvoice\npitch 440\nlen 0.1\nadsr 0.01 0.05 0.5 0.05\n"));
    // Without echo this voice would end at about 0.15 s. The lower bound needs several repeats to
    // be kept, the upper one needs the tail to stop.
    EXPECT_GT(wet.Seconds(), 0.6);
    EXPECT_LT(wet.Seconds(), 2.5);
}

TEST(SynthMixer, RenderingIsDeterministicPerSeed)
{
    const std::string text = "voice\nwave noise\nlen 0.2\nvoice\nwave saw\nunison 3 20\nlen 0.2\n";
    Audio a = Mixer::Render(Parse(text));
    Audio b = Mixer::Render(Parse(text));
    // Samples are compared exactly, so noise and unison must draw nothing from state left by an
    // earlier render.
    EXPECT_EQ(a.samples, b.samples);
    Audio c = Mixer::Render(Parse("seed 2\n" + text));
    EXPECT_NE(a.samples, c.samples);
}

TEST(SynthMixer, MusicLoopsSeamlessly)
{
    // The last note rings well past the loop's end; its tail must come round to the start.
    Description d = Parse("music\ntempo 120\nbars 1\nstereo\necho 0.25 0.4 0.3\n"
                          "instrument pad\nwave saw\nadsr 0.01 0.1 0.8 1.5\npan 0.5\n"
                          "track pad 1 . . C4 E4\n");
    Audio a = Mixer::Render(d);
    ASSERT_EQ(a.channels, 2);
    // Four beats at tempo 120 are 2 s. The ringing release must not lengthen the buffer, or the
    // loop would drift off the beat.
    ASSERT_EQ(a.Frames(), size_t(2.0 * Mixer::sampleRate));
    size_t frames = a.Frames();
    double startEnergy = 0;
    // The track rests for its first two beats, so sound in the first 0.2 s can only have wrapped
    // round from the end. Only the left channel is summed.
    for (size_t n = 0; n < size_t(0.2 * Mixer::sampleRate); ++n)
        startEnergy += std::abs(a.samples[2 * n]);
    EXPECT_GT(startEnergy / (0.2 * Mixer::sampleRate), 0.01) << "the tail did not wrap";
    for (size_t ch = 0; ch < 2; ++ch) {
        double biggestStep = 0;
        for (size_t n = 1; n < frames; ++n)
            biggestStep = std::max(biggestStep, double(std::abs(a.samples[2 * n + ch] - a.samples[2 * (n - 1) + ch])));
        // The jump from the last frame back to the first is judged against the steps inside the
        // loop, because a saw wave has large steps of its own.
        double seam = std::abs(a.samples[ch] - a.samples[2 * (frames - 1) + ch]);
        EXPECT_LT(seam, biggestStep * 0.5) << "channel " << ch;
    }
    EXPECT_LE(Mixer::Peak(a), Mixer::peakCeiling + 1e-6);
}

TEST(SynthWav, RoundTripAndRefusals)
{
    Audio a;
    a.channels = 2;
    a.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f}; // the last one clamps
    std::string bytes = synth::WavFile::Encode(a);
    // A 44-byte header, then six samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    auto back = synth::WavFile::Decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 44100);
    ASSERT_EQ(back->samples.size(), a.samples.size());
    // Stops before the sixth sample, which went in as 2.0 and comes back as 1.0. The tolerance is
    // one 16-bit step.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(back->samples[i], a.samples[i], 1.0 / 32767);
    EXPECT_FLOAT_EQ(back->samples[5], 1.0f);

    EXPECT_FALSE(synth::WavFile::Decode("RIFF"));
    EXPECT_FALSE(synth::WavFile::Decode(bytes.substr(0, 40))); // data chunk cut short
    std::string eightBit = bytes;
    // Byte 34 is the low byte of the bits-per-sample field, so this turns 16 into 8 and leaves the
    // rest intact.
    eightBit[34] = 8;
    EXPECT_FALSE(synth::WavFile::Decode(eightBit));
}

} // namespace
