#pragma once

#include "platform/base/Json.h"
#include "platform/scene/World.h"

namespace kavrel::Lanthorn::Internal::Dosage {

class DosedValueWrapper;

/// The remote variables of the publisher's SDK, in their order. A build that has them provides this before
/// the launch.
struct DVR : System {
    explicit DVR(Json::Object given) : variables(std::move(given)) {}

    Json::Object variables;
};

/// Applies the remote variables to the tuned values, matching names without regard to case.
class DosagePalisadeBridge {
public:
    /// Reads the variables at its first call. Whatever goes wrong is logged, and the value keeps what it had.
    static void CheckPalisadeConfig(DosedValueWrapper& wrapper);
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
