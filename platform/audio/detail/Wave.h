#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kavrel {

/// Sound as interleaved 16-bit samples, in one or two channels.
struct Wave {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    /// Reads a WAV file of 8- to 32-bit integer or 32-bit float samples. Throws a DataError on anything else.
    static Wave Decode(std::string_view file);
    float Seconds() const { return static_cast<float>(samples.size() / channels) / sampleRate; }
};

}  // namespace kavrel
