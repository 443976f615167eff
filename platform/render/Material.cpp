/*
 * Keeps named shader values, sums a material up for batching, and binds it for drawing. The
 * setters only store a value and mark the set as changed; Summary() rebuilds its digest when next
 * asked, holding the per-instance values apart and hashing the rest into the batch key. Use()
 * takes the cached program of a variant and fills each of its uniforms from the material, else
 * from the global values, else from a default. A PropertyBlock later lays one renderer's own
 * numbers and colour over those in the digest.
 */
#include "platform/render/Material.h"

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/render/Rendering.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Program.h"

namespace kavrel {
namespace {

template <class V>
using Named = std::vector<std::pair<NameId, V>>;

// Overwriting in place keeps one entry per name, in the order of first setting. Summary() hashes
// in that order.
template <class V>
void Put(Named<V>& list, NameId name, V value) {
    const auto found = std::ranges::find(list, name, &Named<V>::value_type::first);
    if (found == list.end()) {
        list.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

template <class V>
std::optional<V> Take(const Named<V>& list, NameId name) {
    const auto found = std::ranges::find(list, name, &Named<V>::value_type::first);
    return found == list.end() ? std::nullopt : std::optional(found->second);
}

/// A colour, a number, or up to four numbers.
void ReadValue(const Json& json, Vector4& value) {
    // What the JSON leaves out comes from here: 0.5 reads as (0.5, 0, 0, 1), and [1, 0, 0] as (1,
    // 0, 0, 1), which is opaque when taken as a colour.
    value = {0, 0, 0, 1};
    if (json.IsString()) {
        value = Vector4(FromJson<Color>(json));
    } else if (json.IsNumber()) {
        value.x = json.AsFloat();
    } else {
        // The size is checked before anything is written, as the loop would otherwise index past
        // the fourth component.
        if (json.AsArray().size() > 4) throw DataError("expected at most 4 numbers");
        for (int i = 0; const Json& number : json.AsArray()) value[i++] = number.AsFloat();
    }
}

void ReadValue(const Json& json, Ref<Texture>& texture) { ReadJson(json, texture); }

// The index serves both `PropertyBlock::m_numbers` and `InstanceValues::numbers`, so all three
// must keep the same order: "_TimeOffset" gives 1, the y of `numbers`.
std::optional<size_t> InstanceNumber(NameId name) {
    const auto found = std::ranges::find(InstanceValues::kNumbers, name);
    if (found == InstanceValues::kNumbers.end()) return std::nullopt;
    return found - InstanceValues::kNumbers.begin();
}

/// By the shader's file, since tests may write one anew under the same name.
const std::vector<NameId>& DeclaredNamesOf(std::string_view shader) {
    // The result refers into this vector, which grows with each new shader and may then move its
    // entries. Use it before asking about another shader.
    static std::vector<std::pair<std::string, std::vector<NameId>>> known;
    const std::string file = Assets::Locate(shader).onDisk.string();
    const auto found = std::ranges::find(known, file, &decltype(known)::value_type::first);
    if (found != known.end()) return found->second;
    std::vector<NameId> names;
    for (const std::string& name : gl::Program::DeclaredNames(shader)) names.emplace_back(name);
    return known.emplace_back(file, std::move(names)).second;
}

// 64-bit FNV-1a: each byte is mixed in before the multiplication, so the order of the calls
// counts.
struct Hasher {
    uint64_t hash = 14695981039346656037u;

    void Add(std::string_view bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and
        // would flip the upper bits of the hash too.
        for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211u;
    }
    // Hashes the values as they lie in memory. A string has to go through Add() instead, or its
    // pointer would be hashed rather than its text.
    template <class... T>
    void AddBytes(const T&... values) {
        (Add({reinterpret_cast<const char*>(&values), sizeof values}), ...);
    }
};

}  // namespace

// Reading merges into the list: a name that is already there gets the new value, and names absent
// from the JSON stay.
template <class V>
struct Codec<std::vector<std::pair<NameId, V>>> {
    static void Read(const Json& json, Named<V>& list, const ReadContext&) {
        for (const auto& member : json.AsObject()) {
            V value{};
            Within(member.first, [&] { ReadValue(member.second, value); });
            Put(list, member.first, value);
        }
    }
    /// Only the hashes of the names are kept.
    static Json Write(const Named<V>&) { return Json::Object(); }
};

void ShaderValues::SetVector(NameId name, Vector4 value) {
    Put(m_values, name, value);
    m_changed = true;
}

void ShaderValues::SetTexture(NameId name, Ref<Texture> texture) {
    Put(m_textures, name, texture);
    m_changed = true;
}

// A scale of (2, 3) for "_MainTex" is stored as "_MainTex_ST" = (2, 3, 0, 0).
void ShaderValues::SetTextureScale(std::string_view name, Vector2 scale) {
    SetVector(std::string(name) + "_ST", {scale, 0, 0});
}

// A texture set to null and one never set both give null, so Use() turns to the global texture in
// either case.
Ref<Texture> ShaderValues::GetTexture(NameId name) const { return Take(m_textures, name).value_or(nullptr); }
std::optional<Vector4> ShaderValues::Find(NameId name) const { return Take(m_values, name); }

void PropertyBlock::SetFloat(NameId name, float value) {
    const std::optional<size_t> index = InstanceNumber(name);
    if (!index) throw std::invalid_argument("this number cannot be set for one renderer");
    m_numbers[*index] = value;
}

void PropertyBlock::SetColor(NameId name, Color value) {
    if (name != InstanceValues::kColor)
        throw std::invalid_argument("this colour cannot be set for one renderer");
    m_color = value;
}

// An unknown name gives nullopt here, just like a number that was not set, where SetFloat()
// throws.
std::optional<float> PropertyBlock::FindFloat(NameId name) const {
    const std::optional<size_t> index = InstanceNumber(name);
    return index ? m_numbers[*index] : std::nullopt;
}

// Only what was set replaces its counterpart: a block with just "_Dissolve" at 0.3 turns the
// numbers (1, 0, 1, 1) into (0.3, 0, 1, 1).
InstanceValues PropertyBlock::Over(InstanceValues values) const {
    values.color = m_color.value_or(values.color);
    for (int i = 0; i < 4; ++i) values.numbers[i] = m_numbers[i].value_or(values.numbers[i]);
    return values;
}

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::m_shader)
        .Field("defines", &Material::m_defines)
        .Field("blend", &Material::m_blend)
        .Field("cull", &Material::m_cull)
        .Field("depthTest", &Material::m_depthTest)
        .Field("sorted", &Material::m_sorted)
        .Field("repeat", &Material::m_repeat)
        .Field("queue", &Material::m_queue)
        .Field("properties", &Material::m_values)
        .Field("textures", &Material::m_textures);
}

void Material::OnLoaded() { Assets::Locate(m_shader); }

void Material::CopyFrom(const Material& other) {
    if (&other == this) return;
    CopyFields(other, *this);
    // A program is picked by shader, defines and blending, which now match those of `other`, so
    // its cache can be taken over. The digest is rebuilt instead.
    m_programs = other.m_programs;
    m_changed = true;
}

void Material::Require(std::span<const ShaderProperty> needed, std::string_view user) const {
    // A list is known by the address of its first element, so it should be one that lives as long
    // as the program. A material without a shader returns before the list is marked, and can still
    // be checked later.
    if (needed.empty() || m_shader.empty() || std::ranges::count(m_checked, needed.data())) return;
    m_checked.push_back(needed.data());
    const std::vector<NameId>& declared = DeclaredNamesOf(m_shader);
    for (const ShaderProperty& property : needed) {
        if (property == InstanceValues::kColor || std::ranges::count(declared, NameId(property))) continue;
        Log::Error("{}: the shader {} of {} has no property \"{}\"", user, m_shader, Path(), property.name);
    }
}

// A queue set on the material wins. Otherwise opaque gives 2000, additive 3100 and other blending
// 3000, so additive things come last.
int Material::Queue() const {
    if (m_blend == gl::Blend::Opaque) return m_queue.value_or(kOpaqueQueue);
    return m_queue.value_or(m_blend == gl::Blend::Additive ? kBlendedQueue + 100 : kBlendedQueue);
}

const Material::Digest& Material::Summary() const {
    if (!std::exchange(m_changed, false)) return m_digest;
    // Starting afresh returns instance values that are no longer listed to their defaults.
    m_digest = {};
    Hasher hasher;
    hasher.Add(m_shader);
    hasher.Add(m_defines);
    // Queue() is hashed rather than m_queue, so an opaque material with an explicit 2000 can share
    // a draw call with one that leaves it unset.
    hasher.AddBytes(m_blend, m_cull, m_depthTest, m_repeat, Queue());
    for (const auto& [name, texture] : m_textures) hasher.AddBytes(name, texture);
    for (const auto& [name, value] : m_values) {
        if (name == InstanceValues::kColor) {
            // Kept out of the hash: materials that differ only in these get equal keys, and the
            // values travel with each instance.
            m_digest.instanced.color = Color(value);
        } else if (const std::optional<size_t> index = InstanceNumber(name)) {
            m_digest.instanced.numbers[static_cast<int>(*index)] = value.x;
        } else {
            hasher.AddBytes(name, value);
        }
    }
    m_digest.batchKey = hasher.hash;
    return m_digest;
}

// The variant's bits are the index into the cache: kSkinned | kDissolving is 5 and adds " SKINNED
// DISSOLVING". Anything above 7 makes at() throw. BLENDED needs no bit, since it depends on the
// material alone.
const gl::Program& Material::ProgramFor(unsigned variant) const {
    // A reference to the slot, so that the assignment at the end fills the cache.
    const gl::Program*& program = m_programs.at(variant);
    if (program) return *program;
    std::string defines = m_defines;
    if (variant & kSkinned) defines += " SKINNED";
    if (variant & kTwoJoints) defines += " TWO_JOINTS";
    if (variant & kDissolving) defines += " DISSOLVING";
    if (m_blend != gl::Blend::Opaque) defines += " BLENDED";
    return *(program = &gl::Program::Load(m_shader, defines));
}

const gl::Program& Material::Use(unsigned variant, bool mirrored) const {
    const gl::Program& program = ProgramFor(variant);
    const ShaderValues& globals = World::Get<Rendering>().globals;
    // Has to come before the loop, since uniforms are set on the program in use.
    program.Use();
    for (const gl::Program::Uniform& uniform : program.Uniforms()) {
        const NameId name = uniform.name;
        if (uniform.kind == gl::Program::Uniform::Sampler) {
            const Ref<Texture> texture = GetTexture(name) ? GetTexture(name) : globals.GetTexture(name);
            (texture ? texture->Gpu() : gl::Texture::White())
                .Bind(uniform.textureUnit, m_repeat ? gl::Wrap::Repeat : gl::Wrap::Clamp);
        } else {
            // An unset scale means that the texture repeats once. Zero would make the whole
            // surface read a single point of it.
            const Vector4 unset = uniform.name.ends_with("_ST") ? Vector4(1, 1, 0, 0) : Vector4(0);
            gl::Program::Set(uniform, Find(name).value_or(globals.Find(name).value_or(unset)));
        }
    }
    gl::State{m_blend, m_cull, m_depthTest, m_blend == gl::Blend::Opaque, mirrored}.Apply();
    return program;
}

}  // namespace kavrel
