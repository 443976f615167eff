/*
 * Expands Dosage.inc once more, this time into the definitions of the static members that Dosage.h
 * declares.
 */
#include "tuning/Dosage.h"

namespace kavrel::Lanthorn {

#define TUNED(Type, name, ...) Internal::Dosage::DosedValue<Type> Dosage::name(__VA_ARGS__);
#define REPLACEABLE(Type, name, ...) Internal::Dosage::ReplaceableValue<Type> Dosage::name(__VA_ARGS__);
#include "tuning/Dosage.inc"

}  // namespace kavrel::Lanthorn
