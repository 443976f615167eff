#pragma once

#include <fmt/format.h>

#include "framework/states/NGameManager.h"
#include "gameplay/crowd/CrowdManager.h"
#include "gameplay/elements/Interactible.h"
#include "gameplay/pawns/Pawn.h"
#include "gameplay/pawns/WayPoint.h"
#include "meta/tutorial/GuideManager.h"
#include "tests/support/WorldTest.h"

namespace kavrel {

/// The real game on a bare roof, 20 by 40.
class YardTest : public WorldTest {
protected:
    YardTest() {
        WriteAsset("levels/Yard.json", R"({"type": "Level", "LevelPrefab": "@templates/levels/Yard"})");
        WriteAsset("levels/Campaign.json", R"({"type": "LevelList", "Levels": ["@levels/Yard"]})");
        world->Launch("MainScene");
        RunFrames(3);
        // The yard is level 1, whose hint would stop the game.
        Destroy(World::FindAll<GuideManager>().front()->Owner());
    }

    void Play() {
        SingletonHelper::Get<NGameManager>()->SetState(NEGameState::INGAME);
        RunFrames(2);
    }
    static std::string Item(std::string_view name, Vector3 at, std::string_view with = "") {
        return fmt::format(
            R"({{"template": "templates/level/{}", "position": [{}, {}, {}], "with": {{{}}}}})", name, at.x,
            at.y, at.z, with);
    }
    /// Adds items that can refer to each other, and to two new waypoints: Near (z = -3) and then Far (z =
    /// 14).
    void Build(const std::vector<std::string>& items) {
        m_group = Spawn(fmt::format(R"({{"children": [{},
            {{"name": "Near", "template": "templates/level/Waypoint", "position": [0, 0, -3],
              "with": {{"radius": 0.5, "next": ["Far"]}}}},
            {{"name": "Far", "template": "templates/level/Waypoint", "position": [0, 0, 14]}}]}})",
                                    fmt::join(items, ",")));
        RunFrames(2);
    }
    Ref<SceneObject> Place(std::string_view name, Vector3 at, std::string_view with = "") {
        Build({Item(name, at, with)});
        return m_group->Child(0);
    }
    /// Among what was added last.
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return m_group->FindChild(name)->GetComponent<T>();
    }
    Ref<WayPoint> Waypoint(std::string_view name) const { return Get<WayPoint>(name); }
    /// It has a waypoint of its own, so it stays where it is.
    Ref<Pawn> Stand(Team team, Vector3 at) {
        return Pawn::Spawn(team, at, Spawn(Item("Waypoint", at, R"("radius": 0)"))->GetComponent<WayPoint>());
    }
    static void Shoot(Ref<SceneObject> object) {
        for (const Ref<Interactible> element : object->GetComponents<Interactible>())
            element->Use(Normalized(Vector3(0, -0.5f, -1)));
    }
    static int Zombies() { return Crowd().GetPawnCountInTeam(Team::ZOMBIE); }

private:
    Ref<SceneObject> m_group;
};

}  // namespace kavrel
