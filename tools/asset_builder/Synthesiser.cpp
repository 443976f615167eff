/*
 * Turns a JSON description of a sound into samples, and samples into the bytes of a WAV file.
 * Synthesise gives each entry of "voices" a Voice of its own, and all of them add into one shared
 * mix. A voice lists its notes, renders each through oscillator, filters and envelope, and adds
 * the result once more for each echo. The mix is then cut or folded to its length, and only after
 * that scaled to its peak, because folding makes samples louder. Bad input ends in a DataError,
 * which names the voice when it arose in one.
 */
#include "tools/asset_builder/Synthesiser.h"

#include <optional>
#include <random>
#include <span>

#include <fmt/format.h>

#include "platform/base/Text.h"
#include "tools/asset_builder/Files.h"
#include "tools/asset_builder/Scope.h"

namespace kavrel::builder {
namespace {

constexpr float kMaxSeconds = 120;
constexpr float kEndFadeSeconds = 0.01f;

// Every conversion from seconds to a sample index goes through this rounding, so equal times land
// on the same sample.
size_t ToSamples(double seconds) { return ToInt<size_t>(std::round(seconds * kSampleRate)); }

/// A frequency that glides evenly in pitch through its points.
struct Sweep {
    // SweepOf lets in only non-empty lists of values above zero. At relies on both, since it
    // divides by a point and raises the ratio to a power.
    std::vector<float> points;

    float At(float progress) const {
        // A lone point has no neighbour to glide to, and size() - 2 would wrap around below zero.
        if (points.size() == 1) return points[0];
        const float position = Clamp01(progress) * static_cast<float>(points.size() - 1);
        // At progress 1 the position is the last point itself. The cap keeps i one before it, so
        // points[i + 1] exists and the exponent becomes 1.
        const size_t i = std::min(ToInt<size_t>(position), points.size() - 2);
        // Equal steps in time give equal ratios: halfway from 100 to 400 is 100 * 4^0.5 = 200, not
        // 250.
        return points[i] * std::pow(points[i + 1] / points[i], position - static_cast<float>(i));
    }
};

/// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    // Takes the samples of one signal in order, as each call builds on the state that the last one
    // left. The resonance is a divisor and must not be zero.
    float Low(float input, float cutoff, float resonance) {
        // The tangent grows without bound towards half the sample rate. The cap holds the cut-off
        // at 0.45 * 44100 = 19845 Hz.
        const float g = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45f));
        const float band = (m_band + g * (input - m_low)) / (1 + g * (g + 1 / resonance));
        const float low = m_low + g * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        m_high = input - band / resonance - low;
        return low;
    }
    float High(float input, float cutoff, float resonance) {
        // Run for its effect on the state; it leaves the high part of this sample in m_high.
        Low(input, cutoff, resonance);
        return m_high;
    }

private:
    float m_band = 0;
    float m_low = 0;
    float m_high = 0;
};

/// A ramp whose jump is rounded off, so that high notes do not alias.
float Saw(float phase, float step) {
    // Within one step of the jump a parabola pulls both sides to the middle: at phase 0 the value
    // is -1 + 1 = 0, and just before phase 1 it is 1 - 1 = 0. Further away the edge is 0 and the
    // ramp is left alone. The step is the phase gained per sample.
    const float edge = phase < step ? 1 - phase / step : phase > 1 - step ? (1 - phase) / step - 1 : 0;
    return 2 * phase - 1 + edge * std::abs(edge);
}

using Wave = float (*)(float phase, float step);

/// Null for noise.
Wave WaveNamed(std::string_view name) {
    // The waves take a phase from 0 to 1 and give values from about -1 to 1. The square is the
    // difference of two ramps half a cycle apart, so both its jumps come out rounded.
    if (name == "sine") return [](float phase, float) { return std::sin(2 * kPi * phase); };
    if (name == "triangle") return [](float phase, float) { return 1 - 4 * std::abs(phase - 0.5f); };
    if (name == "square")
        return [](float phase, float step) { return Saw(phase, step) - Saw(Repeat(phase + 0.5f, 1), step); };
    if (name == "saw") return Saw;
    if (name != "noise") throw DataError(fmt::format("no wave is named \"{}\"", name));
    return nullptr;
}

/// "A4" is 440 Hz; "#" and "b" follow the letter. A drum's "x" is 1, which leaves the voice's pitch as it is.
float NoteFrequency(std::string_view note) {
    if (note == "x") return 1;
    // The position in this text is the number of semitones above C: the spaces stand for the black
    // keys, so D is 2, F is 5 and A is 9.
    const size_t letter = note.size() < 2 ? note.npos : std::string_view("C D EF G A B").find(note[0]);
    const int accidental = note.size() < 3 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const auto octave =
        letter == note.npos ? std::nullopt : ParseNumber<int>(note.substr(accidental ? 2 : 1));
    if (!octave) throw DataError(fmt::format("\"{}\" is no note", note));
    // Counts octaves from A4. "C#5" gives 1 + (0 + 1 - 9) / 12 = 1/3 octave, so 440 * 2^(1/3),
    // about 554 Hz.
    return 440 * std::exp2(*octave - 4.0f + (static_cast<float>(letter) + accidental - 9) / 12);
}

// Times are in seconds. The frequency multiplies the voice's "pitch" sweep: at 1 the sweep is in
// hertz, while for a named note it is a factor around that note.
struct Note {
    double start = 0;
    float length = 0;
    float frequency = 1;
};

class Voice {
public:
    Voice(const Json& source, const Json& sound) : m_source(source), m_sound(sound) {
        // These are the keys that the methods below read, so a key added there belongs in this
        // list too.
        CheckKeys(source, "wave pitch at length attack decay release gain lowpass highpass resonance drive "
                          "vibrato notes step repeat echo");
    }

    /// With its echoes. Sound past the end of `mix` lengthens it.
    void Play(std::vector<float>& mix) {
        const std::vector<float> echo = Pair("echo");
        for (const Note& note : Notes()) {
            const std::vector<float> samples = Render(note);
            double start = note.start;
            // The first round is the note itself, and echoes follow until the gain is down to a
            // fiftieth. With a factor of 0.5 that makes six rounds, the last at 0.03125 of the
            // gain. The cap of 0.9 makes the loop end, and without an echo the factor 0 ends it
            // after one round. A gain of zero or less plays nothing.
            for (float gain = Number("gain", 1), floor = gain / 50; gain > floor;
                 gain *= Clamp(echo[1], 0, 0.9f), start += echo[0]) {
                // Bounds how far echoes and late notes can lengthen the mix.
                if (start > 2 * kMaxSeconds) throw DataError("the sound is too long");
                const size_t first = ToSamples(start);
                mix.resize(std::max(mix.size(), first + samples.size()));
                for (size_t i = 0; i < samples.size(); ++i) mix[first + i] += samples[i] * gain;
            }
        }
    }

private:
    float Number(std::string_view key, float fallback) const {
        return Scope().Number(m_source, key, fallback);
    }

    // A missing key counts as two zeros, which means no echo and no vibrato.
    std::vector<float> Pair(std::string_view key) const {
        const std::vector<float> pair =
            m_source.Find(key) ? Scope().Numbers(m_source.At(key)) : std::vector(2, 0.0f);
        if (pair.size() != 2) throw DataError(fmt::format("{} takes two numbers", key));
        return pair;
    }

    std::optional<Sweep> SweepOf(std::string_view key) const {
        if (!m_source.Find(key)) return {};
        Sweep sweep{Scope().Numbers(m_source.At(key))};
        // The test for emptiness comes first, because the minimum of an empty range is undefined.
        if (sweep.points.empty() || std::ranges::min(sweep.points) <= 0)
            throw DataError("frequencies are above zero");
        return sweep;
    }

    /// One word a step: a note, a chord joined by "+", "." to rest or "-" to hold. Bar lines are ignored.
    std::vector<std::string_view> Words() const {
        const Json& notes = m_source.At("notes");
        std::vector<std::string_view> words;
        for (const Json& line : notes.IsArray() ? std::span(notes.AsArray()) : std::span(&notes, 1)) {
            for (const std::string_view word : Split(line.AsString(), ' ')) {
                if (!word.empty() && word != "|") words.push_back(word);
            }
        }
        return words;
    }

    // Without "notes" the voice is one note from "at" to the end of the sound. Otherwise each word
    // takes one step: with a step of 0.25, "A4 - . C5" gives A4 at 0 for 0.5 seconds and C5 at
    // 0.75 for 0.25.
    std::vector<Note> Notes() const {
        const float at = Number("at", 0);
        if (!m_source.Find("notes"))
            return {{at, Number("length", Scope().Number(m_sound.At("length")) - at)}};
        const std::vector<std::string_view> words = Words();
        const double step = Number("step", Scope().Number(m_sound, "step", 0.125f));
        std::vector<Note> notes;
        // No words means no rounds, so the remainder by words.size() is never taken with zero.
        for (size_t i = 0; i < words.size() * Clamp(RoundToInt(Number("repeat", 1)), 0, 1000); ++i) {
            const size_t word = i % words.size();
            if (words[word] == "." || words[word] == "-") continue;
            // Holds are counted within one pass of the pattern. A "-" that opens the pattern does
            // not prolong the last note of the pass before.
            size_t held = 1;
            while (word + held < words.size() && words[word + held] == "-") ++held;
            for (const std::string_view name : Split(words[word], '+')) {
                notes.push_back(
                    {at + i * step, Number("length", static_cast<float>(held * step)), NoteFrequency(name)});
            }
        }
        return notes;
    }

    // The envelope comes last, so it also shapes what the filters ring, and its drive distorts the
    // loud parts of a note more than the quiet ones.
    std::vector<float> Render(const Note& note) {
        if (note.length > kMaxSeconds) throw DataError("a note is too long");
        std::vector<float> samples = Oscillate(note);
        ApplyFilter(samples, "lowpass", &Filter::Low);
        ApplyFilter(samples, "highpass", &Filter::High);
        ApplyEnvelope(samples, note.length);
        return samples;
    }

    std::vector<float> Oscillate(const Note& note) {
        const Wave wave = WaveNamed(Scope().Text(m_source, "wave", "sine"));
        const Sweep pitch = SweepOf("pitch").value_or(Sweep{{1}});
        const std::vector<float> vibrato = Pair("vibrato");
        std::vector<float> samples(ToSamples(note.length));
        float phase = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = static_cast<float>(i) / kSampleRate;
            // The first number of "vibrato" is its rate in hertz, the second its depth as a share
            // of the pitch: 0.01 sways by one per cent.
            const float wobble = 1 + vibrato[1] * std::sin(2 * kPi * vibrato[0] * time);
            const float step = note.frequency * pitch.At(time / note.length) * wobble / kSampleRate;
            samples[i] = wave ? wave(phase, step) : static_cast<float>(m_noise()) / (1u << 31) - 1;
            // The phase is summed up rather than worked out from the time, so a gliding pitch
            // bends the wave without a jump.
            phase = Repeat(phase + step, 1);
        }
        return samples;
    }

    void ApplyFilter(std::vector<float>& samples, std::string_view key,
                     float (Filter::*pass)(float, float, float)) const {
        const std::optional<Sweep> cutoff = SweepOf(key);
        const float resonance = std::max(0.1f, Number("resonance", 0.7f));
        // Fresh for each note, so nothing rings over from the one before. Without a cut-off the
        // loop does not run and the samples stay as they are.
        Filter filter;
        for (size_t i = 0; cutoff && i < samples.size(); ++i) {
            samples[i] =
                (filter.*pass)(samples[i], cutoff->At(static_cast<float>(i) / samples.size()), resonance);
        }
    }

    void ApplyEnvelope(std::vector<float>& samples, float length) const {
        // The lower bounds keep the divisions below away from zero. An infinite decay makes the
        // exponential 1 throughout.
        const float attack = std::max(1e-4f, Number("attack", 0.002f));
        const float release = std::max(1e-4f, Number("release", 0.015f));
        const float decay = std::max(1e-4f, Number("decay", kInfinity));
        const float drive = Number("drive", 0);
        for (size_t i = 0; i < samples.size(); ++i) {
            const float time = static_cast<float>(i) / kSampleRate;
            samples[i] *=
                Clamp01(time / attack) * Clamp01((length - time) / release) * std::exp(-time / decay);
            if (drive > 0) samples[i] = std::tanh(samples[i] * drive);
        }
    }

    const Json& m_source;
    const Json& m_sound;
    // Starts from the library's fixed default seed, so the same source gives the same noise on
    // each run, while later notes of a voice draw fresh values.
    std::mt19937 m_noise;
};

// Needs a length above zero, which Synthesise has checked. A mix that is too short is filled up
// with silence.
void Fit(std::vector<float>& mix, size_t length, bool loops) {
    for (size_t i = length; loops && i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
    // The last 441 samples sink to zero, so a cut sound does not end in a click. A loop is spared,
    // as the fade would leave a dip at each turn.
    const size_t fade = loops ? 0 : std::min(length, ToSamples(kEndFadeSeconds));
    for (size_t i = 0; i < fade; ++i) mix[length - 1 - i] *= static_cast<float>(i) / fade;
}

void Normalise(std::vector<float>& mix, float peak) {
    // These are copies, so the loop may change the samples. As they differ, the larger magnitude
    // is above zero: from -0.5 to 0.25 with a peak of 0.7 the factor is 1.4.
    const auto [low, high] = std::ranges::minmax(mix);
    if (low == high) throw DataError("the sound is silent");
    for (float& sample : mix) sample *= peak / std::max(-low, high);
}

}  // namespace

std::vector<float> Synthesise(const Json& source) {
    CheckKeys(source, "length peak loop step voices");
    const float length = Scope().Number(source.At("length"));
    if (ToSamples(length) == 0 || length > kMaxSeconds) throw DataError("the length is out of range");
    std::vector<float> mix;
    const Json::Array& voices = source.At("voices").AsArray();
    for (size_t i = 0; i < voices.size(); ++i) {
        try {
            Voice(voices[i], source).Play(mix);
        } catch (const DataError& failure) {
            throw DataError(fmt::format("voices[{}]: {}", i, failure.what()));
        }
    }
    Fit(mix, ToSamples(length), source.Find("loop") && source.At("loop").AsBool());
    // A peak of at most 1 keeps the samples within what EncodeWav can hold in 16 bits.
    Normalise(mix, Clamp01(Scope().Number(source, "peak", 0.7f)));
    return mix;
}

std::string EncodeWav(const std::vector<float>& samples) {
    const size_t size = samples.size() * sizeof(int16_t);
    std::string file = "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    AppendBytes<uint32_t>(file, 36 + size);
    file += "WAVEfmt ";
    AppendBytes<uint32_t>(file, 16);
    AppendBytes<uint16_t>(file, /*uncompressed*/ 1);
    AppendBytes<uint16_t>(file, /*channels*/ 1);
    AppendBytes<uint32_t>(file, kSampleRate);
    AppendBytes<uint32_t>(file, kSampleRate * sizeof(int16_t));
    AppendBytes<uint16_t>(file, sizeof(int16_t));
    AppendBytes<uint16_t>(file, /*bits*/ 16);
    file += "data";
    AppendBytes<uint32_t>(file, size);
    for (const float sample : samples) AppendBytes(file, ToInt<int16_t>(Round(sample * 32767)));
    return file;
}

}  // namespace kavrel::builder
