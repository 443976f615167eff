#pragma once

#include "tuning/session/DosedValueSnapshot.h"

namespace kavrel::Lanthorn::Internal::Dosage {

/// The tuning session's records as an MS-NRBF stream.
class DosageBinaryFormatter {
public:
    static std::string Serialize(const std::vector<SerializedDosedValueSnapshot>& records);
    /// Throws a DataError on anything but such a stream.
    static std::vector<SerializedDosedValueSnapshot> Deserialize(std::string_view stream);
};

}  // namespace kavrel::Lanthorn::Internal::Dosage
