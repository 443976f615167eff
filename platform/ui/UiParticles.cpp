/*
 * Replaces a graphic's finished mesh with one copy for each particle, scaled, turned, moved and
 * tinted in that order; without particles nothing is left.
 */
#include "platform/ui/UiParticles.h"

#include "platform/particles/ParticleSystem.h"

namespace kavrel {

void UiParticles::Wake() { m_system = Owner().GetComponent<ParticleSystem>(); }

void UiParticles::ModifyMesh(UiMesh& mesh) {
    // Copied first, because the mesh is cleared and refilled from it.
    m_stamp = mesh.vertices;
    mesh.vertices.clear();
    for (const Particle& particle : m_system->Particles()) {
        const Vector3 center = m_system->worldSpace ? Owner().ToLocal(particle.position) : particle.position;
        const Quaternion turn = AngleAxis(particle.rotation.z, kForward);
        const Vector3 scale = particle.size * m_system->sizeOverLife.Evaluate(particle.Age());
        const Color tint = particle.color * m_system->colorOverLife.Evaluate(particle.Age());
        for (UiVertex vertex : m_stamp) {
            // Depth is dropped after turning, so the copies stay flat on the canvas.
            vertex.position = Vector3(Vector2(center + turn * (vertex.position * scale)), 0);
            vertex.color = Color32::From(vertex.color.ToColor() * tint);
            mesh.vertices.push_back(vertex);
        }
    }
}

}  // namespace kavrel
