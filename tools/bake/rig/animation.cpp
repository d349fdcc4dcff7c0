/*
 * Turns a routine's directions into keys over time. An Animator first sorts the directions into
 * motions and image keys by part id, and its queries then read those without changing them, for
 * one bone or slot at a time. A bone is keyed by its own part alone, while a slot also depends on
 * the parts around its layer, which can hide or fade it. The attachment at rest comes from the
 * same queries, run on a routine without directions.
 */
#include "bake/rig/animation.h"

#include <algorithm>
#include <set>

#include "bake/rig/sampling.h"

namespace zentaqo::bake {
namespace {

class Animator {
public:
    // Keeps a reference to the parts, which must outlive it.
    Animator(const Routine& routine, const std::vector<Part>& allParts)
        : seconds(routine.seconds), parts(allParts) {
        for (const Direction& direction : routine.directions) {
            at(direction.place, [&] {
                for (const std::string& id : direction.parts) direct(id, direction);
            });
        }
    }

    BoneTimelines boneTimelines(const Part& part) const {
        return {.rotate = timeline({part.id}, Property::Rotation),
                .translate = timeline({part.id}, Property::Position),
                .scale = timeline({part.id}, Property::Scale)};
    }

    SlotTimelines slotTimelines(const Layer& layer) const {
        return {.attachment = attachmentKeys(layer),
                .opacity = timeline(fadingWith(layer), Property::Opacity)};
    }

    // Each part around the layer must be showing something, and where the layer lies in one of
    // that part's images, that very image. A layer in the image "open" of "mouth" is gone while
    // "mouth" shows "shut".
    std::string attachmentAt(const Layer& layer, double time) const {
        for (const Enclosure& enclosure : layer.enclosures) {
            const std::string shown = shownAt(part(enclosure.part), time);
            if (shown == showsNothing || (!enclosure.image.empty() && shown != enclosure.image)) return "";
        }
        if (!layer.holdsImages) return layer.part();
        const std::string image = shownAt(part(layer.part()), time);
        // A part's images can be spread over several layers; those without this one show nothing.
        return layer.pictures.contains(image) ? image : "";
    }

private:
    const Part& part(const std::string& id) const { return parts[findPart(parts, id)]; }

    void direct(const std::string& id, const Direction& direction) {
        if (id == "root") fail("the root belongs to the game; put a part around the drawing and move that");
        if (findPart(parts, id) < 0) {
            // A shared direction may name parts that this drawing lacks.
            if (direction.isShared) return;
            fail("the drawing has no part \"{}\"", id);
        }
        if (direction.verb != "image") {
            motions.emplace(id, readMotion(direction, seconds));
            return;
        }
        for (const auto& [time, image] : readImageKeys(direction, seconds)) {
            if (image == showsNothing || image == showsItself ||
                std::ranges::count(part(id).images, image) > 0) {
                // A second key at the same time replaces the first.
                imageKeys[id][time] = image;
            } else if (!direction.isShared) {
                fail("\"{}\" has no image \"{}\"", id, image);
            }
        }
    }

    Timeline timeline(const std::set<std::string>& ids, Property property) const {
        std::vector<Motion> together;
        for (const auto& [id, motion] : motions) {
            if (motion.property == property && ids.contains(id)) together.push_back(motion);
        }
        return toTimeline(together, seconds);
    }

    std::set<std::string> fadingWith(const Layer& layer) const {
        std::set<std::string> ids;
        for (const Enclosure& enclosure : layer.enclosures) ids.insert(enclosure.part);
        // A data-parent can lead outside the groups around the layer, so the chain of parents
        // counts too. It ends at the root, whose parent is empty.
        for (std::string id = layer.part(); !id.empty(); id = part(id).parent) ids.insert(id);
        return ids;
    }

    std::string shownAt(const Part& part, double time) const {
        std::string shown = part.startsHidden ? showsNothing : part.firstImage;
        if (!imageKeys.contains(part.id)) return shown;
        // Keys come in order of time, so the last one at or before `time` wins.
        for (const auto& [keyTime, image] : imageKeys.at(part.id)) {
            if (keyTime <= time) shown = image;
        }
        // "on" becomes the image drawn at first, or the first listed if all start hidden.
        if (shown != showsItself || part.images.empty()) return shown;
        return part.firstImage.empty() ? part.images.front() : part.firstImage;
    }

    // What a layer shows can change only at an image key of a part around it, so just those times
    // are tried, and 0 for the stretch before them.
    std::vector<AttachmentKey> attachmentKeys(const Layer& layer) const {
        std::set<double> times;
        for (const Enclosure& enclosure : layer.enclosures) {
            if (!imageKeys.contains(enclosure.part)) continue;
            times.insert(0);
            for (const auto& [time, image] : imageKeys.at(enclosure.part)) times.insert(time);
        }
        std::vector<AttachmentKey> keys;
        for (const double time : times) {
            const std::string attachment = attachmentAt(layer, time);
            // If times 0, 0.5 and 1 give "a", "b" and "b", two keys are left, at 0 and 0.5.
            if (keys.empty() || keys.back().attachment != attachment) keys.push_back({time, attachment});
        }
        return keys;
    }

    double seconds;
    const std::vector<Part>& parts;
    // One part may have several motions, even of one property; timeline() joins them.
    std::multimap<std::string, Motion> motions;
    std::map<std::string, std::map<double, std::string>> imageKeys;
};

}  // namespace

Animation animate(const Routine& routine, const Cutting& cutting) {
    const Animator animator(routine, cutting.parts);
    Animation animation{routine.name, routine.seconds};
    // Places in the parts and layers serve as bone and slot numbers, so the skeleton must list its
    // bones and slots in the same order.
    for (int bone = 0; bone < std::ssize(cutting.parts); ++bone) {
        const BoneTimelines keys = animator.boneTimelines(cutting.parts[bone]);
        if (!keys.rotate.empty() || !keys.translate.empty() || !keys.scale.empty())
            animation.bones[bone] = keys;
    }
    for (int slot = 0; slot < std::ssize(cutting.layers); ++slot) {
        const SlotTimelines keys = animator.slotTimelines(cutting.layers[slot]);
        if (!keys.attachment.empty() || !keys.opacity.empty()) animation.slots[slot] = keys;
    }
    return animation;
}

std::string attachmentAtRest(const Layer& layer, const Cutting& cutting) {
    return Animator({}, cutting.parts).attachmentAt(layer, 0);
}

}  // namespace zentaqo::bake
