#pragma once

#include <vector>

#include "platform/assets/Asset.h"

namespace kavrel {

class MonetizationSettings final : public Asset {
public:
    static void Describe(Type<MonetizationSettings>& type);

    static const MonetizationSettings& Get();

    /// The platform's ids of the projects that are test builds.
    std::vector<std::string> testProjectIds;
    /// Where the page that explains withdrawals is served from, with its scheme.
    std::string withdrawalPageHost;
    /// Shown on the one channel that demands it.
    std::string contactText;
};

}  // namespace kavrel
