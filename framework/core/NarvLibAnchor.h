#pragma once

#include "platform/scene/Component.h"

namespace kavrel::inline NarvLib {

/// Wakes before everything else, and registers the framework's services that share its object.
class NarvLibAnchor final : public Component {
public:
    static void Describe(Type<NarvLibAnchor>& type);

private:
    void OnEnable() override;
    template <class... Services>
    void Register();
};

}  // namespace kavrel::inline NarvLib
