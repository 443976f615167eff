#pragma once

#include "monetization/ads/AdPlacement.h"
#include "platform/scene/World.h"

namespace kavrel {
class Button;
}  // namespace kavrel

namespace kavrel::inline NarvLib {
class TranslateTMP;
}  // namespace kavrel::inline NarvLib

namespace kavrel {

/// Asks whether to leave the game, which stands still meanwhile.
class ExitView final : public PanelBase {
public:
    static void Describe(Type<ExitView>& type);

    static inline WorldLocal<bool> IsShowing{false};

    /// Writes every store that the game has. True once all of them are on disk.
    static bool SaveData();

    /// Says that the progress is saved only when it is, and otherwise what helps.
    void TellWhetherSaved(bool saved);
    void Show() override;
    void Close();
    void OnExitBtnClick();
    void OnCanelBtnClick() { Close(); }

private:
    void Start() override;
    void OnDestroy() override { IsShowing = false; }

    Ref<Button> exitBtn;
    Ref<Button> cancelBtn;
    /// Optional.
    Ref<Button> closeBtn;
    /// Optional: the line that says whether the progress is saved.
    Ref<TranslateTMP> text;
};

/// Answers the back key: saves, then opens the platform's exit dialog or the game's.
class ExitDetector final : public Component {
public:
    static void Describe(Type<ExitDetector>& type);

private:
    void Start() override;
    void Update() override;

    Ref<ExitView> exitPopup;
};

}  // namespace kavrel
