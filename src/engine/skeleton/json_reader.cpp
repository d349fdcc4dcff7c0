/*
 * Builds a skeleton from its JSON form. Small helpers fetch a member with a default and apply the
 * shared limits, and `JsonReader` uses them to fill bones, slots, skins and animations in that
 * order, turning names into indices as it goes. Members that are absent read as empty or default,
 * so few need to be present. Broken rules and the library's own errors travel as exceptions up to
 * `readJsonSkeleton`, which answers with nothing.
 */
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/skeleton/file_rules.h"
#include "engine/skeleton/skeleton_file.h"

namespace zentaqo::rigging {
namespace {

using Json = nlohmann::json;

/// Null when it is absent, which reads as an empty list or object.
const Json& member(const Json& object, const char* key) {
    // Static, so that the returned reference stays valid. `find` on a value that is not an object
    // finds nothing, so lookups can be chained through absent parents.
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

float number(const Json& value) {
    // A value that is not a number throws the library's exception, which `readJsonSkeleton`
    // catches.
    return checkedNumber(value.get<double>());
}

float number(const Json& object, const char* key, float otherwise = 0) {
    const Json& value = member(object, key);
    return value.is_null() ? otherwise : number(value);
}

std::vector<float> numbers(const Json& object, const char* key) {
    std::vector<float> values;
    for (const Json& value : member(object, key)) values.push_back(number(value));
    return values;
}

Vec2 point(const Json& object, const char* xKey, const char* yKey, float otherwise = 0) {
    return {number(object, xKey, otherwise), number(object, yKey, otherwise)};
}

std::string name(const Json& object, const char* key, const std::string& otherwise = {}) {
    const Json& value = member(object, key);
    // An explicit null counts as absent, while a number or a list in place of a text throws.
    return value.is_null() ? otherwise : checkedName(value.get_ref<const std::string&>());
}

Color color(const Json& object, const char* key = "color") {
    std::string digits = name(object, key, "ffffffff");
    // Six digits mean an opaque colour: "ff8000" is read as "ff8000ff".
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // `from_chars` stops at the first character that is no hexadecimal digit, so comparing with
    // the end refuses a text that is valid just at its start.
    requireSound(digits.size() == 8 && std::from_chars(digits.data(), end, rgba, 16).ptr == end);
    return colorFromRgba(rgba);
}

Placement placement(const Json& object) {
    return {point(object, "x", "y"), number(object, "rotation"), point(object, "scaleX", "scaleY", 1),
            point(object, "shearX", "shearY")};
}

Curve curve(const Json& key) {
    const Json& value = member(key, "curve");
    // A number under "curve" is itself the first control value. With curve 0.25 and c3 0.75 alone,
    // the points are (0.25, 0) and (0.75, 1).
    if (value.is_number()) return {Curve::Kind::Bezier, point(key, "curve", "c2"), point(key, "c3", "c4", 1)};
    return {name(key, "curve") == "stepped" ? Curve::Kind::Stepped : Curve::Kind::Linear};
}

template <class ReadValue>
auto keys(const Json& list, const ReadValue& readValue) {
    // The call inside `decltype` is not run; it gives the type of the values. Each key carries its
    // own curve here, so no key has to wait for the next one.
    Keys<decltype(readValue(list))> result;
    for (const Json& key : list) result.push_back({number(key, "time"), readValue(key), curve(key)});
    return result;
}

/// Keys that are not played count towards an animation's length too.
float lastKeyTime(const Json& value, int depth = 0) {
    // Deform keys lie deepest: animation, deform, skin, slot, attachment and key are five steps
    // apart. The limit also bounds the recursion for a file that is nested further.
    constexpr int deepestKey = 5;
    // Tested before the depth, so that a key at the deepest level still counts.
    if (member(value, "time").is_number()) return number(value, "time");
    float last = 0;
    if (!value.is_structured() || depth == deepestKey) return last;
    for (const Json& inner : value) last = std::max(last, lastKeyTime(inner, depth + 1));
    return last;
}

class JsonReader {
public:
    SkeletonData read(const Json& file) {
        requireKnownVersion(name(member(file, "skeleton"), "spine"));
        for (const char* list : {"bones", "slots", "skins", "animations"})
            requireFew(member(file, list).size());
        // Later lists refer to earlier ones by name, so the order of these loops matters.
        // Animations come out in name order, as nlohmann::json sorts an object's keys.
        for (const Json& bone : member(file, "bones")) readBone(bone);
        for (const Json& slot : member(file, "slots")) readSlot(slot);
        for (const Json& skin : member(file, "skins")) readSkin(skin);
        for (const auto& each : member(file, "animations").items()) readAnimation(each.key(), each.value());
        finishSkeleton(data);
        return std::move(data);
    }

private:
    int boneNamed(const std::string& bone) const { return checkedFind(indexOfName(data.bones, bone)); }
    int slotNamed(const std::string& slot) const { return checkedFind(indexOfName(data.slots, slot)); }
    int skinNamed(const std::string& skin) const { return checkedFind(indexOfName(data.skins, skin)); }

    void readBone(const Json& json) {
        BoneData bone{.name = name(json, "name"), .setUp = placement(json)};
        // The search covers the bones read so far, so a parent must stand before its children,
        // which also rules out cycles.
        if (const std::string parent = name(json, "parent"); !parent.empty()) bone.parent = boneNamed(parent);
        data.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& json) {
        data.slots.push_back({.name = name(json, "name"),
                              .bone = boneNamed(name(json, "bone")),
                              .color = color(json),
                              .blend = name(json, "blend") == "additive" ? Blend::Additive : Blend::Normal,
                              .setUpAttachment = name(json, "attachment")});
    }

    void readSkin(const Json& json) {
        const std::string skinName = name(json, "name");
        // A repeated name adds to the skin that is already there, so the index comes from a search
        // and not from the list's length.
        if (!indexOfName(data.skins, skinName)) data.skins.push_back({skinName});
        const int skin = skinNamed(skinName);
        for (const auto& ofSlot : member(json, "attachments").items()) {
            SlotData& slot = data.slots[slotNamed(ofSlot.key())];
            for (const auto& each : ofSlot.value().items()) {
                Attachment attachment{.skin = skin, .name = checkedName(each.key())};
                readAttachment(each.value(), slot.bone, attachment);
                addAttachment(slot, std::move(attachment));
            }
        }
    }

    void readAttachment(const Json& json, int bone, Attachment& attachment) const {
        const std::string type = name(json, "type", "region");
        // Other types keep just their skin and name, so that deform keys can still find them until
        // `checkDeforms` drops those keys.
        if (type != "region" && type != "mesh" && type != "linkedmesh") return;
        // The path wins, then the attachment's own name, then the key it is stored under.
        attachment.picture = name(json, "path", name(json, "name", attachment.name));
        attachment.color = color(json);
        if (type == "region") {
            attachment.rectangle =
                pictureToBone(placement(json), {number(json, "width"), number(json, "height")});
        } else if (json.contains("parent")) {
            // A parent, not the type, decides that this is a link. Its mesh stays empty until
            // `finishSkeleton` resolves it.
            attachment.link = {name(json, "skin"), name(json, "parent"), json.value("deform", true)};
        } else {
            attachment.mesh = std::make_shared<Mesh>(readMesh(json, bone));
        }
    }

    Mesh readMesh(const Json& json, int ownBone) const {
        const std::vector<float> coordinates = numbers(json, "uvs");
        const std::vector<float> vertices = numbers(json, "vertices");
        // Without weights a vertex has two numbers, as many as in "uvs": 8 and 8 for four
        // vertices. With weights and one bone each, the same four take 4 * 5 = 20.
        const bool weighted = vertices.size() != coordinates.size();
        std::int64_t position = 0;
        // Throws past the end of the list, which also stops a bone count that is larger than the
        // data.
        const auto next = [&] { return vertices[checkedIndex(position++, vertices.size())]; };

        Mesh mesh;
        for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
            const int vertex = static_cast<int>(mesh.pictureCoordinates.size());
            mesh.pictureCoordinates.push_back({coordinates[i], coordinates[i + 1]});
            // A weighted vertex starts with its number of influences, each a bone, a position and
            // a weight. Otherwise one round takes x and y for the mesh's own bone.
            for (int left = weighted ? static_cast<int>(next()) : 1; left > 0; --left) {
                const int bone =
                    weighted ? checkedIndex(static_cast<int>(next()), data.bones.size()) : ownBone;
                mesh.influences.push_back({vertex, bone, {next(), next()}, weighted ? next() : 1});
            }
        }
        // Indices pass through float unharmed, since the limit on numbers is well within what it
        // holds exactly. `addAttachment` checks them against the vertices.
        for (const float vertex : numbers(json, "triangles"))
            mesh.triangles.push_back(static_cast<int>(vertex));
        return mesh;
    }

    void readAnimation(const std::string& animationName, const Json& json) {
        Animation animation{.name = checkedName(animationName), .duration = lastKeyTime(json)};
        for (const auto& bone : member(json, "bones").items()) {
            animation.bones.push_back(readBoneKeys(boneNamed(bone.key()), bone.value()));
        }
        for (const auto& slot : member(json, "slots").items()) {
            animation.slots.push_back(readSlotKeys(slotNamed(slot.key()), slot.value()));
        }
        for (const auto& skin : member(json, "deform").items()) {
            readSkinDeforms(skinNamed(skin.key()), skin.value(), animation.deforms);
        }
        // Both spellings are accepted, and the lower-case one wins if both are present.
        animation.drawOrder = keys(member(json, json.contains("draworder") ? "draworder" : "drawOrder"),
                                   [&](const Json& key) { return readSlotMoves(key); });
        data.animations.push_back(std::move(animation));
    }

    static BoneKeys readBoneKeys(int bone, const Json& json) {
        const auto points = [&](const char* kind, float otherwise) {
            return keys(member(json, kind), [&](const Json& key) { return point(key, "x", "y", otherwise); });
        };
        // The defaults stand for no change: a scale key that gives just x = 2 reads as (2, 1), and
        // a position key with x = 2 as (2, 0).
        return {
            .bone = bone,
            .position = points("translate", 0),
            .rotation = keys(member(json, "rotate"), [](const Json& key) { return number(key, "angle"); }),
            .scale = points("scale", 1),
            .shear = points("shear", 0)};
    }

    static SlotKeys readSlotKeys(int slot, const Json& json) {
        // The two-colour list is preferred when both are present, and its light colour alone is
        // kept.
        const bool twoColors = json.contains("twoColor");
        return {.slot = slot,
                .color = keys(member(json, twoColors ? "twoColor" : "color"),
                              [&](const Json& key) { return color(key, twoColors ? "light" : "color"); }),
                .attachment =
                    keys(member(json, "attachment"), [](const Json& key) { return name(key, "name"); })};
    }

    void readSkinDeforms(int skin, const Json& json, std::vector<DeformKeys>& deforms) const {
        for (const auto& ofSlot : json.items()) {
            const int slot = slotNamed(ofSlot.key());
            for (const auto& each : ofSlot.value().items()) {
                const int attachment = checkedFind(data.slots[slot].find(skin, each.key()));
                deforms.push_back({slot, attachment, keys(each.value(), readDeform)});
            }
        }
    }

    static Deform readDeform(const Json& key) {
        const float first = number(key, "offset");
        // Tested before the cast, since converting a negative float to an unsigned integer is
        // undefined. The upper bound waits for `checkDeforms`, when the mesh is known.
        requireSound(first >= 0);
        return {static_cast<std::size_t>(first), numbers(key, "vertices")};
    }

    std::vector<SlotMove> readSlotMoves(const Json& key) const {
        std::vector<SlotMove> moves;
        for (const Json& move : member(key, "offsets")) {
            // An unknown slot throws here, while the place it moves to is checked later by
            // `checkMoves`.
            moves.push_back({slotNamed(name(move, "slot")), static_cast<int>(number(move, "offset"))});
        }
        return moves;
    }

    SkeletonData data;
};

}  // namespace

std::optional<SkeletonData> readJsonSkeleton(std::string_view text) {
    try {
        return JsonReader().read(Json::parse(text));
    } catch (const DamagedSkeleton&) {
        return std::nullopt;
    } catch (const Json::exception&) {
        // Covers text that does not parse as well as values of an unexpected type.
        return std::nullopt;
    }
}

}  // namespace zentaqo::rigging
