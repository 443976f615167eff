#pragma once

#include <map>
#include <optional>

#include "monetization/sdk/MonoSingleton.h"
#include "platform/scene/Routine.h"

namespace kavrel {
class RectTransform;
}  // namespace kavrel

namespace kavrel::Omni {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

/// The fields of an ad's answer. One that is absent reads as an empty text.
class ADParam {
public:
    ADParam() = default;
    explicit ADParam(std::string_view message);

    std::string Get(std::string_view key) const;
    std::string GetPositionName() const { return Get("positionName"); }
    ADResult GetResult() const;

private:
    std::vector<std::string> m_fields;
};

/// Opens and closes the platform's ads, by the names of their positions.
class ADManager final : public MonoSingleton<ADManager, ADBase> {
public:
    static void Describe(Type<ADManager>& type);

    using ADCallback = Delegate<ADResult, const ADParam&>;

    Delegate<const std::string&> adClickFun;

    bool IsAdReady(const std::string& name) { return mInterface->IsAdReady(name); }
    bool IsAdBeOpenInLevel(const std::string& name, int level) {
        return mInterface->IsAdBeOpenInLevel(name, level);
    }

    /// With a callback, the game's sound is paused until the answer comes.
    void OpenAd(const std::string& name, ADCallback callback = {});
    void OpenNativeAd(RectTransform& rect, const std::string& name);
    /// Asks once a second of game time, until the ad is ready or closed.
    void OpenYsAdWhenReady(Ref<RectTransform> rect, const std::string& name);
    void CloseAd(const std::string& name);

private:
    void init() override;
    Routine ExecuteWhenAdReady(Ref<RectTransform> rect, std::string name);
    void VideoCallBack(const std::string& message);
    void AdClicked(const std::string& name) { adClickFun(name); }
    void SoundMute();
    void SoundOpen();

    std::map<std::string, Event<ADResult, const ADParam&>> callFunDt;
    std::map<std::string, RoutineHandle> ysEnumDics;
    /// Set only while an ad has the sound paused.
    std::optional<bool> m_soundWasPaused;
};

}  // namespace kavrel::Omni
