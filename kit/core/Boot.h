#pragma once

#include <vector>

namespace kavrel::Lanthorn::Internal {
namespace Quillwork {

/// Starts the kit, before the first scene.
class BootManager {
public:
    struct ScheduledMethod {
        void (*method)();
        int order;
    };

    /// The kit's own boot events. Their orders lie at the bottom of the range.
    static std::vector<ScheduledMethod> KitEvents();
    /// In ascending order. One that throws ends the run.
    static void PerformBootSetups(std::vector<ScheduledMethod> events = KitEvents());
};

class PrimeGenerator {
public:
    static void InstantiatePrimes();
};

}  // namespace Quillwork

namespace Telvor {

class TelvorBasicsSetup {
public:
    static void OptimizeFrameRate();
};

}  // namespace Telvor
}  // namespace kavrel::Lanthorn::Internal
