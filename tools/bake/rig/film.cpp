/*
 * Draws each animation of a skeleton frame by frame and pipes the raw pixels to ffmpeg. For a
 * frame, pose works out one matrix per bone, attachmentAt picks what each slot shows, and
 * drawFrame paints the slots in order, so later ones cover earlier ones. All frames wait in one
 * string until ffmpeg starts, so memory grows with the length of the video.
 */
#include "bake/rig/film.h"

#include <algorithm>
#include <numbers>

#include "bake/command.h"

namespace zentaqo::bake {
namespace {

constexpr int frameWidth = 480;
constexpr int frameHeight = 270;
constexpr int framesASecond = 25;

// Needs keys in order of time. Before the first key the value is atRest, after the last it stays
// put. With 0 at 0 s and 10 at 2 s, 0.5 s gives 2.5.
Point valueAt(const Timeline& keys, double time, Point atRest) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return atRest;
    const Key& last = *(next - 1);
    if (next == keys.end() || last.holds) return last.value;
    return last.value + (next->value - last.value) * ((time - last.time) / (next->time - last.time));
}

// From each bone's coordinates to the frame's pixels.
std::vector<cairo_matrix_t> pose(const Skeleton& skeleton, Animation& animation, double time) {
    // Cairo's y points down, so y is flipped and the drawing's lower edge lands on row 270.
    cairo_matrix_t camera{frameWidth / skeleton.size.x, 0, 0, -frameHeight / skeleton.size.y, 0, frameHeight};
    cairo_matrix_translate(&camera, -skeleton.corner.x, -skeleton.corner.y);

    std::vector<cairo_matrix_t> transforms;
    for (const Bone& bone : skeleton.bones) {
        // The map adds empty timelines for a bone without keys, which then rests. That is why the
        // animation cannot be const.
        const BoneTimelines& keys = animation.bones[static_cast<int>(transforms.size())];
        const Point position = bone.position + valueAt(keys.translate, time, {});
        const Point scale = valueAt(keys.scale, time, {1, 1});
        cairo_matrix_t transform = bone.parent < 0 ? camera : transforms[bone.parent];
        // Cairo applies the last step first: a point is scaled, then turned, then moved into the
        // parent's coordinates.
        cairo_matrix_translate(&transform, position.x, position.y);
        cairo_matrix_rotate(&transform, valueAt(keys.rotate, time, {}).x * std::numbers::pi / 180);
        cairo_matrix_scale(&transform, scale.x, scale.y);
        transforms.push_back(transform);
    }
    return transforms;
}

// The last key at or before the time wins, so the keys must be in order. Gives null if the default
// skin has no such attachment in the slot.
const Attachment* attachmentAt(const Skeleton& skeleton, int slot, const SlotTimelines& keys, double time) {
    std::string name = skeleton.slots[slot].attachment;
    for (const AttachmentKey& key : keys.attachment) {
        if (key.time <= time) name = key.attachment;
    }
    const auto& slots = skeleton.defaultSkin.slots;
    return slots.contains(slot) && slots.at(slot).contains(name) ? &slots.at(slot).at(name) : nullptr;
}

Bitmap drawFrame(const Skeleton& skeleton, Animation& animation, double time) {
    Bitmap frame(frameWidth, frameHeight);
    const std::vector<cairo_matrix_t> transforms = pose(skeleton, animation, time);
    for (int slot = 0; slot < std::ssize(skeleton.slots); ++slot) {
        const SlotTimelines& keys = animation.slots[slot];
        const Attachment* attachment = attachmentAt(skeleton, slot, keys, time);
        if (!attachment) continue;
        const Bitmap& picture = skeleton.regions[attachment->region];
        const Pen pen = frame.pen();  // a new one, since a scale of 0 spoils it
        cairo_set_matrix(pen.get(), &transforms[skeleton.slots[slot].bone]);
        cairo_translate(pen.get(), attachment->centre.x, attachment->centre.y);
        // The minus undoes the camera's flip, or pictures would stand on their heads.
        cairo_scale(pen.get(), attachment->size.x / picture.width(), -attachment->size.y / picture.height());
        cairo_set_source_surface(pen.get(), picture.surface(), -picture.width() / 2.0,
                                 -picture.height() / 2.0);
        cairo_paint_with_alpha(pen.get(), valueAt(keys.opacity, time, {1, 1}).x);
    }
    return frame;
}

}  // namespace

void film(const Skeleton& skeleton, const Path& mp4) {
    if (skeleton.animations.empty()) fail("a video needs an animation");
    std::string frames;
    // A copy, since drawing adds entries to its maps.
    for (Animation animation : skeleton.animations) {
        for (int i = 0; i < animation.seconds * framesASecond; ++i) {
            const Bitmap frame = drawFrame(skeleton, animation, static_cast<double>(i) / framesASecond);
            frames.append(reinterpret_cast<const char*>(frame.pixels().data()), frame.pixels().size_bytes());
        }
    }
    // Raw video has no header, so size, pixel format and rate must match the frames above.
    runCommand(fmt::format(
                   "ffmpeg -v error -y -f rawvideo -pix_fmt bgra -s {}x{} -r {} -i - -c:v libx264 -threads 1 "
                   "-preset veryfast -pix_fmt yuv420p -movflags +faststart {}",
                   frameWidth, frameHeight, framesASecond, shellWord(mp4.string())),
               frames);
}

}  // namespace zentaqo::bake
