/*
 * Bakes frames into a sprite sheet, a page of trimmed pictures and a list that says where each
 * lies and how it was trimmed. sheetJob() only describes the work; makeSheet() does it when the
 * job's make is called. There the trims, pictures and page areas all follow the order of the
 * frames, and the list is written by joining them by index.
 */
#include "bake/picture/sheet.h"

#include "bake/picture/page.h"
#include "bake/picture/render.h"
#include "bake/plist.h"

namespace zentaqo::bake {
namespace {

struct Trim {
    Area kept;
    int fullWidth;
    int fullHeight;
};

std::string frameEntries(const Trim& trim, const Area& onPage) {
    // From the centre of the full picture to the centre of what is kept, y up.
    const double offsetX = trim.kept.x + (trim.kept.width - trim.fullWidth) / 2.0;
    // A picture of 100x80 of which 30x40 is kept from 10, 10 has the offset -25, 10: the kept
    // centre is at 25, 30 and the full one at 50, 40.
    const double offsetY = (trim.fullHeight - trim.kept.height) / 2.0 - trim.kept.y;
    // The doubled braces print as single ones, and pairs can nest: a frame comes out as
    // {{8,8},{30,40}}.
    const auto pair = [](auto x, auto y) { return fmt::format("{{{},{}}}", x, y); };
    return plist::text("frame", pair(pair(onPage.x, onPage.y), pair(onPage.width, onPage.height))) +
           plist::text("offset", pair(offsetX, offsetY)) + plist::flag("rotated", false) +
           plist::text("sourceSize", pair(trim.fullWidth, trim.fullHeight));
}

void makeSheet(const std::vector<Variant>& frames, const Path& listFile, const Path& pageFile) {
    std::vector<Bitmap> pictures;
    std::vector<Trim> trims;
    for (const Variant& frame : frames) {
        const Bitmap full = at(frame.source.string(), [&] { return render(frame.svg); });
        const Area ink = full.inkedArea();
        // A wholly clear frame keeps one pixel, so that it still has a place on the page and an
        // entry in the list.
        trims.push_back({ink.empty() ? Area{0, 0, 1, 1} : ink, full.width(), full.height()});
        pictures.push_back(full.cropped(trims.back().kept));
    }
    const Page page = packPage(pictures);
    page.bitmap.save(pageFile);

    std::string list;
    for (size_t i = 0; i < frames.size(); ++i) {
        list += plist::dictionary(frames[i].frame, frameEntries(trims[i], page.areas[i]));
    }
    const std::string metadata =
        plist::integer("format", 2) + plist::text("textureFileName", pageFile.filename().string());
    writeFile(listFile,
              plist::document(plist::dictionary("frames", list) + plist::dictionary("metadata", metadata)));
}

}  // namespace

Job sheetJob(const std::vector<Variant>& frames) {
    // There must be at least one frame, and all must share this output, since only the first one's
    // is used.
    const Path& list = frames.front().output;
    Job job{.outputs = {list, Path(list).replace_extension(".png")},
            .make = [frames](const auto& files) { makeSheet(frames, files[0], files[1]); }};
    for (const Variant& frame : frames) {
        job.sources.push_back(frame.source);
        job.ingredients += frame.frame + frame.svg;
    }
    return job;
}

}  // namespace zentaqo::bake
