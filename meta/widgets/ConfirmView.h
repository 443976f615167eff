#pragma once

#include "monetization/ads/PanelBase.h"

namespace kavrel {

class Button;
class Text;

/// The popup that tells how an order in the points exchange went.
class ConfirmView final : public PanelBase {
public:
    static void Describe(Type<ConfirmView>& type);

    static inline bool isShowing = false;

    void OnExchangeSuccess(const std::string& info) { ShowResult(true, info); }
    void OnExchangeFail(const std::string& info) { ShowResult(false, info); }
    void Show() override;
    void OnClickClose();

private:
    void Wake() override;
    void Start() override;
    void ShowResult(bool success, const std::string& info);

    Ref<Text> infoText;
    /// Shown only for a success.
    Ref<SceneObject> titleGO;
    Ref<Button> confirmBtn;
};

}  // namespace kavrel
