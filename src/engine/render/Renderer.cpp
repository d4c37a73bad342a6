#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/Compositor.h"

namespace engine {
namespace {

constexpr const char* kFlatVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inInk;
layout(location = 3) in vec3 inMode;
out vec2 uv;
out vec4 ink;
flat out vec3 mode;
void main() {
    gl_Position = position;
    uv = inUv;
    ink = inInk;
    mode = inMode;
})";

// `mode` is the vertex's edge and slot.
constexpr const char* kFlatFragmentShader = R"(
uniform sampler2D first, second, glyphs;
in vec2 uv;
in vec4 ink;
flat in vec3 mode;
out vec4 pixel;
void main() {
    vec4 texel = vec4(1.0);
#if PICTURES > 0
    texel = mode.z > -0.5 ? texture(first, uv) : texel;
#endif
#if PICTURES > 1
    texel = mode.z > 0.5 ? texture(second, uv) : texel;
#endif
#if GLYPHS
    texel = mode.x > 0.0 ? vec4(clamp(texture(glyphs, uv).r * mode.x + mode.y, 0.0, 1.0)) : texel;
#endif
    pixel = texel * ink;
})";

// A software rasteriser pays for each vector that it carries across a triangle, so the shares ride on the colours.
constexpr const char* kSolidVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec3 inLit;
layout(location = 3) in vec3 inShaded;
layout(location = 4) in vec2 shares;
out vec2 uv;
out vec4 lit, shaded;
void main() {
    gl_Position = position;
    uv = inUv;
    lit = vec4(inLit, shares.x);
    shaded = vec4(inShaded, shares.y);
})";

constexpr const char* kSolidFragmentShader = R"(
uniform sampler2D first;
uniform vec3 fogColor;
in vec2 uv;
in vec4 lit, shaded;
out vec4 pixel;
void main() {
    vec3 color = mix(shaded.rgb, lit.rgb, clamp(lit.a, 0.0, 1.0));
#if PICTURES > 0
    color *= texture(first, uv).rgb;
#endif
    pixel = vec4(mix(color, fogColor, clamp(shaded.a, 0.0, 1.0)), 1.0);
})";

constexpr int kGlyphUnit = Painter::Batch::kMaxPictures;

GLuint LinkProgram(bool solid, int pictures, bool glyphs) {
    const std::string head = fmt::format(
        "#version 300 es\n#define PICTURES {}\n#define GLYPHS {:d}\nprecision highp float;\n", pictures, glyphs);
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const char* body) {
        const GLuint shader = glCreateShader(stage);
        const char* source[] = {head.c_str(), body};
        glShaderSource(shader, 2, source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, solid ? kSolidVertexShader : kFlatVertexShader);
    attach(GL_FRAGMENT_SHADER, solid ? kSolidFragmentShader : kFlatFragmentShader);
    glLinkProgram(program);
    GLint linked = false;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw Error("the graphics driver refused a shader: {}", log);
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "second"), 1);
    glUniform1i(glGetUniformLocation(program, "glyphs"), kGlyphUnit);
    return program;
}

/// A buffer that is written anew for each frame, and takes new memory only when it must grow.
class Buffer {
public:
    explicit Buffer(GLenum target) : target(target) { glGenBuffers(1, &handle); }
    Buffer(const Buffer&) = delete;
    ~Buffer() { glDeleteBuffers(1, &handle); }

    void Bind() const { glBindBuffer(target, handle); }

    template <class T>
    void Write(const std::vector<T>& items) {
        if (items.empty()) return;
        Bind();
        if (items.size() > room) glBufferData(target, (room = items.capacity()) * sizeof(T), nullptr, GL_STREAM_DRAW);
        glBufferSubData(target, 0, items.size() * sizeof(T), items.data());
    }

private:
    GLenum target;
    GLuint handle = 0;
    size_t room = 0;
};

/// Vertices of one kind with their layout.
class VertexStream {
public:
    struct Attribute {
        int count;
        GLenum type;
        size_t offset;
    };

    VertexStream(const Buffer& indices, int stride, std::initializer_list<Attribute> attributes) {
        glGenVertexArrays(1, &array);
        Bind();
        vertices.Bind();
        indices.Bind();
        GLuint location = 0;
        for (const auto& [count, type, offset] : attributes) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
        }
    }
    VertexStream(const VertexStream&) = delete;
    ~VertexStream() { glDeleteVertexArrays(1, &array); }

    void Bind() const { glBindVertexArray(array); }

    Buffer vertices{GL_ARRAY_BUFFER};

private:
    GLuint array = 0;
};

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace

struct Renderer::State {
    using Flat = Painter::FlatVertex;
    using Solid = Painter::SolidVertex;

    void Run(const Painter::Batch& batch);

    Painter painter;
    Compositor compositor{painter};
    glm::ivec4 viewport{0};

    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    VertexStream flat{indices,
                      sizeof(Flat),
                      {{4, GL_FLOAT, offsetof(Flat, position)},
                       {2, GL_FLOAT, offsetof(Flat, uv)},
                       {4, GL_UNSIGNED_BYTE, offsetof(Flat, ink)},
                       {3, GL_FLOAT, offsetof(Flat, edge)}}};
    VertexStream solid{indices,
                       sizeof(Solid),
                       {{4, GL_FLOAT, offsetof(Solid, position)},
                        {2, GL_FLOAT, offsetof(Solid, uv)},
                        {4, GL_UNSIGNED_BYTE, offsetof(Solid, lit)},
                        {4, GL_UNSIGNED_BYTE, offsetof(Solid, shaded)},
                        {2, GL_FLOAT, offsetof(Solid, shares)}}};
    /// By the number of pictures; the flat ones then by whether there are glyphs too.
    GLuint flatPrograms[Painter::Batch::kMaxPictures + 1][2] = {};
    GLuint solidPrograms[2] = {};
};

void Renderer::State::Run(const Painter::Batch& batch) {
    const Vec2 origin(viewport.x, viewport.y), half = Vec2(viewport.z, viewport.w) / 2.0f;
    const glm::ivec2 from = glm::round(origin + (batch.clip.min + 1.0f) * half);
    const glm::ivec2 to = glm::round(origin + (batch.clip.max + 1.0f) * half);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    Switch(GL_SCISSOR_TEST, glm::ivec4(from, to - from) != viewport);
    Switch(GL_BLEND, batch.blend);
    Switch(GL_DEPTH_TEST, batch.depthTest);
    glDepthMask(batch.solid);
    if (batch.clearDepth) glClear(GL_DEPTH_BUFFER_BIT);

    const auto bind = [](int unit, const Texture* texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->handle : 0);
    };
    for (int unit = 0; const Texture* picture : batch.pictures) bind(unit++, picture);
    bind(kGlyphUnit, batch.glyphs);
    const GLuint program =
        batch.solid ? solidPrograms[batch.pictureCount] : flatPrograms[batch.pictureCount][batch.glyphs != nullptr];
    glUseProgram(program);
    if (batch.solid) glUniform3fv(glGetUniformLocation(program, "fogColor"), 1, &batch.fogColor.r);
    (batch.solid ? solid : flat).Bind();
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
}

Renderer::Renderer() : state(std::make_unique<State>()) {
    for (int pictures = 0; pictures <= Painter::Batch::kMaxPictures; ++pictures)
        for (bool glyphs : {false, true}) state->flatPrograms[pictures][glyphs] = LinkProgram(false, pictures, glyphs);
    for (int pictures : {0, 1}) state->solidPrograms[pictures] = LinkProgram(true, pictures, false);
}

Renderer::~Renderer() {
    Texture::ReleaseAll();
    for (const auto& programs : state->flatPrograms) std::ranges::for_each(programs, glDeleteProgram);
    std::ranges::for_each(state->solidPrograms, glDeleteProgram);
}

void Renderer::Draw(glm::ivec4 viewport) {
    Painter& painter = state->painter;
    // Before painting, which asks where the pictures are clear, and after it, for the letters that it has added.
    Texture::UploadAll();
    painter.Reset({viewport.z, viewport.w});
    state->compositor.PaintFrame();
    painter.Close();

    Texture::UploadAll();
    state->flat.vertices.Write(painter.flatVertices);
    state->solid.vertices.Write(painter.solidVertices);
    state->indices.Write(painter.indices);

    state->viewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    for (const Painter::Batch& batch : painter.batches) state->Run(batch);
}

std::vector<unsigned char> Renderer::ReadPixels() const {
    const glm::ivec4 viewport = state->viewport;
    const int stride = viewport.z * 4;
    std::vector<unsigned char> pixels(stride * viewport.w);
    glReadPixels(viewport.x, viewport.y, viewport.z, viewport.w, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int top = 0, bottom = viewport.w - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&pixels[top * stride], &pixels[(top + 1) * stride], &pixels[bottom * stride]);
    return pixels;
}

int Renderer::DrawCalls() const { return state->painter.batches.size(); }

}  // namespace engine
