#pragma once

#include "gameplay/pawns/Team.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

class WayPoint;
/// In order of preference.
using WayPointList = std::vector<Ref<WayPoint>>;

/// A node of the pawns' path. A pawn heads for its own spot in the node's disc, and goes on to the next node
/// as soon as it touches the trigger.
class WayPoint final : public Component {
public:
    static void Describe(Type<WayPoint>& type);

    float SampleRadius() const { return m_sampleRadius; }
    void SetNextPoints(WayPointList points) { m_nextPoints = std::move(points); }
    /// Empty when every way on is closed to that team.
    Ref<WayPoint> GetFirstActiveWayPoint(Team team) const;

    /// While false, no pawn is sent here.
    bool IsActive = true;
    /// Pawns steer towards it as if it were at their own height.
    bool IsFlatWayPoint = false;

private:
    void OnTriggerEnter(Collider& other) override;

    float m_sampleRadius = 1;
    WayPointList m_nextPoints;
    std::vector<Team> m_forbidTeams;
};

}  // namespace kavrel
