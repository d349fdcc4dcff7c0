// A node that shows an animated skeleton. Its position is the skeleton's root, whatever its content size, and
// its children count from there.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"

namespace zentaqo {

struct SpriteFrame;

class SkeletonNode : public Node {
public:
    /// `file` is a ".skel" or ".json" with its ".atlas" beside it. The content size is that of the set-up
    /// pose's box. A missing or damaged file gives an empty node of size 1 x 1.
    explicit SkeletonNode(std::string file, const std::string& skin = {});
    ~SkeletonNode() override;

    const std::string& file() const { return file_; }
    const std::string& skin() const;
    /// Also brings the content size up to date.
    void setSkin(const std::string& name);

    /// These two replace what plays and what is queued: `bear.playOnce("Eat").thenLoop("Idle")`.
    SkeletonNode& playOnce(const std::string& animation);
    SkeletonNode& loop(const std::string& animation);
    /// These two start when the entry before them ends; after a looping one, at the end of its current loop.
    SkeletonNode& then(const std::string& animation);
    SkeletonNode& thenLoop(const std::string& animation);
    /// The animation that plays or holds its last pose; empty before the first.
    std::string animation() const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float factor) { timeScale_ = factor; }
    /// Advances the animation by hand, paused or not.
    void advance(float seconds);

    /// Hears of the end of every loop, and once of the end of an entry that does not loop.
    using CompletionListener = std::function<void(const std::string& animation, bool looping)>;
    void setCompletionListener(CompletionListener listener);
    /// Sets the listener that, after one loop in five of an animation whose name starts with `base`, plays
    /// `base` + "_EB" once and then loops `base` again.
    void setIdleEB(const std::string& base = "Idle");

    /// The box of the current pose, in the node's own space.
    Rect localBox() const;
    /// That box in the parent's space, by position and scale alone.
    Rect getRealBoundingBox() const;

    /// In the node's own space.
    std::optional<Vec2> bonePosition(const std::string& bone) const;
    /// Lasts until an animation keys the bone's scale. False when there is no such bone.
    bool setBoneScaleX(const std::string& bone, float scale);
    /// Lasts until an animation keys the slot's attachment.
    void clearAttachment(const std::string& slot);
    /// The slot's attachment keeps its shape and shows `picture`, until it is keyed or the skin changes.
    void swapPicture(const std::string& slot, const SpriteFrame& picture);
    /// From the first call on, the node's colour tints only the slots named so.
    void confineTintTo(const std::string& slot);
    /// Mirrors the bone "root", which leaves the node's children as they are, and records it in the flip
    /// flag.
    void setMirrored(bool mirrored);

    int getItemIndex() const { return itemIndex; }
    void setItemIndex(int index) { itemIndex = index; }
    bool getIsFlipX() const { return isFlipX; }
    void setIsFlipX(bool flipped) { isFlipX = flipped; }

protected:
    void animate(float seconds) override;
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    struct Skeleton;
    enum class Clock { Frame, Hand };

    void advance(float seconds, Clock clock);
    void measure();

    std::string file_;
    std::unique_ptr<Skeleton> skeleton;
    CompletionListener completionListener;
    float timeScale_ = 1;
    int itemIndex = 0;
    bool isFlipX = false;
};

}  // namespace zentaqo
