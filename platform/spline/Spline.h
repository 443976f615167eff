#pragma once

#include "platform/scene/DataEvent.h"
#include "platform/scene/SceneObject.h"

namespace kavrel {

/// A place on a spline, in world space.
struct SplineSample {
    Vector3 position{};
    Vector3 forward = kForward;
    /// As authored, so not always at right angles to `forward`.
    Vector3 up = kUp;
    /// The share of the length that lies before it, from 0 to 1.
    float percent = 0;

    Quaternion Rotation() const { return LookRotation(forward, up); }
};

/// A smooth path through points in its object's space, measured by length.
class Spline final : public Component {
public:
    struct Point {
        static void Describe(Type<Point>& type);
        Vector3 position{};
        Vector3 up = kUp;
    };

    struct Trigger {
        static void Describe(Type<Trigger>& type);
        std::string name;
        /// Counted in points: 1.5 is halfway from the second to the third.
        float at = 0;
        DataEvent<> onCross;
    };

    static void Describe(Type<Spline>& type);

    float Length() const { return Distances().back(); }
    SplineSample SampleAt(float distance) const;
    float DistanceOf(const Trigger& trigger) const;
    void MovePoint(size_t index, Vector3 worldPosition);

    std::vector<Trigger> triggers;

private:
    /// The length so far at evenly spaced places between the points.
    const std::vector<float>& Distances() const;
    Vector3 PositionAt(float point) const;

    std::vector<Point> m_points;
    mutable std::vector<float> m_distances;
};

/// Carries its object along a spline, setting only its position, and stops at the end.
class SplineFollower final : public Component {
public:
    static void Describe(Type<SplineFollower>& type);

    /// Starts at its beginning.
    void SetSpline(Ref<Spline> spline);
    Ref<Spline> GetSpline() const { return m_spline; }
    /// Jumps there, crossing no trigger.
    void SetPercent(float percent);
    SplineSample Sample() const { return m_spline ? m_spline->SampleAt(m_distance) : SplineSample(); }
    float RemainingLength() const { return m_spline ? m_spline->Length() - m_distance : 0; }

    /// Units per second.
    float followSpeed = 1;
    float speedFactor = 1;
    Event<> onEndReached;

private:
    void Update() override;
    void CrossTriggers(float from, float to);

    Ref<Spline> m_spline;
    float m_distance = 0;
};

}  // namespace kavrel
