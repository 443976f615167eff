#pragma once

#include "kit/values/Ranged.h"
#include "tuning/values/DosedValue.h"

namespace kavrel {
namespace Lanthorn {

/// The game's balancing numbers and feature switches. Dosage.inc lists them; docs/tuning.md says what
/// overrides them.
struct Dosage {
    Dosage() = delete;

#define TUNED(Type, name, ...) static Internal::Dosage::DosedValue<Type> name;
#define REPLACEABLE(Type, name, ...) static Internal::Dosage::ReplaceableValue<Type> name;
#include "tuning/Dosage.inc"
};

}  // namespace Lanthorn

using Lanthorn::Dosage;
using Lanthorn::Ranged;

}  // namespace kavrel
