#pragma once

#include "framework/save/SaveManager.h"
#include "framework/states/NGameManager.h"
#include "monetization/desktop/DesktopSdk.h"
#include "platform/java/InProcessJava.h"
#include "platform/java/Java.h"
#include "tests/support/TouchTest.h"
#include "tuning/values/DosedValueCollection.h"

namespace kavrel {

/// The real main scene, on the desktop's stand-in for the platform.
class SdkTest : public TouchTest {
protected:
    static DesktopSdkSettings& Sdk() { return World::Get<DesktopSdk>().Settings(); }

    /// Goes to the lobby of that level, counted from 1. The default has no tutorial and no offer of its own.
    void Launch(int level = 3) {
        SetSavedLevel(level);
        Java::StandIns()->StartRecording();
        world->Launch("MainScene");
        RunSeconds(1);
    }
    /// The arguments of each call of that method since the last time, as JSON.
    static std::vector<std::string> TakeCalls(std::string_view method) {
        std::vector<std::string> found;
        for (const Json calls = Java::StandIns()->TakeCalls(); const Json& call : calls.AsArray()) {
            if (call.At("method") == Json(method)) found.push_back(call.At("args").Dump());
        }
        return found;
    }
    void Answer(std::string object, std::string method, std::string text) {
        Java::StandIns()->Send({std::move(object), std::move(method), std::move(text)});
        RunFrames();
    }
    void WatchVideo(std::string_view button) {
        Tap(button);
        RunSeconds(Sdk().videoSeconds + 0.1f);
    }
    void PressBack() {
        InputFeed::TapKey(Key::Back);
        RunFrames(3);
    }
    template <class T>
    static void Tune(std::string_view name, T value) {
        Lanthorn::Internal::Dosage::DosedValueCollection::GetValue(name).SetArray({{0, value}});
    }
    static void SetState(NEGameState state) { The<NGameManager>().SetState(state); }
};

}  // namespace kavrel
