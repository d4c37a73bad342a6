/*
 * Turns the painter's batches into OpenGL ES calls. For a frame, Draw has the compositor fill the
 * painter, Begin copies the vertices and indices into buffers and sets the fixed state, and Run
 * then draws each batch with a program picked by its kind and number of textures. The stencil
 * keeps covered batches out of a rectangle that MarkCover has marked beforehand. WarmUp sends
 * single triangles down the same path, one combination for each call, ahead of the real drawing.
 * Everything here needs the context to be current, from the constructor to the destructor.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/Compositor.h"

namespace engine {
namespace {

// Positions arrive in clip space already, so nothing is transformed. `mode` is flat, which hands
// the fragment shader one vertex's exact value for the whole triangle, with no blending between
// slots.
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
uniform sampler2D first, second;
in vec2 uv;
in vec4 ink;
flat in vec3 mode;
out vec4 pixel;
void main() {
#if GLYPHS
    pixel = ink * clamp(texture(first, uv).r * mode.x + mode.y, 0.0, 1.0);
#else
    vec4 texel = vec4(1.0);
#if TEXTURES > 0
    texel = mode.z > -0.5 ? texture(first, uv) : texel;
#endif
#if TEXTURES > 1
    texel = mode.z > 0.5 ? texture(second, uv) : texel;
#endif
    pixel = texel * ink;
#endif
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

// The texture is multiplied in before the fog is mixed, so it does not tint the fog. The alpha is
// 1 throughout: solid things do not blend.
constexpr const char* kSolidFragmentShader = R"(
uniform sampler2D first;
uniform vec3 fogColor;
in vec2 uv;
in vec4 lit, shaded;
out vec4 pixel;
void main() {
    vec3 color = mix(shaded.rgb, lit.rgb, clamp(lit.a, 0.0, 1.0));
#if TEXTURES > 0
    color *= texture(first, uv).rgb;
#endif
    pixel = vec4(mix(color, fogColor, clamp(shaded.a, 0.0, 1.0)), 1.0);
})";

GLuint LinkProgram(bool solid, int textures, bool glyphs = false) {
    // The version must be the first line of the source, so the head goes in front of the body.
    // `{:d}` prints the bool as 0 or 1, which `#if` can read.
    const std::string head = fmt::format(
        "#version 300 es\n#define TEXTURES {}\n#define GLYPHS {:d}\nprecision highp float;\n", textures, glyphs);
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum stage, const char* body) {
        const GLuint shader = glCreateShader(stage);
        const char* source[] = {head.c_str(), body};
        glShaderSource(shader, 2, source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is merely marked for deletion here, and goes away with its program.
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, solid ? kSolidVertexShader : kFlatVertexShader);
    attach(GL_FRAGMENT_SHADER, solid ? kSolidFragmentShader : kFlatFragmentShader);
    glLinkProgram(program);
    GLint linked = false;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also fails the link, so this one check catches both.
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw Error("the graphics driver refused a shader: {}", log);
    }
    // Uniforms are set on the program in use. `first` keeps its default of unit 0, and where a
    // program has no `second` the location is -1, which the driver ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "second"), 1);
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
        // Room is counted in items, so one buffer must keep to one type. Taking the vector's
        // capacity leaves space to grow: 100 items with a capacity of 128 make room for 128, and a
        // next frame of 120 needs no new memory.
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

    // The vertex array must be bound first, because it records the index buffer and the
    // attributes. Each attribute also remembers the vertex buffer that is bound when its pointer
    // is set.
    VertexStream(const Buffer& indices, int stride, std::initializer_list<Attribute> attributes) {
        glGenVertexArrays(1, &array);
        Bind();
        vertices.Bind();
        indices.Bind();
        GLuint location = 0;
        for (const auto& [count, type, offset] : attributes) {
            glEnableVertexAttribArray(location);
            // Locations count up in the order of the list, which must match the shader's layout.
            // Types other than float are normalised, so a byte of 255 arrives as 1.0.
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

Texture Sample(int side, Texture::Use use) {
    return {glm::ivec2(side), std::vector<unsigned char>(side * side * 4), use};
}

}  // namespace

// The order of the members matters: the compositor takes the painter, and both vertex streams take
// the index buffer, so these must be constructed first.
struct Renderer::State {
    using Flat = Painter::FlatVertex;
    using Solid = Painter::SolidVertex;

    /// Hands the driver what the painter holds.
    void Begin(glm::ivec4 frame);
    void Clip(const Box& box) const;
    void MarkCover(const Box& cover) const;
    void Run(const Painter::Batch& batch);

    Painter painter;
    Compositor compositor{painter};
    glm::ivec4 viewport{0};

    Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    // The last attribute reads three floats from `edge` onwards, and the shader takes the third as
    // the slot, so the members there must stay together.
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
    /// By the number of textures.
    GLuint flatPrograms[3] = {LinkProgram(false, 0), LinkProgram(false, 1), LinkProgram(false, 2)};
    GLuint solidPrograms[2] = {LinkProgram(true, 0), LinkProgram(true, 1)};
    GLuint glyphProgram = LinkProgram(false, 1, true);

    // One of each kind that a driver tells apart, sides that are powers of two among them.
    const Texture picture = Sample(3, Texture::Use::Picture), glyphs = Sample(4, Texture::Use::DistanceField);
    const Texture tiles = Sample(3, Texture::Use::Tiles), evenTiles = Sample(4, Texture::Use::Tiles);
    // Counts the steps done. Half of it chooses the kind of batch, and its lowest bit says whether
    // the stencil is on.
    int warmedUp = 0;
};

void Renderer::State::Begin(glm::ivec4 frame) {
    Texture::UploadAll();
    flat.vertices.Write(painter.flatVertices);
    solid.vertices.Write(painter.solidVertices);
    indices.Write(painter.indices);

    viewport = frame;
    glViewport(frame.x, frame.y, frame.z, frame.w);
    glDisable(GL_DITHER);
    // This blending expects colours already multiplied by their alpha: half-clear red is (0.5, 0,
    // 0, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // Passes where the lowest stencil bit is 0, which is outside the cover.
    glStencilFunc(GL_EQUAL, 0, 1);
}

void Renderer::State::Clip(const Box& box) const {
    const Vec2 origin(viewport.x, viewport.y), half = Vec2(viewport.z, viewport.w) / 2.0f;
    // Takes a box from -1 to 1 into pixels: in a viewport 800 wide at 0, an x of -0.5 becomes 200.
    // Both corners are rounded, not the size, so boxes that touch share an edge without a gap.
    const glm::ivec2 from = glm::round(origin + (box.min + 1.0f) * half);
    const glm::ivec2 to = glm::round(origin + (box.max + 1.0f) * half);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    // Drawing is held to the viewport anyway, so a clip that equals it needs no scissor.
    Switch(GL_SCISSOR_TEST, glm::ivec4(from, to - from) != viewport);
}

void Renderer::State::MarkCover(const Box& cover) const {
    // First 0 over the whole screen, then 1 over the cover; the other way round, the mark would be
    // wiped. Clears obey the scissor, so no geometry is needed.
    for (const GLint inside : {0, 1}) {
        Clip(inside ? cover : Painter::kScreen);
        glClearBufferiv(GL_STENCIL, 0, &inside);
    }
}

void Renderer::State::Run(const Painter::Batch& batch) {
    Clip(batch.clip);
    Switch(GL_STENCIL_TEST, batch.covered);
    Switch(GL_BLEND, batch.blend);
    Switch(GL_DEPTH_TEST, batch.depthTest);
    // The mask holds for clears too, so it has to be set before the depth is cleared below.
    glDepthMask(batch.solid);
    // The two share their memory, so clearing both is the cheaper where the stencil is not needed.
    if (batch.clearDepth) glClear(GL_DEPTH_BUFFER_BIT | (batch.covered ? 0 : GL_STENCIL_BUFFER_BIT));

    for (int unit = 0; unit < batch.textureCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, batch.textures[unit]->handle);
    }
    const bool letters = batch.textures[0] && batch.textures[0]->use == Texture::Use::DistanceField;
    // The arrays set the limit on textures: two for a flat batch, one for a solid batch.
    const GLuint program = letters ? glyphProgram : (batch.solid ? solidPrograms : flatPrograms)[batch.textureCount];
    glUseProgram(program);
    if (batch.solid) glUniform3fv(glGetUniformLocation(program, "fogColor"), 1, &batch.fogColor.r);
    (batch.solid ? solid : flat).Bind();
    // The last argument is an offset in bytes into the bound index buffer: a first index of 6
    // gives 24.
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
}

Renderer::Renderer() : state(std::make_unique<State>()) {}

// Programs are bare handles and have to be deleted by hand; the buffers and vertex arrays go with
// the state, after this body.
Renderer::~Renderer() {
    Texture::ReleaseAll();
    std::ranges::for_each(state->flatPrograms, glDeleteProgram);
    std::ranges::for_each(state->solidPrograms, glDeleteProgram);
    glDeleteProgram(state->glyphProgram);
}

void Renderer::WarmUp() {
    State& s = *state;
    const auto kind = [](bool blend, bool depthTest, const Texture* first = nullptr, const Texture* second = nullptr) {
        return Painter::Batch{.solid = !blend && depthTest,
                              .blend = blend,
                              .depthTest = depthTest,
                              .clip = Painter::kScreen,
                              .textures = {first, second},
                              .textureCount = (first != nullptr) + (second != nullptr),
                              .indexCount = 3};
    };
    // clang-format off
    const Painter::Batch kinds[] = {
        kind(false, false), kind(false, false, &s.picture), kind(false, true), kind(false, true, &s.tiles),
        kind(false, true, &s.evenTiles),
        kind(true, false), kind(true, false, &s.picture), kind(true, false, &s.picture, &s.picture),
        kind(true, false, &s.tiles), kind(true, false, &s.glyphs),
        kind(true, true), kind(true, true, &s.picture), kind(true, true, &s.picture, &s.picture), kind(true, true, &s.tiles)};
    // clang-format on
    if (s.warmedUp == 2 * std::ssize(kinds)) return;
    // The 14 kinds, each without and with the stencil, take 28 calls; after that the function
    // returns early. Step 5 is kind 2 with the stencil on.
    Painter::Batch batch = kinds[s.warmedUp / 2];
    batch.covered = s.warmedUp++ % 2;

    s.painter.Reset(Vec2(1));
    for (const Vec4& corner : {Vec4(0, 0, 0, 1), Vec4(1, 0, 0, 1), Vec4(0, 1, 0, 1)}) {
        s.painter.Add(State::Flat{corner});
        s.painter.Add(State::Solid{corner});
    }
    s.painter.indices = {0, 1, 2};
    // A small corner is enough to make the driver meet the state. The Draw that follows clears the
    // colour and sets its own viewport.
    s.Begin({0, 0, 4, 4});
    s.MarkCover(kUnitBox);
    s.Run(batch);
}

void Renderer::Draw(glm::ivec4 viewport) {
    Painter& painter = state->painter;
    // Before painting, which asks where the pictures are clear, and after it, for the letters that it has added.
    Texture::UploadAll();
    painter.Reset({viewport.z, viewport.w});
    state->compositor.PaintFrame();
    painter.Close();

    state->Begin(viewport);
    // The last batch of the frame before may have left the scissor on, and the black has to reach
    // the whole framebuffer.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (const Color background = Color(painter.background) / 255.0f; background != kBlack) {
        // The bars beside the picture stay black.
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The mark must be in place before the first covered batch runs. Run spares the stencil when
    // such a batch clears the depth.
    if (!painter.batches.empty() && painter.batches.front().covered) state->MarkCover(painter.cover);
    for (const Painter::Batch& batch : painter.batches) state->Run(batch);
}

std::vector<unsigned char> Renderer::ReadPixels() const {
    const glm::ivec4 viewport = state->viewport;
    // Rows of four-byte pixels are multiples of four, so OpenGL's default packing adds no padding
    // between them.
    const int stride = viewport.z * 4;
    std::vector<unsigned char> pixels(stride * viewport.w);
    glReadPixels(viewport.x, viewport.y, viewport.z, viewport.w, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL hands over the bottom row first. Of five rows, 0 swaps with 4 and 1 with 3, and the
    // middle one stays.
    for (int top = 0, bottom = viewport.w - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&pixels[top * stride], &pixels[(top + 1) * stride], &pixels[bottom * stride]);
    return pixels;
}

int Renderer::DrawCalls() const { return state->painter.batches.size(); }

}  // namespace engine
