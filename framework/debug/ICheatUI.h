#pragma once

#include <memory>
#include <string>

#include "platform/scene/Type.h"

namespace kavrel::inline NarvLib {

/// A page of the cheat menu. List one among the types as `CheatPage<MyPage>`, and the menu offers it.
class ICheatUI {
public:
    virtual ~ICheatUI() = default;
    virtual std::string GetUIName() const = 0;
    /// Lays out the page's controls in the debug GUI.
    virtual void OnCheatGUI() = 0;
};

struct CheatPageFactory {
    std::unique_ptr<ICheatUI> (*make)();
};

template <std::derived_from<ICheatUI> Page>
struct CheatPage {
    static void Describe(Type<CheatPage>& type) {
        type.Attribute(
            CheatPageFactory{[]() -> std::unique_ptr<ICheatUI> { return std::make_unique<Page>(); }});
    }
};

}  // namespace kavrel::inline NarvLib
