#include "monetization/sdk/ADManager.h"

#include "monetization/sdk/AndroidPlatforms.h"
#include "platform/audio/Audio.h"
#include "platform/base/Text.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"

namespace kavrel::Omni {

namespace {

constexpr std::string_view kAnswerKeys[] = {"positionName", "result",   "ecpm",   "sid",
                                            "agentName",    "openType", "tradeId"};

struct ScreenArea {
    int width = 0, height = 0, x = 0, y = 0;
};

/// In screen pixels, from the top left.
ScreenArea ConvertNativeParam(RectTransform& rect) {
    const Ref<Canvas> canvas = rect.Owner().GetComponentInParent<Canvas>();
    if (!canvas) return {};

    const Rect window = canvas->RootCanvas().GetRectTransform().GetRect();
    const Rect bounds = rect.BoundsIn(canvas->RootCanvas().Owner());
    const Vector2 corner(bounds.x - window.x, window.Max().y - bounds.Max().y);
    Log::Info("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", bounds.width,
              bounds.height, corner.x, corner.y, window.width, window.height);
    const Vector2 scale = Screen::Size() / window.Size();
    Log::Info("winSizeW:{} winSizeH:{}", window.width, window.height);
    Log::Info(" w: {}  h:{}  x:{}  y:{}, {},{}", bounds.width * scale.x, bounds.height * scale.y,
              corner.x * scale.x, corner.y * scale.y, Screen::Width(), Screen::Height());
    return {ToInt(bounds.width * scale.x), ToInt(bounds.height * scale.y), ToInt(corner.x * scale.x),
            ToInt(corner.y * scale.y)};
}

}  // namespace

ADParam::ADParam(std::string_view message) {
    for (const std::string_view field : Split(message, '#')) m_fields.emplace_back(field);
}

std::string ADParam::Get(std::string_view key) const {
    const size_t index = std::ranges::find(kAnswerKeys, key) - kAnswerKeys;
    return index < std::min(m_fields.size(), std::size(kAnswerKeys)) ? m_fields[index] : "";
}

ADResult ADParam::GetResult() const {
    return ParseBool(Get("result")).value_or(false) ? ADResult::Success : ADResult::Failed;
}

void ADManager::Describe(Type<ADManager>& type) {
    type.Method("VideoCallBack", &ADManager::VideoCallBack).Method("AdClicked", &ADManager::AdClicked);
}

void ADManager::init() {
    if (!mInterface) mInterface = std::make_unique<ADAndroid>();
}

void ADManager::OpenAd(const std::string& name, ADCallback callback) {
    Log::Info("ADManger OpenAd : {}", name);
    if (!IsAdReady(name)) return callback(ADResult::NotReady, {});
    // First, so that a call that throws leaves the sound on. Its answer comes in a later frame.
    mInterface->OpenAd(name);
    if (!callback) return;
    SoundMute();
    callFunDt[name].Add(std::move(callback));
}

void ADManager::VideoCallBack(const std::string& message) {
    Log::Info("adlog param = {}", message);
    const ADParam info(message);
    const auto waiting = callFunDt.extract(info.GetPositionName());
    if (!waiting) return;
    SoundOpen();
    waiting.mapped()(info.GetResult(), info);
}

void ADManager::SoundMute() {
    if (!m_soundWasPaused) m_soundWasPaused = Audio::IsPaused();
    Audio::SetPaused(true);
}

void ADManager::SoundOpen() {
    if (const auto paused = std::exchange(m_soundWasPaused, {})) Audio::SetPaused(*paused);
}

void ADManager::OpenNativeAd(RectTransform& rect, const std::string& name) {
    const ScreenArea area = ConvertNativeParam(rect);
    mInterface->OpenAd(name, area.width, area.height, area.x, area.y);
}

void ADManager::OpenYsAdWhenReady(Ref<RectTransform> rect, const std::string& name) {
    if (ysEnumDics[name].IsRunning()) return Log::Warning("Don't open same positionName repeated!");
    ysEnumDics[name] = StartRoutine(ExecuteWhenAdReady(rect, name));
}

Routine ADManager::ExecuteWhenAdReady(Ref<RectTransform> rect, std::string name) {
    while (!IsAdReady(name)) co_await Wait::Seconds(1);
    if (!rect) co_return;
    Log::Info("ExecuteWhenAdReady callback");
    const ScreenArea area = ConvertNativeParam(*rect);
    mInterface->OpenYsAd(name, area.width, area.height, area.x, area.y);
}

void ADManager::CloseAd(const std::string& name) {
    Log::Info("ADManger CloseAd : {}", name);
    ysEnumDics[name].Stop();
    mInterface->CloseAd(name);
}

}  // namespace kavrel::Omni
