#pragma once

#include "framework/screens/TitleScreen.h"

namespace kavrel {

/// The lottery wheel, through which every launch passes.
class BulletWheelUI final : public Component {
private:
    void Start() override { TitleScreen::OnClickLaunchGameEvent.Add(this, &BulletWheelUI::CheckAutoPop); }
    void CheckAutoPop(Delegate<> callBack) { callBack(); }
};

}  // namespace kavrel
