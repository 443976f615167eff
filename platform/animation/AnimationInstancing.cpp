/*
 * Plays a model's clips on a skinned mesh and submits the resulting pose for drawing. CrossFade,
 * SetCurrentFrame and SetPlaySpeed change the playheads, whose seconds are true as of m_clock.
 * Blend adds the time since then without storing it, and Submit and CurrentFrame read from Blend.
 * Whatever changes a playhead or the speed calls CatchUp first, or the time already played would
 * be counted wrongly.
 */
#include "platform/animation/AnimationInstancing.h"

#include "platform/animation/Animator.h"
#include "platform/animation/SkinnedMeshRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Models.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {

void AnimationInstancing::Describe(Type<AnimationInstancing>& type) {
    type.Field("skin", &AnimationInstancing::m_skin)
        .Field("model", &AnimationInstancing::m_model)
        .Field("variants", &AnimationInstancing::m_variants);
}

void AnimationInstancing::OnCreated() {
    if (!m_skin) m_skin = Owner().GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (const Ref<Animator> animator = m_skin->GetAnimator()) animator->m_instancing = this;
    m_phase = World::Get<InstancingManager>().NextPhase();
}

void AnimationInstancing::Start() {
    m_prepared = true;
    OnPrepared();
}

// Looks the clips up on first use and keeps a pointer to the list. The part before ':' names the
// model, so "hero:Body" gives "hero"; a path without ':' is used whole.
const std::vector<Ref<AnimationClip>>& AnimationInstancing::Clips() {
    if (m_clips) return *m_clips;
    const std::string source = m_model.empty() ? m_skin->mesh->Path() : m_model;
    return *(m_clips = &ClipsOfModel(source.substr(0, source.find(':'))));
}

void AnimationInstancing::Stop() {
    m_current = m_previous = {};
    m_speed = 1;
}

// At speed 2, half a second since m_clock moves both playheads on by 1 second. The exchange
// restarts the clock in the same step, so no time is added twice.
void AnimationInstancing::CatchUp() {
    const double played = (Time::Now() - std::exchange(m_clock, Time::Now())) * m_speed;
    m_current.seconds += played;
    m_previous.seconds += played;
}

// Asking for the clip that is already playing does not restart it. A bad index throws in at()
// before anything has changed.
void AnimationInstancing::CrossFade(int clip, float seconds) {
    if (clip == m_current.clip) return;
    const AnimationClip& next = *Clips().at(static_cast<size_t>(clip));
    CatchUp();
    // A looping clip starts at this object's phase, so copies need not move in step: phase 0.25 of
    // a 2 second loop starts at 0.5. Other clips start at 0.
    m_previous = std::exchange(m_current, {clip, next.loop ? m_phase * next.Length() : 0});
    m_fadeStart = Time::Now();
    // With nothing to fade from, the first clip shows at full weight at once.
    m_fade = m_previous.clip < 0 ? 0 : seconds;
}

float AnimationInstancing::CurrentFrame() {
    if (m_current.clip < 0) return 0;
    const ClipBlend::Point point = Blend().current;
    return point.seconds * point.clip->frameRate;
}

void AnimationInstancing::SetCurrentFrame(float frame) {
    CatchUp();
    if (m_current.clip >= 0) m_current.seconds = frame / Clips()[m_current.clip]->frameRate;
}

void AnimationInstancing::SetPlaySpeed(float speed) {
    CatchUp();
    m_speed = speed;
}

ClipBlend AnimationInstancing::Blend() {
    // A negative clip means that none was chosen here; the animator's pose is used if there is
    // one, otherwise the resting pose.
    if (m_current.clip < 0) return m_skin->GetAnimator() ? m_skin->GetAnimator()->Blend() : ClipBlend();
    const auto pointOf = [this](const Playhead& head) -> ClipBlend::Point {
        const AnimationClip& clip = *Clips()[head.clip];
        return {&clip, clip.SecondsAt((head.seconds + (Time::Now() - m_clock) * m_speed) / clip.Length())};
    };
    const auto faded = static_cast<float>(Time::Now() - m_fadeStart);
    // Also catches a fade of 0 seconds, which would otherwise divide by zero below.
    if (faded >= m_fade) return {pointOf(m_current)};
    return {pointOf(m_current), pointOf(m_previous), faded / m_fade};
}

Bounds AnimationInstancing::WorldBounds() const {
    return m_skin ? m_skin->BoundsAround(m_skin->Owner()) : Bounds();
}

void AnimationInstancing::Submit(DrawList& list) {
    // An index outside the list falls back to the skin's own material; if the chosen material is
    // empty, nothing is drawn.
    const bool hasVariant = m_variant >= 0 && m_variant < std::ssize(m_variants);
    const Ref<Material> look = hasVariant ? m_variants[m_variant] : m_skin->material;
    const ClipBlend blend = Blend();
    if (look) m_skin->SubmitPose(list, *look, &blend);
}

}  // namespace kavrel
