#pragma once

#include "platform/scene/Component.h"

namespace kavrel {

class Image;
class Text;

/// Moves on from the first scene to the next: at once, or behind a progress bar when the tuning asks for one.
class SplashScreen final : public Component {
public:
    static void Describe(Type<SplashScreen>& type);
    void SetProgress(float progress);

private:
    void Start() override;
    Routine Load();

    /// Covers the part of the bar that is still to come.
    Ref<Image> progressBar;
    Ref<Text> progressText;
};

/// Loads the main scene once the device benchmark has a verdict.
class LoadingScene_ final : public Component {
private:
    void Start() override;
    Routine WaitCheckDevice();
};

}  // namespace kavrel
