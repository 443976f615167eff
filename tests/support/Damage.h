#pragma once

#include <string>
#include <vector>

namespace kavrel {

/// The stream cut short, and with one bit or one length-like run of bytes spoilt, at every `stride`th place.
inline std::vector<std::string> DamagedCopies(const std::string& stream, size_t stride) {
    std::vector<std::string> copies;
    for (size_t at = 0; at < stream.size(); at += stride) {
        copies.push_back(stream.substr(0, at));
        copies.emplace_back(stream)[at] ^= static_cast<char>(1 << at % 8);
        copies.emplace_back(stream).replace(at, 4, "\xff\xff\xff\x7f");
    }
    return copies;
}

}  // namespace kavrel
