#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/assets/Asset.h"
#include "platform/base/NameId.h"
#include "platform/render/gl/Objects.h"

namespace kavrel {

class Texture;
namespace gl {
class Program;
}

/// A value that the game's code gives shaders, by its name in them.
struct ShaderProperty {
    std::string_view name;

    constexpr operator NameId() const { return name; }
};

/// Values for shaders, by the names of their uniforms. One that was never set reads as zero, or as white.
class ShaderValues {
public:
    void SetFloat(NameId name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(NameId name, Color value) { SetVector(name, Vector4(value)); }
    void SetVector(NameId name, Vector4 value);
    void SetTexture(NameId name, Ref<Texture> texture);
    /// How often the texture repeats, which the shader reads as `<name>_ST`.
    void SetTextureScale(std::string_view name, Vector2 scale);

    float GetFloat(NameId name) const { return GetVector(name).x; }
    Color GetColor(NameId name) const { return Color(GetVector(name)); }
    Vector4 GetVector(NameId name) const { return Find(name).value_or(Vector4(0)); }
    Ref<Texture> GetTexture(NameId name) const;
    std::optional<Vector4> Find(NameId name) const;

protected:
    std::vector<std::pair<NameId, Vector4>> m_values;
    std::vector<std::pair<NameId, Ref<Texture>>> m_textures;
    mutable bool m_changed = true;
};

/// The properties that may differ between the things in one draw call: _Color, _Dissolve, _TimeOffset,
/// _AnimSpeed and _LoopNum.
struct InstanceValues {
    static constexpr NameId kColor = "_Color";
    static constexpr std::array<NameId, 4> kNumbers{"_Dissolve", "_TimeOffset", "_AnimSpeed", "_LoopNum"};

    Color color = kWhite;
    Vector4 numbers{1, 0, 1, 1};
};

/// One renderer's own InstanceValues, in place of its material's. Any other name throws
/// std::invalid_argument.
class PropertyBlock {
public:
    void SetFloat(NameId name, float value);
    void SetColor(NameId name, Color value);
    std::optional<float> FindFloat(NameId name) const;
    InstanceValues Over(InstanceValues values) const;

private:
    std::optional<Color> m_color;
    std::array<std::optional<float>, 4> m_numbers;
};

/// A shader with its values and its way of blending. Materials that differ only in their InstanceValues are
/// drawn together.
class Material final : public Asset, public ShaderValues {
public:
    /// Shaders are compiled once for each combination of these.
    enum Variant : unsigned { kSkinned = 1, kTwoJoints = 2, kDissolving = 4 };
    /// Lower queues are drawn first.
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kSkyQueue = 2500;
    static constexpr int kBlendedQueue = 3000;

    static void Describe(Type<Material>& type);
    /// `Assets::Copy` makes a new material; this changes one.
    void CopyFrom(const Material& other);

    using ShaderValues::GetColor;
    using ShaderValues::SetColor;
    Color GetColor() const { return Instanced().color; }
    void SetColor(Color color) { SetColor(InstanceValues::kColor, color); }

    /// Logs an error for each of `needed` that the shader does not declare, naming `user`. Each list is
    /// checked once. `_Color` goes to every shader.
    void Require(std::span<const ShaderProperty> needed, std::string_view user) const;

    /// Binds the program, its values (the material's, else the global ones), its textures and the state.
    const gl::Program& Use(unsigned variant = 0, bool mirrored = false) const;

    int Queue() const;
    /// Has to be drawn from far to near.
    bool IsSorted() const { return m_blend == gl::Blend::Alpha && m_sorted; }
    const InstanceValues& Instanced() const { return Summary().instanced; }
    /// Equal for materials that can share a draw call.
    uint64_t BatchKey() const { return Summary().batchKey; }

private:
    struct Digest {
        InstanceValues instanced;
        uint64_t batchKey = 0;
    };

    void OnLoaded() override;
    const Digest& Summary() const;
    const gl::Program& ProgramFor(unsigned variant) const;

    std::string m_shader;
    std::string m_defines;
    gl::Blend m_blend = gl::Blend::Opaque;
    gl::Cull m_cull = gl::Cull::Back;
    bool m_depthTest = true;
    bool m_sorted = true;
    bool m_repeat = false;
    std::optional<int> m_queue;
    mutable Digest m_digest;
    mutable std::array<const gl::Program*, 8> m_programs{};
    mutable std::vector<const ShaderProperty*> m_checked;
};

}  // namespace kavrel
