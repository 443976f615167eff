/*
 * Links the nodes of a path: a pawn that touches a node's trigger is told so, and then asks that
 * node for the next one open to its team.
 */
#include "gameplay/pawns/WayPoint.h"

#include "gameplay/pawns/Pawn.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Type.h"

namespace kavrel {

void WayPoint::Describe(Type<WayPoint>& type) {
    type.Field("m_sampleRadius", &WayPoint::m_sampleRadius)
        .Field("m_nextPoints", &WayPoint::m_nextPoints)
        .Field("m_isActive", &WayPoint::IsActive)
        .Field("m_forbidTeams", &WayPoint::m_forbidTeams)
        .Field("IsFlatWayPoint", &WayPoint::IsFlatWayPoint);
}

// List order decides, so a later node serves only while the earlier ones are null, inactive or
// forbidden to the team.
Ref<WayPoint> WayPoint::GetFirstActiveWayPoint(Team team) const {
    for (const Ref<WayPoint> next : m_nextPoints) {
        if (next && next->IsActive && std::ranges::count(next->m_forbidTeams, team) == 0) return next;
    }
    return {};
}

void WayPoint::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || !Pawn::PAWN_MASK.Contains(other.Layer())) return;
    if (const Ref<Pawn> pawn = other.Owner().GetComponent<Pawn>()) pawn->OnWayPointReached(*this);
}

}  // namespace kavrel
