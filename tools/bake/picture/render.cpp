/*
 * Draws SVG text with librsvg at the drawing's own size: whole, a given area of it, or trimmed to
 * its ink. A Renderer parses the text once, and its draw() serves both a recording surface and a
 * bitmap. Trimming uses both: the recording gives rough bounds, only those are turned into pixels,
 * and the pixels then give the exact bounds.
 */
#include "bake/picture/render.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace zentaqo::bake {
namespace {

// Takes over the error and frees it. The message belongs to the error, so it is copied first.
[[noreturn]] void failWith(GError* error) {
    const std::string reason = error->message;
    g_error_free(error);
    fail("{}", trimmed(reason));
}

class Renderer {
public:
    explicit Renderer(const std::string& svg) {
        GError* error = nullptr;
        handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        if (!handle) failWith(error);
        // A size in percent cannot be turned into pixels without a surrounding page, so such a
        // drawing is refused here.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height)) {
            fail("the drawing needs a width and a height");
        }
    }

    Area whole() const {
        return {0, 0, static_cast<int>(std::ceil(viewport.width)),
                static_cast<int>(std::ceil(viewport.height))};
    }

    // Found without touching a pixel, and so a little generous.
    Area roughlyInked() const {
        // The bounds keep out what is drawn beyond the picture's edges, as the clip in render()
        // does.
        const cairo_rectangle_t bounds{0, 0, std::ceil(viewport.width), std::ceil(viewport.height)};
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> recording(
            cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &bounds), cairo_surface_destroy);
        draw({cairo_create(recording.get()), cairo_destroy});
        cairo_rectangle_t ink{};
        cairo_recording_surface_ink_extents(recording.get(), &ink.x, &ink.y, &ink.width, &ink.height);
        if (ink.width <= 0 || ink.height <= 0) return {};
        return {static_cast<int>(ink.x), static_cast<int>(ink.y), static_cast<int>(ink.width) + 1,
                static_cast<int>(ink.height) + 1};
    }

    Bitmap render(const Area& area) const {
        Bitmap bitmap(area.width, area.height);
        // A drawing without ink leads here from renderTrimmed(), with a bitmap of 0x0.
        if (area.empty()) return bitmap;
        const Pen pen = bitmap.pen();
        // The area's corner moves to the bitmap's 0, 0. The clip is set after the shift, so it is
        // in the picture's coordinates: parts of the area outside the picture stay clear.
        cairo_translate(pen.get(), -area.x, -area.y);
        cairo_rectangle(pen.get(), 0, 0, whole().width, whole().height);
        cairo_clip(pen.get());
        draw(pen);
        return bitmap;
    }

private:
    void draw(const Pen& pen) const {
        GError* error = nullptr;
        // The viewport is the full size whatever the area, so a cutout has the same scale as the
        // whole picture.
        if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) failWith(error);
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
    RsvgRectangle viewport{};
};

}  // namespace

Bitmap render(const std::string& svg) {
    const Renderer renderer(svg);
    return renderer.render(renderer.whole());
}

Cutout renderArea(const std::string& svg, const Area& area) {
    return {Renderer(svg).render(area), area};
}

Cutout renderTrimmed(const std::string& svg) {
    const Renderer renderer(svg);
    const Area rough = renderer.roughlyInked();
    const Bitmap bitmap = renderer.render(rough);
    const Area ink = bitmap.inkedArea();
    // The ink was measured inside the rough bitmap, so the rough corner is added to get back to
    // the picture: rough 10, 20 and ink 2, 3 give 12, 23.
    return {bitmap.cropped(ink), {rough.x + ink.x, rough.y + ink.y, ink.width, ink.height}};
}

}  // namespace zentaqo::bake
