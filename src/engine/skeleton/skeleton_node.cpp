/*
 * Puts a skeleton on a scene node: a shared rig supplies data and pictures, while the pose and the
 * animation queue belong to the node. Names from callers become indices at each call; an unknown
 * one is noted with the assets and changes nothing. Time passes through advance into the queue,
 * which works on the pose, and draw hands that pose to the rig.
 */
#include "engine/skeleton/skeleton_node.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "engine/skeleton/animation_queue.h"
#include "engine/skeleton/rig.h"

namespace zentaqo {

using namespace rigging;

struct SkeletonNode::Skeleton {
    explicit Skeleton(const std::string& file)
        : file(file), rig(Rig::load(Engine::current().assets(), file)) {}

    template <class T>
    std::optional<int> find(const std::vector<T>& items, const char* kind, const std::string& name) const {
        const auto index = indexOfName(items, name);
        if (!index) Engine::current().assets().noteMissing(file + ": " + kind + " " + name);
        return index;
    }
    std::optional<int> bone(const std::string& name) const { return find(data.bones, "bone", name); }
    std::optional<int> slot(const std::string& name) const { return find(data.slots, "slot", name); }
    const Animation* animation(const std::string& name) const {
        const auto index = find(data.animations, "animation", name);
        // The pointer leads into the rig's data, which lives as long as this struct holds the rig.
        return index ? &data.animations[*index] : nullptr;
    }

    // Refers to the node's own string, which must be set up before this struct and outlive it.
    const std::string& file;
    std::shared_ptr<const Rig> rig;
    // The order of these members matters: data comes from the rig, the pose from data, and the
    // queue from the pose.
    const SkeletonData& data = rig->data();
    Pose pose{data};
    AnimationQueue queue{pose};
    std::vector<int> tintedSlots;
};

SkeletonNode::SkeletonNode(std::string file, const std::string& skin)
    : file_(std::move(file)), skeleton(std::make_unique<Skeleton>(file_)) {
    if (!skin.empty()) setSkin(skin);
    // A skin that was found has already been measured by setSkin. This covers no skin given, an
    // unknown one, and the default.
    if (skeleton->pose.skin() == SkeletonData::defaultSkin) measure();
}

SkeletonNode::~SkeletonNode() = default;

const std::string& SkeletonNode::skin() const {
    // Index 0 exists even in an empty rig, whose data starts out with one skin.
    return skeleton->data.skins[skeleton->pose.skin()].name;
}

void SkeletonNode::setSkin(const std::string& name) {
    const auto skin = skeleton->find(skeleton->data.skins, "skin", name);
    if (!skin) return;
    skeleton->pose.setSkin(*skin);
    measure();
}

void SkeletonNode::measure() {
    // A fresh pose is measured, so the content size depends on the skin and not on the moment of
    // an animation. An empty box still gives a size of 1 by 1.
    const Rect box = Pose(skeleton->data, skeleton->pose.skin()).box();
    setContentSize({std::max(box.width, 1.f), std::max(box.height, 1.f)});
}

SkeletonNode& SkeletonNode::playOnce(const std::string& animation) {
    // An unknown name leaves the queue as it was, so what is playing goes on.
    if (const Animation* found = skeleton->animation(animation)) skeleton->queue.play({found});
    return *this;
}

SkeletonNode& SkeletonNode::loop(const std::string& animation) {
    if (const Animation* found = skeleton->animation(animation))
        skeleton->queue.play({.animation = found, .looping = true});
    return *this;
}

SkeletonNode& SkeletonNode::then(const std::string& animation) {
    if (const Animation* found = skeleton->animation(animation)) skeleton->queue.enqueue({found});
    return *this;
}

SkeletonNode& SkeletonNode::thenLoop(const std::string& animation) {
    if (const Animation* found = skeleton->animation(animation))
        skeleton->queue.enqueue({.animation = found, .looping = true});
    return *this;
}

std::string SkeletonNode::animation() const {
    const Animation* current = skeleton->queue.animation();
    return current ? current->name : std::string();
}

void SkeletonNode::advance(float seconds) {
    advance(seconds, Clock::Hand);
}

void SkeletonNode::animate(float seconds) {
    advance(seconds, Clock::Frame);
}

void SkeletonNode::advance(float seconds, Clock clock) {
    const float scaled = seconds * timeScale_;
    // Written as a negation so that NaN is turned away along with zero and negative time.
    if (!(scaled > 0)) return;
    skeleton->queue.advance(scaled, [this, clock](AnimationQueue::Entry entry) {
        // A copy, since the listener may replace itself.
        if (const CompletionListener listener = completionListener)
            listener(entry.animation->name, entry.looping);
        const bool removed = lifeSign().expired();
        // Time given by hand runs on through a pause, while frame time asks again after each
        // listener, which may have paused the node.
        return !removed && (clock == Clock::Hand || !isPaused());
    });
}

void SkeletonNode::setCompletionListener(CompletionListener listener) {
    completionListener = std::move(listener);
}

void SkeletonNode::setIdleEB(const std::string& base) {
    // This takes the single place for a listener, so a later setCompletionListener ends it.
    setCompletionListener([this, base](const std::string& animation, bool looping) {
        // With the base "idle", a finished round of the loop may lead to "idle_EB" once and then
        // back to "idle". The test for looping matters, since "idle_EB" also starts with the base
        // and would otherwise set itself off again.
        if (looping && animation.starts_with(base) && oneIn(5)) playOnce(base + "_EB").thenLoop(base);
    });
}

// Follows the pose of the moment, unlike the content size.
Rect SkeletonNode::localBox() const {
    return skeleton->pose.box();
}

Rect SkeletonNode::getRealBoundingBox() const {
    const Rect box = localBox();
    const Vec2 scale = scaleXY();
    // Only the node's position and scale enter: a box at x 10 with scale 2 and position 5 starts
    // at 25.
    return {position().x + scale.x * box.x, position().y + scale.y * box.y, scale.x * box.width,
            scale.y * box.height};
}

std::optional<Vec2> SkeletonNode::bonePosition(const std::string& bone) const {
    const auto index = skeleton->bone(bone);
    if (!index) return std::nullopt;
    return skeleton->pose.boneTransform(*index).origin;
}

bool SkeletonNode::setBoneScaleX(const std::string& bone, float scale) {
    const auto index = skeleton->bone(bone);
    // Holds until an animation that keys this bone's scale is applied, which overwrites it.
    if (index) skeleton->pose.setBoneScaleX(*index, scale);
    return index.has_value();
}

void SkeletonNode::clearAttachment(const std::string& slot) {
    if (const auto index = skeleton->slot(slot)) skeleton->pose.clearAttachment(*index);
}

void SkeletonNode::swapPicture(const std::string& slot, const SpriteFrame& picture) {
    // Lasts until an attachment key is applied to the slot or the skin is set.
    if (const auto index = skeleton->slot(slot)) skeleton->pose.swapPicture(*index, picture);
}

void SkeletonNode::confineTintTo(const std::string& slot) {
    // Slots add up over several calls. Before the first one the list is empty, and the tint goes
    // to the whole skeleton.
    if (const auto index = skeleton->slot(slot)) skeleton->tintedSlots.push_back(*index);
}

void SkeletonNode::setMirrored(bool mirrored) {
    const auto root = skeleton->bone("root");
    if (!root) return;
    // Starting from the set-up scale makes repeated calls harmless: 0.5 becomes -0.5 however often
    // it is mirrored.
    const float setUpScale = skeleton->data.bones[*root].setUp.scale.x;
    skeleton->pose.setBoneScaleX(*root, mirrored ? -setUpScale : setUpScale);
    setIsFlipX(mirrored);
}

void SkeletonNode::draw(DrawList& list, const Transform& toWorld) const {
    // This alpha reaches all slots, even where the tint is confined to some.
    const Color tint = color().withAlpha(shade().a);
    skeleton->rig->draw(skeleton->pose, tint, skeleton->tintedSlots, toWorld, list);
}

}  // namespace zentaqo
