// Draws a draw list with OpenGL ES 2, one call a batch. It lives within a current GL context.
#pragma once

#include <GLES2/gl2.h>

#include "engine/services.h"
#include "platform/still_batches.h"

namespace zentaqo {

class GlRenderer final : public Renderer {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    GlRenderer();
    ~GlRenderer() override;

    /// The drawable's size in pixels; the view is fitted into it between black bars.
    void setSurface(Size pixels);

    std::unique_ptr<GpuTexture> upload(std::span<const Image> levels) override;
    void draw(const DrawList& list) override;
    Image readPixels() const;

private:
    /// Each program does no more than its batches need: without a GPU, every instruction a pixel counts.
    class Program {
    public:
        explicit Program(const char* fragmentBody);
        ~Program();
        Program(const Program&) = delete;
        Program& operator=(const Program&) = delete;
        void use(Size view, float alphaThreshold) const;

    private:
        GLuint name;
        GLint viewUniform;
        GLint thresholdUniform;
    };

    const Program& programFor(const DrawState& state) const;
    void drawBatches(const DrawList& list, std::span<const Batch> batches) const;
    void keepBackdrop() const;
    void drawBackdrop() const;

    Program plain;
    Program textured;
    Program mask;
    Program copy;
    GLuint vertexBuffer = 0;
    GLuint backdrop;  ///< the surface as the still batches left it
    std::size_t batchesInBackdrop = 0;
    StillBatches stillBatches;
    bool canMipmap;
    Size surface;
};

}  // namespace zentaqo
