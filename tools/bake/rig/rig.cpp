/*
 * Plans the job that bakes all skins of a drawing into one output. The script is read at once, but
 * assembling and writing wait until the job's make is called. An .mp4 goes to film, and any other
 * output to writeRig, which also writes an atlas and a page.
 */
#include "bake/rig/rig.h"

#include <set>

#include "bake/picture/page.h"
#include "bake/picture/svg.h"
#include "bake/rig/assembly.h"
#include "bake/rig/encodings.h"
#include "bake/rig/film.h"

namespace zentaqo::bake {
namespace {

// A file named by data-rig, relative to the drawing's folder, comes first and counts as shared.
// Otherwise cat.svg looks for cat.rig beside it, and without one the script is empty.
Script scriptOf(const Variant& drawing) {
    const std::string named = parseSvg(drawing.svg).document_element().attribute("data-rig").value();
    if (!named.empty()) return readScript(drawing.source.parent_path() / named, true);
    const Path own = Path(drawing.source).replace_extension(".rig");
    return exists(own) ? readScript(own, false) : Script{};
}

// Regions are named by index, so area i must belong to region i of the skeleton. The page is given
// by file name alone, so it must stay in the atlas's folder.
std::string atlasText(const Page& page, const Path& pageFile) {
    std::string text =
        fmt::format("\n{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                    pageFile.filename().string(), page.bitmap.width(), page.bitmap.height());
    for (size_t i = 0; i < page.areas.size(); ++i) {
        const Area& area = page.areas[i];
        text += fmt::format(
            "{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n  offset: 0, 0\n  "
            "index: -1\n",
            regionName(i), area.x, area.y, area.width, area.height);
    }
    return text;
}

void writeRig(const Skeleton& skeleton, const Path& file, const Path& atlasFile, const Path& pageFile) {
    const Page page = packPage(skeleton.regions);
    page.bitmap.save(pageFile);
    writeFile(atlasFile, atlasText(page, pageFile));
    writeFile(file, file.extension() == ".json" ? encodeJson(skeleton) : encodeBinary(skeleton));
}

}  // namespace

// Needs at least one skin. The first one decides the output, the source and the script for all.
Job rigJob(const std::vector<Variant>& skins) {
    const Path& output = skins.front().output;
    const Script script = scriptOf(skins.front());
    Job job{.sources = {skins.front().source}, .outputs = {output}, .ingredients = script.text};
    std::set<std::string> names;
    for (const Variant& skin : skins) {
        if (!names.insert(skin.skin).second) fail("two rows make the same skin of {}", output.string());
        // Puts every skin's name and drawing into the ingredients, so a change to any of them
        // shows there.
        job.ingredients += skin.skin + skin.svg;
    }

    if (output.extension() == ".mp4") {
        job.make = [=](const auto& files) { film(assemble(skins, script), files[0]); };
        return job;
    }
    // The order of outputs must match files[0] to files[2] below. From cat.skel come cat.atlas and
    // cat_page.png.
    job.outputs.push_back(Path(output).replace_extension(".atlas"));
    job.outputs.push_back(Path(output).replace_extension().concat("_page.png"));
    job.make = [=](const auto& files) { writeRig(assemble(skins, script), files[0], files[1], files[2]); };
    return job;
}

}  // namespace zentaqo::bake
