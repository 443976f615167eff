#pragma once

#include "platform/base/Curve.h"
#include "platform/render/Renderer.h"

namespace kavrel {

/// Lies in its system's space. One made by hand stays until it is replaced.
struct Particle {
    Vector3 position{};
    Vector3 velocity{};
    Vector3 size = kOne;
    Vector3 rotation{};  ///< Euler angles; a billboard uses z alone.
    Vector3 spin{};
    Color color = kWhite;
    float startLifetime = 1e9f;
    float remainingLifetime = 1e9f;
    /// Above 1 when it is emitted, which leaves 0 and 1 as marks.
    uint32_t randomSeed = 0;

    /// From 0 at birth to 1 at death.
    float Age() const { return 1 - InverseLerp(0, startLifetime, remainingLifetime); }
};

/// Emits, moves and draws particles. It costs nothing while it has none and makes none. A pair of numbers is
/// a range to draw from; docs/rendering.md explains the fields.
class ParticleSystem final : public Renderer {
public:
    enum class Shape { Point, Sphere, Hemisphere, Cone, Circle, Box };
    enum class Mode { Billboard, Stretched, Flat, Mesh };
    enum class Children { Too, Not };

    struct Burst {
        static void Describe(Type<Burst>& type);
        float time = 0;
        int count = 0;
    };

    static void Describe(Type<ParticleSystem>& type);
    Bounds WorldBounds() const override;

    /// Starts from the beginning, unless it is looping already. Does nothing on an inactive object.
    void Play(Children children = Children::Too);
    /// Emits no more; the particles live out their time.
    void Stop(Children children = Children::Too);
    void Clear(Children children = Children::Too);
    /// From `Play` until `Stop`, or until its last particle has died.
    bool IsPlaying() const { return m_emitting || (!m_stopped && !m_particles.empty()); }

    void Emit(int count);
    /// One particle at this point of the system's space, with these Euler angles.
    void Emit(Vector3 position, Vector3 angles);
    /// May be changed in place. Valid until the next emission or frame.
    std::span<Particle> Particles() { return m_particles; }
    void SetParticles(std::span<const Particle> particles);

    bool playOnEnable = true;
    bool loop = false;
    bool realTime = false;
    bool worldSpace = false;
    float delay = 0;
    float duration = 0.1f;
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;

    Shape shape = Shape::Sphere;
    Vector3 direction = kForward;
    float radius = 0;
    float angle = 25;
    Vector3 box = kOne;

    Vector2 lifetime{1};
    Vector2 speed{0};
    Vector2 size{1};
    Vector3 proportions = kOne;
    Vector2 rotation{0};
    Vector2 spin{0};
    std::vector<Color> colors{kWhite};

    float gravity = 0;
    float drag = 0;
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife;

    Mode mode = Mode::Billboard;
    float stretch = 0.05f;
    Ref<Mesh> mesh;
    /// 1 on an axis mirrors the particles in it, so that lettering still reads in a mirrored picture.
    Vector3 flip{};

private:
    friend class ParticleSimulation;

    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;

    template <class F>
    void ForSelfAnd(Children children, F&& act);
    void Awaken();
    /// False once there is nothing left to simulate.
    bool Simulate();
    void Move(float seconds);
    void RunEmitter(float seconds);
    void EmitBursts(float from, float to);
    Ray DrawStart();
    Particle NewParticle();
    Matrix4 MatrixOf(const Particle& particle, float growth, const View& view) const;

    std::vector<Particle> m_particles;
    float m_time = 0;
    float m_owed = 0;
    bool m_emitting = false;
    bool m_stopped = false;
    bool m_awake = false;
};

}  // namespace kavrel
