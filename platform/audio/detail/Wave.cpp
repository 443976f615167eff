#include "platform/audio/detail/Wave.h"

#include <cstring>

#include "platform/base/Json.h"
#include "platform/base/Math.h"

namespace kavrel {
namespace {

constexpr uint16_t kIntegerFormat = 1;
constexpr uint16_t kFloatFormat = 3;
constexpr uint16_t kExtendedFormat = 0xfffe;

template <class T>
T NumberAt(std::string_view bytes, size_t offset) {
    if (offset + sizeof(T) > bytes.size()) throw DataError("the sound ends too early");
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

std::string_view Chunk(std::string_view file, std::string_view name) {
    for (size_t at = 12;;) {
        const size_t size = NumberAt<uint32_t>(file, at + 4);
        if (file.substr(at, 4) == name) return file.substr(at + 8, size);
        at += 8 + size + size % 2;
    }
}

int16_t Sample(std::string_view bytes, bool isFloat) {
    if (isFloat) return ToInt<int16_t>(NumberAt<float>(bytes, 0) * 32767);
    if (bytes.size() == 1) return (NumberAt<uint8_t>(bytes, 0) - 128) * 256;
    return NumberAt<int16_t>(bytes, bytes.size() - 2);
}

}  // namespace

Wave Wave::Decode(std::string_view file) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        throw DataError("not a WAV file");
    }
    const std::string_view header = Chunk(file, "fmt ");
    uint16_t format = NumberAt<uint16_t>(header, 0);
    if (format == kExtendedFormat) format = NumberAt<uint16_t>(header, 24);
    const size_t width = NumberAt<uint16_t>(header, 14) / 8;

    Wave wave{NumberAt<int32_t>(header, 4), NumberAt<uint16_t>(header, 2), {}};
    const bool isKnown =
        format == kFloatFormat ? width == 4 : format == kIntegerFormat && width >= 1 && width <= 4;
    if (!isKnown || wave.sampleRate <= 0 || wave.channels < 1 || wave.channels > 2) {
        throw DataError("the sound's format is not supported");
    }

    const std::string_view data = Chunk(file, "data");
    wave.samples.resize(data.size() / width / wave.channels * wave.channels);
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] = Sample(data.substr(i * width, width), format == kFloatFormat);
    }
    return wave;
}

}  // namespace kavrel
