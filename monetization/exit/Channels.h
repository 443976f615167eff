#pragma once

#include "platform/scene/Component.h"

// Each of these adapts its object to the store channel, once, at its start.

namespace kavrel {

/// Kept only on "oppo", where its button opens the platform's page of other games.
class MoreGameBtn final : public Component {
public:
    void OpebMoreGame();

private:
    void Start() override;
};

/// Kept only on "oppo".
class OppoChannelSetting final : public Component {
    void Start() override;
};

/// Kept only on "vivo", where its text is the contact line of the settings.
class VivoEmailAddressText final : public Component {
    void Start() override;
};

/// On "ad4399", its text reads "继续".
class Channel4399Setting final : public Component {
    void Start() override;
};

/// On the review channels, gives the player everything that the shops sell, and a full wallet.
class CommonChannelSetting final : public Component {
    void Start() override;
};

/// The consent button of editions that ask for consent. This one does not, so it leads nowhere.
class GDPRButton final : public Component {
public:
    void OnClick() {}

private:
    void Start() override;
};

}  // namespace kavrel
