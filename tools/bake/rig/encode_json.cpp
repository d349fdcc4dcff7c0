/*
 * Writes the same skeleton as readable JSON. Small functions each turn one kind of value into an
 * object, and encodeJson() joins them in the order of the skeleton's lists. Bones and slots, which
 * the skeleton refers to by number, are looked up and written by name, so those names must be
 * unique and the numbers must fit its lists.
 */
#include <nlohmann/json.hpp>

#include "bake/rig/encodings.h"

namespace zentaqo::bake {
namespace {

// Keeps the order of keys, and prints numbers no finer than the binary form holds them.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, int64_t, uint64_t, float>;

Json pointJson(Point point) {
    return {{"x", point.x}, {"y", point.y}};
}

Json angleJson(Point angle) {
    return {{"angle", angle.x}};
}

Json opacityJson(Point opacity) {
    // Eight hex digits, padded with zeros, so that a value such as 0xFF keeps its place as
    // "000000ff".
    return {{"color", fmt::format("{:08x}", fadedWhite(opacity.x))}};
}

Json boneJson(const Bone& bone, const Skeleton& skeleton) {
    Json json = pointJson(bone.position);
    json["name"] = bone.name;
    // The root has no parent and leaves the key out, as its -1 is no place in the list.
    if (bone.parent >= 0) json["parent"] = skeleton.bones[bone.parent].name;
    return json;
}

Json slotJson(const Slot& slot, const Skeleton& skeleton) {
    Json json{{"name", slot.name}, {"bone", skeleton.bones[slot.bone].name}};
    if (!slot.attachment.empty()) json["attachment"] = slot.attachment;
    return json;
}

Json skinJson(const Skin& skin, const Skeleton& skeleton) {
    // An object from the start, so that a skin without attachments gives {} and not null.
    Json slots = Json::object();
    for (const auto& [slot, attachments] : skin.slots) {
        for (const auto& [name, attachment] : attachments) {
            // The path names the region, as an attachment's own name says nothing about which one
            // it uses.
            slots[skeleton.slots[slot].name][name] = {{"path", regionName(attachment.region)},
                                                      {"x", attachment.centre.x},
                                                      {"y", attachment.centre.y},
                                                      {"width", attachment.size.x},
                                                      {"height", attachment.size.y}};
        }
    }
    return {{"name", skin.name}, {"attachments", slots}};
}

// The list is made by the first key that is added, so an empty timeline leaves no trace in the
// owner.
void addTimeline(Json& owner, const char* kind, const Timeline& keys, Json (*valueJson)(Point)) {
    for (const Key& key : keys) {
        Json json = valueJson(key.value);
        json["time"] = key.time;
        // Without a curve the value moves evenly to the next key.
        if (key.holds) json["curve"] = "stepped";
        owner[kind].push_back(json);
    }
}

Json animationJson(const Animation& animation, const Skeleton& skeleton) {
    Json json;
    for (const auto& [index, timelines] : animation.slots) {
        Json& slot = json["slots"][skeleton.slots[index].name];
        for (const AttachmentKey& key : timelines.attachment) {
            // Null hides the slot; leaving the name as an empty string would ask for an attachment
            // called "".
            slot["attachment"].push_back(
                {{"time", key.time}, {"name", key.attachment.empty() ? Json() : Json(key.attachment)}});
        }
        addTimeline(slot, "color", timelines.opacity, opacityJson);
    }
    for (const auto& [index, timelines] : animation.bones) {
        Json& bone = json["bones"][skeleton.bones[index].name];
        addTimeline(bone, "rotate", timelines.rotate, angleJson);
        addTimeline(bone, "translate", timelines.translate, pointJson);
        addTimeline(bone, "scale", timelines.scale, pointJson);
    }
    // A draw-order key that moves nothing. It makes the animation last its full time when its
    // other keys end sooner.
    json["drawOrder"][0]["time"] = animation.seconds;
    return json;
}

}  // namespace

std::string encodeJson(const Skeleton& skeleton) {
    Json json;
    json["skeleton"] = {{"spine", layoutVersion},
                        {"x", skeleton.corner.x},
                        {"y", skeleton.corner.y},
                        {"width", skeleton.size.x},
                        {"height", skeleton.size.y}};
    for (const Bone& bone : skeleton.bones) json["bones"].push_back(boneJson(bone, skeleton));
    for (const Slot& slot : skeleton.slots) json["slots"].push_back(slotJson(slot, skeleton));
    // The default skin goes first, and is written even when it is empty.
    json["skins"].push_back(skinJson(skeleton.defaultSkin, skeleton));
    for (const Skin& skin : skeleton.skins) json["skins"].push_back(skinJson(skin, skeleton));
    for (const Animation& animation : skeleton.animations) {
        json["animations"][animation.name] = animationJson(animation, skeleton);
    }
    // One line without spaces between values. Throws if a name is not valid UTF-8.
    return json.dump();
}

}  // namespace zentaqo::bake
