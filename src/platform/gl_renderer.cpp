#include "platform/gl_renderer.h"

#include <SDL_video.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "platform/desktop_view.h"

namespace zentaqo {
namespace {

enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute };

constexpr const char* vertexShader = R"(
    uniform vec2 view;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        texel = uv;
        tint = color;
        gl_Position = vec4(position / view * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* fragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 texel;
    varying vec4 tint;
)";
constexpr const char* plainBody = "void main() { gl_FragColor = tint; }";
// The bias holds on to the sharper mipmap until a pixel spans `crowdedTexels` of it.
constexpr const char* texturedBody = "void main() { gl_FragColor = tint * texture2D(picture, texel, -0.3); }";
constexpr const char* maskBody = R"(
    void main() {
        if (tint.a * texture2D(picture, texel).a <= threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

/// With more texels than this (2 to the 0.8) across a pixel, plain smooth sampling starts to shimmer.
constexpr float crowdedTexels = 1.74f;

class GlTexture final : public GpuTexture {
public:
    explicit GlTexture(const Image& image)
        : size{static_cast<float>(image.width), static_cast<float>(image.height)} {
        glGenTextures(1, &name);
        bind(false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    ~GlTexture() override { glDeleteTextures(1, &name); }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Mipmaps cost memory and time for every pixel, so they are made and used only for what is drawn small.
    void bind(bool drawnSmall) const {
        glBindTexture(GL_TEXTURE_2D, name);
        if (drawnSmall && !hasMipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
            hasMipmaps = true;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        drawnSmall ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }

    bool isDrawnSmall(std::span<const Vertex> triangles, float pixelsPerUnit) const {
        const auto crowded = [&](const Vertex& from, const Vertex& to) {
            const Vec2 texels = size.at(to.uv.x - from.uv.x, to.uv.y - from.uv.y);
            return texels.length() > crowdedTexels * pixelsPerUnit * distance(from.position, to.position);
        };
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            if (crowded(triangles[i], triangles[i + 1]) || crowded(triangles[i + 1], triangles[i + 2]))
                return true;
        }
        return false;
    }

private:
    GLuint name = 0;
    Size size;
    mutable bool hasMipmaps = false;
};

void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

bool usesStencil(const DrawState& state) {
    return state.target != Target::Picture || state.maskLevel > 0;
}

void applyStencil(const DrawState& state) {
    const GLboolean paints = state.target == Target::Picture;
    glColorMask(paints, paints, paints, paints);
    setEnabled(GL_STENCIL_TEST, usesStencil(state));
    if (!usesStencil(state)) return;
    glStencilFunc(GL_EQUAL, state.maskLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.target == Target::RaiseMask ? GL_INCR : GL_DECR);
}

void applyBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Opaque);
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void clear(const DrawList& list) {
    const bool masks = std::ranges::any_of(list.batches(), usesStencil, &Batch::state);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Depth is never used, but it shares its bytes with the stencil, and clearing both is the quicker.
    glClear(GL_COLOR_BUFFER_BIT | (masks ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace

GlRenderer::Program::Program(const char* fragmentBody) : name(glCreateProgram()) {
    attachShader(name, GL_VERTEX_SHADER, {vertexShader});
    attachShader(name, GL_FRAGMENT_SHADER, {fragmentHead, fragmentBody});
    glBindAttribLocation(name, positionAttribute, "position");
    glBindAttribLocation(name, uvAttribute, "uv");
    glBindAttribLocation(name, colorAttribute, "color");
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver cannot compile OpenGL ES 2 shaders");
    viewUniform = glGetUniformLocation(name, "view");
    thresholdUniform = glGetUniformLocation(name, "threshold");
}

GlRenderer::Program::~Program() {
    glDeleteProgram(name);
}

void GlRenderer::Program::use(Size view, float alphaThreshold) const {
    glUseProgram(name);
    glUniform2f(viewUniform, view.width, view.height);
    glUniform1f(thresholdUniform, alphaThreshold);
}

GlRenderer::GlRenderer()
    : plain(plainBody),
      textured(texturedBody),
      mask(maskBody),
      whiteTexture(std::make_unique<GlTexture>(Image{1, 1, {white}})),
      canMipmap(SDL_GL_ExtensionSupported("GL_OES_texture_npot")) {
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describeAttribute(positionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(uvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(colorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &vertexBuffer);
}

std::unique_ptr<GpuTexture> GlRenderer::upload(const Image& image) {
    return std::make_unique<GlTexture>(image);
}

void GlRenderer::draw(const DrawList& list) {
    clear(list);
    if (list.batches().empty()) return;

    const Rect area = letterbox(list.view(), surface);
    glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
               static_cast<GLsizei>(area.height));
    const float pixelsPerUnit = area.height / list.view().height;
    const std::span vertices(list.vertices());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);

    for (const auto& [state, first, count] : list.batches()) {
        const auto& texture = static_cast<const GlTexture&>(state.texture ? *state.texture : *whiteTexture);
        texture.bind(canMipmap && state.texture &&
                     texture.isDrawnSmall(vertices.subspan(first, count), pixelsPerUnit));
        programFor(state).use(list.view(), state.alphaThreshold);
        applyBlend(state.blend);
        applyStencil(state);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
}

Image GlRenderer::readPixels() const {
    Image image{static_cast<int>(surface.width), static_cast<int>(surface.height)};
    image.pixels.resize(image.width * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int index) { return image.pixels.begin() + index * image.width; };
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

const GlRenderer::Program& GlRenderer::programFor(const DrawState& state) const {
    if (state.target != Target::Picture) return mask;
    return state.texture ? textured : plain;
}

}  // namespace zentaqo
