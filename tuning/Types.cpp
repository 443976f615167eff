/*
 * Registers the settings type and queues a call that fetches the tuning setup before the first
 * scene starts.
 */
#include "tuning/Types.h"

#include "tuning/panel/DosageUAPanel.h"
#include "tuning/session/DosageUASetup.h"
#include "tuning/values/ObjectStorage.h"

namespace kavrel {

void AddTuningTypes(TypeRegistry& types) {
    using namespace Lanthorn::Internal::Dosage;
    types.Add<DosageSettings, ObjectStorage>();
    types.beforeFirstScene.push_back([] { DosageUASetup::setup(); });
}

}  // namespace kavrel
