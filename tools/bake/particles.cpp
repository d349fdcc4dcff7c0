/*
 * Turns a source of named settings into the job that writes a property list. The settings are read
 * and checked while the job is put together, so mistakes come out before this file is baked, and
 * make only wraps the finished entries and writes them. Settings gives up each value as it is
 * taken, and whatever is left at the end is an error. The entries double as the ingredients, so an
 * edit that leaves them the same causes no new bake.
 */
#include "bake/particles.h"

#include <array>
#include <map>

#include "bake/plist.h"

namespace zentaqo::bake {
namespace {

// A setting with a value and, after `~`, how far each particle may stray from it.
struct Quantity {
    const char* setting;
    const char* key;
    const char* varianceKey;
    // Parsed just like a written setting: 90 ~180 is an angle of 90 that may stray by 180 either
    // way, which is the full circle.
    const char* fallback;
};

constexpr std::array<Quantity, 9> quantities{{
    {"life", "particleLifespan", "particleLifespanVariance", "1"},
    {"angle", "angle", "angleVariance", "90 ~180"},
    {"speed", "speed", "speedVariance", "0"},
    {"outward", "radialAcceleration", "radialAccelVariance", "0"},
    {"around", "tangentialAcceleration", "tangentialAccelVariance", "0"},
    {"size", "startParticleSize", "startParticleSizeVariance", "32"},
    {"end-size", "finishParticleSize", "finishParticleSizeVariance", "-1"},
    {"turn", "rotationStart", "rotationStartVariance", "0"},
    {"end-turn", "rotationEnd", "rotationEndVariance", "0"},
}};

// Hands out each setting once, so that what is left over is known to be misspelt.
class Settings {
public:
    explicit Settings(const Path& source) {
        for (const Line& line : readLines(source)) {
            // The first word is the name and the rest is the value: life 0.6 ~0.2 gives life the
            // value 0.6 ~0.2. A name that comes twice keeps its last value.
            const std::string name = words(line.text).front();
            values[name] = trimmed(line.text.substr(name.size()));
        }
    }

    std::string take(const std::string& name, const char* fallback = nullptr) {
        // Extracting takes the entry out of the map, which expectNoMore relies on.
        if (const auto setting = values.extract(name)) return setting.mapped();
        if (!fallback) fail("\"{}\" is missing", name);
        return fallback;
    }

    void expectNoMore() const {
        if (!values.empty()) fail("\"{}\" is not a setting", values.begin()->first);
    }

private:
    std::map<std::string, std::string> values;
};

std::string quantityEntries(const Quantity& quantity, const std::string& setting) {
    const std::vector<std::string> halves = split(setting, '~');
    // Without a ~ there is only one half, and the variance is 0.
    return plist::real(quantity.key, number(halves[0])) +
           plist::real(quantity.varianceKey, halves.size() > 1 ? number(halves[1]) : 0);
}

std::string pointEntries(const std::string& key, const std::string& setting) {
    const std::vector<double> point = numbers(setting, 2);
    return plist::real(key + "x", point[0]) + plist::real(key + "y", point[1]);
}

std::string channelEntries(const std::string& key, std::string colour, const char* defaultAlpha) {
    if (colour.size() == 7) colour += defaultAlpha;
    // The last character that is not a hex digit has to be the very first, so the eight after it
    // are all digits.
    if (colour.size() != 9 || colour.find_last_not_of("0123456789abcdefABCDEF") != 0) {
        fail("\"{}\" is not #RRGGBB or #RRGGBBAA", colour);
    }
    std::string entries;
    size_t digit = 1;
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
        // Two hex digits become a share of 255: 80 is 128, which gives about 0.502.
        entries += plist::real(key + channel, std::stoi(colour.substr(digit, 2), nullptr, 16) / 255.0);
        digit += 2;
    }
    return entries;
}

std::string colourEntries(const std::string& key, const std::string& setting) {
    const std::vector<std::string> halves = split(setting, '~');
    // An alpha left out is FF for the colour but 00 for its variance, so with #FF8000~#101010 the
    // shade varies and the opacity does not.
    return channelEntries(key, halves[0], "FF") +
           channelEntries(key + "Variance", halves.size() > 1 ? halves[1] : "#000000", "00");
}

std::string blendEntries(const std::string& blend) {
    constexpr int one = 1;
    constexpr int sourceAlpha = 770;
    constexpr int oneMinusSourceAlpha = 771;
    if (blend != "normal" && blend != "add") fail("blend is \"normal\" or \"add\", not \"{}\"", blend);
    // Both kinds weigh the particle by its alpha; add keeps all of what is behind it, normal only
    // the share that the alpha leaves.
    return plist::integer("blendFuncSource", sourceAlpha) +
           plist::integer("blendFuncDestination", blend == "add" ? one : oneMinusSourceAlpha);
}

}  // namespace

Job particlesJob(const Path& source) {
    Settings settings(source);
    const Path output = settings.take("out");
    // The picture is named as seen from the output's folder: for res/a/fire.plist, res/b/spark.png
    // becomes ../b/spark.png.
    const Path picture = Path(settings.take("picture")).lexically_relative(output.parent_path());
    const std::string duration = settings.take("duration");

    std::string entries = plist::text("textureFileName", picture.string());
    entries += plist::integer("maxParticles", static_cast<int>(number(settings.take("count"))));
    entries += plist::real("duration", duration == "forever" ? -1 : number(duration));
    for (const Quantity& quantity : quantities) {
        entries += quantityEntries(quantity, settings.take(quantity.setting, quantity.fallback));
    }
    entries += pointEntries("gravity", settings.take("gravity", "0 0"));
    entries += pointEntries("sourcePositionVariance", settings.take("spread", "0 0"));
    entries += colourEntries("startColor", settings.take("colour", "#FFFFFF"));
    // The fallback is white with no opacity, so particles fade out unless the source says
    // otherwise.
    entries += colourEntries("finishColor", settings.take("end-colour", "#FFFFFF00"));
    entries += blendEntries(settings.take("blend", "normal"));
    // Must come after the last take, or a valid setting would be reported as unknown.
    settings.expectNoMore();

    return {.sources = {source},
            .outputs = {output},
            .ingredients = entries,
            .make = [entries](const auto& files) { writeFile(files[0], plist::document(entries)); }};
}

}  // namespace zentaqo::bake
