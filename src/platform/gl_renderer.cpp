/*
 * Turns a draw list into GL calls. The vertices of the whole list go into one buffer, and each
 * batch sets its texture, program, blending, stencil and scissor before its draw call. The leading
 * batches that stillBatches finds at rest are copied from the framebuffer into the backdrop
 * texture, and later frames paint that texture in their place. The vertex buffer stays bound and
 * its attributes are described once, so whatever sendVertices sent last is what the next draw call
 * reads.
 */
#include "platform/gl_renderer.h"

#include <SDL_video.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "platform/desktop_view.h"

namespace zentaqo {
namespace {

// Every program binds these same locations before it is linked, so one description of the vertex
// layout serves them all.
enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute };

// Maps view units with the origin at the lower left to GL's range of -1 to 1: in a view of 1440 by
// 1080, the point (720, 540) lands on (0, 0).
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
constexpr const char* copyBody = "void main() { gl_FragColor = texture2D(picture, texel); }";
// Colour writes are off while a mask is drawn, so only the discard matters: a discarded pixel
// leaves the stencil as it was.
constexpr const char* maskBody = R"(
    void main() {
        if (tint.a * texture2D(picture, texel).a <= threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

/// With more texels than this (2 to the 0.8) across a pixel, plain smooth sampling starts to shimmer.
constexpr float crowdedTexels = 1.74f;

// Leaves the new texture bound, which the constructor of GlTexture relies on for its own calls.
GLuint makeTexture(GLint filter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    return name;
}

class GlTexture final : public GpuTexture {
public:
    explicit GlTexture(std::span<const Image> levels)
        : name(makeTexture(GL_LINEAR)),
          size{static_cast<float>(levels[0].width), static_cast<float>(levels[0].height)},
          hasMipmaps(levels.size() > 1) {
        // The filter tells the driver to make room for all levels at once.
        if (hasMipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        for (GLint level = 0; const Image& image : levels) {
            glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, image.width, image.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image.pixels.data());
        }
    }
    ~GlTexture() override { glDeleteTextures(1, &name); }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Mipmaps cost time for every pixel, so they are used only for what is drawn small. Having the driver
    /// make them may halt a frame.
    void bind(bool drawnSmall) const {
        glBindTexture(GL_TEXTURE_2D, name);
        // A texture uploaded with one level gets its mipmaps the first time it is drawn small. The
        // flag is set in the same step, so this happens once a texture.
        if (drawnSmall && !std::exchange(hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        drawnSmall ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }

    // Compares the texels along two edges of each triangle with the pixels they cover. An edge of
    // 100 units at 1.5 pixels a unit spans 150 pixels, so the limit is 261 texels: an edge with
    // 300 of them counts as small. One such edge is enough for the whole batch.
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
    GLuint name;
    Size size;
    mutable bool hasMipmaps;
};

void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here, and frees it once the program that it is attached to is gone.
    glDeleteShader(shader);
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
    const auto* start = reinterpret_cast<const void*>(offset);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0, while floats pass
    // unchanged.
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
    // Only pixels whose stencil equals maskLevel pass. A mask raised at level 1 thus turns 1 into
    // 2 and leaves 0 alone, which confines a nested mask to the one around it; a lowering batch at
    // level 2 turns those pixels back into 1.
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.target == Target::RaiseMask ? GL_INCR : GL_DECR);
}

void applyBlend(Blend blend) {
    setEnabled(GL_BLEND, blend != Blend::Opaque);
    // The source factor is GL_ONE because colours are expected with their alpha already multiplied
    // in.
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// `picture` is where the view lies on the surface.
void applyMaskArea(const DrawState& state, const Rect& picture, Size view) {
    setEnabled(GL_SCISSOR_TEST, state.target != Target::Picture);
    if (state.target == Target::Picture) return;
    const auto pixel = [&](Vec2 point) { return picture.at(point.x / view.width, point.y / view.height); };
    const Vec2 low = pixel(state.maskArea.origin());
    const Vec2 high = pixel(state.maskArea.at(1, 1));
    const auto x = static_cast<GLint>(low.x);
    const auto y = static_cast<GLint>(low.y);
    // The low corner is cut down and the high one rounded up, so pixels covered in part are
    // included: from 10.4 to 20.2 gives x = 10 and a width of 11.
    glScissor(x, y, static_cast<GLint>(std::ceil(high.x)) - x, static_cast<GLint>(std::ceil(high.y)) - y);
}

void setViewport(const Rect& pixels) {
    glViewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
               static_cast<GLsizei>(pixels.height));
}

void sendVertices(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
}

/// A backdrop paints every pixel of the surface, so the colour then needs no clearing.
void clear(std::span<const Batch> batches, bool colour) {
    const bool masks = std::ranges::any_of(batches, usesStencil, &Batch::state);
    // Depth is never used, but it shares its bytes with the stencil, and clearing both is the quicker.
    const GLbitfield buffers =
        (colour ? GL_COLOR_BUFFER_BIT : 0) | (masks ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0);
    // glClear obeys the colour mask and the scissor, which the last batch of the previous frame
    // may have left set, so both are reset first. drawBackdrop counts on this too, as it sets
    // neither of them nor the stencil test.
    applyStencil({});
    glDisable(GL_SCISSOR_TEST);
    if (buffers != 0) glClear(buffers);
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
    // Compile errors need no check of their own, since a program with a shader that failed to
    // compile does not link.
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
    // A program whose shader does not use the threshold has the location -1, which GL ignores, so
    // one method serves all four.
    glUniform1f(thresholdUniform, alphaThreshold);
}

GlRenderer::GlRenderer()
    : plain(plainBody),
      textured(texturedBody),
      mask(maskBody),
      copy(copyBody),
      backdrop(makeTexture(GL_NEAREST)),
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
    glDeleteTextures(1, &backdrop);
}

void GlRenderer::setSurface(Size pixels) {
    // The backdrop is a copy of the surface pixel for pixel, so it is worthless at another size.
    if (pixels != surface) stillBatches.forget();
    surface = pixels;
}

std::unique_ptr<GpuTexture> GlRenderer::upload(std::span<const Image> levels) {
    // Without mipmap support only the full-size level is used. The span must hold at least that
    // one.
    auto texture = std::make_unique<GlTexture>(canMipmap ? levels : levels.first(1));
    // The new texture may lie at the address of one that was freed, and must not be taken for it
    // in the batches noted earlier.
    stillBatches.forget(*texture);
    return texture;
}

// Scenery that has come to rest is drawn once more and kept as the backdrop. Without a GPU, copying that
// pixel for pixel takes half the time of the background alone.
void GlRenderer::draw(const DrawList& list) {
    const std::span batches(list.batches());
    const std::size_t still = stillBatches.follow(list);
    // The backdrop is good only while the count of still batches stays the same and above 0. With
    // counts of 0, 5, 5 and 3, the second frame draws five batches and keeps them, the third
    // paints the backdrop, and the fourth draws three and keeps those.
    const bool backdropHolds = std::exchange(batchesInBackdrop, still) == still && still > 0;

    clear(batches.subspan(backdropHolds ? still : 0), !backdropHolds);
    if (backdropHolds) drawBackdrop();
    // This must follow drawBackdrop, which fills the same buffer with its own triangle. The whole
    // list is sent even when the backdrop holds, because batches find their vertices by their
    // index in it.
    sendVertices(list.vertices());
    if (!backdropHolds && still > 0) {
        drawBatches(list, batches.first(still));
        // Copied before the moving batches are drawn, or they would be frozen into the backdrop.
        keepBackdrop();
    }
    drawBatches(list, batches.subspan(still));
}

void GlRenderer::drawBatches(const DrawList& list, std::span<const Batch> batches) const {
    const Rect picture = letterbox(list.view(), surface);
    const float pixelsPerUnit = picture.height / list.view().height;
    // Set on each call, since drawBackdrop leaves the viewport on the whole surface, bars
    // included.
    setViewport(picture);
    for (const Batch& batch : batches) {
        const DrawState& state = batch.state;
        if (const auto* texture = static_cast<const GlTexture*>(state.texture))
            texture->bind(canMipmap && texture->isDrawnSmall(list.verticesOf(batch), pixelsPerUnit));
        programFor(state).use(list.view(), state.alphaThreshold);
        applyBlend(state.blend);
        applyStencil(state);
        applyMaskArea(state, picture, list.view());
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                     static_cast<GLsizei>(batch.vertexCount));
    }
}

void GlRenderer::keepBackdrop() const {
    glBindTexture(GL_TEXTURE_2D, backdrop);
    // The copy replaces the texture's storage and so follows the size of the surface. It takes in
    // the black bars as well.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, static_cast<GLsizei>(surface.width),
                     static_cast<GLsizei>(surface.height), 0);
}

void GlRenderer::drawBackdrop() const {
    // One triangle twice as wide and high as the view covers all of it. In a view of 1 by 1 its
    // corners land on -1 and 3, and the visible part has texture coordinates from 0 to 1, so each
    // texel meets its own pixel.
    constexpr std::array overAll{Vertex{{0, 0}, {0, 0}}, Vertex{{2, 0}, {2, 0}}, Vertex{{0, 2}, {0, 2}}};
    setViewport({0, 0, surface.width, surface.height});
    sendVertices(overAll);
    glBindTexture(GL_TEXTURE_2D, backdrop);
    copy.use({1, 1}, 0);
    applyBlend(Blend::Opaque);
    glDrawArrays(GL_TRIANGLES, 0, overAll.size());
}

Image GlRenderer::readPixels() const {
    Image image{static_cast<int>(surface.width), static_cast<int>(surface.height)};
    image.pixels.resize(image.width * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int index) { return image.pixels.begin() + index * image.width; };
    // GL delivers the bottom row first, so the rows are swapped end for end. With five rows, 0 and
    // 4 and then 1 and 3 change places, and the middle one stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

const GlRenderer::Program& GlRenderer::programFor(const DrawState& state) const {
    // Without a texture there is no alpha to test against the threshold, so a mask batch of this
    // kind covers the whole of its triangles.
    if (!state.texture) return plain;
    return state.target == Target::Picture ? textured : mask;
}

}  // namespace zentaqo
