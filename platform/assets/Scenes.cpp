/*
 * Builds scenes from JSON and puts them in place of the world's objects. Load just leaves a
 * request with the SceneLoader, which carries it out through LoadNow at the start of a frame.
 * LoadNow builds and fills the new objects before it destroys the old ones, so bad data throws
 * while the current scene still stands.
 */
#include "platform/assets/Scenes.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"
#include "platform/assets/detail/Blueprint.h"
#include "platform/scene/World.h"

namespace kavrel {
namespace {

constexpr float kReadyToActivate = 0.9f;

std::string PathOf(std::string_view name) { return fmt::format("scenes/{}", name); }
const Json::Array& SceneList() { return Assets::Document("scenes/list").AsArray(); }

/// Goes first in the frame, so that a new scene has woken before input reaches it.
class SceneLoader : public System {
public:
    SceneLoader() : System(-1000) {}

    void BeginFrame() override {
        if (!pending) return;
        if (!pending->allowActivation) {
            // While activation is held, the file is parsed into the document cache, but no objects
            // are built. Later frames find it there.
            Assets::Document(PathOf(pending->name));
            pending->progress = kReadyToActivate;
            return;
        }
        // Taken off before loading: a load that throws is not tried again next frame, and a
        // request made during the load is kept.
        const auto load = std::exchange(pending, nullptr);
        Scenes::LoadNow(load->name);
        World::Current().ResumeNewScene();
        load->progress = 1;
        load->isDone = true;
    }

    std::shared_ptr<SceneLoad> pending;
    std::string active;
};

std::vector<ObjectBuilder::Tree> BuildObjects(const Json& objects) {
    Blueprint blueprint = Blueprint::OfObjects(objects);
    std::vector<ObjectBuilder::Tree> roots = blueprint.Build();
    blueprint.Fill();
    return roots;
}

std::vector<ObjectBuilder::Tree> BuildScene(const Json& scene) {
    for (const auto& [key, value] : scene.AsObject()) {
        if (key != "assets" && key != "objects")
            throw DataError(fmt::format("a scene has no key \"{}\"", key));
    }
    // The list itself is dropped. Reading the references loads the assets, and the library keeps
    // them.
    if (const Json* assets = scene.Find("assets")) FromJson<std::vector<Ref<Object>>>(*assets);
    return BuildObjects(scene.At("objects"));
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
    // Makes a wrong name throw at the caller rather than in a later frame.
    Assets::Locate(PathOf(name));
    return World::Get<SceneLoader>().pending = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
}

void Scenes::LoadNow(std::string_view name) {
    const Json& scene = Assets::Document(PathOf(name));
    auto roots = Within(PathOf(name) + ".json", [&] { return BuildScene(scene); });
    World::Current().DestroyRoots(false);
    // Set before the release, so that code run by it already sees the new name.
    World::Get<SceneLoader>().active = name;
    ObjectBuilder::Release(std::move(roots));
}

Ref<SceneObject> Scenes::Add(const Json& object) {
    return ObjectBuilder::Release(std::move(BuildObjects(Json::Array{object}).at(0)), {});
}

const std::string& Scenes::ActiveName() { return World::Get<SceneLoader>().active; }

int Scenes::ActiveIndex() {
    const auto found = std::ranges::find(SceneList(), Json(ActiveName()));
    return found == SceneList().end() ? -1 : static_cast<int>(found - SceneList().begin());
}

std::string_view Scenes::NameAt(int index) {
    if (index < 0 || index >= std::ssize(SceneList()))
        throw DataError(fmt::format("there is no scene {}", index));
    return SceneList()[index].AsString();
}

}  // namespace kavrel
