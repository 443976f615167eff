/*
 * Turns a distance along a curve into a place, and carries objects along it. Positions are
 * computed from point numbers, and a table of lengths, built on first need, converts between those
 * and distances. The follower advances its distance in each update, samples the spline there,
 * fires the triggers it passed and then reports arrival. MovePoint drops the table, and the next
 * length query rebuilds it.
 */
#include "platform/spline/Spline.h"

#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {
namespace {

constexpr int kSlicesPerSpan = 24;

}  // namespace

void Spline::Point::Describe(Type<Point>& type) {
    type.Field("position", &Point::position).Field("up", &Point::up);
}

void Spline::Trigger::Describe(Type<Trigger>& type) {
    type.Field("name", &Trigger::name).Field("at", &Trigger::at).Field("onCross", &Trigger::onCross);
}

void Spline::Describe(Type<Spline>& type) {
    type.Field("points", &Spline::m_points).Field("triggers", &Spline::triggers);
}

// A Hermite span whose tangents follow the neighbouring points, cut to the span's own length so that a short
// span next to a long one does not loop.
Vector3 Spline::PositionAt(float point) const {
    if (m_points.empty()) return Owner().Position();
    const int last = static_cast<int>(m_points.size()) - 1;
    // The last point belongs to the span before it: with four points, point 3 gives span 2 and t =
    // 1. Past either end, the end point stands in for the neighbour that is not there.
    const int span = Clamp(FloorToInt(point), 0, std::max(last - 1, 0));
    const auto at = [&](int offset) { return m_points[Clamp(span + offset, 0, last)].position; };

    const float t = point - static_cast<float>(span);
    const Vector3 straight = at(1) - at(0);
    const Vector3 leaving = Normalized(at(1) - at(-1)) * kavrel::Length(straight) - straight;
    const Vector3 arriving = Normalized(at(2) - at(0)) * kavrel::Length(straight) - straight;
    return Owner().ToWorld(at(0) + straight * t + t * (1 - t) * ((1 - t) * leaving - t * arriving));
}

const std::vector<float>& Spline::Distances() const {
    if (!m_distances.empty()) return m_distances;
    m_distances.push_back(0);
    // Three points give 48 slices and 49 entries, entry i being the length up to point i / 24.
    // With fewer than two points one span is still measured, so lookups find a pair of entries.
    const int slices = std::max(static_cast<int>(m_points.size()) - 1, 1) * kSlicesPerSpan;
    for (int i = 0; i < slices; ++i) {
        const float step =
            Distance(PositionAt(float(i) / kSlicesPerSpan), PositionAt(float(i + 1) / kSlicesPerSpan));
        m_distances.push_back(m_distances.back() + step);
    }
    return m_distances;
}

SplineSample Spline::SampleAt(float distance) const {
    const std::vector<float>& distances = Distances();
    // The search leaves out the first and last entries, so next[-1] and next[0] exist for any
    // distance. With entries 0, 2, 5 and 9, distance 3 finds the 5: slice 1, a third of the way
    // through.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto slice = static_cast<float>(next - distances.begin() - 1);
    const float point = (slice + InverseLerp(next[-1], next[0], distance)) / kSlicesPerSpan;

    SplineSample sample{.position = PositionAt(point), .percent = InverseLerp(0, Length(), distance)};
    if (m_points.empty()) return sample;
    const auto upAt = [&](int index) {
        return Normalized(m_points[std::min<size_t>(index, m_points.size() - 1)].up);
    };
    const int span = FloorToInt(point);
    sample.up =
        Owner().Rotation() * Normalized(Lerp(upAt(span), upAt(span + 1), point - static_cast<float>(span)));
    // At either end one of these places lies 0.01 outside the path, where PositionAt extends the
    // end span.
    sample.forward = Normalized(PositionAt(point + 0.01f) - PositionAt(point - 0.01f));
    return sample;
}

float Spline::DistanceOf(const Trigger& trigger) const {
    const std::vector<float>& distances = Distances();
    const float slice = trigger.at * kSlicesPerSpan;
    // Stops one short of the last entry, so that before + 1 exists: a trigger on the third of
    // three points has slice 48, before 47 and a fraction of 1.
    const int before = Clamp(FloorToInt(slice), 0, static_cast<int>(distances.size()) - 2);
    return Lerp(distances[before], distances[before + 1], slice - static_cast<float>(before));
}

void Spline::MovePoint(size_t index, Vector3 worldPosition) {
    m_points.at(index).position = Owner().ToLocal(worldPosition);
    m_distances.clear();
}

void SplineFollower::Describe(Type<SplineFollower>& type) {
    type.Field("spline", &SplineFollower::m_spline).Field("followSpeed", &SplineFollower::followSpeed);
}

void SplineFollower::SetSpline(Ref<Spline> spline) {
    m_spline = spline;
    SetPercent(0);
}

void SplineFollower::SetPercent(float percent) {
    if (!m_spline) return;
    m_distance = Lerp(0, m_spline->Length(), percent);
    Owner().SetPosition(Sample().position);
}

void SplineFollower::Update() {
    if (RemainingLength() <= 0) return;
    const float from = m_distance;
    // The cap makes the final distance equal the length, so later updates return early and
    // onEndReached is not raised again. A negative speed counts as 0.
    m_distance =
        std::min(from + std::max(followSpeed * speedFactor, 0.0f) * Time::Delta(), m_spline->Length());
    // Decided before the triggers run, since an onCross handler may move the follower with
    // SetPercent or SetSpline.
    const bool arrived = RemainingLength() <= 0;
    Owner().SetPosition(Sample().position);
    CrossTriggers(from, m_distance);
    if (arrived) onEndReached();
}

void SplineFollower::CrossTriggers(float from, float to) {
    const Spline& spline = *m_spline;
    std::vector<const Spline::Trigger*> crossed;
    for (const Spline::Trigger& trigger : spline.triggers) {
        const float distance = spline.DistanceOf(trigger);
        // Open at the start and closed at the end: a trigger at 3 fires in the move from 2 to 3,
        // and not again from 3 to 4.
        if (distance > from && distance <= to) crossed.push_back(&trigger);
    }
    if (crossed.size() > 1) std::ranges::stable_sort(crossed, {}, &Spline::Trigger::at);
    for (const Spline::Trigger* trigger : crossed) Guarded(spline, [&] { trigger->onCross(); });
}

}  // namespace kavrel
