#pragma once

#include "platform/storage/Nrbf.h"

// How the game's own classes are named in its binary files.
namespace kavrel::Lanthorn {

inline NrbfClass StoredRecord(std::string name) { return {std::move(name), "Kavrel"}; }
inline NrbfClass StoredValue(std::string name) { return {std::move(name), "Kavrel", true}; }

}  // namespace kavrel::Lanthorn
