/*
 * Turns one asset file into a linked GL program and feeds its uniforms. The file's includes are
 * first expanded into a single text, which is compiled twice, once per stage, with different
 * macros in front. Load keeps each finished program under its path and defines, so later calls
 * return the same object. After linking, the active uniforms are listed once, and the setters look
 * names up in that list. Setters write to whichever program is current, so Use comes before them.
 */
#include "platform/render/gl/Program.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "platform/assets/Assets.h"
#include "platform/base/Text.h"
#include "platform/render/gl/Context.h"

namespace kavrel::gl {
namespace {

namespace fs = std::filesystem;

/// Each file is included once, which also ends cycles.
void AppendSource(const fs::path& file, std::vector<fs::path>& seen, std::string& source) {
    // Paths are compared as spelled, which is why includes are normalised below: "a/../b.glsl" and
    // "b.glsl" count as one file.
    if (std::ranges::count(seen, file) > 0) return;
    seen.push_back(file);
    std::ifstream stream(file);
    if (!stream) throw DataError(fmt::format("Cannot read the shader {}", file.string()));
    for (std::string line; std::getline(stream, line);) {
        const std::vector<std::string_view> pieces = Split(line, '"');
        // Expansion happens before any preprocessing, so an include inside an `#ifdef` is expanded
        // regardless. A file first included under `#ifdef VERTEX` therefore reaches only that
        // stage, as later includes of it add nothing.
        if (pieces.size() == 3 && Trim(pieces[0]) == "#include") {
            AppendSource((file.parent_path() / pieces[1]).lexically_normal(), seen, source);
        } else {
            source += line + '\n';
        }
    }
}

void AttachStage(GLuint program, GLenum stage, std::string_view defines, const std::string& source,
                 std::string_view path) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    // A single `VARYING vec2 uv;` serves both stages, as an output of one and an input of the
    // other.
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n"
                                      : "#define FRAGMENT\n#define VARYING in\n";
    for (const std::string_view name : Split(defines, ' ')) {
        if (!name.empty()) text += fmt::format("#define {}\n", name);
    }
    text += source;

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char words[2048] = {};
    glGetShaderInfoLog(shader, sizeof words, nullptr, words);
    // Deleting an attached shader only marks it. GL frees it once the program lets go.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw DataError(fmt::format("{}: {}", path, words));
}

/// "uniform vec3 _A, _B[2];" names _A and _B, and "#define _Dissolve instanceValues.x" names _Dissolve.
void AddDeclaredNames(std::string_view line, std::vector<std::string>& names) {
    line = Trim(line.substr(0, line.find("//")));
    if (line.starts_with("#define _")) {
        const std::string_view rest = line.substr(std::string_view("#define ").size());
        names.emplace_back(rest.substr(0, rest.find_first_of(" \t(")));
        return;
    }
    if (!line.starts_with("uniform ")) return;
    const std::string_view declarators = line.substr(0, line.find(';'));
    // In "uniform vec3 _A, _B[2]" the first part's last word is _A, and the second loses its
    // bracket. With no blank left, `find_last_of` gives npos, npos + 1 wraps to 0, and the whole
    // part is the name.
    for (std::string_view part : Split(declarators, ',')) {
        part = Trim(part.substr(0, part.find('[')));
        names.emplace_back(Trim(part.substr(part.find_last_of(" \t") + 1)));
    }
}

Program::Uniform::Kind KindOf(GLenum type) {
    switch (type) {
        case GL_INT:
        case GL_BOOL: return Program::Uniform::Int;
        case GL_FLOAT: return Program::Uniform::Float;
        case GL_FLOAT_VEC2: return Program::Uniform::Vec2;
        case GL_FLOAT_VEC3: return Program::Uniform::Vec3;
        case GL_FLOAT_VEC4: return Program::Uniform::Vec4;
        case GL_SAMPLER_2D: return Program::Uniform::Sampler;
        // Matrices, among others, land here. The Vector4 setter skips them, while the Matrix4
        // setter never looks at the kind.
        default: return Program::Uniform::Other;
    }
}

}  // namespace

Program& Program::Load(std::string_view path, std::string_view defines) {
    struct Loaded {
        std::string path;
        std::string defines;
        std::unique_ptr<Program> program;
    };
    Context::Ensure();
    static std::vector<Loaded> loaded;
    for (const Loaded& entry : loaded) {
        // Defines are compared as text, so "A B" and "B A" make two programs.
        if (entry.path == path && entry.defines == defines) return *entry.program;
    }
    // A constructor that throws leaves no entry, so the next call tries again. The unique_ptr
    // keeps returned references valid when the vector grows.
    std::unique_ptr<Program> program(new Program(path, defines));
    return *loaded.emplace_back(Loaded{std::string(path), std::string(defines), std::move(program)}).program;
}

std::vector<std::string> Program::DeclaredNames(std::string_view path) {
    std::string source;
    std::vector<fs::path> seen;
    AppendSource(Assets::Locate(path).onDisk, seen, source);
    std::vector<std::string> names;
    // No conditionals are evaluated, so a name declared in both stage blocks is listed twice.
    for (const std::string_view line : Split(source, '\n')) AddDeclaredNames(line, names);
    return names;
}

Program::Program(std::string_view path, std::string_view defines) {
    std::string source;
    std::vector<fs::path> seen;
    AppendSource(Assets::Locate(path).onDisk, seen, source);

    m_id = glCreateProgram();
    AttachStage(m_id, GL_VERTEX_SHADER, defines, source, path);
    AttachStage(m_id, GL_FRAGMENT_SHADER, defines, source, path);
    glLinkProgram(m_id);
    GLint linked = 0;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char words[2048] = {};
        glGetProgramInfoLog(m_id, sizeof words, nullptr, words);
        throw DataError(fmt::format("{}: {}", path, words));
    }
    ListUniforms();
}

Program::~Program() {
    if (Context::Exists()) glDeleteProgram(m_id);
}

void Program::ListUniforms() {
    // `glUniform1i` below acts on the current program. Loading a new program therefore also
    // changes which one is in use.
    Use();
    GLint count = 0;
    glGetProgramiv(m_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0, nextUnit = 0; index < count; ++index) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_id, index, sizeof name, nullptr, &size, &type, name);
        const Uniform uniform{name, KindOf(type), glGetUniformLocation(m_id, name), nextUnit};
        // Uniforms inside blocks have no location and can't be set singly.
        if (uniform.location < 0) continue;
        // The unit sent here equals the one just stored. For a sampler, a vec4 and a sampler, the
        // samplers get units 0 and 1.
        if (uniform.kind == Uniform::Sampler) glUniform1i(uniform.location, nextUnit++);
        m_uniforms.push_back(uniform);
    }
}

void Program::Use() const { glUseProgram(m_id); }

const Program::Uniform* Program::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_uniforms, name, &Uniform::name);
    // The pointer leads into `m_uniforms`, which stays unchanged after construction, so it may be
    // kept as long as the program lives.
    return found == m_uniforms.end() ? nullptr : &*found;
}

void Program::Set(std::string_view name, const Matrix4& value) const {
    if (const Uniform* uniform = Find(name)) glUniformMatrix4fv(uniform->location, 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, Vector4 value) const {
    if (const Uniform* uniform = Find(name)) Set(*uniform, value);
}

void Program::Set(const Uniform& uniform, Vector4 value) {
    switch (uniform.kind) {
        case Uniform::Int: return glUniform1i(uniform.location, ToInt(value.x));
        case Uniform::Float: return glUniform1f(uniform.location, value.x);
        case Uniform::Vec2: return glUniform2fv(uniform.location, 1, &value.x);
        case Uniform::Vec3: return glUniform3fv(uniform.location, 1, &value.x);
        case Uniform::Vec4: return glUniform4fv(uniform.location, 1, &value.x);
        // Samplers keep the unit they were given at load.
        case Uniform::Sampler:
        case Uniform::Other: return;
    }
}

}  // namespace kavrel::gl
