#pragma once

#include "platform/base/Log.h"
#include "platform/java/JavaObject.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace kavrel::Omni {

/// The static methods of the platform's SDK. With none of its classes present, calls go to the activity.
class AndroidBridge final : public System {
public:
    static constexpr std::string_view kClass = "com.orbelle.game.AndroidBridge";
    static constexpr std::string_view kSecondClass = "androidx.appcompat.app.nat.orb.AB";

    AndroidBridge();

    static JavaValue CallFun(std::string_view method, const JavaArguments& arguments = {});
    template <class T>
    static T CallFun(std::string_view method, const JavaArguments& arguments = {}) {
        return CallFun(method, arguments).As<T>();
    }

private:
    JavaObject androidBridgeClass;
    JavaObject curActivity;
};

/// One service of the SDK. It is made on first use, on a persistent object named after its class: that name
/// is the address of Java's answers.
template <class T>
class MonoSingleton : public Component {
public:
    /// Empty once the manager has been destroyed, which happens only as the program ends.
    static Ref<T> Instance() {
        if (mInstance->IsEmpty()) *mInstance = FindOrCreate();
        return mInstance->Get();
    }

private:
    void OnDestroy() override { Log::Info("OnDestroy~~~~~~~"); }

    static Ref<T> FindOrCreate() {
        const std::vector<Ref<T>> existing = World::FindAll<T>();
        if (existing.size() > 1) Log::Error("More than 1!");
        if (!existing.empty()) return existing.front();

        const std::string& name = TypeOf<T>().Name();
        Log::Info("Instance Name: {}", name);
        const Ref<SceneObject> named = SceneObject::Find(name);
        SceneObject& object = named ? *named : SceneObject::Create(name);
        object.MakePersistent();
        return object.AddComponent<T>();
    }

    static inline WorldLocal<Ref<T>> mInstance;
};

}  // namespace kavrel::Omni
