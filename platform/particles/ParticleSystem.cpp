/*
 * Runs particle systems from emission to drawing. Playing or emitting puts a system on the
 * simulation's awake list, which steps it after the frame's updates until it neither emits nor
 * holds particles. A step first moves the living particles, then lets the emitter turn elapsed
 * time into bursts and a steady stream. Drawing reads the same particle list and builds one matrix
 * per particle for the view at hand. Positions and velocities are in the owner's space, or in the
 * world's when `worldSpace` is set.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/base/Random.h"
#include "platform/render/Mesh.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Time.h"
#include "platform/scene/Type.h"

namespace kavrel {

/// Steps the systems that are awake, once everything that carries them has moved.
class ParticleSimulation final : public System {
public:
    std::vector<Ref<ParticleSystem>> awake;
    // All systems draw from this one source, so the order in which they emit affects what each of
    // them gets.
    RandomSource random{World::Settings().seed};

private:
    void AfterUpdate() override {
        // `m_awake` stays true while `Simulate` runs, so an emission inside it cannot append to
        // the list being filtered here. A system that has been destroyed reads as null and is
        // dropped.
        std::erase_if(awake, [](Ref<ParticleSystem> system) {
            return !system || !(system->m_awake = system->Simulate());
        });
    }
};

namespace {

constexpr float kGravity = 9.81f;

RandomSource& Dice() { return World::Get<ParticleSimulation>().random; }
float Pick(Vector2 range) { return Dice().Range(range.x, range.y); }

}  // namespace

void ParticleSystem::Burst::Describe(Type<Burst>& type) {
    type.Field("time", &Burst::time).Field("count", &Burst::count);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>()
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("realTime", &Self::realTime)
        .Field("worldSpace", &Self::worldSpace)
        .Field("delay", &Self::delay)
        .Field("duration", &Self::duration)
        .Field("rate", &Self::rate)
        .Field("bursts", &Self::bursts)
        .Setter<int>("burst",
                     [](Self& self, int count) {
                         // Appends to whatever `bursts` already holds, with the burst at time 0.
                         self.bursts.push_back({0, count});
                     })
        .Field("maxParticles", &Self::maxParticles)
        .Field("shape", &Self::shape)
        .Field("direction", &Self::direction)
        .Field("radius", &Self::radius)
        .Field("angle", &Self::angle)
        .Field("box", &Self::box)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("proportions", &Self::proportions)
        .Field("rotation", &Self::rotation)
        .Field("spin", &Self::spin)
        .Field("colors", &Self::colors)
        .Setter<Color>("color", [](Self& self, Color color) { self.colors = {color}; })
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("sizeOverLife", &Self::sizeOverLife)
        .Field("colorOverLife", &Self::colorOverLife)
        .Field("mode", &Self::mode)
        .Field("stretch", &Self::stretch)
        .Field("mesh", &Self::mesh)
        .Field("flip", &Self::flip)
        .Method("Play", [](Self& self) { self.Play(); })
        .Method("Stop", [](Self& self) { self.Stop(); });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Children are left out, so each system's own `playOnEnable` decides for it.
    if (playOnEnable) Play(Children::Not);
}

// With no emission and no particles left, the next `Simulate` returns false and the system leaves
// the awake list.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(Children::Not);
    Clear(Children::Not);
}

template <class F>
void ParticleSystem::ForSelfAnd(Children children, F&& act) {
    if (children == Children::Not) return act(*this);
    Owner().Walk([&](SceneObject& object) { object.Notify<ParticleSystem>(act); }, Inactive::Skip);
}

void ParticleSystem::Play(Children children) {
    ForSelfAnd(children, [](ParticleSystem& system) {
        // A one-shot that is still emitting does restart. Particles already in the air are kept
        // either way.
        if (!system.IsActiveAndEnabled() || (system.loop && system.m_emitting)) return;
        system.m_time = 0;
        // The first particle of a stream comes at once.
        system.m_owed = system.rate > 0 ? 1 : 0;
        system.m_emitting = true;
        system.m_stopped = false;
        system.Awaken();
    });
}

void ParticleSystem::Stop(Children children) {
    // `m_stopped` sets this apart from an emitter that ran out by itself: that one still counts as
    // playing until its last particle dies.
    ForSelfAnd(children, [](ParticleSystem& system) {
        system.m_emitting = false;
        system.m_stopped = true;
    });
}

void ParticleSystem::Clear(Children children) {
    ForSelfAnd(children, [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Awaken() {
    // The flag keeps a system from being listed twice, which would step it twice a frame.
    if (!std::exchange(m_awake, true)) World::Get<ParticleSimulation>().awake.emplace_back(this);
}

void ParticleSystem::Emit(int count) {
    // Particles beyond `maxParticles` are dropped, not queued, and a count of zero or less adds
    // none.
    for (; count > 0 && std::ssize(m_particles) < maxParticles; --count) m_particles.push_back(NewParticle());
    Awaken();
}

void ParticleSystem::Emit(Vector3 position, Vector3 angles) {
    const size_t index = m_particles.size();
    Emit(1);
    // The system was full, so there is no new particle to place. Otherwise speed, colour, lifetime
    // and the rest stay as drawn.
    if (m_particles.size() == index) return;
    m_particles[index].position = position;
    m_particles[index].rotation = angles;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // The span may be the system's own list, edited through `Particles`. Assigning a vector from
    // its own elements is not allowed, so in that case the list is just cut to the new length.
    // `maxParticles` is not applied here.
    if (particles.data() != m_particles.data()) m_particles.assign(particles.begin(), particles.end());
    m_particles.resize(particles.size());
    Awaken();
}

bool ParticleSystem::Simulate() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Moving comes first, so that particles born in this step are not aged by it.
    Move(seconds);
    if (m_emitting) RunEmitter(seconds);
    return m_emitting || !m_particles.empty();
}

void ParticleSystem::Move(float seconds) {
    Vector3 fall = kUp * (-kGravity * gravity * seconds);
    // Turned into the owner's space, so that particles still fall towards the world's down when
    // the owner is tilted.
    if (!worldSpace && gravity != 0) fall = Inverse(Owner().Rotation()) * fall;
    // Dividing keeps the factor between 0 and 1 for any step when drag is not negative, so a long
    // frame cannot reverse the motion. Drag 2 over 0.5 s gives 1 / (1 + 1), half the speed.
    const float kept = 1 / (1 + drag * seconds);
    for (Particle& particle : m_particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& burst : bursts) {
        // The end is excluded because the next step begins there: a burst on the boundary fires
        // once. A step of zero length fires none.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

// Times here count from the end of the delay, so `from` is negative while the delay runs out.
void ParticleSystem::RunEmitter(float seconds) {
    const float from = m_time - delay;
    m_time += seconds;
    const float to = m_time - delay;
    if (to <= 0) return;

    EmitBursts(from, to);
    // Counts just the part of the step in which the stream runs. At rate 4 and duration 0.5, a
    // one-shot's step from 0.25 to 0.75 covers 0.25 s and owes 1 particle.
    m_owed += rate * std::max((loop ? to : std::min(to, duration)) - std::max(from, 0.f), 0.f);
    Emit(ToInt(m_owed));
    // The fraction carries over, so low rates work at high frame rates. Whole particles are
    // written off even if the system was full, and do not pour out later.
    m_owed -= std::floor(m_owed);

    if (to < duration) return;
    if (loop) {
        // The delay is not repeated between rounds. With delay 1, duration 2 and `to` at 2.5, the
        // time becomes 1.5 and the bursts in the new round's first 0.5 s fire below. The lower
        // limit keeps a zero duration from being the divisor.
        m_time = delay + Repeat(to, std::max(duration, 1e-3f));
        EmitBursts(0, m_time - delay);
    } else {
        // A burst may lie beyond `duration`; the emitter stays on until the last one has fired.
        m_emitting = std::ranges::any_of(bursts, [to](const Burst& burst) { return burst.time >= to; });
    }
}

/// A point of the shape and the way out of it, with +z standing for `direction`.
Ray ParticleSystem::DrawStart() {
    const Vector3 inBall = Dice().InUnitSphere();
    const Vector2 inDisc = Dice().InUnitCircle();
    switch (shape) {
        case Shape::Point: break;
        case Shape::Sphere: return {inBall * radius, Normalized(inBall)};
        case Shape::Hemisphere: {
            // Folds the rear half of the ball onto the front.
            const Vector3 ahead(inBall.x, inBall.y, std::abs(inBall.z));
            return {ahead * radius, Normalized(ahead)};
        }
        case Shape::Cone: {
            // The further from the axis a particle starts, the more it leans outwards. With
            // `angle` 25, one from the centre flies straight and one from halfway to the rim leans
            // 12.5 degrees. Since the lean comes from the draw and not from `radius`, a cone of
            // radius 0 still spreads.
            const float tilt = angle * kDegToRad * Length(inDisc);
            return {{inDisc * radius, 0}, {Normalized(inDisc) * std::sin(tilt), std::cos(tilt)}};
        }
        case Shape::Circle: return {{Normalized(inDisc) * radius, 0}, {Normalized(inDisc), 0}};
        case Shape::Box: return {(Vector3{Dice().Value(), Dice().Value(), Dice().Value()} - 0.5f) * box};
    }
    return {};
}

Particle ParticleSystem::NewParticle() {
    const Ray start = DrawStart();
    const Quaternion aim = FromToRotation(kForward, direction);
    // Fills `position` and `velocity` by their order in `Particle`. A box keeps to the owner's
    // axes whatever `direction` is, while the other shapes turn with it.
    Particle particle{shape == Shape::Box ? start.origin : aim * start.origin,
                      aim * start.direction * Pick(speed)};
    particle.size = proportions * Pick(size);
    // A mesh turns about all three axes, the other modes about z alone.
    for (int axis = mode == Mode::Mesh ? 0 : 2; axis < 3; ++axis) {
        particle.rotation[axis] = Pick(rotation);
        particle.spin[axis] = Pick(spin);
    }
    // `MatrixOf` leaves out the owner's rotation for particles in world space, so it has to be
    // included here for them.
    if (mode == Mode::Flat)
        particle.rotation =
            EulerAngles((worldSpace ? Owner().Rotation() : kNoRotation) * aim * Euler(particle.rotation));
    if (!colors.empty()) particle.color = colors[Dice().Range(0, static_cast<int>(colors.size()))];
    particle.startLifetime = particle.remainingLifetime = Pick(lifetime);
    // Setting this bit keeps the seed at 2 or above: a draw of 0 becomes 2, and 1 becomes 3.
    particle.randomSeed = static_cast<uint32_t>(Dice().Bits()) | 2;
    if (worldSpace) {
        particle.position = Owner().ToWorld(particle.position);
        // The 0 keeps the owner's position out of the velocity, while its rotation and scale still
        // apply.
        particle.velocity = Owner().WorldMatrix() * Vector4(particle.velocity, 0);
    }
    return particle;
}

Bounds ParticleSystem::WorldBounds() const {
    // Without particles the corners below would stay at infinity, so the bounds shrink to the
    // owner's position.
    if (m_particles.empty()) return {Owner().Position()};
    Vector3 min(kInfinity);
    Vector3 max(-kInfinity);
    float largest = 0;
    for (const Particle& particle : m_particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        largest = std::max(largest, Length(particle.size) + Length(particle.velocity) * stretch);
    }
    float growth = 1;
    for (const Curve::Key& key : sizeOverLife.Keys()) growth = std::max(growth, key.value);
    Bounds bounds = Bounds::FromCorners(min, max);
    if (!worldSpace) bounds = bounds.Transformed(Owner().WorldMatrix());
    // A generous margin, as the positions are centres: it takes the largest particle at the
    // highest key of the size curve, and never less than its full size.
    bounds.size += 2 * largest * growth * Length(Owner().WorldScale());
    return bounds;
}

Matrix4 ParticleSystem::MatrixOf(const Particle& particle, float growth, const View& view) const {
    const Vector3 position = worldSpace ? particle.position : Owner().ToWorld(particle.position);
    const Quaternion space = worldSpace ? kNoRotation : Owner().Rotation();
    // `flip` alone decides on mirroring: 0 gives 1 and 1 gives -1. The owner's scale counts by its
    // absolute value, so a mirrored owner does not mirror the picture on the particles.
    Vector3 scale = particle.size * growth * glm::abs(Owner().WorldScale()) * (1.f - 2.f * glm::round(flip));
    if (mode == Mode::Billboard) {
        return PoseMatrix(position, view.rotation * AngleAxis(particle.rotation.z, kForward), scale);
    }
    if (mode != Mode::Stretched) return PoseMatrix(position, space * Euler(particle.rotation), scale);

    // The texture's up lies along the motion, and the quad turns about that to face the camera.
    const Vector3 velocity = space * particle.velocity;
    // A particle that hardly moves has no direction to normalize, so it takes the camera's up.
    const Vector3 along = SqrLength(velocity) > 1e-8f ? Normalized(velocity) : view.rotation * kUp;
    const Vector3 away = position - view.position;
    scale.y += Length(velocity) * stretch;
    // Removing the part of `away` that lies along the motion leaves a forward at right angles to
    // it.
    return PoseMatrix(position, LookRotation(away - along * Dot(away, along), along), scale);
}

void ParticleSystem::Submit(DrawList& list) {
    if (!material) return;
    // Mesh mode without a mesh falls back to the quad.
    Mesh& shown = mode == Mode::Mesh && mesh ? *mesh : World::Get<Rendering>().Quad();
    const InstanceValues shared = block.Over(material->Instanced());
    for (const Particle& particle : m_particles) {
        const float age = particle.Age();
        const Color color = shared.color * particle.color * colorOverLife.Evaluate(age);
        list.Add(shown, *material, MatrixOf(particle, sizeOverLife.Evaluate(age), list.GetView()),
                 {color, shared.numbers});
    }
}

}  // namespace kavrel
