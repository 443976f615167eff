/*
 * Names the settings' fields to the type description and loads them from one fixed asset path; Get
 * dereferences the result, so that asset has to exist.
 */
#include "monetization/ads/MonetizationSettings.h"

#include "platform/assets/Assets.h"

namespace kavrel {

void MonetizationSettings::Describe(Type<MonetizationSettings>& type) {
    type.Field("testProjectIds", &MonetizationSettings::testProjectIds)
        .Field("withdrawalPageHost", &MonetizationSettings::withdrawalPageHost)
        .Field("contactText", &MonetizationSettings::contactText);
}

const MonetizationSettings& MonetizationSettings::Get() {
    return *Assets::Load<MonetizationSettings>("settings/MonetizationSettings");
}

}  // namespace kavrel
