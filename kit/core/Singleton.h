#pragma once

#include "kit/core/Neuron.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace kavrel::Lanthorn {

/// A component that can be reached by its class from the moment it is made, awake or not. The latest one
/// wins.
template <class T>
class Singleton : public Neuron {
public:
    static Ref<T> GetInstance() { return instance; }

protected:
    void OnCreated() override {
        Neuron::OnCreated();
        instance = dynamic_cast<T&>(*this);
    }

private:
    static inline WorldLocal<Ref<T>> instance;
};

/// A single instance that the boot makes before the first scene, and that lasts for the whole run.
/// kit/core/Boot.cpp lists them.
template <class T>
class Prime : public Singleton<T> {};

}  // namespace kavrel::Lanthorn
