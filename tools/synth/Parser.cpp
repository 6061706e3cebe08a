/*
 * Reads a sound description line by line and builds a Description from it. Parse cuts the text
 * into lines, Split cuts a line into words, and Reader acts on the first word while it keeps the
 * voice or pattern that is still open. Settings collect in that open item, and a later line or the
 * end of the text closes it: only then does a voice become its placed copies or a pattern its
 * repeated events. A Failure thrown at any depth ends the parse, and Parse turns it into an Error
 * with the current line number.
 */
#include "Parser.h"

#include "Notes.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

namespace synth {

namespace {

// Thrown by the helpers, which do not know where they are in the text; Parse catches it and adds
// the line number.
struct Failure {
    std::string message;
};

std::vector<std::string> Split(std::string_view line)
{
    std::vector<std::string> words;
    std::string current;
    for (char c : line) {
        // A comment starts with '#' at the start of a word; inside a word it is a sharp.
        if (c == '#' && current.empty())
            break;
        // The carriage return counts as a blank, so text with Windows line ends reads the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!current.empty())
                words.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it must be cleared before the next
            // word is gathered in it.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        words.push_back(std::move(current));
    return words;
}

// Reads a word as a number within lo..hi, both ends allowed. The word must be used up entirely, so
// "3x" fails instead of reading as 3.
double Number(const std::string& word, double lo, double hi)
{
    double v = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size())
        throw Failure{"not a number: " + word};
    // Written as a negation so that NaN, which from_chars accepts, fails too.
    if (!(v >= lo && v <= hi)) {
        std::ostringstream s;
        s << word << " outside " << lo << " .. " << hi;
        throw Failure{s.str()};
    }
    return v;
}

double Pitch(const std::string& word)
{
    auto f = Notes::FrequencyOrHz(word);
    if (!f)
        throw Failure{"not a note or frequency: " + word};
    return *f;
}

// Checks how many values follow the key. The key itself is w[0] and is not counted, so w must hold
// at least one word.
void NeedArgs(const std::vector<std::string>& w, size_t min, size_t max)
{
    size_t n = w.size() - 1;
    if (n < min || n > max)
        throw Failure{"wrong number of values for " + w[0]};
}

// Filter line: CUTOFF [to CUTOFF] [q Q]
FilterSpec Filter(const std::vector<std::string>& w)
{
    NeedArgs(w, 1, 5);
    FilterSpec f;
    f.cutoff = Number(w[1], 10, 20000);
    // Options come as name and value pairs in either order: "lowpass 800 to 200 q 2" has five
    // values, the most allowed.
    for (size_t i = 2; i < w.size(); i += 2) {
        if (i + 1 >= w.size())
            throw Failure{"missing value after " + w[i]};
        if (w[i] == "to")
            f.cutoffEnd = Number(w[i + 1], 10, 20000);
        else if (w[i] == "q")
            f.q = Number(w[i + 1], 0.3, 20);
        else
            throw Failure{"unknown filter option " + w[i]};
    }
    return f;
}

// A voice still being described, with the settings that Voice has no field for. FinishVoice uses
// the notes and repeats to make copies; pitchSet tells a pitch that was given from the default
// one.
struct VoiceState {
    Voice voice;
    bool pitchSet = false;
    double noteStep = 0;
    std::vector<double> notes;
    int repeats = 1;
    double repeatEvery = 0;
};

// Applies one voice setting; false when the key is no voice setting.
bool VoiceKey(VoiceState& s, const std::vector<std::string>& w, bool placed)
{
    // The argument placed is true for effects, whose voices carry their own times. In music the
    // notes set the times, so at, len, repeat and notes are not accepted there and end as an
    // unknown setting.
    Voice& v = s.voice;
    const std::string& key = w[0];
    if (key == "wave") {
        NeedArgs(w, 1, 1);
        static const std::pair<const char*, Wave> waves[] = {{"sine", Wave::Sine}, {"square", Wave::Square},
            {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
        for (auto& [name, wave] : waves)
            if (w[1] == name) {
                v.wave = wave;
                return true;
            }
        throw Failure{"unknown wave " + w[1]};
    }
    if (key == "duty") {
        NeedArgs(w, 1, 1);
        v.duty = Number(w[1], 0.05, 0.95);
    } else if (key == "adsr") {
        NeedArgs(w, 4, 4);
        // The floors here and for the release keep a short ramp of 1 ms and 2 ms even when the
        // text says 0, so the sound does not start or stop with a jump.
        v.attack = std::max(0.001, Number(w[1], 0, 10));
        v.decay = Number(w[2], 0, 10);
        v.sustain = Number(w[3], 0, 1);
        v.release = std::max(0.002, Number(w[4], 0, 10));
    } else if (key == "pitch") {
        NeedArgs(w, 1, 6);
        v.freq = Pitch(w[1]);
        s.pitchSet = true;
        // Options may follow in any order, and ++i steps over the value an option takes: "pitch
        // 880 to 220 in 0.2 linear". An option whose value is absent falls through to the error.
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "linear") {
                v.sweepLinear = true;
            } else if (i + 1 < w.size() && w[i] == "to") {
                v.freqEnd = Pitch(w[++i]);
            } else if (i + 1 < w.size() && w[i] == "in") {
                v.sweepTime = Number(w[++i], 0.001, 10);
            } else {
                throw Failure{"unknown pitch option " + w[i]};
            }
        }
    } else if (key == "arp") {
        NeedArgs(w, 2, 32);
        v.arpStep = Number(w[1], 0.005, 5);
        v.arp.clear();
        for (size_t i = 2; i < w.size(); ++i)
            v.arp.push_back(Number(w[i], -48, 48));
    } else if (key == "vibrato") {
        NeedArgs(w, 2, 2);
        v.vibratoRate = Number(w[1], 0, 50);
        v.vibratoDepth = Number(w[2], 0, 12);
    } else if (key == "tremolo") {
        NeedArgs(w, 2, 2);
        v.tremoloRate = Number(w[1], 0, 50);
        v.tremoloDepth = Number(w[2], 0, 1);
    } else if (key == "fm") {
        NeedArgs(w, 2, 3);
        v.fmRatio = Number(w[1], 0.01, 32);
        v.fmIndex = Number(w[2], 0, 50);
        // Without a third value the decay is set back to 0, which means a steady depth, even if an
        // earlier fm line gave one.
        v.fmDecay = w.size() > 3 ? Number(w[3], 0, 10) : 0;
    } else if (key == "lowpass") {
        v.lowpass = Filter(w);
    } else if (key == "highpass") {
        v.highpass = Filter(w);
    } else if (key == "bandpass") {
        v.bandpass = Filter(w);
    } else if (key == "unison") {
        NeedArgs(w, 2, 2);
        // The conversion cuts off the fraction, so 2.9 gives 2 copies.
        v.unison = int(Number(w[1], 1, 8));
        v.spread = Number(w[2], 0, 100);
    } else if (key == "vol") {
        NeedArgs(w, 1, 1);
        v.volume = Number(w[1], 0, 4);
    } else if (key == "pan") {
        NeedArgs(w, 1, 1);
        v.pan = Number(w[1], -1, 1);
    } else if (key == "gate") {
        NeedArgs(w, 1, 1);
        v.gate = Number(w[1], 0.05, 1);
    } else if (placed && key == "at") {
        NeedArgs(w, 1, 1);
        v.start = Number(w[1], 0, 10);
    } else if (placed && key == "len") {
        NeedArgs(w, 1, 1);
        v.length = Number(w[1], 0.001, 10);
    } else if (placed && key == "repeat") {
        NeedArgs(w, 2, 2);
        s.repeats = int(Number(w[1], 1, 64));
        s.repeatEvery = Number(w[2], 0.005, 5);
    } else if (placed && key == "notes") {
        NeedArgs(w, 2, 64);
        // A step of 0 is allowed and makes all the listed notes start together, as a chord.
        s.noteStep = Number(w[1], 0, 5);
        s.notes.clear();
        for (size_t i = 2; i < w.size(); ++i)
            s.notes.push_back(Pitch(w[i]));
    } else {
        return false;
    }
    return true;
}

// Puts a finished voice into the effect: one copy per listed note and per repeat.
void FinishVoice(VoiceState& s, std::vector<Voice>& voices)
{
    // Frequency 0 makes the renderer draw a new noise value for each sample. Without this, noise
    // with no pitch line would run at the default 440 Hz.
    if (s.voice.wave == Wave::Noise && !s.pitchSet)
        s.voice.freq = 0;
    // A sweep is a ratio of end to start, so it has no meaning without a start frequency, and the
    // divisions by freq below and in the renderer must not see 0.
    if (s.voice.freq <= 0)
        s.voice.freqEnd = 0;
    std::vector<Voice> pitched;
    if (s.notes.empty())
        pitched.push_back(s.voice);
    for (size_t i = 0; i < s.notes.size(); ++i) {
        Voice copy = s.voice;
        // The sweep keeps its interval on each note: with a pitch of 440 to 220, a listed note of
        // 880 ends at 440.
        if (copy.freqEnd > 0)
            copy.freqEnd *= s.notes[i] / s.voice.freq;
        copy.freq = s.notes[i];
        copy.start += s.noteStep * double(i);
        pitched.push_back(copy);
    }
    // The count includes the first sounding. Two notes with "repeat 3 0.1" give six voices, in
    // pairs shifted by 0, 0.1 and 0.2 seconds.
    for (int r = 0; r < s.repeats; ++r)
        for (Voice v : pitched) {
            v.start += s.repeatEvery * r;
            voices.push_back(v);
        }
}

// One step of a track: a rest, a hold, a hit or one or more notes.
struct Step {
    enum class Kind { Rest, Hold, Notes } kind = Kind::Rest;
    std::vector<double> freqs; // 0 = the instrument's pitch
    double velocity = 1;
};

// Reads one word of a track. A hit, x or o, has the frequency 0 in place of a pitch, and o plays
// at half the velocity.
Step TrackToken(const std::string& token)
{
    Step s;
    if (token == ".")
        return s;
    if (token == "-") {
        s.kind = Step::Kind::Hold;
        return s;
    }
    s.kind = Step::Kind::Notes;
    if (token == "x" || token == "o") {
        s.freqs.push_back(0);
        s.velocity = token == "x" ? 1.0 : 0.5;
        return s;
    }
    size_t pos = 0;
    // Notes joined by '+' sound together, so "C4+E4+G4" gives three frequencies. The bound
    // includes the end of the token so that a trailing '+' yields an empty part, which Pitch
    // rejects.
    while (pos <= token.size()) {
        size_t plus = token.find('+', pos);
        std::string part = token.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
        s.freqs.push_back(Pitch(part));
        if (plus == std::string::npos)
            break;
        pos = plus + 1;
    }
    return s;
}

// The notes of one track or chord line before they are repeated over the loop. The field beats is
// both the length so far and the start of the next step; lastCount says how many events at the
// tail belong to the last step, and is 0 after a rest.
struct Pattern {
    size_t instrument = 0;
    double step = 1;
    std::vector<NoteEvent> events;
    double beats = 0;
    size_t lastCount = 0;
};

void AddTrackTokens(Pattern& p, const std::vector<std::string>& words, size_t from)
{
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i] == "|")
            continue;
        Step s = TrackToken(words[i]);
        if (s.kind == Step::Kind::Hold) {
            if (p.lastCount == 0)
                throw Failure{"hold with no note before it"};
            // Lengthens each note of the last step, not just the final one. With a step of 0.5,
            // "C4 - -" leaves one event of 1.5 beats. lastCount stays as it is, so holds can
            // follow each other, also across a '|' line.
            for (size_t k = p.events.size() - p.lastCount; k < p.events.size(); ++k)
                p.events[k].beats += p.step;
        } else if (s.kind == Step::Kind::Notes) {
            for (double f : s.freqs)
                p.events.push_back(NoteEvent{p.instrument, p.beats, p.step, f, s.velocity});
            p.lastCount = s.freqs.size();
        } else {
            // A rest cuts the link to the earlier notes, so a hold right after it is an error.
            p.lastCount = 0;
        }
        p.beats += p.step;
    }
}

// Chord symbols expanded in a style: block, pulse/R, arp/R, updown/R, bass/R.
void AddChords(Pattern& p, const std::string& style, double beatsPerChord, int octave,
    const std::vector<std::string>& words, size_t from)
{
    // With no "/R" the rate equals the length of the chord, so each style then plays one step per
    // chord.
    std::string name = style;
    double rate = beatsPerChord;
    if (auto slash = style.find('/'); slash != std::string::npos) {
        name = style.substr(0, slash);
        rate = Number(style.substr(slash + 1), 0.0625, 16);
    }
    if (name != "block" && name != "pulse" && name != "arp" && name != "updown" && name != "bass")
        throw Failure{"unknown chord style " + style};
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i] == "|")
            continue;
        // A rest only moves the time on by one chord length.
        if (words[i] == ".") {
            p.beats += beatsPerChord;
            continue;
        }
        auto chord = Notes::ParseChord(words[i]);
        if (!chord)
            throw Failure{"unknown chord " + words[i]};
        std::vector<double> freqs;
        // For Am in octave 4 the note numbers are 60 + 9 plus 0, 3 and 7, that is 69, 72 and 76.
        for (int interval : chord->intervals)
            freqs.push_back(Notes::FromNumber(12.0 * (octave + 1) + chord->root + interval));
        if (name == "block") {
            for (double f : freqs)
                p.events.push_back(NoteEvent{p.instrument, p.beats, beatsPerChord, f, 1});
        } else {
            // The order in which arp and updown walk through the chord, with the root an octave up
            // added on top. For C, arp plays C E G C.
            std::vector<double> order = freqs;
            if (name == "arp" || name == "updown")
                order.push_back(freqs.front() * 2.0);
            // Comes back down without repeating the top or the bottom note, so C gives C E G C G
            // E, and the cycle joins up when it starts again. A chord has at least two notes, so
            // order.size() - 2 is at least 1 here.
            if (name == "updown")
                for (size_t k = order.size() - 2; k >= 1; --k)
                    order.push_back(order[k]);
            // Rounding lets a rate that is not exact still give the intended count: 4 beats at
            // 0.33334 come to 11.9998, which becomes 12 steps.
            int steps = int(std::lround(beatsPerChord / rate));
            for (int k = 0; k < steps; ++k) {
                double beat = p.beats + k * rate;
                if (name == "pulse") {
                    for (double f : freqs)
                        p.events.push_back(NoteEvent{p.instrument, beat, rate, f, 1});
                } else if (name == "bass") {
                    // Root and fifth in turn, an octave below the chord.
                    double f = Notes::FromNumber(12.0 * octave + chord->root + (k % 2 == 1 ? 7 : 0));
                    p.events.push_back(NoteEvent{p.instrument, beat, rate, f, 1});
                } else {
                    // The order wraps within a chord and starts from its first note again at the
                    // next chord.
                    p.events.push_back(NoteEvent{p.instrument, beat, rate, order[size_t(k) % order.size()], 1});
                }
            }
        }
        p.beats += beatsPerChord;
    }
}

// Collects the description from lines of words. At most one voice and one pattern are open at a
// time, marked by the pointers voice and pattern. Line must get at least one word, and Finish must
// be called after the last line, since it closes what is still open.
class Reader {
public:
    Description desc;

    void Line(const std::vector<std::string>& w)
    {
        // A '|' line goes on with the open pattern, so it has to be handled before EndPattern
        // closes it. The words are passed from index 0, as the leading '|' is skipped like any bar
        // mark.
        if (w[0] == "|") {
            if (!pattern)
                throw Failure{"'|' line with no track or chords before it"};
            if (chordStyle.empty())
                AddTrackTokens(*pattern, w, 0);
            else
                AddChords(*pattern, chordStyle, chordBeats, chordOctave, w, 0);
            return;
        }
        EndPattern();
        const std::string& key = w[0];
        if (key == "music") {
            // The kind decides how later lines are read and how voices are stored, so it cannot
            // change once a line has been accepted.
            if (sawAnything)
                throw Failure{"'music' must come first"};
            desc.kind = Description::Kind::Music;
        } else if (key == "seed") {
            NeedArgs(w, 1, 1);
            desc.seed = uint64_t(Number(w[1], 0, 1e9));
        } else if (key == "echo") {
            NeedArgs(w, 3, 3);
            desc.echo = Echo{Number(w[1], 0.01, 2), Number(w[2], 0, 0.9), Number(w[3], 0, 1)};
        } else if (key == "reverb") {
            NeedArgs(w, 1, 2);
            desc.reverb.mix = Number(w[1], 0, 1);
            desc.reverb.size = w.size() > 2 ? Number(w[2], 0.3, 2) : 1.0;
        } else if (key == "voice" && !IsMusic()) {
            NeedArgs(w, 0, 0);
            // Closes the voice before this one while voiceState still holds its settings; the next
            // line overwrites them.
            EndVoice();
            voiceState = VoiceState{};
            voice = &voiceState;
        } else if (IsMusic() && MusicKey(w)) {
        } else if (voice && VoiceKey(*voice, w, !IsMusic())) {
        } else {
            // Reached by a voice setting with no voice open as well as by a key that nothing
            // knows.
            throw Failure{"unknown setting " + key};
        }
        sawAnything = true;
    }

    void Finish()
    {
        // The last pattern and the last voice have no later line to close them, and the checks
        // below need their events and voices in place.
        EndPattern();
        EndVoice();
        if (!IsMusic() && desc.voices.empty())
            throw Failure{"no voice"};
        if (IsMusic() && desc.events.empty())
            throw Failure{"no notes"};
    }

private:
    VoiceState voiceState;
    VoiceState* voice = nullptr; // the voice or instrument being described
    Pattern patternState;
    Pattern* pattern = nullptr; // the track or chord line being filled
    std::string chordStyle;
    double chordBeats = 4;
    int chordOctave = 4;
    bool sawAnything = false;

    bool IsMusic() const { return desc.kind == Description::Kind::Music; }

    void EndVoice()
    {
        if (!voice)
            return;
        // The instrument line adds its entry when it opens the voice, so the last instrument is
        // the one being described.
        if (IsMusic())
            desc.instruments.back().voice = voice->voice;
        else
            FinishVoice(*voice, desc.voices);
        // Music does not go through FinishVoice, so the rule for noise without a pitch is applied
        // here too.
        if (IsMusic() && voice->voice.wave == Wave::Noise && !voice->pitchSet)
            desc.instruments.back().voice.freq = 0;
        voice = nullptr;
    }

    // Ends a track or chord line; its notes repeat to fill the loop.
    void EndPattern()
    {
        if (!pattern)
            return;
        Pattern p = std::move(*pattern);
        pattern = nullptr;
        // The loop length is read when the pattern closes; a later change to it does not refit the
        // notes placed here.
        double loop = desc.LoopBeats();
        if (p.beats <= 0)
            throw Failure{"empty track"};
        // Sums of fractional steps can come out slightly too long, so a tiny excess is let
        // through.
        if (p.beats > loop + 1e-9)
            throw Failure{"track is longer than the loop"};
        // A track that does not go into the loop a whole number of times is a slip of the pen.
        double repeats = loop / p.beats;
        // In a loop of 16 beats, a pattern of 4 beats gives 4 and passes, while one of 6 gives
        // 2.67 and fails.
        if (std::abs(repeats - std::round(repeats)) > 1e-6)
            throw Failure{"track does not fill the loop evenly"};
        // For those 4 beats the copies start at 0, 4, 8 and 12. The slack stops a further copy
        // when the summed offset ends a hair below the loop length.
        for (double offset = 0; offset + 1e-9 < loop; offset += p.beats)
            for (NoteEvent e : p.events) {
                e.beat += offset;
                // Only the start of a note is tested; its length is not cut at the end of the
                // loop.
                if (e.beat + 1e-9 < loop)
                    desc.events.push_back(e);
            }
    }

    // Gives the index that the events store. It stays valid because the reader only appends
    // instruments, and an instrument must therefore be defined above the tracks that use it.
    size_t FindInstrument(const std::string& name)
    {
        for (size_t i = 0; i < desc.instruments.size(); ++i)
            if (desc.instruments[i].name == name)
                return i;
        throw Failure{"unknown instrument " + name};
    }

    // Handles the keys that exist only in music. False lets Line try the key as a setting of the
    // open instrument.
    bool MusicKey(const std::vector<std::string>& w)
    {
        const std::string& key = w[0];
        if (key == "tempo") {
            NeedArgs(w, 1, 1);
            desc.tempo = Number(w[1], 30, 300);
        } else if (key == "bars") {
            NeedArgs(w, 1, 1);
            desc.bars = int(Number(w[1], 1, 256));
        } else if (key == "meter") {
            NeedArgs(w, 1, 1);
            desc.beatsPerBar = int(Number(w[1], 1, 16));
        } else if (key == "mono" || key == "stereo") {
            NeedArgs(w, 0, 0);
            desc.stereo = key == "stereo";
        } else if (key == "instrument") {
            NeedArgs(w, 1, 1);
            // Must run before the new entry is added, because EndVoice writes to the last
            // instrument and would otherwise put the old settings into the new one.
            EndVoice();
            for (auto& i : desc.instruments)
                if (i.name == w[1])
                    throw Failure{"instrument defined twice: " + w[1]};
            desc.instruments.push_back(Instrument{w[1], Voice{}});
            voiceState = VoiceState{};
            voice = &voiceState;
        } else if (key == "track") {
            // The name and the step are enough, as the notes may all come on '|' lines below.
            NeedArgs(w, 2, 1000);
            EndVoice();
            patternState = Pattern{};
            patternState.instrument = FindInstrument(w[1]);
            patternState.step = Number(w[2], 0.0625, 16);
            pattern = &patternState;
            // An empty style marks a track of steps, and '|' lines look at it to choose how to
            // read their words.
            chordStyle.clear();
            AddTrackTokens(*pattern, w, 3);
        } else if (key == "chords") {
            NeedArgs(w, 4, 1000);
            EndVoice();
            // A fresh pattern starts at beat 0, so each chords or track line is laid from the
            // start of the loop and sounds along with the others.
            patternState = Pattern{};
            patternState.instrument = FindInstrument(w[1]);
            pattern = &patternState;
            chordBeats = Number(w[2], 0.25, 64);
            chordStyle = w[3];
            chordOctave = int(Number(w[4], 0, 8));
            AddChords(*pattern, chordStyle, chordBeats, chordOctave, w, 5);
        } else {
            return false;
        }
        return true;
    }
};

} // namespace

Parser::Result Parser::Parse(std::string_view text)
{
    Reader reader;
    int lineNo = 0;
    size_t pos = 0;
    try {
        // The bound includes the end, so empty text and the empty piece after a final newline each
        // count as a line.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
            ++lineNo;
            auto words = Split(line);
            if (!words.empty())
                reader.Line(words);
            if (end == std::string_view::npos)
                break;
            pos = end + 1;
        }
        // A failure in here is reported with the number of the last line read.
        reader.Finish();
    } catch (const Failure& f) {
        return Error{lineNo, f.message};
    }
    // The description is a member of a local object and would be copied without the explicit move.
    return std::move(reader.desc);
}

} // namespace synth
