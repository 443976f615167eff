#pragma once

namespace kavrel::Lanthorn::Internal::Dosage {

class DosedValuesSetup;

/// The tuning session and its file. Every build applies the file, over defaults and remote values alike.
class DosageUASetup {
public:
    /// Restores the session at its first use, which the launch sees to before the first scene.
    static DosedValuesSetup& setup();
    /// Writes the file: true once it is on disk. A failure is logged, and leaves the old one.
    static bool Cache();
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
