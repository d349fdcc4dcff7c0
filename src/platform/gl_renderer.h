// Draws a draw list with OpenGL ES 2, one call a batch. It lives within a current GL context.
#pragma once

#include <GLES2/gl2.h>

#include "engine/services.h"

namespace zentaqo {

class GlRenderer final : public Renderer {
public:
    /// Throws std::runtime_error when the driver refuses the shaders.
    GlRenderer();
    ~GlRenderer() override;

    /// The drawable's size in pixels; the view is fitted into it between black bars.
    void setSurface(Size pixels) { surface = pixels; }

    std::unique_ptr<GpuTexture> upload(const Image& image) override;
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

    Program plain;
    Program textured;
    Program mask;
    GLuint vertexBuffer = 0;
    std::unique_ptr<GpuTexture> whiteTexture;  ///< for masks that have no picture
    bool canMipmap;
    Size surface;
};

}  // namespace zentaqo
