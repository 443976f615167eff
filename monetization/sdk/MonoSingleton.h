#pragma once

#include "monetization/sdk/Platforms.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace kavrel::Omni {

/// One service of the SDK: the manager T, which forwards to its platform's implementation of V. It is made on
/// first use, on a persistent object named after its class: that name is the address of Java's answers.
template <class T, class V>
class MonoSingleton : public Component {
public:
    /// Empty once a manager of this kind has been destroyed, which happens only as the program ends.
    static Ref<T> Instance() {
        if (*applicationIsQuitting) return {};
        Ref<T>& instance = *mInstance;
        if (!instance) instance = FindExisting();
        if (!instance) instance = Create();
        return instance;
    }

    /// The class's name without "Manager". The implementation is found by it.
    const std::string& Tag() const { return mTag; }
    /// Lives as long as the manager.
    V& Interface() const { return *mInterface; }

protected:
    /// The manager's own set-up, after the one by name: it makes the Android implementation when that found
    /// none.
    virtual void init() = 0;

    std::unique_ptr<V> mInterface;

private:
    void OnDestroy() override {
        Log::Info("OnDestroy~~~~~~~");
        *mInstance = {};
        *applicationIsQuitting = true;
    }

    static Ref<T> FindExisting() {
        const std::vector<Ref<T>> existing = World::FindAll<T>();
        if (existing.size() > 1) Log::Error("More than 1!");
        if (existing.empty()) return {};
        if (!existing.front()->mInterface) existing.front()->Assemble();
        return existing.front();
    }

    static Ref<T> Create() {
        const std::string& name = TypeOf<T>().Name();
        Log::Info("Instance Name: {}", name);
        const Ref<SceneObject> named = SceneObject::Find(name);
        SceneObject& object = named ? *named : SceneObject::Create(name);
        T& manager = object.AddComponent<T>();
        *mInstance = manager;
        manager.Assemble();
        object.MakePersistent();
        return manager;
    }

    void Assemble() {
        mTag = ReplaceAll(TypeOf<T>().Name(), "Manager", "");
        Log::Info("AssemblyCreate platform=ANDROID");
        std::unique_ptr<PlatformBase> made = CreatePlatform("Omni." + mTag + "Android");
        if (auto* platform = dynamic_cast<V*>(made.get())) {
            made.release();
            mInterface.reset(platform);
            mInterface->init();
        }
        init();
    }

    std::string mTag;

    static inline WorldLocal<Ref<T>> mInstance;
    static inline WorldLocal<bool> applicationIsQuitting;
};

}  // namespace kavrel::Omni
