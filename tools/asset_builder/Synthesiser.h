#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace kavrel::builder {

inline constexpr int kSampleRate = 44100;

/// The samples of a sound's source, scaled to its peak. What rings past the end of a loop is heard at its
/// start.
std::vector<float> Synthesise(const Json& source);

/// Mono, 16 bits.
std::string EncodeWav(const std::vector<float>& samples);

}  // namespace kavrel::builder
