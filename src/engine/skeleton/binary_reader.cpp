/*
 * Decodes a skeleton from its binary form in one forward pass. `ByteStream` cuts simple values off
 * the front of the bytes, and `BinaryReader` builds the skeleton from them in file order, so parts
 * that are not kept must still be read to reach what follows. Later parts refer by number to lists
 * gathered earlier, such as shared names, skins and events. A broken rule throws `DamagedSkeleton`
 * from whatever depth, and `readBinarySkeleton` turns that into an empty result.
 */
#include <bit>

#include "engine/skeleton/file_rules.h"
#include "engine/skeleton/skeleton_file.h"

namespace zentaqo::rigging {
namespace {

/// The encoding's simple values. Words are big-endian.
class ByteStream {
public:
    explicit ByteStream(std::string_view bytes) : rest(bytes) {}

    std::string_view take(std::size_t size) {
        // Every read ends up here, so a file that stops early throws instead of being read past
        // its end.
        requireSound(size <= rest.size());
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }
    void skipWords(std::size_t words) { take(4 * words); }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1)[0]); }
    bool flag() { return byte() != 0; }
    std::uint32_t word(int size = 4) {
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | byte();
        return value;
    }
    float number() { return checkedNumber(std::bit_cast<float>(word())); }
    // Braces evaluate from left to right, which puts x before y. The braced initializers further
    // down rely on the same rule for the order of their reads.
    Vec2 point() { return {number(), number()}; }
    Color color() { return colorFromRgba(word()); }

    /// Seven bits a byte, lowest first, in at most five bytes.
    std::uint32_t varint() {
        std::uint32_t value = 0;
        // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. Of a fifth byte, just the lowest four bits
        // still fit.
        for (int shift = 0; shift < 32; shift += 7) {
            const std::uint32_t next = byte();
            value |= (next & 0x7F) << shift;
            if (next < 0x80) break;
        }
        return value;
    }
    int index(std::size_t count) { return checkedIndex(varint(), count); }
    /// Every counted item takes a byte at least, so a count cannot ask for more than the file could hold.
    int count() {
        // Read in a statement of its own, because `rest.size()` must be taken after the count's
        // own bytes are gone, and the order of a call's arguments is not fixed.
        const std::uint32_t value = varint();
        return checkedIndex(value, rest.size() + 1);
    }
    /// Nothing, which is not the same as an empty text, has the length 0.
    std::optional<std::string_view> text() {
        const std::uint32_t length = varint();
        if (length == 0) return std::nullopt;
        // A stored length of 1 is an empty text, and 4 means three bytes.
        return take(length - 1);
    }
    std::string name() { return checkedName(text().value_or("")); }

private:
    std::string_view rest;
};

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : in(bytes) {}

    // Can run once per reader, since it moves the result out. Indices are checked against the
    // lists read so far, so bones must precede slots, and slots must precede skins.
    // `finishSkeleton` waits until skins and animations are complete.
    SkeletonData read() {
        readHeader();
        repeat([&] { sharedNames.push_back(in.name()); });
        repeat([&] { readBone(); });
        repeat([&] { readSlot(); });
        skipConstraints();
        readSkins();
        repeat([&] { readEventKind(); });
        repeat([&] { readAnimation(); });
        finishSkeleton(data);
        return std::move(data);
    }

private:
    enum class AttachmentKind { Region, BoundingBox, Mesh, LinkedMesh, Path, Point, Clipping };
    enum class SlotKeyKind { Attachment, Color, TwoColors };
    enum class BoneKeyKind { Rotation, Position, Scale, Shear };
    enum class Curves { With, Without };

    /// Reads a count and then that many items, and gives the count.
    int repeat(const auto& readItem) {
        const int count = in.count();
        for (int i = 0; i < count; ++i) readItem();
        return count;
    }
    template <class Kind>
    Kind readKind(Kind last) {
        // The enumerators' order is the file's numbering, so reordering them would change what is
        // read. A number past `last` throws.
        return static_cast<Kind>(checkedIndex(in.byte(), static_cast<std::size_t>(last) + 1));
    }
    std::string sharedName(const std::string& otherwise = {}) {
        // 0 stands for no name and gives `otherwise`, and 1 is the first shared name, so there is
        // one more valid number than there are names.
        const int number = in.index(sharedNames.size() + 1);
        return number == 0 ? otherwise : sharedNames[number - 1];
    }
    void skipIndices() {
        repeat([&] { in.varint(); });
    }
    void skipEditorWords(std::size_t words) {
        if (hasEditorData) in.skipWords(words);
    }

    void readHeader() {
        in.text();  // hash
        requireKnownVersion(in.name());
        in.skipWords(4);  // bounds
        hasEditorData = in.flag();
        if (!hasEditorData) return;
        in.skipWords(1);  // frame rate
        in.text();        // picture folder
        in.text();        // sound folder
    }

    void readBone() {
        requireFew(data.bones.size());
        BoneData bone{.name = in.name()};
        // The index must be below the number of bones read so far, so a parent stands before its
        // children. The first bone stores no parent index at all.
        if (!data.bones.empty()) bone.parent = in.index(data.bones.size());
        bone.setUp = readPlacement();
        bone.setUp.shear = in.point();
        in.skipWords(1);     // length
        in.varint();         // what it inherits
        in.flag();           // belongs to a skin
        skipEditorWords(1);  // colour
        data.bones.push_back(std::move(bone));
    }

    Placement readPlacement() {
        // The file has rotation ahead of position, while the initializer must follow the order of
        // the fields, so rotation is read beforehand. Shear is left to `readBone`, since a region
        // stores none.
        const float rotation = in.number();
        return {.position = in.point(), .rotation = rotation, .scale = in.point()};
    }

    void readSlot() {
        constexpr std::uint32_t additive = 1;
        requireFew(data.slots.size());
        SlotData slot{.name = in.name(), .bone = in.index(data.bones.size()), .color = in.color()};
        in.skipWords(1);  // dark tint
        slot.setUpAttachment = sharedName();
        if (in.varint() == additive) slot.blend = Blend::Additive;
        data.slots.push_back(std::move(slot));
    }

    void skipConstraints() {
        // `modes` counts varints, whose length varies, so they are read one by one; the fixed part
        // is skipped at once. For a reach constraint that part is 4 * 2 + 4 = 12 bytes.
        const auto skipAll = [&](int modes, int words, int bytes) {
            repeat([&] {
                in.text();      // name
                in.varint();    // order
                in.flag();      // belongs to a skin
                skipIndices();  // bones
                in.varint();    // target
                for (int i = 0; i < modes; ++i) in.varint();
                in.take(4 * words + bytes);
            });
        };
        skipAll(0, 2, 4);   // reach
        skipAll(0, 10, 2);  // transform
        skipAll(3, 5, 0);   // path
    }

    void readSkins() {
        // Deform keys number the skins through `skinsInFile`. If the default skin has attachments,
        // 0 is that skin and 1 the first named one; if not, 0 is the first named one.
        if (readSkinAttachments(SkeletonData::defaultSkin) > 0)
            skinsInFile.push_back(SkeletonData::defaultSkin);
        repeat([&] {
            requireFew(data.skins.size());
            skinsInFile.push_back(static_cast<int>(data.skins.size()));
            data.skins.push_back({sharedName()});
            for (int list = 0; list < 4; ++list) skipIndices();  // its bones and three kinds of constraint
            readSkinAttachments(skinsInFile.back());
        });
    }

    int readSkinAttachments(int skin) {
        return repeat([&] {
            SlotData& slot = data.slots[in.index(data.slots.size())];
            repeat([&] { addAttachment(slot, readAttachment(skin, slot.bone)); });
        });
    }

    Attachment readAttachment(int skin, int bone) {
        Attachment attachment{.skin = skin, .name = sharedName()};
        // The picture's name falls back in two steps: its path, else this name, else the one that
        // the attachment is found by.
        const std::string ownName = sharedName(attachment.name);
        const AttachmentKind kind = readKind(AttachmentKind::Clipping);
        if (kind == AttachmentKind::Region) {
            attachment.picture = sharedName(ownName);
            const Placement placement = readPlacement();
            attachment.rectangle = pictureToBone(placement, {in.number(), in.number()});
            attachment.color = in.color();
        } else if (kind == AttachmentKind::Mesh || kind == AttachmentKind::LinkedMesh) {
            attachment.picture = sharedName(ownName);
            attachment.color = in.color();
            if (kind == AttachmentKind::Mesh) {
                attachment.mesh = std::make_shared<Mesh>(readMesh(bone));
            } else {
                attachment.link = {.skin = sharedName(), .name = sharedName(), .followsDeform = in.flag()};
            }
            skipEditorWords(2);  // size
        } else {
            // The attachment is still returned with its skin and name, so that deform keys which
            // refer to it find an entry. `checkDeforms` drops those keys later.
            skipUnplayedAttachment(kind);
        }
        return attachment;
    }

    Mesh readMesh(int bone) {
        Mesh mesh;
        const int vertices = repeat([&] { mesh.pictureCoordinates.push_back(in.point()); });
        // The corners are not compared with the vertex count here; `addAttachment` does that once
        // the mesh is complete.
        repeat([&] { mesh.triangles.push_back(static_cast<int>(in.word(2))); });
        mesh.influences = readInfluences(vertices, bone);
        in.varint();                                     // hull length
        if (hasEditorData) repeat([&] { in.word(2); });  // edges
        return mesh;
    }

    // Gives the influences in vertex order. A weighted vertex stores a count and then a bone, a
    // position and a weight for each influence. Otherwise a vertex stores a position alone and
    // gets one influence by `ownBone`, with the default weight.
    std::vector<Mesh::Influence> readInfluences(int vertices, int ownBone = 0) {
        std::vector<Mesh::Influence> influences;
        const bool weighted = in.flag();
        for (int vertex = 0; vertex < vertices; ++vertex) {
            if (weighted) {
                repeat([&] {
                    influences.push_back({vertex, in.index(data.bones.size()), in.point(), in.number()});
                });
            } else {
                influences.push_back({vertex, ownBone, in.point()});
            }
        }
        return influences;
    }

    void skipUnplayedAttachment(AttachmentKind kind) {
        if (kind == AttachmentKind::Point) {
            in.skipWords(3);
        } else {
            if (kind == AttachmentKind::Path) in.take(2);       // closed, even speed
            if (kind == AttachmentKind::Clipping) in.varint();  // last slot
            const int vertices = in.count();
            readInfluences(vertices);
            // One length is stored for three vertices, so 12 vertices are followed by 4 words.
            if (kind == AttachmentKind::Path) in.skipWords(vertices / 3);  // lengths
        }
        skipEditorWords(1);  // colour
    }

    void readEventKind() {
        sharedName();
        skipEventNumbers();
        in.text();
        // `readEvent` needs this later, as an event key carries two more words when its kind has a
        // sound. A path that is present but empty counts as a sound too.
        eventHasSound.push_back(in.text().has_value());
        if (eventHasSound.back()) in.skipWords(2);
    }

    void skipEventNumbers() {
        in.varint();
        in.skipWords(1);
    }

    void readAnimation() {
        requireFew(data.animations.size());
        Animation animation{.name = in.name()};
        // `readKeys` raises this for each key it reads, including constraint and event keys that
        // are not kept. Without the reset, a short animation would inherit the length of a longer
        // one before it.
        lastKeyTime = 0;
        repeat([&] { animation.slots.push_back(readSlotKeys()); });
        repeat([&] { animation.bones.push_back(readBoneKeys()); });
        skipConstraintKeys();
        repeat([&] { readSkinDeforms(animation.deforms); });
        animation.drawOrder = readKeys([&] { return readSlotMoves(); }, Curves::Without);
        readKeys([&] { return readEvent(); }, Curves::Without);
        animation.duration = lastKeyTime;
        data.animations.push_back(std::move(animation));
    }

    // A curve is stored between two keys, so it is read at the start of the next round and put on
    // the key before. Three keys have two curves, and the last key keeps its default.
    template <class ReadValue>
    Keys<std::invoke_result_t<ReadValue>> readKeys(const ReadValue& readValue, Curves curves = Curves::With) {
        Keys<std::invoke_result_t<ReadValue>> keys;
        repeat([&] {
            if (curves == Curves::With && !keys.empty()) keys.back().curve = readCurve();
            keys.push_back({.time = in.number(), .value = readValue()});
            lastKeyTime = std::max(lastKeyTime, keys.back().time);
        });
        return keys;
    }

    Curve readCurve() {
        const Curve::Kind kind = readKind(Curve::Kind::Bezier);
        if (kind != Curve::Kind::Bezier) return {kind};
        return {kind, in.point(), in.point()};
    }

    SlotKeys readSlotKeys() {
        SlotKeys keys{.slot = in.index(data.slots.size())};
        repeat([&] {
            const SlotKeyKind kind = readKind(SlotKeyKind::TwoColors);
            if (kind == SlotKeyKind::Attachment) {
                keys.attachment = readKeys([&] { return sharedName(); }, Curves::Without);
                return;
            }
            keys.color = readKeys([&] {
                const Color light = in.color();
                // The second colour is not kept, but it must be stepped over to reach the curve.
                if (kind == SlotKeyKind::TwoColors) in.skipWords(1);
                return light;
            });
        });
        return keys;
    }

    BoneKeys readBoneKeys() {
        BoneKeys keys{.bone = in.index(data.bones.size())};
        const auto point = [&] { return in.point(); };
        repeat([&] {
            const BoneKeyKind kind = readKind(BoneKeyKind::Shear);
            if (kind == BoneKeyKind::Rotation) keys.rotation = readKeys([&] { return in.number(); });
            if (kind == BoneKeyKind::Position) keys.position = readKeys(point);
            if (kind == BoneKeyKind::Scale) keys.scale = readKeys(point);
            if (kind == BoneKeyKind::Shear) keys.shear = readKeys(point);
        });
        return keys;
    }

    void skipConstraintKeys() {
        constexpr std::uint8_t pathMix = 2;
        // Going through `readKeys` steps over the curves as well and lets the key times count
        // towards the duration.
        const auto skipKeys = [&](std::size_t valueSize) { readKeys([&] { return in.take(valueSize); }); };
        const auto forEachConstraint = [&](const auto& skip) {
            repeat([&] {
                in.varint();
                skip();
            });
        };
        forEachConstraint([&] { skipKeys(11); });                                             // reach
        forEachConstraint([&] { skipKeys(16); });                                             // transform
        // A path constraint holds several key lists, each led by its kind. A mix key has two
        // numbers, 8 bytes, and a key of another kind has one.
        forEachConstraint([&] { repeat([&] { skipKeys(in.byte() == pathMix ? 8 : 4); }); });  // path
    }

    void readSkinDeforms(std::vector<DeformKeys>& deforms) {
        const int skin = skinsInFile[in.index(skinsInFile.size())];
        repeat([&] {
            const int slot = in.index(data.slots.size());
            repeat([&] {
                const int attachment = checkedFind(data.slots[slot].find(skin, sharedName()));
                deforms.push_back({slot, attachment, readKeys([&] { return readDeform(); })});
            });
        });
    }

    Deform readDeform() {
        Deform deform;
        deform.offsets.resize(in.count());
        // `first` is stored just for a deform that has offsets. The bound of `checkedNumber` keeps
        // its sum with the size from wrapping around in `checkDeforms`.
        if (!deform.offsets.empty()) deform.first = static_cast<std::size_t>(checkedNumber(in.varint()));
        for (float& offset : deform.offsets) offset = in.number();
        return deform;
    }

    std::vector<SlotMove> readSlotMoves() {
        std::vector<SlotMove> moves;
        // A negative offset is stored as a large unsigned number that the cast turns back:
        // 0xFFFFFFFF becomes -1. `checkMoves` tests the resulting place afterwards.
        repeat([&] { moves.push_back({in.index(data.slots.size()), static_cast<int>(in.varint())}); });
        return moves;
    }

    // The caller discards the keys made from this. Reading them advances the stream and counts
    // their times.
    int readEvent() {
        const int kind = in.index(eventHasSound.size());
        skipEventNumbers();
        if (in.flag()) in.text();
        if (eventHasSound[kind]) in.skipWords(2);
        return kind;
    }

    ByteStream in;
    SkeletonData data;
    bool hasEditorData = false;
    std::vector<std::string> sharedNames;
    std::vector<int> skinsInFile;  ///< the file does not count an empty default skin
    std::vector<bool> eventHasSound;
    float lastKeyTime = 0;
};

}  // namespace

std::optional<SkeletonData> readBinarySkeleton(std::string_view bytes) {
    try {
        return BinaryReader(bytes).read();
    } catch (const DamagedSkeleton&) {
        return std::nullopt;
    }
}

}  // namespace zentaqo::rigging
