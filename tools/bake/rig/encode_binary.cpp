/*
 * Writes a skeleton in its binary form, in which nearly every value is known by its position
 * alone, so the order of calls here is the format. A Writer collects bytes and, beside them, the
 * list of names that those bytes refer to by number. That list belongs at the front but is
 * complete only after everything else is written, so the body is made first and the head is put
 * before it.
 */
#include <bit>

#include "bake/rig/encodings.h"

namespace zentaqo::bake {
namespace {

// These values go into the file, so the order of the names matters: attachment is 0 and colour 1,
// rotate 0, translate 1 and scale 2.
enum SlotTimelineKind : uint8_t { attachmentKind, colourKind };
enum BoneTimelineKind : uint8_t { rotateKind, translateKind, scaleKind };

constexpr uint32_t white = 0xFFFFFFFF;
constexpr uint32_t noDarkColour = 0xFFFFFFFF;

class Writer {
public:
    void byte(uint8_t value) { bytes += static_cast<char>(value); }
    void zeros(size_t count) { bytes.append(count, 0); }

    void word(uint32_t value) {
        // Highest byte first, whatever the machine: 0x12345678 gives 12 34 56 78.
        for (const int shift : {24, 16, 8, 0}) byte(value >> shift);
    }

    // Stored as the bits of a 32-bit float, so finer digits of the double are lost. 1.0 gives 3F
    // 80 00 00.
    void real(double value) { word(std::bit_cast<uint32_t>(static_cast<float>(value))); }

    void point(Point value) {
        real(value.x);
        real(value.y);
    }

    // Seven bits a byte, the lowest first.
    void count(size_t value) {
        // The top bit says that more bytes follow. 300 gives AC 02: its low seven bits, 2C, with
        // the top bit set, then the 2 that is left.
        for (; value >= 0x80; value >>= 7) byte(value | 0x80);
        byte(value);
    }

    void text(const std::string& value) {
        // The length is one too high, which sets an empty text, 1, apart from none at all, 0.
        // "arm" starts with 4.
        count(value.size() + 1);
        bytes += value;
    }

    // By its place in the file's list of names, from 1; 0 stands for none.
    void name(const std::string& value) {
        if (value.empty()) return count(0);
        auto place = std::ranges::find(names, value);
        // New names go at the end, so the numbers already written stay right.
        if (place == names.end()) place = names.insert(place, value);
        count(place - names.begin() + 1);
    }

    std::string bytes;
    std::vector<std::string> names;
};

void writeBone(Writer& out, const Bone& bone) {
    out.text(bone.name);
    // The root alone leaves its parent out. It has to be the first bone, and each other bone must
    // come after its parent.
    if (bone.parent >= 0) out.count(bone.parent);
    out.real(0);  // rotation
    out.point(bone.position);
    out.point({1, 1});  // scale
    out.point({0, 0});  // shear
    out.real(0);        // length
    out.zeros(2);       // inherits everything, belongs to no skin
}

void writeSlot(Writer& out, const Slot& slot) {
    out.text(slot.name);
    out.count(slot.bone);
    out.word(white);
    out.word(noDarkColour);
    out.name(slot.attachment);
    out.count(0);  // normal blending
}

void writeAttachments(Writer& out, const Skin& skin) {
    out.count(skin.slots.size());
    for (const auto& [slot, attachments] : skin.slots) {
        out.count(slot);
        out.count(attachments.size());
        // The name is what slots and keys ask for, the region where the pixels are; several
        // attachments may share one region.
        for (const auto& [name, attachment] : attachments) {
            out.name(name);
            out.zeros(2);  // no other name; a region
            out.name(regionName(attachment.region));
            out.real(0);  // rotation
            out.point(attachment.centre);
            out.point({1, 1});  // scale
            out.point(attachment.size);
            out.word(white);
        }
    }
}

template <typename WriteValue>
void writeTimeline(Writer& out, uint8_t kind, const Timeline& keys, const WriteValue& writeValue) {
    if (keys.empty()) return;
    out.byte(kind);
    out.count(keys.size());
    for (const Key& key : keys) {
        out.real(key.time);
        writeValue(key.value);
        // Says how to go on to the next key, 1 for holding the value and 0 for moving evenly, so
        // the last key has none. The test compares addresses and needs `key` to be a reference.
        if (&key != &keys.back()) out.byte(key.holds);
    }
}

void writeTimelines(Writer& out, const SlotTimelines& slot) {
    // Each test counts as 0 or 1, and the sum must match the timelines written below.
    out.count(!slot.attachment.empty() + !slot.opacity.empty());
    if (!slot.attachment.empty()) {
        out.byte(attachmentKind);
        out.count(slot.attachment.size());
        for (const AttachmentKey& key : slot.attachment) {
            out.real(key.time);
            out.name(key.attachment);
        }
    }
    // Opacity is a single number, kept in x; it is written as a colour.
    writeTimeline(out, colourKind, slot.opacity, [&](Point opacity) { out.word(fadedWhite(opacity.x)); });
}

void writeTimelines(Writer& out, const BoneTimelines& bone) {
    out.count(!bone.rotate.empty() + !bone.translate.empty() + !bone.scale.empty());
    writeTimeline(out, rotateKind, bone.rotate, [&](Point angle) { out.real(angle.x); });
    writeTimeline(out, translateKind, bone.translate, [&](Point offset) { out.point(offset); });
    writeTimeline(out, scaleKind, bone.scale, [&](Point scale) { out.point(scale); });
}

// Writes the number of each bone or slot before its timelines; the type of these picks the
// overload above.
template <typename Timelines>
void writeTimelines(Writer& out, const std::map<int, Timelines>& all) {
    out.count(all.size());
    for (const auto& [index, timelines] : all) {
        out.count(index);
        writeTimelines(out, timelines);
    }
}

void writeAnimation(Writer& out, const Animation& animation) {
    out.text(animation.name);
    writeTimelines(out, animation.slots);
    writeTimelines(out, animation.bones);
    out.zeros(4);  // no keys for the three kinds of constraint, nor for meshes
    // An animation lasts until its last key, so this one, at the very end, gives it its full
    // length even when the others stop sooner.
    out.count(1);  // one draw-order key,
    out.real(animation.seconds);
    out.count(0);  // which moves no slot
    out.count(0);  // no events
}

Writer writeBody(const Skeleton& skeleton) {
    Writer out;
    out.count(skeleton.bones.size());
    for (const Bone& bone : skeleton.bones) writeBone(out, bone);
    out.count(skeleton.slots.size());
    for (const Slot& slot : skeleton.slots) writeSlot(out, slot);
    out.zeros(3);  // no constraints

    // The default skin comes first and has no name; if empty, it is just a count of 0.
    writeAttachments(out, skeleton.defaultSkin);
    out.count(skeleton.skins.size());
    for (const Skin& skin : skeleton.skins) {
        // Named through the list like attachments, unlike bones, slots and animations, whose names
        // are written out in place.
        out.name(skin.name);
        out.zeros(4);  // no bones or constraints of its own
        writeAttachments(out, skin);
    }

    out.count(0);  // no events
    out.count(skeleton.animations.size());
    for (const Animation& animation : skeleton.animations) writeAnimation(out, animation);
    return out;
}

}  // namespace

std::string encodeBinary(const Skeleton& skeleton) {
    // Must come before the head, which needs the finished list of names.
    const Writer body = writeBody(skeleton);
    Writer head;
    head.text("");  // hash
    head.text(layoutVersion);
    head.point(skeleton.corner);
    head.point(skeleton.size);
    head.byte(0);  // no editor data
    head.count(body.names.size());
    for (const std::string& name : body.names) head.text(name);
    return head.bytes + body.bytes;
}

}  // namespace zentaqo::bake
