#pragma once

#include <memory>
#include <string>

#include "platform/scene/Object.h"

namespace kavrel {

class Json;
class SceneObject;

/// A scene on its way. Its progress stops at 0.9 for as long as its activation is held.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// Replaces the objects of the world, all but the persistent ones, by those of a file in assets/scenes.
class Scenes {
public:
    /// The scene arrives at the start of a later frame. A new request replaces one that is waiting.
    static std::shared_ptr<SceneLoad> Load(std::string_view name);
    static std::shared_ptr<SceneLoad> Load(int index) { return Load(NameAt(index)); }
    /// Only between frames.
    static void LoadNow(std::string_view name);
    /// Adds one object, written as in a scene, to what is there.
    static Ref<SceneObject> Add(const Json& object);

    static const std::string& ActiveName();
    /// Its place in assets/scenes/list.json, or -1.
    static int ActiveIndex();
    static std::string_view NameAt(int index);
};

}  // namespace kavrel
