#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace kavrel::gl {

/// A linked shader. One file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, and may
/// `#include "name.glsl"` from its own folder. The version and precision lines are added for it.
class Program {
public:
    struct Uniform {
        enum Kind { Int, Float, Vec2, Vec3, Vec4, Sampler, Other };
        std::string name;
        Kind kind;
        int location;
        int textureUnit;  ///< Samplers get theirs in the order of this list, from 0.
    };

    /// Compiles the asset file, such as "shaders/lit.glsl", at the first call and keeps it. `defines` are
    /// names separated by spaces. Throws a DataError with the compiler's words.
    static Program& Load(std::string_view path, std::string_view defines = {});
    /// What the file and its includes declare, read from their text with no GL: each uniform, and each
    /// per-instance value that a `#define _Name` stands for. Under any defines.
    static std::vector<std::string> DeclaredNames(std::string_view path);
    Program(const Program&) = delete;
    ~Program();

    void Use() const;
    std::span<const Uniform> Uniforms() const { return m_uniforms; }
    /// Null when the shader has no use for it.
    const Uniform* Find(std::string_view name) const;

    /// These need the program in use, and ignore a name that it lacks.
    void Set(std::string_view name, const Matrix4& value) const;
    void Set(std::string_view name, Vector4 value) const;
    void Set(std::string_view name, Color value) const { Set(name, Vector4(value)); }
    void Set(std::string_view name, Vector2 value) const { Set(name, Vector4(value, 0, 0)); }
    void Set(std::string_view name, float value) const { Set(name, Vector4(value, 0, 0, 0)); }
    /// Takes as many components as the uniform has.
    static void Set(const Uniform& uniform, Vector4 value);

private:
    Program(std::string_view path, std::string_view defines);
    void ListUniforms();

    unsigned m_id = 0;
    std::vector<Uniform> m_uniforms;
};

}  // namespace kavrel::gl
